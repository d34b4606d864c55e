// Ways to tell two addresses apart at a glance, and to lay a long one out for reading. A hash is hexadecimal text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.hpp"

namespace vesk {

/// 0 past the end.
std::uint8_t hex_byte(std::string_view hex, std::size_t index);
/// Bit `n` of four bytes, the lowest bit of the first byte first.
bool bit_at(const std::array<std::uint8_t, 4>& bytes, int n);

/// A mirrored grid of five by five cells in two hues, from its top-left corner.
void identicon(Point at, double size, std::string_view hash);

/// The first 16 digits, in four groups joined by dashes.
std::string fingerprint(std::string_view hash);
/// Underlines each group in a colour that follows from its value. Answers the width.
double draw_fingerprint(Point at, double size, std::string_view fingerprint, Colour colour);

/// Lines of `per_line` groups of four characters; all on one line when that is not positive.
std::vector<std::string> grouped(std::string_view text, int per_line);
/// The lines of an address in the monospaced font, from the first one's baseline.
void draw_address(Point at, double size, double line_height, const std::vector<std::string>& lines);

/// The first `head` and the last `tail` bytes around an ellipsis, unless the text is that short already.
std::string short_mid(std::string_view text, std::size_t head, std::size_t tail);

}  // namespace vesk
