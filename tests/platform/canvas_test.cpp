#include "platform/canvas.hpp"

#include <limits>
#include <numbers>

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
        for (const std::uint32_t value : canvas_image().pixels) sum += (value & 0xFF) / 255.0;
        return sum;
    }
};

TEST_F(Canvas, RectanglesAreCrispOnWholePixels) {
    px_rect({0.6, 0.4, 2, 2}, kWhite);
    px_outline({4, 0, 4, 3}, kWhite, 1);
    px_clip({9, 1, 2, 9});
    px_rect({8, 0, 9, 2}, kWhite);
    EXPECT_THAT(rows(12, 4), ElementsAre(".##.####....", ".##.#..#.##.", "....####....", "............"));
}

TEST_F(Canvas, OpacityBlendsEachPixelOnce) {
    px_rect({0, 0, 20, 20}, {0x204060});
    px_rect({0, 0, 7, 1}, {0xA0C0E0}, 0.5);  // a group of four, and three more
    px_outline({10, 10, 5, 5}, {0xA0C0E0}, 0.5);
    for (const auto& [x, y] : {std::pair{0, 0}, {6, 0}, {10, 10}, {14, 14}, {10, 12}}) {
        EXPECT_EQ(pixel(x, y), Colour{0x6080A0}) << x << ", " << y;
    }
    EXPECT_EQ(pixel(7, 0), Colour{0x204060});
}

TEST_F(Canvas, NeighbouringHatchesJoin) {
    for (const Rect strip : {Rect{-4, 0, 6, 3}, {2, 0, 5, 1}, {2, 1, 5, 2}})
        px_hatch(strip, kWhite, Slant::Rising, 3, 1);
    for (const Rect strip : {Rect{0, 4, 5, 3}, {5, 4, 2, 3}}) px_hatch(strip, kWhite, Slant::Falling, 3, 1);
    EXPECT_THAT(rows(8, 7),
                ElementsAre("#..#..#.", "..#..#..", ".#..#...", "........", ".#..#...", "..#..#..", "#..#..#."));
}

TEST_F(Canvas, LinesAreSharpOnTheGridAndSmoothOffIt) {
    px_line({0, 0}, {2, 2}, kWhite, 1);
    px_line({4, 2}, {4, 0}, kWhite, 1);
    px_line({6, 0}, {10, 1}, kWhite, 1);
    EXPECT_THAT(rows(12, 3), ElementsAre("#...#.#+++..", ".#..#..+++#.", "..#.#......."));
}

TEST_F(Canvas, RoundShapesHoldTheInkOfTheirGeometry) {
    px_disc({100.3, 100.8}, 20, kWhite, 1);
    const double disc = ink();
    EXPECT_NEAR(disc, std::numbers::pi * 400, 5);
    px_ring({500.3, 400.8}, 200, kWhite, 1);
    EXPECT_NEAR(ink() - disc, std::numbers::pi * 400, 10);
    EXPECT_EQ(pixel(100, 100), kWhite);
    EXPECT_EQ(pixel(500, 400), kBlack);
}

TEST_F(Canvas, AnyCoordinatesStayInsideTheClip) {
    canvas_resize(48, 48);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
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
    EXPECT_GT(pixels_other_than(kBlack, clip), 0);
    EXPECT_EQ(pixels_other_than(kBlack), pixels_other_than(kBlack, clip));

    px_clip({std::nan(""), 0, -5, 1e308});
    px_rect(window_rect(), kBlack);
    EXPECT_GT(pixels_other_than(kBlack, clip), 0);
}

}  // namespace
}  // namespace vesk
