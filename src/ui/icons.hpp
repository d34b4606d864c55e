// The line icons and the busy indicator.
#pragma once

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

enum class Icon { None, Copy, Lock, Unlock, In, Out, Mined, Check, Warn, Shield, Eye, Back, Info };

/// 16 pixels wide; `at` is the middle of its left edge.
void icon_draw(Icon icon, Point at, Colour colour);

/// An arc that turns with the time `t`.
void spinner(Point centre, double radius, double t, Colour colour);

}  // namespace vesk
