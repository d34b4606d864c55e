/*
 * Draws the panel left of the onboarding and lock screens and works out the column that remains
 * for their content. Each ob_layout call also moves the torus's walk on before drawing it, so it
 * belongs in a frame once. The walk's last step lives in the state store and carries over from
 * call to call.
 */
#include "screens/onboarding/side_panel.hpp"

#include <array>

#include "platform/window.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"
#include "widgets/torus.hpp"

namespace vesk {
namespace key {
constexpr Key<std::optional<WalkStep>> ob_walk{"ob_walk"};
}

void ob_feed_deco(double now) {
    WalkStep step = st_get(key::ob_walk).value_or(WalkStep{.x = 0x01234567, .y = 0x89ABCDEF, .w = 0x2468ACE0});
    std::array<WalkStep, 24> trace;
    for (std::uint32_t i = 0; i < trace.size(); ++i) {
        // The order matters: y takes in the new x, and w the new y.
        step.x += 0x0613405F + i * 0x9E3779B1;
        step.y = step.y * 1'103'515 + step.x;
        step.w = step.w * 69'069 + step.y;
        step.twist = step.x >> 30;
        trace[i] = step;
    }
    st_set(key::ob_walk, step);
    tz_feed(key::deco, trace, now);
}

Rect ob_layout() {
    constexpr double kMargin = 64;
    const Rect window = window_rect();
    // In a window 1280 wide the panel gets 537, and the 615 left between the margins is capped at
    // 600 below. Under 1000 the panel stays at 420.
    const Rect side = window.with_width(std::max(420.0, std::floor(window.w * 42 / 100)));
    fill(side, C_SIDE);
    vline({side.right(), 0}, side.h, C_LINE_SOFT);

    ob_feed_deco(u_now());
    tz_draw(key::deco, side.part(24, 150, side.w - 48, side.h - 260), u_now(), {.live = true});

    const double words_x = 48 + logo({48, 44}, 64, C_TEXT_STRONG) + 16;
    t_text_sp({F_HEAD, 20}, {words_x, 74}, "WALLET", C_TEXT_STRONG, 3);
    label({words_x, 96}, NET_NAME, C_TEXT_DIM);
    label({48, side.bottom() - 48}, PROTOCOL_LABEL, C_TEXT_FAINT);

    return window.part(side.w + kMargin, 0, std::min(600.0, window.w - side.w - 2 * kMargin), window.h);
}

}  // namespace vesk
