#include "platform/canvas.hpp"

#include <cmath>
#include <cwchar>
#include <utility>

#include "platform/raster.hpp"

namespace vesk {
namespace {

using raster::Box;
using raster::floor_pixel;
using raster::Ink;
using raster::kSolid;
using raster::surface;
using raster::Weight;

/// After the last row, so that a group of four may start on its last pixel.
constexpr std::size_t kSparePixels = 3;

/// Room for the weights of one row, kept between calls.
std::vector<Weight> row_weights;

Weight to_weight(double opacity) {
    return opacity > 0 ? (static_cast<Weight>(std::min(opacity, 1.0) * 2 * kSolid) + 1) / 2 : 0;
}

Box snapped(Rect box) {
    return {floor_pixel(box.x + 0.5), floor_pixel(box.y + 0.5), floor_pixel(box.right() + 0.5),
            floor_pixel(box.bottom() + 0.5)};
}

/// The part of a box that is about to be drawn.
Box visible(Box box) {
    surface.changed = true;
    return box.within(surface.clip);
}

void fill_run(std::uint32_t* pixels, std::size_t count, Colour colour) {
    // The C library fills with the widest stores that the processor has.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (colour.rgb == 0) {
        std::memset(pixels, 0, count * sizeof *pixels);
    } else {
        std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(colour.rgb), count);
    }
}

void fill_box(Box whole, Colour colour, Weight weight) {
    const Box box = visible(whole);
    if (box.empty() || weight == 0) return;

    const Ink ink(colour);
    if (box.width() == 1) {
        for (int y = box.top; y < box.bottom; ++y) ink.blend(*surface.at(box.left, y), weight);
    } else if (weight < kSolid) {
        row_weights.assign(box.width(), weight);
        for (int y = box.top; y < box.bottom; ++y) ink.blend(surface.at(box.left, y), row_weights.data(), box.width());
    } else if (box.width() == surface.width) {
        fill_run(surface.at(0, box.top), static_cast<std::size_t>(box.width()) * (box.bottom - box.top), colour);
    } else {
        for (int y = box.top; y < box.bottom; ++y) fill_run(surface.at(box.left, y), box.width(), colour);
    }
}

/// How a line's two axes lie in the buffer: it is walked along the longer one, `x`, whichever that is on screen.
struct Axes {
    Box clip;
    std::ptrdiff_t x_step;
    std::ptrdiff_t y_step;
};

/// Shares each step's ink between the two pixels that the line passes between.
void walk_line(Point from, Point to, const Axes& axes, Ink ink, Weight weight) {
    if (to.x < from.x) std::swap(from, to);
    const double slope = (to.y - from.y) / (to.x - from.x);

    // An end on a pixel's very middle takes that pixel whole. Any other takes its share, so joined lines add up.
    const double start = from.x == floor_pixel(from.x) ? from.x : from.x + 0.5;
    const double stop = to.x == floor_pixel(to.x) ? to.x + 1 : to.x + 0.5;
    const int first = std::max(floor_pixel(start), axes.clip.left);
    const int last = std::min(floor_pixel(stop), axes.clip.right - 1);
    const double first_y = from.y + slope * (first - from.x);
    if (first > last || !(std::abs(first_y) < raster::kFar)) return;

    constexpr double kFixedOne = 0x1p32;
    auto y = static_cast<std::int64_t>(first_y * kFixedOne);
    const auto rise = static_cast<std::int64_t>(slope * kFixedOne);
    std::uint32_t* const pixels = surface.pixels.data();

    // By value: through references, each pixel written might have changed them for all the compiler knows.
    const auto step = [&y, rise, pixels, ink, axes](int x, Weight share) {
        const auto row = static_cast<int>(y >> 32);
        const Weight lower = share * static_cast<Weight>(y >> 24 & 0xFF) >> 8;
        const std::ptrdiff_t at = x * axes.x_step + row * axes.y_step;
        if (row >= axes.clip.top && row + 1 < axes.clip.bottom) {
            ink.blend(pixels[at], share - lower, pixels[at + axes.y_step], lower);
        } else if (row + 1 == axes.clip.bottom) {
            ink.blend(pixels[at], share - lower);
        } else if (row + 1 == axes.clip.top) {
            ink.blend(pixels[at + axes.y_step], lower);
        }
        y += rise;
    };
    const auto end_share = [&](int x) {
        return weight * to_weight(std::min(x + 1.0, stop) - std::max<double>(x, start)) / kSolid;
    };

    step(first, end_share(first));
    for (int x = first + 1; x < last; ++x) step(x, weight);
    if (last > first) step(last, end_share(last));
}

Box around(Point centre, double reach) {
    return {floor_pixel(centre.x - reach), floor_pixel(centre.y - reach), floor_pixel(centre.x + reach) + 1,
            floor_pixel(centre.y + reach) + 1};
}

/// For lengths, of which none beyond this can matter.
float to_float(double length) {
    return static_cast<float>(clampf(length, -1e15, 1e15));
}

/// Draws part of a row of a round shape; `cover` turns four pixels' distances from the centre into their shares of the
/// ink.
template <class Cover>
void round_run(Point centre, int y, int left, int right, Ink ink, Weight weight, Cover cover) {
    using Floats = float __attribute__((vector_size(16)));
    using Ints = int __attribute__((vector_size(16)));
    const float dy = to_float(y + 0.5 - centre.y);
    Floats dx = to_float(left + 0.5 - centre.x) + Floats{0, 1, 2, 3};

    for (int x = left; x < right; x += 4, dx += 4) {
        Floats distance = dx * dx + dy * dy;
        for (int i = 0; i < 4; ++i) distance[i] = std::sqrt(distance[i]);
        Floats share = cover(distance);
        share = share > 0 ? (share < 1 ? share : 1) : 0;
        const Ints inside = x + Ints{0, 1, 2, 3} < right;
        const auto weights =
            raster::Quad(__builtin_convertvector(share * static_cast<float>(weight) + 0.5F, Ints) & inside);
        ink.blend(surface.at(x, y), weights);  // past the run's end the weights are 0, and change nothing
    }
}

}  // namespace

void canvas_resize(int width, int height) {
    surface.width = std::max(width, 1);
    surface.height = std::max(height, 1);
    surface.pixels =
        std::vector<std::uint32_t>(static_cast<std::size_t>(surface.width) * surface.height + kSparePixels);
    surface.changed = true;
    px_unclip();
}

Image canvas_image() {
    return {surface.width,
            surface.height,
            {surface.pixels.data(), static_cast<std::size_t>(surface.width) * surface.height}};
}

bool canvas_take_changed() {
    return std::exchange(surface.changed, false);
}

void px_clip(Rect box) {
    surface.clip = snapped(box).within({0, 0, surface.width, surface.height});
}

void px_unclip() {
    surface.clip = {0, 0, surface.width, surface.height};
}

void px_rect(Rect box, Colour colour, double opacity) {
    fill_box(snapped(box), colour, to_weight(opacity));
}

void px_outline(Rect box, Colour colour, double opacity) {
    const Box edges = snapped(box);
    if (edges.empty()) return;

    const auto [left, top, right, bottom] = edges;
    const Weight weight = to_weight(opacity);
    fill_box({left, top, right, top + 1}, colour, weight);
    fill_box({left, top + 1, left + 1, bottom - 1}, colour, weight);
    if (bottom - top > 1) fill_box({left, bottom - 1, right, bottom}, colour, weight);
    if (right - left > 1) fill_box({right - 1, top + 1, right, bottom - 1}, colour, weight);
}

void px_hatch(Rect box, Colour colour, Slant slant, int spacing, double opacity) {
    const Box area = visible(snapped(box));
    if (area.empty() || spacing < 1) return;

    const Ink ink(colour);
    const Weight weight = to_weight(opacity);
    const std::int64_t period = spacing;
    // A pixel is on a line when x + y (rising) or x - y (falling) is a multiple of the spacing.
    const std::int64_t shift = slant == Slant::Rising ? period - 1 : 1;
    std::int64_t offset = (shift * area.top + (period - 1) * area.left) % period;
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* const row = surface.at(area.left, y);
        for (std::int64_t x = offset; x < area.width(); x += period) ink.blend(row[x], weight);
        offset += shift;
        if (offset >= period) offset -= period;
    }
}

void px_line(Point from, Point to, Colour colour, double opacity) {
    const double across = std::abs(to.x - from.x);
    const double down = std::abs(to.y - from.y);
    if (!std::isfinite(across + down) || across + down == 0) return;

    const Box clip = visible(surface.clip);
    if (clip.empty()) return;
    if (across >= down) {
        walk_line(from, to, {clip, 1, surface.width}, Ink(colour), to_weight(opacity));
    } else {
        const Axes turned{{clip.top, clip.left, clip.bottom, clip.right}, surface.width, 1};
        walk_line({from.y, from.x}, {to.y, to.x}, turned, Ink(colour), to_weight(opacity));
    }
}

void px_disc(Point centre, double radius, Colour colour, double opacity) {
    const Box box = visible(around(centre, radius));
    if (box.empty() || !(radius > 0)) return;

    const auto cover = [edge = to_float(radius + 0.5)](auto distance) { return edge - distance; };
    for (int y = box.top; y < box.bottom; ++y) {
        round_run(centre, y, box.left, box.right, Ink(colour), to_weight(opacity), cover);
    }
}

void px_ring(Point centre, double radius, Colour colour, double opacity) {
    const Box box = visible(around(centre, radius + 1));
    if (box.empty() || !(radius > 0)) return;

    const Ink ink(colour);
    const Weight weight = to_weight(opacity);
    const auto cover = [middle = to_float(radius)](auto distance) {
        return 1 - (distance > middle ? distance - middle : middle - distance);
    };
    for (int y = box.top; y < box.bottom; ++y) {
        // Only the two short runs between the stroke's outer and inner edge are visited.
        const double dy = y + 0.5 - centre.y;
        const auto half_chord = [dy](double r) { return r > std::abs(dy) ? std::sqrt(r * r - dy * dy) : 0; };
        const double outer = half_chord(radius + 1);
        const double inner = half_chord(radius - 1);
        const auto column = [&box](double x) { return std::clamp(floor_pixel(x + 0.5), box.left, box.right); };
        round_run(centre, y, column(centre.x - outer), column(centre.x - inner), ink, weight, cover);
        round_run(centre, y, column(centre.x + inner), column(centre.x + outer), ink, weight, cover);
    }
}

}  // namespace vesk
