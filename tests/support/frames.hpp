// The fixtures that run real frames on the real canvas, with a clock that they set and input that they script.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "platform/input.hpp"
#include "platform/window.hpp"
#include "shell/frame_loop.hpp"
#include "ui/colours.hpp"

namespace vesk {

inline constexpr std::string_view kPassword = "correct horse battery";

std::ostream& operator<<(std::ostream& out, Colour colour);
std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, Rect box);

/// "ok", or the refusal.
template <class T>
std::string outcome(const Result<T>& result) {
    return result ? "ok" : result.message();
}

/// What an action prints on standard output.
std::string printed_by(const std::function<void()>& action);

/// An empty store, an offscreen window with the fonts, and a clock that only frames and tests advance.
class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    static Colour pixel(int x, int y) { return canvas_image().at(x, y); }
    /// The pixels in the box that are not of this colour.
    static int pixels_other_than(Colour colour, Rect box = window_rect());

    ManualClock clock{1'800'000'000};
    Offscreen& desktop = open_offscreen(kWindowWidth, kWindowHeight);
};

/// A user in front of whatever `step` draws. Each action returns once the frames have taken it in.
class FramesTest : public HostTest {
protected:
    FramesTest();
    ~FramesTest() override;

    virtual void step() = 0;

    /// One pass. True when it drew.
    bool frame();
    void settle();
    /// Answers how many of the passes in that time drew.
    int wait(double secs);

    /// "\t" and "\n" stand for Tab and Enter. It all arrives between two frames, as from a password manager.
    void type(std::string_view text);
    void press(KeyName key, Modifiers modifiers = {});
    void ctrl(KeyName key) { press(key, {.ctrl = true}); }
    void paste(std::string_view text);
    void backspace();
    void hover(Point at);
    void click(Point at);
    /// On the last place where the text is drawn.
    void click(std::string_view text);
    void drag(Point from, Point to);
    void wheel(Point at, double amount);

    /// Whether the last drawn frame has the text, however it is spaced or wrapped.
    testing::AssertionResult shows(std::string_view text) const;
    /// Where the baseline starts, of the piece of text in which this one begins.
    Point place_of(std::string_view text) const;
    Colour colour_of(std::string_view text) const;

    /// Saves the window for a person to look at, into the folder VESK_TEST_PICTURES if that is set.
    static void picture(const std::string& name);

private:
    struct Piece {
        std::string text;  ///< without blanks
        Rect box;
        Colour colour;
    };

    const Piece* find(std::string_view text) const;

    std::vector<Piece> drawing_;
    std::vector<Piece> drawn_;
};

/// Frames of a few widgets alone.
class WidgetTest : public FramesTest {
protected:
    void show(std::function<void()> widgets);
    void step() override;

private:
    std::function<void()> widgets_;
};

/// Frames of the whole program.
class AppTest : public FramesTest {
protected:
    void start(const std::vector<std::string>& arguments);
    /// The demo, with a wallet under `kPassword`.
    void start_unlocked();
    void step() override { loop->step(); }

    std::optional<FrameLoop> loop;
};

}  // namespace vesk
