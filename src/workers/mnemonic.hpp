// The recovery phrase: 256 bits and their checksum as 24 words, by BIP-39.
#pragma once

#include <string>
#include <string_view>

#include "core/result.hpp"
#include "core/wallet.hpp"

namespace vesk {

inline constexpr std::size_t kSeedBytes = 32;

Phrase phrase_from_seed(std::string_view seed);
/// The words are separated by blanks. A refusal names a word's position, never the word.
Result<std::string> seed_from_phrase(std::string_view phrase);

}  // namespace vesk
