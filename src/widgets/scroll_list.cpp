/*
 * Moves a stored offset by the wheel, then calls back for the rows that show. The offset is
 * clamped on every call, so a list that has become shorter does not stay scrolled past its end.
 */
#include "widgets/scroll_list.hpp"

#include "ui/input.hpp"

namespace vesk {

Rect scroll_list(const Key<double>& offset, Rect area, const ListRows& rows) {
    const double length = static_cast<double>(rows.count) * rows.pitch;
    const double most = std::max(0.0, length - area.h);
    const double scrolled = clampf(st_get(offset) + u_scroll_in(area), 0, most);
    st_set(offset, scrolled);

    clip_push(area);
    if (rows.count == 0) rows.draw_empty();
    // The pitch must be above zero. With a pitch of 40 and an offset of 100 the first row is 2,
    // which starts 20 pixels above the area and is clipped.
    for (auto i = static_cast<std::size_t>(scrolled / rows.pitch); i < rows.count; ++i) {
        const Rect slot = area.row(static_cast<double>(i) * rows.pitch - scrolled, rows.pitch);
        if (slot.y >= area.bottom()) break;
        rows.draw_row(i, slot);
    }
    clip_pop();

    if (most == 0 || area.h <= 0) return {};
    // The thumb is to the area as the area is to the list: 200 pixels showing 800 give a thumb of
    // 50.
    const double thumb = std::floor(area.h * area.h / length);
    return area.part(area.w + 4, std::floor((area.h - thumb) * scrolled / most), 2, thumb);
}

}  // namespace vesk
