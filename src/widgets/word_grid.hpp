// A recovery phrase as a grid of numbered cells, four across and six down.
#pragma once

#include <span>
#include <string>

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

/// The room that the six rows take.
inline constexpr double kWordGridHeight = 288;
/// The left end of a cell, which holds its number.
inline constexpr double kWordTabWidth = 30;

/// Where cell `index` lies in a grid that starts at the top of `area` and fills its width.
Rect word_cell(Rect area, std::size_t index);
/// "01" to "24", in the cell's tab.
void word_number(Rect cell, std::size_t index, Colour colour);

void word_grid(Rect area, std::span<const std::string> words, Colour accent);

}  // namespace vesk
