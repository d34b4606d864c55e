/*
 * Draws the icons from strokes, bars and rings, and the busy indicator as a turning arc. icon_draw
 * binds position and colour in a Pen, and each shape is then given in coordinates where x counts
 * from the left edge and y is 0 at the middle, negative upwards. The spinner does without a Pen
 * and works around the centre it is given.
 */
#include "ui/icons.hpp"

#include <initializer_list>

#include "ui/draw.hpp"

namespace vesk {
namespace {

/// Draws in an icon's own coordinates.
struct Pen {
    Point origin;
    Colour colour;

    Point placed(Point point) const { return origin.moved(point.x, point.y); }
    // Only the position moves; the size passes through unscaled.
    Rect placed(Rect box) const { return box.part(origin.x, origin.y, box.w, box.h); }

    void bar(Rect box) const { fill(placed(box), colour); }
    void frame(Rect box) const { outline(placed(box), colour); }
    void circle(Point centre, double radius) const { ring(placed(centre), radius, colour); }
    void path(std::initializer_list<Point> points, double alpha = 1) const {
        // Joins each point to the one before it, so n points give n - 1 lines, and a closed shape
        // has to repeat its first point. The list must hold at least one point, since the loop
        // starts at the second.
        for (const Point* to = points.begin() + 1; to != points.end(); ++to) {
            line(placed(to[-1]), placed(*to), colour, alpha);
        }
    }
};

// The rear sheet starts at (0, -3), but only the edges that the front sheet leaves visible are
// drawn. Its right edge, for one, is just a 2 pixel stub that begins at the front's bottom, y = 5.
void draw_sheets(const Pen& pen) {
    pen.frame({4, -7, 10, 12});
    for (const Rect edge : {Rect{0, -3, 4, 1}, {0, -3, 1, 11}, {0, 7, 10, 1}, {9, 5, 1, 2}}) pen.bar(edge);
}

void draw_padlock(const Pen& pen, bool open) {
    const double raised = open ? 3 : 0;
    pen.frame({1, -2, 14, 10});
    pen.bar({7, 1, 2, 4});
    // The leg grows by as much as its top rises, so its foot stays on the body at y = -2: -7 + 5
    // when shut, -10 + 8 when open.
    pen.bar({4, -7 - raised, 1, 5 + raised});
    if (!open) pen.bar({11, -7, 1, 5});
    pen.path({{4, -7 - raised}, {6, -9 - raised}});
    pen.bar({6, -9 - raised, 4, 1});
    pen.path({{10, -9 - raised}, {11.5, -7 - raised}});
}

/// An arrow onto a line: downwards for 1, upwards for -1.
void draw_arrow(const Pen& pen, double way) {
    pen.path({{8, -8 * way}, {8, 6 * way}});
    pen.path({{3, way}, {8, 6 * way}, {13, way}});
    // The height stays 1 in both directions, because a box with a negative height would draw
    // nothing.
    pen.bar({1, 9 * way, 14, 1});
}

}  // namespace

void icon_draw(Icon icon, Point at, Colour colour) {
    const Pen pen{at, colour};
    switch (icon) {
    case Icon::None: break;
    case Icon::Copy: draw_sheets(pen); break;
    case Icon::Lock: draw_padlock(pen, false); break;
    case Icon::Unlock: draw_padlock(pen, true); break;
    case Icon::In: draw_arrow(pen, 1); break;
    case Icon::Out: draw_arrow(pen, -1); break;
    case Icon::Mined:
        pen.path({{8, -8}, {15, 0}, {8, 8}, {1, 0}, {8, -8}});
        pen.path({{1, 0}, {15, 0}}, 0.6);
        pen.path({{8, -8}, {8, 8}}, 0.6);
        break;
    case Icon::Check:
        pen.path({{2, 0}, {6, 4}, {14, -5}});
        // The same stroke one pixel lower thickens the tick.
        pen.path({{2, 1}, {6, 5}, {14, -4}});
        break;
    case Icon::Warn:
        pen.path({{8, -8}, {16, 7}, {0, 7}, {8, -8}});
        pen.bar({7, -3, 2, 6});
        pen.bar({7, 4, 2, 2});
        break;
    case Icon::Shield:
        pen.path({{1, -6}, {8, -9}, {15, -6}, {14, 2}, {8, 9}, {2, 2}, {1, -6}});
        pen.path({{5, 0}, {7.5, 2.5}, {11.5, -3}});
        break;
    case Icon::Eye:
        pen.path({{0, 0}, {8, -6}, {16, 0}, {8, 6}, {0, 0}});
        pen.circle({8, 0}, 2.5);
        break;
    case Icon::Back: pen.path({{12, -6}, {5, 0}, {12, 6}}); break;
    case Icon::Info:
        pen.circle({8, 0}, 7.5);
        pen.bar({7, -1, 2, 6});
        pen.bar({7, -5, 2, 2});
        break;
    }
}

// Chains 24 short lines over 4.7 radians, about three quarters of a circle. Their alpha climbs
// from 0.15 to about 0.97, so the arc fades out behind its leading end as t grows.
void spinner(Point centre, double radius, double t, Colour colour) {
    constexpr int kSegments = 24;
    constexpr double kArc = 4.7;
    const auto point = [&](int i) {
        // At 5 radians per unit of t, a full turn takes about 1.26 units.
        const double angle = 5 * t + kArc * i / kSegments;
        return centre.moved(std::cos(angle) * radius, std::sin(angle) * radius);
    };
    for (int i = 0; i < kSegments; ++i) line(point(i), point(i + 1), colour, 0.15 + 0.85 * i / kSegments);
    ring(centre, radius * 0.45, colour, 0.35);
}

}  // namespace vesk
