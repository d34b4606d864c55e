// The canvas: a plain pixel buffer and the six primitives that draw on it.
//
// Rectangles snap to whole pixels; lines, discs and rings are anti-aliased. Any coordinates are safe, and nothing
// costs more than the pixels inside the clip.
#pragma once

#include <cstdint>
#include <span>

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

/// Rows of 0xRRGGBB from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels;

    Colour at(int x, int y) const { return {pixels[static_cast<std::size_t>(y) * width + x]}; }
};

/// Makes the canvas black and removes the clip.
void canvas_resize(int width, int height);
Image canvas_image();
/// Whether anything was drawn since the last call.
bool canvas_take_changed();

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
