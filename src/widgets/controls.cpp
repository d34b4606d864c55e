/*
 * Draws each control and tests the pointer against it in the same call, so a click is answered in
 * the frame that shows the control. The value passed in is not changed: toggle and segmented
 * report a click, while stepper and slider answer a new number, or nothing when there is no change
 * to make. The one thing kept between frames is the id under key::active, which slider sets on a
 * press and reads back to know that it is the one being dragged.
 */
#include "widgets/controls.hpp"

#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr Font kSegmentFont{F_UI, 15};
constexpr double kSegmentSpacing = 1.4;

Colour border(bool on, bool hovered, Colour accent) {
    return on ? accent : hovered ? C_LINE : C_LINE_SOFT;
}

void draw_slider(Rect track, double value, bool hovered, Colour accent) {
    plate(track, C_BG_DEEP, border(false, hovered, accent));
    // The fill lies two pixels inside the plate, so at a width of 204 a value of 0.5 fills (204 -
    // 4) * 0.5 = 100 pixels.
    const Rect filled = track.inset(2).with_width(std::floor((track.w - 4) * value));
    fill_a(filled, accent, 0.12);
    cross(filled, accent, 0.55);

    for (int tenth = 1; tenth <= 9; ++tenth) {
        vline(track.at(std::floor(track.w * tenth / 10), track.h + 3), tenth == 5 ? 6 : 3, C_TEXT_FAINT);
    }
    // The bar is 3 wide and its brackets 11, and both are centred on filled.w + 2.5; move one and
    // the other must follow.
    fill(track.part(filled.w + 1, -4, 3, track.h + 8), C_TEXT_STRONG);
    brackets(track.part(filled.w - 3, -4, 11, track.h + 8), 3, lift(accent, 0.3));
}

bool step_button(Rect box, bool plus, bool live, Colour accent) {
    // A button that is not live cannot become hot and so cannot answer a press, which is how
    // stepper stops at its limits.
    const bool hot = live && u_hover(box);
    if (hot) {
        fill_a(box, accent, 0.12);
        hatch(box.inset(2), accent, 0.25);
    }
    // The hovered argument carries `live` here: a usable button at rest gets C_LINE, and a dead
    // one C_LINE_SOFT.
    outline(box, border(hot, live, accent));
    const Colour sign = live ? C_TEXT_STRONG : C_TEXT_FAINT;
    // Both bars are centred on 18, 18, the middle of the 36-pixel box that stepper passes.
    fill(box.part(12, 17, 12, 2), sign);
    if (plus) fill(box.part(17, 12, 2, 12), sign);
    return hot && u_pressed();
}

bool segment(Rect box, std::string_view text, bool selected, Colour accent) {
    const bool hovered = u_hover(box);
    if (selected || hovered) fill_a(box, accent, selected ? 0.14 : 0.06);
    if (selected) hatch(box.inset(2), accent, 0.35);
    outline(box, border(selected, hovered, accent));
    if (selected) brackets(box, 4, lift(accent, 0.3));

    const double left = nearest((box.w - t_w_sp(kSegmentFont, text, kSegmentSpacing)) / 2);
    t_text_sp(kSegmentFont, box.at(left, t_baseline(kSegmentFont, box.h / 2)), text,
              selected ? C_TEXT_STRONG : C_TEXT_DIM, kSegmentSpacing);
    return hovered && u_pressed();
}

}  // namespace

bool toggle(Point at, bool on, std::string_view caption, Colour accent) {
    constexpr Font kFont{F_UI, 17};
    constexpr double kCaptionOffset = 34;
    const Rect box{at.x, at.y, 22, 22};
    // The caption belongs to the hit area, so a click on the words counts like one on the box.
    const bool hovered = u_hover(box.with_width(kCaptionOffset + nearest(t_w(kFont, caption))));

    if (on) cross(box.inset(2), accent, 0.7);
    outline(box, border(on, hovered, accent));
    brackets(box, 5, on ? lift(accent, 0.3) : C_TEXT_FAINT);
    t_mid(kFont, box.at(kCaptionOffset, box.h / 2), caption, on || hovered ? C_TEXT_STRONG : C_TEXT);
    return hovered && u_pressed();
}

std::optional<double> slider(std::string_view id, Rect track, double value, Colour accent) {
    const bool hovered = u_hover(track);
    // Stored before the next line reads it, so the handle jumps to the pointer in the frame of the
    // press.
    if (hovered && u_pressed()) st_set(key::active, std::string(id));
    // While the id is active the pointer counts outside the track too. With the track at x 100 and
    // 200 wide, 150 gives 0.25 and 400 is held to 1.
    const double shown = st_get(key::active) == id ? clampf((u_mx() - track.x) / track.w, 0, 1) : value;

    draw_slider(track, shown, hovered, accent);
    return std::abs(shown - value) > 0.0001 ? std::optional(shown) : std::nullopt;
}

std::optional<int> stepper(Point at, int value, int min, int max, Colour accent) {
    const bool less = step_button({at.x, at.y, 36, 36}, false, value > min, accent);
    const bool more = step_button({at.x + 108, at.y, 36, 36}, true, value < max, accent);

    const Rect box{at.x + 40, at.y, 64, 36};
    plate(box, C_BG_DEEP, C_LINE_SOFT);
    brackets(box, 4, accent);
    t_center({F_MONO, 28}, box, num_str(value), C_TEXT_STRONG);

    if (!less && !more) return std::nullopt;
    // A value that starts outside the limits is pulled back by a press: 12 with a maximum of 10
    // becomes 10 on minus.
    return static_cast<int>(clampf(value + (more ? 1 : -1), min, max));
}

std::optional<std::size_t> segmented(Point at, double width, std::span<const std::string_view> options,
                                     std::size_t selected, Colour accent) {
    constexpr double kGap = 6;
    std::optional<std::size_t> clicked;
    // At least one column is asked for even when there are no options; the loop then draws nothing
    // and the answer is empty.
    Rect box = Rect{at.x, at.y, width, 32}.column(0, std::max(1, static_cast<int>(options.size())), kGap);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string text = str_upper(options[i]);
        // Without a shared width the box is the text plus 12 pixels on either side, measured in
        // capitals because that is how it is drawn.
        if (width <= 0) box.w = nearest(t_w_sp(kSegmentFont, text, kSegmentSpacing)) + 24;
        if (segment(box, text, i == selected, accent)) clicked = i;
        box.x = box.right() + kGap;
    }
    return clicked;
}

}  // namespace vesk
