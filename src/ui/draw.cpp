/*
 * Builds the interface's simple shapes from a few pixel calls. Lines are fills one pixel thick,
 * brackets are made of such lines, and a glow is three discs. Fills, outlines and hatches skip a
 * box that is too small, so a caller may pass a computed size that has shrunk to nothing.
 */
#include "ui/draw.hpp"

namespace vesk {
namespace {

constexpr int kHatchSpacing = 3;

bool has_area(Rect box) {
    return box.w > 0 && box.h > 0;
}

}  // namespace

void fill(Rect box, Colour colour) {
    fill_a(box, colour, 1);
}

void fill_a(Rect box, Colour colour, double alpha) {
    if (has_area(box)) px_rect(box, colour, alpha);
}

void outline(Rect box, Colour colour, double alpha) {
    if (has_area(box)) px_outline(box, colour, alpha);
}

void plate(Rect box, Colour inside, Colour border) {
    fill(box, inside);
    outline(box, border);
}

void hline(Point from, double width, Colour colour, double alpha) {
    fill_a({from.x, from.y, width, 1}, colour, alpha);
}

void vline(Point from, double height, Colour colour, double alpha) {
    fill_a({from.x, from.y, 1, height}, colour, alpha);
}

void brackets(Rect box, double length, Colour colour, double alpha) {
    // An arm takes at most half a side, so that two do not overlap, but at least one pixel. A box
    // 8 by 30 with a length of 5 gets arms of 4.
    const double arm = std::max(1.0, std::min({length, std::floor(box.w / 2), std::floor(box.h / 2)}));
    for (const bool top : {true, false}) {
        for (const bool left : {true, false}) {
            // The upright leaves out the corner's own pixel, so that none is drawn twice.
            hline({left ? box.x : box.right() - arm, top ? box.y : box.bottom() - 1}, arm, colour, alpha);
            vline({left ? box.x : box.right() - 1, top ? box.y + 1 : box.bottom() - arm}, arm - 1, colour, alpha);
        }
    }
}

void hatch(Rect box, Colour colour, double alpha, Slant slant) {
    if (box.w >= 1 && box.h >= 1) px_hatch(box, colour, slant, kHatchSpacing, alpha);
}

void cross(Rect box, Colour colour, double alpha) {
    hatch(box, colour, alpha, Slant::Rising);
    hatch(box, colour, alpha, Slant::Falling);
}

void glow(Point centre, double radius, Colour colour, double alpha) {
    // The discs share a centre, so the layers add up in the middle and fade towards the rim.
    disc(centre, radius, colour, alpha * 0.25);
    disc(centre, radius * 0.6, colour, alpha * 0.35);
    disc(centre, radius * 0.3, colour, alpha * 0.5);
}

}  // namespace vesk
