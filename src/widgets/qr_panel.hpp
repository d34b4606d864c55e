// A text as a QR code that another wallet can scan. The host encodes it, as an SVG drawing, once for each text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.hpp"

namespace vesk {

/// A square of "0" (light) and "1" (dark), by rows from the top. Empty when there is no code.
using QrRows = std::vector<std::string>;

/// The number in the first attribute whose name ends in `name`, or 0.
double svg_num(std::string_view svg, std::string_view name);
/// Reads one path of subpaths such as "M4 4h1v1h-1z", of which the first is the top-left module.
QrRows qr_parse(std::string_view svg);
const QrRows& qr_modules(std::string_view text);

/// Centred in the box, on a light plate.
void qr_draw(Rect box, std::string_view text);

}  // namespace vesk
