// Blocks of text. Each answers what its caller needs to place whatever comes next.
#pragma once

#include <span>
#include <string_view>

#include "core/colour.hpp"
#include "core/geometry.hpp"
#include "ui/icons.hpp"

namespace vesk {

/// A screen's title over its subtitle, which may be empty. Answers the next y.
double heading(Point at, std::string_view title, std::string_view subtitle);

/// A tinted note, as tall as its body needs. Answers its height.
double callout(Point at, double width, Colour colour, Icon icon, std::string_view title, std::string_view body);

/// One row of a key-value list. Answers the next y.
double kv(Point at, double width, std::string_view key, std::string_view value, Colour colour, bool mono);

/// The numbered steps of a flow, and where the user is among them. Answers its width.
double steps(Point at, std::span<const std::string_view> labels, int current, Colour accent);

/// The red line on which a form says what was refused.
void error_line(Point at, std::string_view message);
/// The same, with a faint hint in its place while there is no message.
void error_or_hint(Point at, std::string_view message, std::string_view hint);

/// The wallet's mark, from its top-left corner. Answers its width.
double logo(Point at, double size, Colour colour);

}  // namespace vesk
