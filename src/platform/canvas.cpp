#include "platform/canvas.hpp"

#include <cmath>
#include <cwchar>
#include <utility>

#include "platform/raster.hpp"
#include "platform/redraw.hpp"

namespace vesk {
namespace {

using raster::Command;
using raster::floor_pixel;
using raster::Ink;
using raster::kSolid;
using raster::Placed;
using raster::Shape;
using raster::surface;
using raster::Weight;

/// After the last row of the canvas's own memory, so that a group of four may start on its last pixel.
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

void fill_run(std::uint32_t* pixels, std::size_t count, Colour colour) {
    // The C library fills with the widest stores that the processor has.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (colour.rgb == 0) {
        std::memset(pixels, 0, count * sizeof *pixels);
    } else {
        std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(colour.rgb), count);
    }
}

void fill_box(const Box& box, Colour colour, Weight weight) {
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

void hatch_box(const Box& area, const Command& hatch) {
    const Ink ink(hatch.colour);
    const std::int64_t period = hatch.spacing;
    // A pixel is on a line when x + y (rising) or x - y (falling) is a multiple of the spacing.
    const std::int64_t shift = hatch.slant == Slant::Rising ? period - 1 : 1;
    std::int64_t offset = (shift * area.top + (period - 1) * area.left) % period;
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* const row = surface.at(area.left, y);
        for (std::int64_t x = offset; x < area.width(); x += period) ink.blend(row[x], hatch.weight);
        offset += shift;
        if (offset >= period) offset -= period;
    }
}

/// How a line's two axes lie in the buffer: it is walked along the longer one, `x`, whichever that is on screen.
struct Axes {
    Box clip;
    Box mask;
    std::ptrdiff_t x_step;
    std::ptrdiff_t y_step;
};

/// Shares each step's ink between the two pixels that the line passes between. The steps follow from where the line
/// enters its clip, so that any part of it is drawn as it is in the whole.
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
    const int begin = std::max(first, axes.mask.left);
    const int end = std::min(last, axes.mask.right - 1);
    if (begin > end) return;

    constexpr double kFixedOne = 0x1p32;
    const auto rise = static_cast<std::int64_t>(slope * kFixedOne);
    auto y = static_cast<std::int64_t>(first_y * kFixedOne) + rise * (begin - first);
    std::uint32_t* const pixels = surface.pixels;

    // By value: through references, each pixel written might have changed them for all the compiler knows.
    const auto step = [&y, rise, pixels, ink, rows = axes.mask, axes](int x, Weight share) {
        const auto row = static_cast<int>(y >> 32);
        const Weight lower = share * static_cast<Weight>(y >> 24 & 0xFF) >> 8;
        const std::ptrdiff_t at = x * axes.x_step + row * axes.y_step;
        if (row >= rows.top && row + 1 < rows.bottom) {
            ink.blend(pixels[at], share - lower, pixels[at + axes.y_step], lower);
        } else if (row + 1 == rows.bottom) {
            ink.blend(pixels[at], share - lower);
        } else if (row + 1 == rows.top) {
            ink.blend(pixels[at + axes.y_step], lower);
        }
        y += rise;
    };
    const auto end_share = [&](int x) {
        return weight * to_weight(std::min(x + 1.0, stop) - std::max<double>(x, start)) / kSolid;
    };

    int x = begin;
    if (x == first) step(x++, end_share(first));
    for (const int middle_end = std::min(end + 1, last); x < middle_end; ++x) step(x, weight);
    if (x == last && x <= end) step(x, end_share(last));
}

void draw_line(const Command& line, const Box& mask) {
    const Ink ink(line.colour);
    if (std::abs(line.to.x - line.from.x) >= std::abs(line.to.y - line.from.y)) {
        walk_line(line.from, line.to, {line.clip, mask, 1, surface.width}, ink, line.weight);
    } else {
        const auto turned = [](const Box& box) { return Box{box.top, box.left, box.bottom, box.right}; };
        walk_line({line.from.y, line.from.x}, {line.to.y, line.to.x},
                  {turned(line.clip), turned(mask), surface.width, 1}, ink, line.weight);
    }
}

Box around(Point centre, double reach) {
    return {floor_pixel(centre.x - reach), floor_pixel(centre.y - reach), floor_pixel(centre.x + reach) + 1,
            floor_pixel(centre.y + reach) + 1};
}

/// For lengths, of which none beyond this can matter.
float to_float(double length) {
    return static_cast<float>(clampf(length, -1e15, 1e15));
}

using Floats = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));

/// Where a run of a round shape starts to be drawn: the first group of four pixels that reaches into the mask, and the
/// distances across of its pixels from the centre. They are stepped from the run's start, whatever part is drawn.
struct RunStart {
    int x;
    Floats dx;
};

RunStart run_start(Point centre, int left, int begin) {
    Floats dx = to_float(left + 0.5 - centre.x) + Floats{0, 1, 2, 3};
    int x = left;
    for (; x + 4 <= begin; x += 4) dx += 4;
    return {x, dx};
}

/// Draws the pixels from `begin` to `end` of a row of a round shape, whose run began at `start`; `cover` turns four
/// pixels' distances from the centre into their shares of the ink.
template <class Cover>
void round_run(float dy, int y, RunStart start, int begin, int end, Ink ink, Weight weight, Cover cover) {
    // In the last row of the window's memory, a group must not reach past it.
    const int whole_groups_end = y + 1 < surface.height ? end : std::min(end, surface.width - 3);
    Floats dx = start.dx;
    for (int x = start.x; x < end; x += 4, dx += 4) {
        Floats distance = dx * dx + dy * dy;
        for (int i = 0; i < 4; ++i) distance[i] = std::sqrt(distance[i]);
        Floats share = cover(distance);
        share = share > 0 ? (share < 1 ? share : 1) : 0;
        const Ints lane = x + Ints{0, 1, 2, 3};
        const Ints inside = (lane >= begin) & (lane < end);
        const auto weights =
            raster::Quad(__builtin_convertvector(share * static_cast<float>(weight) + 0.5F, Ints) & inside);
        if (x < whole_groups_end) {
            ink.blend(surface.at(x, y), weights);  // outside the run the weights are 0, and change nothing
        } else {
            for (int i = 0; i < 4 && x + i < end; ++i) ink.blend(*surface.at(x + i, y), weights[i]);
        }
    }
}

/// A run of a round shape from `left` to `right`, of which the part in `mask` is drawn.
template <class Cover>
void round_run(Point centre, int y, int left, int right, const Box& mask, Ink ink, Weight weight, Cover cover) {
    const int begin = std::max(left, mask.left);
    const int end = std::min(right, mask.right);
    if (begin >= end) return;
    round_run(to_float(y + 0.5 - centre.y), y, run_start(centre, left, begin), begin, end, ink, weight, cover);
}

void draw_disc(const Command& disc, const Box& mask) {
    const Box box = around(disc.from, disc.radius).within(disc.clip);
    const Box part = box.within(mask);
    if (part.empty()) return;
    // Every row's run is the box's width, so they all start alike.
    const RunStart start = run_start(disc.from, box.left, part.left);
    const auto cover = [edge = to_float(disc.radius + 0.5)](auto distance) { return edge - distance; };
    const Ink ink(disc.colour);
    for (int y = part.top; y < part.bottom; ++y) {
        round_run(to_float(y + 0.5 - disc.from.y), y, start, part.left, part.right, ink, disc.weight, cover);
    }
}

void draw_ring(const Command& ring, const Box& mask) {
    const Point centre = ring.from;
    const double radius = ring.radius;
    const Box box = around(centre, radius + 1).within(ring.clip);
    const Box rows = box.within(mask);
    const Ink ink(ring.colour);
    const auto cover = [middle = to_float(radius)](auto distance) {
        return 1 - (distance > middle ? distance - middle : middle - distance);
    };
    for (int y = rows.top; y < rows.bottom; ++y) {
        // Only the two short runs between the stroke's outer and inner edge are visited.
        const double dy = y + 0.5 - centre.y;
        const auto half_chord = [dy](double r) { return r > std::abs(dy) ? std::sqrt(r * r - dy * dy) : 0; };
        const double outer = half_chord(radius + 1);
        const double inner = half_chord(radius - 1);
        const auto column = [&box](double x) { return std::clamp(floor_pixel(x + 0.5), box.left, box.right); };
        round_run(centre, y, column(centre.x - outer), column(centre.x - inner), mask, ink, ring.weight, cover);
        round_run(centre, y, column(centre.x + inner), column(centre.x + outer), mask, ink, ring.weight, cover);
    }
}

void stamp(const Placed& glyph, const Box& mask, Ink ink) {
    const raster::GlyphImage& image = *glyph.image;
    const Box whole{glyph.x + image.box.left, glyph.baseline + image.box.top, glyph.x + image.box.right,
                    glyph.baseline + image.box.bottom};
    const Box box = whole.within(mask);
    if (box.empty()) return;
    for (int y = box.top; y < box.bottom; ++y) {
        const int first = (y - whole.top) * whole.width() + box.left - whole.left;
        ink.blend(surface.at(box.left, y), &image.weights[first], box.width());
    }
}

void record_fill(const Box& box, Colour colour, Weight weight) {
    if (weight == 0) return;
    redraw::record({.shape = Shape::Fill,
                    .colour = colour,
                    .weight = weight,
                    .clip = surface.clip,
                    .reach = box.within(surface.clip)});
}

void own_memory() {
    surface.own.assign(static_cast<std::size_t>(surface.width) * surface.height + kSparePixels, 0);
    surface.pixels = surface.own.data();
}

}  // namespace

namespace raster {

void rasterise(const Command& command, std::span<const Placed> placements, Box mask) {
    // The reach of the other shapes is only where their pixels may be; their own geometry bounds them.
    const bool exact = command.shape == Shape::Fill || command.shape == Shape::Hatch;
    mask = mask.within(exact ? command.reach : command.clip);
    if (mask.empty()) return;
    switch (command.shape) {
    case Shape::Fill: fill_box(mask, command.colour, command.weight); break;
    case Shape::Hatch: hatch_box(mask, command); break;
    case Shape::Line: draw_line(command, mask); break;
    case Shape::Disc: draw_disc(command, mask); break;
    case Shape::Ring: draw_ring(command, mask); break;
    case Shape::Glyphs:
        for (const Placed& glyph : placements.subspan(command.first, command.count)) {
            stamp(glyph, mask, Ink(command.colour));
        }
        break;
    }
}

}  // namespace raster

void canvas_resize(int width, int height) {
    surface.width = std::max(width, 1);
    surface.height = std::max(height, 1);
    own_memory();
    px_unclip();
    redraw::reset();
}

int canvas_width() {
    return surface.width;
}

int canvas_height() {
    return surface.height;
}

void canvas_draw_into(std::uint32_t* pixels) {
    if (pixels != nullptr && pixels == surface.pixels) return;
    if (pixels == nullptr) {
        if (surface.pixels == surface.own.data() && !surface.own.empty()) return;
        own_memory();
    } else {
        std::vector<std::uint32_t>().swap(surface.own);
        surface.pixels = pixels;
    }
    redraw::invalidate();
}

void canvas_forget() {
    redraw::invalidate();
}

Image canvas_image() {
    redraw::bring_up_to_date();
    return {surface.width, surface.height, {surface.pixels, static_cast<std::size_t>(surface.width) * surface.height}};
}

std::span<const Box> canvas_take_changed() {
    return redraw::take_changed();
}

std::vector<std::uint32_t> canvas_redrawn() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface.width) * surface.height + kSparePixels);
    std::uint32_t* const kept = std::exchange(surface.pixels, pixels.data());
    redraw::draw_whole();
    surface.pixels = kept;
    pixels.resize(pixels.size() - kSparePixels);
    return pixels;
}

void px_clip(Rect box) {
    surface.clip = snapped(box).within(surface.whole());
}

void px_unclip() {
    surface.clip = surface.whole();
}

void px_rect(Rect box, Colour colour, double opacity) {
    record_fill(snapped(box), colour, to_weight(opacity));
}

void px_outline(Rect box, Colour colour, double opacity) {
    const Box edges = snapped(box);
    if (edges.empty()) return;

    const auto [left, top, right, bottom] = edges;
    const Weight weight = to_weight(opacity);
    record_fill({left, top, right, top + 1}, colour, weight);
    record_fill({left, top + 1, left + 1, bottom - 1}, colour, weight);
    if (bottom - top > 1) record_fill({left, bottom - 1, right, bottom}, colour, weight);
    if (right - left > 1) record_fill({right - 1, top + 1, right, bottom - 1}, colour, weight);
}

void px_hatch(Rect box, Colour colour, Slant slant, int spacing, double opacity) {
    if (spacing < 1) return;
    redraw::record({.shape = Shape::Hatch,
                    .colour = colour,
                    .weight = to_weight(opacity),
                    .clip = surface.clip,
                    .reach = snapped(box).within(surface.clip),
                    .slant = slant,
                    .spacing = spacing});
}

void px_line(Point from, Point to, Colour colour, double opacity) {
    const double across = std::abs(to.x - from.x);
    const double down = std::abs(to.y - from.y);
    if (!std::isfinite(across + down) || across + down == 0) return;

    // Each step touches the pixel it passes and the one below, the ends reach a pixel beyond, and the steps in fixed
    // point may drift by a little.
    constexpr int kMargin = 3;
    const Box reach{floor_pixel(std::min(from.x, to.x)) - kMargin, floor_pixel(std::min(from.y, to.y)) - kMargin,
                    floor_pixel(std::max(from.x, to.x)) + kMargin + 1,
                    floor_pixel(std::max(from.y, to.y)) + kMargin + 1};
    redraw::record({.shape = Shape::Line,
                    .colour = colour,
                    .weight = to_weight(opacity),
                    .clip = surface.clip,
                    .reach = reach.within(surface.clip),
                    .from = from,
                    .to = to});
}

void px_disc(Point centre, double radius, Colour colour, double opacity) {
    if (!(radius > 0)) return;
    redraw::record({.shape = Shape::Disc,
                    .colour = colour,
                    .weight = to_weight(opacity),
                    .clip = surface.clip,
                    .reach = around(centre, radius).within(surface.clip),
                    .from = centre,
                    .radius = radius});
}

void px_ring(Point centre, double radius, Colour colour, double opacity) {
    if (!(radius > 0)) return;
    redraw::record({.shape = Shape::Ring,
                    .colour = colour,
                    .weight = to_weight(opacity),
                    .clip = surface.clip,
                    .reach = around(centre, radius + 1).within(surface.clip),
                    .from = centre,
                    .radius = radius});
}

}  // namespace vesk
