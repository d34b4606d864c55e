// The window is drawn again only where a frame changed. After every frame, its pixels must be those of the whole frame
// drawn afresh.

#include <random>

#include "backend/backend.hpp"
#include "core/demo.hpp"
#include "screens/section.hpp"
#include "support/frames.hpp"
#include "system/scene_names.hpp"
#include "ui/button.hpp"
#include "ui/overlays.hpp"

namespace vesk {
namespace {

// Hooks the comparison into `step`, so that each pass is checked, including those inside `wait`,
// `click` and `settle`.
class Redraw : public AppTest {
protected:
    void step() override {
        AppTest::step();
        ++frames;
        const Image image = canvas_image();
        const std::vector<std::uint32_t> whole = canvas_redrawn();
        // Stops at the first pixel that differs, which is enough to find the spot.
        const auto [drawn, afresh] = std::ranges::mismatch(image.pixels, whole);
        if (drawn == image.pixels.end()) return;
        // The index counts row by row: at width 1200, index 2405 is (5, 2).
        const auto at = drawn - image.pixels.begin();
        ADD_FAILURE() << "frame " << frames << " differs at (" << at % image.width << ", " << at / image.width
                      << "): " << Colour{*drawn} << " drawn, " << Colour{*afresh} << " afresh";
    }

    int frames = 0;
};

class RedrawScene : public Redraw, public testing::WithParamInterface<const char*> {};

TEST_P(RedrawScene, EqualsTheWholeFrameEveryFrame) {
    // The frame count is far beyond what the test runs, so the screenshot is never due and the
    // scene stays open.
    start({"--screenshot", "never.png", "--screen", GetParam(), "--frames", "1000000000"});
    wait(3);
    // A tiny step, a jump that skips parts of an animation, and a steady 30 frames a second.
    for (const double step : {0.01, 0.3, 1.0 / 30}) {
        for (int i = 0; i < 30; ++i) {
            clock.advance(step);
            frame();
        }
    }
    // 3 seconds at 60 passes each are 180, and 3 steps of 30 passes are 90.
    EXPECT_GE(frames, 270);
}

// Tests are numbered, because GoogleTest doesn't accept the hyphen of a name like send-review.
INSTANTIATE_TEST_SUITE_P(Scenes, RedrawScene, testing::ValuesIn(kSceneNames),
                         [](const auto& scene) { return testing::PrintToString(scene.index); });

/// A user who does a little of everything, on the demo.
class RedrawUser : public Redraw {
protected:
    int below(int limit) { return static_cast<int>(engine() % limit); }

    // Reaches 30 beyond the left and top edges, so that the pointer also leaves the window.
    Point anywhere() { return {1.0 * below(1260) - 30, 1.0 * below(840) - 30}; }

    void act() {
        switch (below(14)) {
        case 0:
        case 1: click(anywhere()); break;
        case 2: hover(anywhere()); break;  // tooltips
        case 3: wheel(anywhere(), below(21) - 10); break;
        case 4: press(static_cast<KeyName>(below(KEY_NAMES.size()))); break;
        case 5: type(std::array<std::string_view, 6>{"1.5", "word ", "≈ W", "\t", "\n", MOCK_PAYEE}[below(6)]); break;
        case 6: backspace(); break;
        case 7:
            ctrl(std::array{KeyName::Digit1, KeyName::Digit2, KeyName::Digit3, KeyName::Digit4, KeyName::Digit5,
                            KeyName::Digit6, KeyName::Digit7}[below(7)]);
            break;
        case 8:
            // Locks and unlocks within one action, so that the run doesn't get stuck on the lock
            // screen.
            ctrl(KeyName::L);
            type(concat(kPassword, "\n"));
            break;
        case 9: toast(std::array{"Copied.", "A much longer toast, for a wider box"}[below(2)]); break;
        case 10: resize(); break;
        case 11: drag(anywhere(), anywhere()); break;
        default: wait(std::array{0.02, 0.4, 2.5}[below(3)]);  // carets blink, toasts fade, the demo moves on
        }
        // Toasts and resizes run no frame of their own, so this one lets the comparison see them.
        frame();
    }

    void resize() {
        // The width and the height are picked separately, so a window may be 1 wide and 1400 high.
        const std::array sizes{1, 2, 31, 33, 100, 517, 1400};
        const bool usual = below(3) != 0;
        canvas_resize(usual ? kWindowWidth : sizes[below(sizes.size())],
                      usual ? kWindowHeight : sizes[below(sizes.size())]);
    }

    std::mt19937 engine{20'261'229};
};

TEST_F(RedrawUser, EqualsTheWholeFrameEveryFrame) {
    start_unlocked();
    // Ends at the first difference, since the frames after it would tend to repeat the report.
    for (int action = 0; action < 1500 && !HasFailure(); ++action) act();
    // Two passes an action on average. Toasts and resizes make one, and waits make up for them.
    EXPECT_GE(frames, 3000);
}

/// What reaches the window: only what changed, and everything when the window's pixels are new.
class RedrawShown : public WidgetTest {
protected:
    // Boxes that overlap count twice.
    static int area(const std::vector<Box>& boxes) {
        int sum = 0;
        for (const Box& box : boxes) sum += box.width() * box.height();
        return sum;
    }
};

TEST_F(RedrawShown, OnlyWhatChangedReachesTheWindow) {
    constexpr int kWhole = kWindowWidth * kWindowHeight;
    show([] { button({100, 100, 160, 40}, "Unlock", C_VIOLET, {}); });
    EXPECT_EQ(area(desktop.shown), kWhole);

    const int shown = desktop.shown_frames;
    // `frame` answers true for a pass that drew, even when no pixel came out different.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(frame());
    EXPECT_EQ(desktop.shown_frames, shown);  // drawn, but the same as before

    hover({150, 120});
    EXPECT_EQ(desktop.shown_frames, shown + 1);
    // Hovering changes the whole button, at least 6400 pixels, and little around it.
    EXPECT_GE(area(desktop.shown), 160 * 40);
    EXPECT_LT(area(desktop.shown), kWhole / 50);

    // The window's own memory, as a real one has, is drawn whole, and then only where the frame changes.
    desktop.memory.assign(kWhole, 0);
    frame();
    EXPECT_EQ(area(desktop.shown), kWhole);
    // The canvas now draws straight into the window's memory, without a copy of its own.
    EXPECT_EQ(canvas_image().pixels.data(), desktop.memory.data());
    EXPECT_EQ(desktop.memory, canvas_redrawn());
    hover({500, 500});
    EXPECT_LT(area(desktop.shown), kWhole / 50);
    EXPECT_EQ(desktop.memory, canvas_redrawn());

    // The new buffer is made while the old one still exists, and `lost` keeps the old one alive.
    // The two addresses therefore differ, and the canvas must notice that its earlier pixels
    // aren't in the new memory.
    const std::vector<std::uint32_t> lost = std::exchange(desktop.memory, std::vector<std::uint32_t>(kWhole));
    frame();
    EXPECT_EQ(area(desktop.shown), kWhole);
    EXPECT_EQ(desktop.memory, canvas_redrawn());

    canvas_resize(1000, 600);  // the memory no longer fits
    frame();
    EXPECT_EQ(area(desktop.shown), 1000 * 600);
    // The canvas has gone back to pixels of its own.
    EXPECT_NE(canvas_image().pixels.data(), desktop.memory.data());
}

}  // namespace
}  // namespace vesk
