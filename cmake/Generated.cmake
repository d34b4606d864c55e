# The headers that the build writes.

# Any 2592 bytes are a well-formed public key. These come out of a hash, so nobody holds a secret that goes with them.
set(ownerless_key "")
foreach(block RANGE 80)
    string(SHA256 digest "Vesk Wallet: no seed authority, block ${block}")
    string(APPEND ownerless_key ${digest})
endforeach()

set(SEED_AUTHORITY_HEX ${ownerless_key} CACHE STRING "The seed authority's ML-DSA-87 public key, in lower-case hex")
set(SHOT_PW "amber-kittens-71" CACHE STRING "The demo wallet's password in screenshot runs")

string(LENGTH "${SEED_AUTHORITY_HEX}" digits)
if(NOT digits EQUAL 5184 OR NOT SEED_AUTHORITY_HEX MATCHES "^[0-9a-f]+$" OR SEED_AUTHORITY_HEX MATCHES "^0+$")
    message(FATAL_ERROR "SEED_AUTHORITY_HEX must be 5184 lower-case hexadecimal digits, not all zeros")
endif()
configure_file(src/core/settings.hpp.in generated/core/settings.hpp @ONLY)

file(READ src/shell/usage.txt usage)
string(STRIP "${usage}" usage)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/shell/usage.txt)
configure_file(src/shell/usage.hpp.in generated/shell/usage.hpp @ONLY)

# A different list would turn every recovery phrase into another wallet, so it is pinned.
set(WORDLIST_FILE /usr/lib/python3/dist-packages/mnemonic/wordlist/english.txt
    CACHE FILEPATH "The BIP-39 English word list, from the package python3-mnemonic")
file(SHA256 ${WORDLIST_FILE} digest)
if(NOT digest STREQUAL "2f5eed53a4727b4bf8880d8f3f199efc90e58503646d9ff8eff3a2ed3b24dbda")
    message(FATAL_ERROR "${WORDLIST_FILE} is not the BIP-39 English word list")
endif()
file(STRINGS ${WORDLIST_FILE} words)
list(JOIN words "\",\n    \"" words)
configure_file(src/workers/wordlist.hpp.in generated/workers/wordlist.hpp @ONLY)
