// The shapes that everything is drawn with. A box whose width or height is not positive draws nothing.
#pragma once

#include "platform/canvas.hpp"
#include "ui/colours.hpp"

namespace vesk {

void fill(Rect box, Colour colour);
void fill_a(Rect box, Colour colour, double alpha);
void outline(Rect box, Colour colour, double alpha = 1);
/// A filled box with a border.
void plate(Rect box, Colour inside, Colour border);

void hline(Point from, double width, Colour colour, double alpha = 1);
void vline(Point from, double height, Colour colour, double alpha = 1);

/// A mark in each corner, with arms of `length` or as long as the box allows.
void brackets(Rect box, double length, Colour colour, double alpha = 1);

/// Diagonal lines three pixels apart: one way, and both ways.
void hatch(Rect box, Colour colour, double alpha, Slant slant = Slant::Rising);
void cross(Rect box, Colour colour, double alpha);

inline void line(Point from, Point to, Colour colour, double alpha = 1) {
    px_line(from, to, colour, alpha);
}

inline void disc(Point centre, double radius, Colour colour, double alpha = 1) {
    px_disc(centre, radius, colour, alpha);
}

inline void ring(Point centre, double radius, Colour colour, double alpha = 1) {
    px_ring(centre, radius, colour, alpha);
}

/// A soft light: three discs, brighter towards the middle.
void glow(Point centre, double radius, Colour colour, double alpha);

}  // namespace vesk
