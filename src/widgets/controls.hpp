// Controls for settings. Each shows the value it is given and answers what the user asks for in this frame;
// the caller keeps the value.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

/// An on/off box with a caption. True in the frame it is clicked.
bool toggle(Point at, bool on, std::string_view caption, Colour accent);

/// A track for a fraction from 0 to 1. Under `id` it holds the mouse for as long as it is dragged.
std::optional<double> slider(std::string_view id, Rect track, double value, Colour accent);

/// Minus and plus buttons around a number.
std::optional<int> stepper(Point at, int value, int min, int max, Colour accent);

/// A row of choices that share `width`, or each as wide as its text when that is 0. Answers the one clicked.
std::optional<std::size_t> segmented(Point at, double width, std::span<const std::string_view> options,
                                     std::size_t selected, Colour accent);

}  // namespace vesk
