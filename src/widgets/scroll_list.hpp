// A list of equal rows that the wheel scrolls.
#pragma once

#include <functional>

#include "core/geometry.hpp"
#include "platform/store.hpp"

namespace vesk {

struct ListRows {
    std::size_t count = 0;
    double pitch = 0;
    std::function<void(std::size_t index, Rect slot)> draw_row;
    std::function<void()> draw_empty;  ///< in place of the rows, when there are none
};

/// Draws the rows that show in the area, clipped to it; the offset in pixels is kept under `offset`.
/// Answers where a scroll thumb goes: an empty box when all the rows fit.
Rect scroll_list(const Key<double>& offset, Rect area, const ListRows& rows);

}  // namespace vesk
