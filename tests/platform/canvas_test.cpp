/*
 * Draws shapes and text on the canvas and reads its pixels back. Small drawings are compared as
 * rows of characters, round shapes by the amount of ink they leave, and extreme coordinates by
 * whether anything lands outside the clip. The last test compares the canvas's partial redrawing
 * with a full one over many random frames. A clip stays in force until it is replaced or removed,
 * so the order of calls matters.
 */
#include "platform/canvas.hpp"

#include <limits>
#include <numbers>
#include <random>

#include "support/frames.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;

constexpr Colour kBlack{0};
constexpr Colour kWhite{0xFFFFFF};

class Canvas : public HostTest {
protected:
    /// "#" for white, "." for black and "+" for anything between.
    static std::vector<std::string> rows(int width, int height) {
        std::vector<std::string> art(height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) art[y] += pixel(x, y) == kWhite ? '#' : pixel(x, y) == kBlack ? '.' : '+';
        }
        return art;
    }

    /// How many white pixels all the ink adds up to.
    static double ink() {
        double sum = 0;
        // Reads the lowest byte alone, which is enough while everything drawn is white on black
        // and the three channels are equal.
        for (const std::uint32_t value : canvas_image().pixels) sum += (value & 0xFF) / 255.0;
        return sum;
    }
};

TEST_F(Canvas, RectanglesAreCrispOnWholePixels) {
    // Edges round to whole pixels: 0.6 to 2.6 becomes columns 1 and 2, and 0.4 to 2.4 rows 0 and
    // 1.
    px_rect({0.6, 0.4, 2, 2}, kWhite);
    px_outline({4, 0, 4, 3}, kWhite, 1);
    // Of the wide rectangle below, only columns 9 and 10 of row 1 are inside this clip.
    px_clip({9, 1, 2, 9});
    px_rect({8, 0, 9, 2}, kWhite);
    EXPECT_THAT(rows(12, 4), ElementsAre(".##.####....", ".##.#..#.##.", "....####....", "............"));
}

TEST_F(Canvas, OpacityBlendsEachPixelOnce) {
    px_rect({0, 0, 20, 20}, {0x204060});
    px_rect({0, 0, 7, 1}, {0xA0C0E0}, 0.5);  // a group of four, and three more
    // Two sides meet in each corner. Blending a corner twice would give 0x80 for red instead of
    // 0x60, halfway from 0x20 to 0xA0.
    px_outline({10, 10, 5, 5}, {0xA0C0E0}, 0.5);
    for (const auto& [x, y] : {std::pair{0, 0}, {6, 0}, {10, 10}, {14, 14}, {10, 12}}) {
        EXPECT_EQ(pixel(x, y), Colour{0x6080A0}) << x << ", " << y;
    }
    EXPECT_EQ(pixel(7, 0), Colour{0x204060});
}

TEST_F(Canvas, NeighbouringHatchesJoin) {
    // Stripes follow the window's coordinates, not the strip's corner: rising ones where x + y is
    // a multiple of 3, falling ones where x - y is. Strips side by side therefore continue each
    // other's lines.
    for (const Rect strip : {Rect{-4, 0, 6, 3}, {2, 0, 5, 1}, {2, 1, 5, 2}})
        px_hatch(strip, kWhite, Slant::Rising, 3, 1);
    for (const Rect strip : {Rect{0, 4, 5, 3}, {5, 4, 2, 3}}) px_hatch(strip, kWhite, Slant::Falling, 3, 1);
    EXPECT_THAT(rows(8, 7),
                ElementsAre("#..#..#.", "..#..#..", ".#..#...", "........", ".#..#...", "..#..#..", "#..#..#."));
}

TEST_F(Canvas, LinesAreSharpOnTheGridAndSmoothOffIt) {
    px_line({0, 0}, {2, 2}, kWhite, 1);
    px_line({4, 2}, {4, 0}, kWhite, 1);
    // Both ends lie on whole pixels and are fully white. Between them the line falls between two
    // rows and shares its ink among them.
    px_line({6, 0}, {10, 1}, kWhite, 1);
    EXPECT_THAT(rows(12, 3), ElementsAre("#...#.#+++..", ".#..#..+++#.", "..#.#......."));
}

TEST_F(Canvas, RoundShapesHoldTheInkOfTheirGeometry) {
    px_disc({100.3, 100.8}, 20, kWhite, 1);
    const double disc = ink();
    EXPECT_NEAR(disc, std::numbers::pi * 400, 5);
    px_ring({500.3, 400.8}, 200, kWhite, 1);
    // A ring one pixel wide has about 2 * pi * 200 pixels, the same as the area of the disc of
    // radius 20.
    EXPECT_NEAR(ink() - disc, std::numbers::pi * 400, 10);
    EXPECT_EQ(pixel(100, 100), kWhite);
    EXPECT_EQ(pixel(500, 400), kBlack);
}

TEST_F(Canvas, AnyCoordinatesStayInsideTheClip) {
    canvas_resize(48, 48);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Includes values past 32-bit integers and one too small for a normal double, next to ordinary
    // ones that do reach the clip.
    const std::vector<double> odd{std::nan(""), -kInfinity, kInfinity, -1e308, 1e308, -3e9,
                                  3e9,          -7,         0,         1e-320, 20.5,  47};
    const Rect clip{16, 16, 16, 16};
    px_clip(clip);
    for (const double a : odd) {
        for (const double b : odd) {
            for (const double c : odd) {
                px_rect({a, b, c, 40}, kWhite, b);
                px_outline({a, c, b, c}, kWhite, 1);
                px_hatch({a, b, c, c}, kWhite, Slant::Falling, 3, 1);
                px_line({a, b}, {c, 24}, kWhite, 1);
                px_line({c, a}, {b, c}, kWhite, 1);
                px_disc({a, b}, c, kWhite, 1);
                px_ring({a, b}, c, kWhite, 1);
                px_text({F_UI, c}, {a, b}, kWhite, "Wq…");
            }
        }
    }
    // Something must have been drawn, or the next check would pass on an empty canvas.
    EXPECT_GT(pixels_other_than(kBlack, clip), 0);
    EXPECT_EQ(pixels_other_than(kBlack), pixels_other_than(kBlack, clip));

    // A clip that makes no sense must let nothing through. If it were ignored, the black rectangle
    // would erase all the white.
    px_clip({std::nan(""), 0, -5, 1e308});
    px_rect(window_rect(), kBlack);
    EXPECT_GT(pixels_other_than(kBlack, clip), 0);
}

/// Frames of many primitives, each frame a few of them changed: the canvas draws again only where they were or are,
/// and must end as the frame drawn whole.
TEST_F(Canvas, DrawsAgainOnlyWhatChangedAndEqualsTheWholeFrame) {
    canvas_resize(150, 90);
    // The fixed seed makes a failing round repeatable with the same library.
    std::mt19937 engine(20'261'229);
    const auto any = [&engine](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine);
    };
    // Whole and half coordinates are the ones that land on the edges of pixels.
    const auto coordinate = [&](double high) {
        // Reaches 8 beyond each edge, so shapes also cross the border or miss the canvas.
        const double at = any(-8, high + 8);
        return std::array{at, std::floor(at), std::floor(at) + 0.5}[engine() % 3];
    };
    using Primitive = std::function<void()>;
    // All random values are drawn here and copied into the function returned, so an unchanged
    // primitive draws the same in each frame.
    const auto random_primitive = [&]() -> Primitive {
        const Point a{coordinate(150), coordinate(90)};
        const Point b{coordinate(150), coordinate(90)};
        const Colour colour{static_cast<std::uint32_t>(engine() & 0xFFFFFF)};
        const double opacity = std::array{1.0, 0.5, 0.13}[engine() % 3];
        const bool clipped = engine() % 3 == 0;
        const Rect clip{coordinate(150), coordinate(90), any(0, 80), any(0, 60)};
        const auto in_clip = [clipped, clip](auto draw) {
            return [=] {
                if (clipped) px_clip(clip);
                draw();
                // Removes the clip so that it can't affect the next primitive.
                px_unclip();
            };
        };
        switch (engine() % 8) {
        case 0: return in_clip([=] { px_rect({a.x, a.y, b.x / 2, b.y / 2}, colour, opacity); });
        case 1: return in_clip([=] { px_outline({a.x, a.y, b.x / 3, b.y / 3}, colour, opacity); });
        case 2:
            return in_clip([=] {
                // The spacing is 3 to 7 for a width of zero or more; it falls below 3 only along
                // with a negative width.
                px_hatch({a.x, a.y, b.x, b.y}, colour, Slant::Rising, 3 + static_cast<int>(b.x) % 5, opacity);
            });
        case 3:
        case 4: return in_clip([=] { px_line(a, b, colour, opacity); });
        case 5: return in_clip([=, r = any(0.3, 30)] { px_disc(a, r, colour, opacity); });
        case 6: return in_clip([=, r = any(0.3, 40)] { px_ring(a, r, colour, opacity); });
        default: return in_clip([=, size = any(6, 40)] { px_text({F_UI, size}, a, colour, "fjord Wq…"); });
        }
    };

    std::vector<Primitive> frame(120);
    std::ranges::generate(frame, random_primitive);
    for (int round = 0; round < 400; ++round) {
        // Counts down to 0 inclusive, so one to four primitives are replaced.
        for (int changes = engine() % 4; changes >= 0; --changes) frame[engine() % frame.size()] = random_primitive();
        // Covers the whole window first, so a frame owes nothing to the one before.
        px_rect(window_rect(), Colour{0x0B0D12});
        for (const Primitive& draw : frame) draw();
        if (round % 5 == 0) frame.back()();  // drawn on top of the finished frame as well, as by a second pass
        canvas_take_changed();
        const std::vector<std::uint32_t> whole = canvas_redrawn();
        // Stops at the first difference, since each later frame builds on the pixels of this one.
        ASSERT_TRUE(std::ranges::equal(canvas_image().pixels, whole)) << "round " << round;
    }
}

}  // namespace
}  // namespace vesk
