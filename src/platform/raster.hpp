// The canvas's pixels, the arithmetic of blending, and the primitives as they are recorded, for the host's drawing
// code.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "core/colour.hpp"
#include "core/geometry.hpp"
#include "platform/canvas.hpp"

namespace vesk::raster {

using vesk::Box;

struct Surface {
    int width = 0;
    int height = 0;
    /// The window's own memory, or `own`.
    std::uint32_t* pixels = nullptr;
    std::vector<std::uint32_t> own;
    /// Where the next primitive is drawn.
    Box clip;

    std::uint32_t* at(int x, int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width + x; }
    Box whole() const { return {0, 0, width, height}; }
};

inline Surface surface;

/// Further out than any pixel, and near enough that no arithmetic on it overflows.
inline constexpr int kFar = 1 << 20;

/// Rounds down into the range of `kFar`. NaN lands far outside the canvas.
inline int floor_pixel(double coordinate) {
    if (!(coordinate > -kFar)) return -kFar;
    return coordinate < kFar ? static_cast<int>(coordinate + kFar) - kFar : kFar;
}

/// How much of the ink a pixel takes: 0 to `kSolid`.
using Weight = std::uint32_t;
inline constexpr Weight kSolid = 256;

/// Four pixels or weights at once, and the same bits as eight halves.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));

/// A colour, laid out for blending.
class Ink {
public:
    explicit Ink(Colour colour) : red_blue_(colour.rgb & 0xFF00FF), green_(colour.rgb >> 8 & 0xFF) {}

    void blend(std::uint32_t& pixel, Weight weight) const {
        const Weight kept = kSolid - weight;
        const std::uint32_t red_blue = (pixel & 0xFF00FF) * kept + red_blue_ * weight + 0x800080;
        const std::uint32_t green = (pixel >> 8 & 0xFF) * kept + green_ * weight + 0x80;
        pixel = (red_blue >> 8 & 0xFF00FF) | (green & 0xFF00);
    }

    /// Four pixels in a row, with the same result as one by one.
    void blend(std::uint32_t* pixels, Quad weights) const {
        Quad four;
        std::memcpy(&four, pixels, sizeof four);
        four = blended(four, weights);
        std::memcpy(pixels, &four, sizeof four);
    }

    /// Two pixels anywhere.
    void blend(std::uint32_t& first, Weight first_weight, std::uint32_t& second, Weight second_weight) const {
        const Quad both = blended(Quad{first, second}, Quad{first_weight, second_weight});
        first = both[0];
        second = both[1];
    }

    /// A run of pixels, each with its own weight.
    void blend(std::uint32_t* pixels, const Weight* weights, int count) const {
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            Quad four;
            std::memcpy(&four, weights + i, sizeof four);
            blend(pixels + i, four);
        }
        for (; i < count; ++i) blend(pixels[i], weights[i]);
    }

private:
    Quad blended(Quad pixels, Quad weights) const {
        const auto under = Halves(pixels);
        const auto weight = Halves(weights | weights << 16);
        const Halves kept = std::uint16_t{kSolid} - weight;
        const Halves red_blue = (under & 0xFF) * kept + Halves(Quad{} + red_blue_) * weight + 0x80;
        const Halves green = (under >> 8) * kept + Halves(Quad{} + green_) * weight + 0x80;
        return Quad(red_blue >> 8 | (green & 0xFF00));
    }

    std::uint32_t red_blue_;
    std::uint32_t green_;
};

/// A glyph's coverage, placed relative to its pen. Rows are padded to whole groups of four pixels.
struct GlyphImage {
    Box box;
    std::vector<Weight> weights;
};

/// A glyph of a recorded line of text, where it is stamped.
struct Placed {
    const GlyphImage* image = nullptr;
    int x = 0;
    int baseline = 0;
};

enum class Shape : std::uint8_t { Fill, Hatch, Line, Disc, Ring, Glyphs };

/// One recorded primitive. Each pixel it draws depends only on these fields and on the pixel underneath, so it can
/// be drawn again a part at a time.
struct Command {
    Shape shape = Shape::Fill;
    Colour colour;
    Weight weight = 0;
    /// The clip it was drawn in, and the pixels it may change, which lie inside it.
    Box clip;
    Box reach;
    Slant slant = Slant::Rising;  ///< Hatch
    int spacing = 0;
    Point from;  ///< Line, and the centre of a Disc or a Ring
    Point to;
    double radius = 0;
    std::uint32_t first = 0;  ///< Glyphs: where they are in the frame's placements
    std::uint32_t count = 0;
    std::uint64_t hash = 0;  ///< set when it is recorded
};

/// Draws the part of the command that lies in `mask`, exactly as those pixels are drawn with the whole of it.
void rasterise(const Command& command, std::span<const Placed> placements, Box mask);

}  // namespace vesk::raster
