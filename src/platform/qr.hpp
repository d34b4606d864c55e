#pragma once

#include <string>
#include <string_view>

namespace vesk {

/// The text's QR code as an SVG drawing, with one subpath for each dark module; "" when it has no code.
std::string qr_svg(std::string_view text);

}  // namespace vesk
