/*
 * Draws a button and answers in the same call whether it fired, so it responds only in frames that
 * draw it. Face, frame and caption follow `hot`, which needs both an enabled button and the
 * pointer over it. copy_btn_w() measures the same capitals, font and spacing that draw_caption()
 * draws, which keeps the two in step.
 */
#include "ui/button.hpp"

#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr Font kFont{F_UI, 15};
constexpr double kSpacing = 1.6;

void draw_face(Rect box, Colour accent, ButtonKind kind, bool hot) {
    const bool held = hot && u_down();
    if (kind == ButtonKind::Primary) {
        fill_a(box, accent, held ? 0.3 : hot ? 0.24 : 0.16);
        hatch(box.inset(2), accent, hot ? 0.4 : 0.25);
    } else if (hot) {
        fill_a(box, accent, held ? 0.18 : 0.1);
        hatch(box.inset(2), accent, 0.22);
    }
}

void draw_caption(Rect box, std::string_view text, Icon icon, Colour colour) {
    const std::string capitals = str_upper(text);
    Point at = box.at(nearest((box.w - t_w_sp(kFont, capitals, kSpacing)) / 2), nearest(box.h / 2));
    if (icon != Icon::None) {
        // The text gives way by 10 and the icon goes 22 before its new start, which keeps the pair
        // near the centre.
        at.x += 10;
        icon_draw(icon, at.moved(-22, 0), colour);
    }
    t_text_sp(kFont, {at.x, t_baseline(kFont, at.y)}, capitals, colour, kSpacing);
}

}  // namespace

bool button(Rect box, std::string_view text, Colour colour, ButtonOptions options) {
    const bool enabled = options.enabled;
    const bool hot = enabled && u_hover(box);
    const Colour accent = enabled ? colour : C_LINE_SOFT;

    draw_face(box, accent, options.kind, hot);
    outline(box, accent, enabled && !hot ? 0.7 : 1);
    brackets(box, 5, enabled ? lift(accent, 0.35) : C_LINE);
    const bool strong = hot || options.kind == ButtonKind::Primary;
    draw_caption(box, text, options.icon, !enabled ? C_TEXT_FAINT : strong ? C_TEXT_STRONG : lift(accent, 0.45));

    // Enter needs no hover. A disabled button neither fires nor eats the press, which stays for a
    // later one.
    const bool fired = (hot && u_pressed()) || (enabled && options.keyed && u_key(KeyName::Enter));
    if (fired && options.keyed) u_eat(KeyName::Enter);
    return fired;
}

bool copy_btn(Point at, std::string_view text, Colour colour) {
    return button({at.x, at.y, copy_btn_w(text), 36}, text, colour, {.icon = Icon::Copy});
}

double copy_btn_w(std::string_view text) {
    return nearest(t_w_sp(kFont, str_upper(text), kSpacing)) + 48;
}

}  // namespace vesk
