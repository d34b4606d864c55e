// Points and rectangles in window pixels: x to the right, y downwards, fractions allowed.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace vesk {

/// The nearest whole number, halves going up. All layout rounds this way.
inline double nearest(double value) {
    return std::floor(value + 0.5);
}

/// Unlike std::clamp, defined for crossed bounds: the lower one is tested first.
constexpr double clampf(double value, double low, double high) {
    if (value < low) return low;
    return value > high ? high : value;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point moved(double dx, double dy) const { return {x + dx, y + dy}; }

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }

    /// A point measured from the top-left corner.
    constexpr Point at(double dx, double dy) const { return {x + dx, y + dy}; }
    /// A point measured from the top-right corner, leftwards and downwards.
    constexpr Point from_right(double dx, double dy) const { return {right() - dx, y + dy}; }
    /// A rectangle measured from the top-left corner.
    constexpr Rect part(double dx, double dy, double width, double height) const {
        return {x + dx, y + dy, width, height};
    }
    /// A strip of the full width, `dy` below the top.
    constexpr Rect row(double dy, double height) const { return {x, y + dy, w, height}; }
    /// A strip of the full height along the right edge.
    constexpr Rect right_end(double width) const { return {right() - width, y, width, h}; }

    constexpr Rect with_width(double width) const { return {x, y, width, h}; }
    /// Smaller by `by` on every side, or larger when it is negative.
    constexpr Rect inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }

    /// The top `height` pixels, and what is left below the gap.
    constexpr std::pair<Rect, Rect> split_top(double height, double gap) const {
        return {row(0, height), row(height + gap, h - height - gap)};
    }
    /// The left `width` pixels, and what is left beyond the gap.
    constexpr std::pair<Rect, Rect> split_left(double width, double gap) const {
        return {with_width(width), right_end(w - width - gap)};
    }
    /// Column `index` of `count` equal ones, each a whole number of pixels wide, `gap` apart.
    Rect column(int index, int count, double gap) const {
        const double width = std::floor((w - gap * (count - 1)) / count);
        return {x + index * (width + gap), y, width, h};
    }

    constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    bool operator==(const Rect&) const = default;
};

/// The left and top edges are inside, the right and bottom edges outside.
constexpr bool in_rect(Point point, Rect box) {
    return point.x >= box.x && point.y >= box.y && point.x < box.right() && point.y < box.bottom();
}

}  // namespace vesk
