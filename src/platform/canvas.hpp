// The canvas: a plain pixel buffer and the six primitives that draw on it.
//
// Rectangles snap to whole pixels; lines, discs and rings are anti-aliased. Any coordinates are safe, and nothing
// costs more than the pixels inside the clip. The primitives are recorded, and drawn when the pixels are read or
// shown: then only the parts of the canvas that differ from the frame before are drawn again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

/// Whole pixels: `left` and `top` are inside, `right` and `bottom` outside.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Box within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const Box&) const = default;
};

/// Rows of 0xRRGGBB from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels;

    Colour at(int x, int y) const { return {pixels[static_cast<std::size_t>(y) * width + x]}; }
};

/// Makes the canvas black and removes the clip.
void canvas_resize(int width, int height);
int canvas_width();
int canvas_height();
/// Draws into these pixels from now on, `canvas_width() * canvas_height()` of them in rows without gaps, which stay
/// valid until the next call or resize; null for memory of the canvas's own. The next frame is drawn whole.
void canvas_draw_into(std::uint32_t* pixels);
/// Forgets what the pixels show, so that all of them are drawn again, as for a window whose pixels were lost.
void canvas_forget();
/// The pixels, with all that was drawn.
Image canvas_image();
/// The parts of the canvas whose pixels changed since the last call, brought up to date.
std::span<const Box> canvas_take_changed();
/// The frame drawn afresh, whole, into other memory: what the canvas must equal.
std::vector<std::uint32_t> canvas_redrawn();

/// Sets the one clip rectangle.
void px_clip(Rect box);
void px_unclip();

void px_rect(Rect box, Colour colour, double opacity = 1);
/// The outermost pixels of the box.
void px_outline(Rect box, Colour colour, double opacity);

enum class Slant { Rising, Falling };

/// Diagonals `spacing` pixels apart, anchored to the window so that neighbouring boxes join.
void px_hatch(Rect box, Colour colour, Slant slant, int spacing, double opacity);

/// One pixel wide. Whole coordinates name the middle of a pixel, so a line meets the rectangles drawn beside it.
void px_line(Point from, Point to, Colour colour, double opacity);
void px_disc(Point centre, double radius, Colour colour, double opacity);
void px_ring(Point centre, double radius, Colour colour, double opacity);

}  // namespace vesk
