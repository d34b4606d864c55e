/*
 * Builds letter tiles, panels and badges from the drawing primitives. The width functions measure
 * without drawing, and the drawing functions use the same ones, so a caller can lay things out
 * beforehand and get matching figures. A panel's title is itself a row of tiles, painted over the
 * finished frame.
 */
#include "ui/panels.hpp"

#include "core/text.hpp"
#include "ui/draw.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr double kTitleTile = 14;
constexpr double kBadgePadding = 7;

void draw_tile(Rect square, std::string_view letter, Colour colour, bool on) {
    if (on) hatch(square.inset(1), colour, 0.55);
    outline(square, colour, 0.55);
    // The 14 pixel title tiles are too small for brackets; a 22 pixel tile gets arms of 6.
    if (square.w >= 16) brackets(square, std::floor(square.w * 0.28), colour);

    // A 22 pixel tile gives 17.6, rounded to 18, and small tiles stop at a font size of 8.
    const Font font{F_HEAD, std::max(8.0, nearest(square.w * 0.8))};
    const Point at = square.at(nearest((square.w - t_w(font, letter)) / 2), square.h / 2);
    t_mid(font, at, letter, on ? C_TEXT_STRONG : lift(colour, 0.3));
}

}  // namespace

double tile_word(Point at, double size, std::string_view text, Colour colour, bool on) {
    const std::string capitals = str_upper(text);
    // The views point into capitals, which must therefore outlive the loop. A space moves the
    // position on but draws no tile.
    for (std::string_view rest = capitals; !rest.empty(); at.x += size + 1) {
        const std::string_view letter = utf8_take(rest).bytes;
        if (letter != " ") draw_tile({at.x, at.y, size, size}, letter, colour, on);
    }
    return tile_word_w(size, text);
}

// One pixel separates the tiles and none follows the last: five characters at size 14 take 5 * 15
// - 1 = 74. The text should have at least one character.
double tile_word_w(double size, std::string_view text) {
    return static_cast<double>(utf8_length(text)) * (size + 1) - 1;
}

Rect panel(Rect box, std::string_view title, Colour colour) {
    plate(box, C_PANEL, C_LINE_SOFT);
    outline(box.inset(3), C_LINE_FAINT);
    brackets(box.inset(-1), 10, colour, 0.9);
    cross(box.part(box.w - 60, 6, 48, 6), colour, 0.35);
    panel_title(box, title, colour);
    // The margins are 20 at the sides, 24 at the top and 16 at the bottom, so a box of 300 by 200
    // leaves 260 by 160.
    return box.part(20, 24, box.w - 40, box.h - 40);
}

void panel_title(Rect box, std::string_view title, Colour colour) {
    if (title.empty()) return;
    // This strip hides the border behind the tiles, with 6 pixels to spare at each end, so the
    // card must be drawn before its title.
    fill(box.part(14, -8, tile_word_w(kTitleTile, title) + 12, 16), C_BG);
    tile_word(box.at(20, -7), kTitleTile, title, colour, false);
}

double badge(Point at, std::string_view text, Colour colour, bool filled) {
    const Rect box{at.x, at.y - 10, badge_w(text), 20};
    if (filled) {
        fill_a(box, colour, 0.16);
        hatch(box.inset(1), colour, 0.25);
    }
    outline(box, colour, 0.85);
    label({at.x + kBadgePadding, t_baseline(kLabelFont, at.y)}, text, lift(colour, 0.25));
    return box.w;
}

double badge_w(std::string_view text) {
    return label_w(text) + 2 * kBadgePadding;
}

}  // namespace vesk
