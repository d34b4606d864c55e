/*
 * Puts text, lines, tiles and icons together into ready-made blocks for a screen. The answers
 * differ in kind and must not be mixed up: heading and kv give the y at which the next block can
 * start, callout gives its height, and steps and logo give a width. The blocks keep no state, so
 * each call draws from its arguments alone.
 */
#include "widgets/blocks.hpp"

#include "core/text.hpp"
#include "ui/draw.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"

namespace vesk {

double heading(Point at, std::string_view title, std::string_view subtitle) {
    t_text_sp({F_HEAD, 24}, at.moved(0, 24), title, C_TEXT_STRONG, 1);
    t_text({F_UI, 17}, at.moved(0, 50), subtitle, C_TEXT_DIM);
    return at.y + (subtitle.empty() ? 40 : 68);
}

double callout(Point at, double width, Colour colour, Icon icon, std::string_view title, std::string_view body) {
    constexpr Font kBodyFont{F_UI, 16};
    constexpr double kLineHeight = 20;
    // The text starts 50 pixels in, so taking off 64 leaves 14 free at the right.
    const auto lines = t_wrap(kBodyFont, body, width - 64);
    // Two lines make 44 + 40 = 84, which is 14 below the last baseline at 70. The empty case tests
    // the body itself and does not depend on how many lines the wrapping gives for it.
    const Rect box{at.x, at.y, width, body.empty() ? 30 : 44 + kLineHeight * static_cast<double>(lines.size())};

    fill_a(box, colour, 0.06);
    outline(box, shade(colour, 0.3));
    fill(box.with_width(3), colour);
    hatch(box.part(3, 0, 8, box.h), colour, 0.4);
    icon_draw(icon, box.at(22, 22), colour);
    t_text({F_UI, 17}, box.at(50, 28), title, lift(colour, 0.35));
    Point pen = box.at(50, 50);
    for (const std::string& text : lines) {
        t_text(kBodyFont, pen, text, C_TEXT);
        pen.y += kLineHeight;
    }
    return box.h;
}

double kv(Point at, double width, std::string_view key, std::string_view value, Colour colour, bool mono) {
    constexpr double kKeyGap = 16;  // the least space a long value leaves before the key
    const Font font = mono ? Font{F_MONO, 22} : Font{F_UI, 18};
    // label draws the key and answers its width in one call. With a width of 300 and a key of 80,
    // the value gets 300 - 80 - 16 = 204.
    const double room = width - label(at.moved(0, 18), key, C_TEXT_DIM) - kKeyGap;
    const std::string shown = t_w(font, value) > room ? t_fit(font, room, value) : std::string(value);
    t_right(font, at.moved(width, mono ? 19 : 18), shown, colour);
    hline(at.moved(0, 30), width, C_LINE_FAINT);
    return at.y + 36;
}

// Counting from 0, steps before the current one take the accent as done, the current one is also
// hatched, and later ones are faint. The label starts 30 pixels in, which leaves room for a single
// 22 pixel tile, so the numbering suits up to nine steps.
double steps(Point at, std::span<const std::string_view> labels, int current, Colour accent) {
    const auto count = static_cast<int>(labels.size());
    Point pen = at;
    for (int i = 0; i < count; ++i) {
        tile(pen, 22, num_str(i + 1), i <= current ? accent : C_LINE, i == current);
        const Colour text = i < current ? C_TEXT : i == current ? C_TEXT_STRONG : C_TEXT_FAINT;
        pen.x += 30 + label(pen.moved(30, 16), labels[i], text) + 14;
        // No connector follows the last step, but the answered width still includes the 14 pixels
        // after its label.
        if (i + 1 == count) break;
        hline(pen.moved(0, 11), 28, i < current ? accent : C_LINE_SOFT);
        // The 28 pixel connector and a gap of 14, the same as before it.
        pen.x += 42;
    }
    return pen.x - at.x;
}

void error_line(Point at, std::string_view message) {
    t_text({F_UI, 16}, at, message, C_RED);
}

void error_or_hint(Point at, std::string_view message, std::string_view hint) {
    if (message.empty()) t_text({F_UI, 15}, at, hint, C_TEXT_FAINT);
    // An empty message draws nothing, because t_text returns early, so the hint and the error
    // never overlap.
    error_line(at, message);
}

double logo(Point at, double size, Colour colour) {
    const Font font{F_LOGO, size};
    // The baseline goes one cap height below the given point, which makes that point the top-left
    // corner.
    return nearest(t_text(font, at.moved(0, t_cap(font)), "$", colour));
}

}  // namespace vesk
