// What every wallet has in common, whether it is the demo's or a worker's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

/// A recovery phrase: its words, in order.
using Phrase = std::vector<std::string>;

inline constexpr std::size_t PHRASE_WORDS = 24;
inline constexpr std::size_t MIN_PASSWORD_BYTES = 10;

inline constexpr std::string_view SHORT_PASSWORD = "Use a password of at least 10 characters.";
inline constexpr std::string_view WRONG_PASSWORD = "Wrong password.";
inline constexpr std::string_view WRONG_WORD_COUNT = "A recovery phrase has exactly 24 words.";
inline constexpr std::string_view NO_WALLET = "No wallet yet.";

}  // namespace vesk
