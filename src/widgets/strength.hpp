// Rates a password by its length and the kinds of characters in it.
#pragma once

#include <string_view>

#include "core/geometry.hpp"

namespace vesk {

/// From 0, which is too short to accept, to 4.
int pw_strength(std::string_view password);
std::string_view strength_label(int score);

/// Four segments, and the score's word at their right.
void strength_meter(Rect box, std::string_view password);

}  // namespace vesk
