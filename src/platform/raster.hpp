// The canvas's pixels and the arithmetic of blending, for the two files that write pixels: canvas.cpp and fonts.cpp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/colour.hpp"

namespace vesk::raster {

/// Whole pixels: `left` and `top` are inside, `right` and `bottom` outside.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    bool empty() const { return right <= left || bottom <= top; }
    Box within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    Box clip;
    bool changed = false;

    std::uint32_t* at(int x, int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width + x; }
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

}  // namespace vesk::raster
