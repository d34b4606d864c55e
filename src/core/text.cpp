/*
 * Cuts, splits, joins and converts text, treating it as UTF-8 where character boundaries matter.
 * utf8_take is the base of that part: it removes one character from the front of a view, and the
 * length, head, tail and chop functions are built on it. An invalid byte counts as a character of
 * its own, so any input can be walked to its end. Functions that return views point into the
 * caller's text, which must outlive them.
 */
#include "core/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vesk {
namespace {

constexpr std::size_t kLongestCharacter = 4;
constexpr char32_t kReplacement = 0xFFFD;

/// The character at the start of a text whose first byte is not ASCII.
Character decode_sequence(std::string_view text) {
    // One byte long, so after a bad byte decoding resumes at the very next one.
    const Character invalid{text.substr(0, 1), kReplacement};
    const auto lead = static_cast<unsigned char>(text[0]);
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes above 0xF4 would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return invalid;

    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length) return invalid;
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return invalid;
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        code = code << 6 | (next & 0x3F);
    }

    // Indexed by sequence length. A smaller code was written with more bytes than it needs, as in
    // E0 80 80, and is rejected.
    constexpr std::array<char32_t, kLongestCharacter + 1> kLowestCode{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLowestCode[length] || code > 0x10FFFF || surrogate) return invalid;
    return {text.substr(0, length), code};
}

/// Where the character that holds the byte at `position` begins.
std::size_t character_start(std::string_view text, std::size_t position) {
    // Looks back at most three bytes for a character long enough to reach past `position`. If
    // there is none, `position` is itself a boundary.
    for (std::size_t back = 1; back < kLongestCharacter && back <= position; ++back) {
        std::string_view from = text.substr(position - back);
        if (utf8_take(from).bytes.size() > back) return position - back;
    }
    return position;
}

std::string with_case_flipped(std::string_view text, char first, char last) {
    std::string flipped(text);
    for (char& byte : flipped) {
        // Flips the one bit that separates ASCII cases. Bytes of longer UTF-8 characters lie
        // outside both ranges and stay as they are.
        if (byte >= first && byte <= last) byte ^= 'a' ^ 'A';
    }
    return flipped;
}

template <class T, class... Format>
std::optional<T> parse_whole_text(std::string_view text, Format... format) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, format...);
    // Leftover characters are a failure too, so "12x" gives nothing instead of 12.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

// The text must not be empty, as its first byte is read at once. At least one byte is removed per
// call, which is what ends the loop in utf8_length.
Character utf8_take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const Character first = lead < 0x80 ? Character{text.substr(0, 1), lead} : decode_sequence(text);
    text.remove_prefix(first.bytes.size());
    return first;
}

std::size_t utf8_length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) utf8_take(text);
    return length;
}

std::string_view utf8_head(std::string_view text, std::size_t max_bytes) {
    return text.size() <= max_bytes ? text : text.substr(0, character_start(text, max_bytes));
}

std::string_view utf8_tail(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    std::string_view tail = text.substr(character_start(text, text.size() - max_bytes));
    // The start moved back to include a split character, which made the tail too long, so that
    // character is dropped whole.
    if (tail.size() > max_bytes) utf8_take(tail);
    return tail;
}

std::string_view utf8_chop(std::string_view text) {
    // One byte less always cuts into the last character, and utf8_head then removes all of it.
    return text.empty() ? text : utf8_head(text, text.size() - 1);
}

std::string_view substr(std::string_view text, std::size_t start, std::size_t length) {
    // The standard substr throws when the start lies past the end; here that gives an empty view,
    // which parse_vsk and str_trim rely on.
    return text.substr(std::min(start, text.size()), length);
}

std::vector<std::string_view> str_split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The remainder is added even when empty, so "a," gives two pieces and an empty text gives
    // one.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> str_words(std::string_view text) {
    std::vector<std::string_view> words = str_split(text, ' ');
    // Neighbouring, leading and trailing spaces leave empty pieces, removed here.
    std::erase(words, "");
    return words;
}

std::string str_join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string_view str_trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    // With nothing but white space the search finds no position, and substr turns that into an
    // empty view. The next search also fails, and its result plus one wraps to 0.
    text = substr(text, text.find_first_not_of(kWhiteSpace));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string str_upper(std::string_view text) {
    return with_case_flipped(text, 'a', 'z');
}

std::string str_lower(std::string_view text) {
    return with_case_flipped(text, 'A', 'Z');
}

std::string num_str(double number) {
    std::array<char, 352> digits{};  // room for the largest and the smallest double in full
    // Negative zero equals 0, so this replaces it and "-0" is not written.
    const double unsigned_zero = number == 0 ? 0 : number;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), unsigned_zero, std::chars_format::fixed).ptr};
}

std::optional<double> to_number(std::string_view text) {
    const auto number = parse_whole_text<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::uint64_t hex_to_number(std::string_view hex) {
    // Malformed or too large input gives 0, which a caller cannot tell from a real zero.
    return parse_whole_text<std::uint64_t>(hex, 16).value_or(0);
}

std::string to_hex(std::string_view bytes) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char byte : bytes) {
        // The mask removes the sign bits that a negative char brings into the shift.
        hex += kHexDigits[byte >> 4 & 0xF];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

std::optional<std::string> from_hex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        // Both characters must be hex digits, because a pair that is only partly read counts as a
        // failure.
        const auto byte = parse_whole_text<unsigned char>(hex.substr(i, 2), 16);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

}  // namespace vesk
