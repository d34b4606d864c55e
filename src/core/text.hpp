// Helpers for UTF-8 text, and for numbers and bytes written as text.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

inline constexpr std::string_view DIGITS = "0123456789";
inline constexpr std::string_view ALPHA = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr bool is_one_of(char byte, std::string_view set) {
    return set.find(byte) != std::string_view::npos;
}

/// True for one or more decimal digits and nothing else.
constexpr bool is_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of(DIGITS) == std::string_view::npos;
}

/// One character of a text. A byte that is not valid UTF-8 is a character of its own, with the code U+FFFD.
struct Character {
    std::string_view bytes;
    char32_t code = 0;
};

/// Takes the first character off a text that is not empty.
Character utf8_take(std::string_view& text);
std::size_t utf8_length(std::string_view text);
/// The longest run of whole characters at the start, or at the end, that has at most `max_bytes`.
std::string_view utf8_head(std::string_view text, std::size_t max_bytes);
std::string_view utf8_tail(std::string_view text, std::size_t max_bytes);
/// The text less its last character.
std::string_view utf8_chop(std::string_view text);

/// Like string_view::substr, but empty for a start past the end.
std::string_view substr(std::string_view text, std::size_t start, std::size_t length = std::string_view::npos);
/// Empty pieces are kept.
std::vector<std::string_view> str_split(std::string_view text, char separator);
/// The pieces between blanks, without the empty ones.
std::vector<std::string_view> str_words(std::string_view text);
std::string str_join(std::span<const std::string> pieces, std::string_view separator);
std::string_view str_trim(std::string_view text);
/// These two change ASCII letters only.
std::string str_upper(std::string_view text);
std::string str_lower(std::string_view text);

/// Joins texts of any string type.
template <class... Texts>
std::string concat(const Texts&... texts) {
    std::string joined;
    (joined.append(texts), ...);
    return joined;
}

/// The shortest decimal text that reads back as the number; never an exponent.
std::string num_str(double number);
std::string num_str(std::integral auto number) {
    return std::to_string(number);
}

/// The finite number that the whole text spells.
std::optional<double> to_number(std::string_view text);
/// 0 for a text that is not hexadecimal.
std::uint64_t hex_to_number(std::string_view hex);
std::string to_hex(std::string_view bytes);
std::optional<std::string> from_hex(std::string_view hex);

}  // namespace vesk
