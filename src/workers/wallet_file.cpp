/*
 * Seals a seed into a file of fixed layout and opens it again. Sealing builds a header of
 * settings, salt and nonce, derives a key from the password, encrypts the seed, and appends a
 * checksum of all that precedes it. Opening goes the other way and checks the cheap things first:
 * size, magic and checksum, then the settings, and only then the costly key and the cipher's tag.
 * That order is what lets it tell damage from a wrong password.
 */
#include "workers/wallet_file.hpp"

#include <sodium.h>

#include "core/text.hpp"
#include "platform/shake.hpp"
#include "workers/mnemonic.hpp"

namespace vesk {
namespace {

/// Where a field lies in the file.
struct Field {
    std::size_t offset;
    std::size_t size;

    constexpr std::size_t end() const { return offset + size; }
    std::string_view in(std::string_view file) const { return file.substr(offset, size); }
};

// The length is given because the text contains zero bytes, at which a plain string literal would
// be cut: 8 letters, then 4 bytes of version.
constexpr std::string_view kMagicAndVersion{"VSKLOCAL\1\0\0\0", 12};
// Each field starts where the one before ends: memory at 12, passes at 16, salt at 20, nonce at
// 36, sealed seed at 60, checksum at 108, end at 124. Changing any size moves all that follows and
// makes existing files unreadable.
constexpr Field kMemory{kMagicAndVersion.size(), 4};
constexpr Field kPasses{kMemory.end(), 4};
constexpr Field kSalt{kPasses.end(), crypto_pwhash_argon2id_SALTBYTES};
constexpr Field kNonce{kSalt.end(), crypto_aead_xchacha20poly1305_ietf_NPUBBYTES};
constexpr Field kHeader{0, kNonce.end()};
constexpr Field kSealed{kHeader.end(), kSeedBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES};
constexpr Field kChecksum{kSealed.end(), 16};
static_assert(kChecksum.end() == kWalletFileBytes);

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string little_endian(std::uint32_t number) {
    std::string bytes;
    // Lowest byte first whatever the machine's own order: 65536 becomes 0, 0, 1, 0.
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::uint32_t from_little_endian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Read as unsigned, since a negative `char` would spread its sign over the higher bytes.
    for (int i = 0; i < 4; ++i) number |= std::uint32_t{raw(bytes)[i]} << 8 * i;
    return number;
}

/// No file may make us take more than a gigabyte, or work for minutes.
bool is_sane(KdfSettings kdf) {
    // The lower bounds are the least that libsodium accepts. The upper one for memory is 1 << 20
    // KiB, one gigabyte.
    return kdf.memory_kib >= 8 && kdf.memory_kib <= 1 << 20 && kdf.passes >= 1 && kdf.passes <= 10;
}

/// No secret and no defence against a forger, which the cipher's tag is: it shows damage without the password.
std::string checksum(std::string_view file) {
    return shake256(concat("VW1/offline/file", file.substr(0, kChecksum.offset)), kChecksum.size);
}

Result<std::string> derive_key(std::string_view password, std::string_view salt, KdfSettings kdf) {
    std::string key(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, '\0');
    // `sodium_init` answers 1 when it has already run, so only a negative result is a failure. The
    // shift by 10 turns KiB into the bytes that `crypto_pwhash` expects.
    if (sodium_init() < 0 ||
        crypto_pwhash(writable(key), key.size(), std::string(password).c_str(), password.size(), raw(salt), kdf.passes,
                      std::size_t{kdf.memory_kib} << 10, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return bad("There isn't enough free memory to derive the wallet's key.");
    }
    return ok(std::move(key));
}

}  // namespace

std::string random_bytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());  // it ends the process rather than answer with anything less
    return bytes;
}

Result<std::string> seal_seed(std::string_view seed, std::string_view password, KdfSettings kdf) {
    if (!is_sane(kdf)) return bad("The key derivation settings are out of range.");
    // The fields must follow the order of the offsets above, since `kSalt.in` and `kNonce.in` read
    // them back out of this string.
    const std::string header = concat(kMagicAndVersion, little_endian(kdf.memory_kib), little_endian(kdf.passes),
                                      random_bytes(kSalt.size), random_bytes(kNonce.size));
    const auto key = derive_key(password, kSalt.in(header), kdf);
    if (!key) return bad(key.message());

    std::string sealed(seed.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    // The header goes in as additional data: it stays readable, but the tag covers it, so a
    // changed setting, salt or nonce makes decryption fail.
    crypto_aead_xchacha20poly1305_ietf_encrypt(writable(sealed), nullptr, raw(seed), seed.size(), raw(header),
                                               header.size(), nullptr, raw(kNonce.in(header)), raw(*key));
    const std::string file = header + sealed;
    return ok(file + checksum(file));
}

Result<std::string> unseal_seed(std::string_view file, std::string_view password) {
    // The size comes first, because the field offsets are valid only in a file of full length;
    // `substr` throws when it starts past the end.
    if (file.size() != kWalletFileBytes || !file.starts_with(kMagicAndVersion) ||
        kChecksum.in(file) != checksum(file)) {
        return bad(kDamagedWallet);
    }
    const KdfSettings kdf{from_little_endian(kMemory.in(file)), from_little_endian(kPasses.in(file))};
    // A matching checksum says nothing about the range of the numbers, so they are tested before
    // any memory is taken for them.
    if (!is_sane(kdf)) return bad(kDamagedWallet);
    const auto key = derive_key(password, kSalt.in(file), kdf);
    if (!key) return bad(key.message());

    std::string seed(kSeedBytes, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(writable(seed), nullptr, nullptr, raw(kSealed.in(file)),
                                                   kSealed.size, raw(kHeader.in(file)), kHeader.size,
                                                   raw(kNonce.in(file)), raw(*key)) != 0) {
        // The file matched its checksum, so a tag that fails here is put down to the password.
        return bad(WRONG_PASSWORD);
    }
    return ok(std::move(seed));
}

}  // namespace vesk
