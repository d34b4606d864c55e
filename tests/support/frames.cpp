/*
 * Runs frames by hand and remembers the text they draw, so that a test can act and look like a
 * user. An observer on the canvas collects each piece of text with its box and colour. An action
 * queues input and then runs passes until no input is pending. Searches read the last pass that
 * drew, not merely the last pass. Widget tests draw a given function, and program tests step the
 * real loop, which must have been started first.
 */
#include "support/frames.hpp"

#include "backend/backend.hpp"
#include "platform/isolate.hpp"
#include "ui/draw.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

// Drops spaces and line breaks but no other blanks. The drawn text and the text looked for both go
// through it, so wrapping doesn't matter.
std::string without_blanks(std::string_view text) {
    std::string squeezed(text);
    std::erase_if(squeezed, [](char byte) { return byte == ' ' || byte == '\n'; });
    return squeezed;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Colour colour) {
    // Hex stays set on a stream, so it's put back for the numbers printed after it.
    return out << '#' << std::hex << colour.rgb << std::dec;
}

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Rect box) {
    return out << box.at(0, 0) << ' ' << box.w << " x " << box.h;
}

std::string printed_by(const std::function<void()>& action) {
    // GoogleTest allows one capture at a time, so the action must not call `printed_by` itself.
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

HostTest::HostTest() {
    // The store is global and would carry values over from the test before.
    st_erase_all();
    set_fps(60);
    EXPECT_TRUE(fonts_load());
}

HostTest::~HostTest() {
    // Runs after the derived fixtures are gone, the frame loop included, but while the clock and
    // the offscreen window still exist.
    isolates_stop();
}

int HostTest::pixels_other_than(Colour colour, Rect box) {
    int count = 0;
    // The right and bottom edges are left out, so a box of 2 x 3 at the origin has 6 pixels.
    for (auto y = static_cast<int>(box.y); y < box.bottom(); ++y) {
        for (auto x = static_cast<int>(box.x); x < box.right(); ++x) count += pixel(x, y) == colour ? 0 : 1;
    }
    return count;
}

FramesTest::FramesTest() {
    px_observe_text([this](std::string_view text, Rect box, Colour colour) {
        drawing_.push_back({without_blanks(text), box, colour});
    });
}

FramesTest::~FramesTest() {
    // The observer holds `this`, so it must go before the fixture does.
    px_observe_text({});
}

bool FramesTest::frame() {
    drawing_.clear();
    step();
    // A pass that draws nothing keeps the former pieces, as the window keeps its picture. Only
    // text counts as drawing here.
    if (!drawing_.empty()) drawn_ = drawing_;
    return !drawing_.empty();
}

void FramesTest::settle() {
    // At least one pass runs even with no input waiting, so that direct changes to the state show
    // as well.
    do {
        frame();
    } while (input_pending());
}

int FramesTest::wait(double secs) {
    int drawn = 0;
    // Ends only because the passes move the clock. The last one may go a little past the time
    // asked for.
    for (const double until = time_now() + secs; time_now() < until;) drawn += frame() ? 1 : 0;
    return drawn;
}

void FramesTest::type(std::string_view text) {
    while (!text.empty()) {
        // Takes one whole character off the front, so "≈" arrives as one input and not as three
        // bytes.
        const std::string_view character = utf8_take(text).bytes;
        if (character == "\t" || character == "\n") {
            input_key(character == "\t" ? KeyName::Tab : KeyName::Enter, {});
        } else {
            input_text(character);
        }
    }
    settle();
}

void FramesTest::press(KeyName key, Modifiers modifiers) {
    input_key(key, modifiers);
    settle();
}

void FramesTest::paste(std::string_view text) {
    desktop.clipboard = text;
    ctrl(KeyName::V);
}

void FramesTest::backspace() {
    input_backspace();
    settle();
}

void FramesTest::hover(Point at) {
    input_motion(at);
    settle();
}

void FramesTest::click(Point at) {
    drag(at, at);
}

void FramesTest::click(std::string_view text) {
    // From the start of the baseline to a point within the first letter: (100, 50) becomes (102,
    // 46).
    click(place_of(text).moved(2, -4));
}

void FramesTest::drag(Point from, Point to) {
    // Both events are queued before any frame runs, so a pass may find the press and the release
    // together.
    input_button(true, from);
    input_button(false, to);
    settle();
}

void FramesTest::wheel(Point at, double amount) {
    // Only queued here. The frames that take it in are those of the hover.
    input_wheel(amount);
    hover(at);
}

const FramesTest::Piece* FramesTest::find(std::string_view text) const {
    std::string all;
    std::vector<const Piece*> piece_of_byte;
    for (const Piece& piece : drawn_) {
        all += piece.text;
        // Fills only the bytes just added, so each byte of the joined text points to its piece.
        // With "SEND" and "MAX", a match for "DM" begins at byte 3 and gives "SEND".
        piece_of_byte.resize(all.size(), &piece);
    }
    const std::size_t found = all.rfind(without_blanks(text));
    // No match gives a position beyond any size. An empty text is found at the very end, so it
    // counts as not shown.
    return found < all.size() ? piece_of_byte[found] : nullptr;
}

testing::AssertionResult FramesTest::shows(std::string_view text) const {
    if (find(text) != nullptr) return testing::AssertionSuccess() << "the window shows " << text;
    auto failure = testing::AssertionFailure() << "the window shows only: ";
    // Single characters are joined without a space, so that text drawn letter by letter stays
    // readable.
    for (const Piece& piece : drawn_) failure << piece.text << (piece.text.size() > 1 ? " " : "");
    return failure;
}

Point FramesTest::place_of(std::string_view text) const {
    EXPECT_TRUE(shows(text)) << text;
    const Piece* piece = find(text);
    // The failure is already recorded. The test goes on with the pointer off the window instead of
    // following a null piece.
    return piece == nullptr ? kPointerAway : piece->box.at(0, piece->box.h);
}

Colour FramesTest::colour_of(std::string_view text) const {
    EXPECT_TRUE(shows(text)) << text;
    const Piece* piece = find(text);
    return piece == nullptr ? C_BG : piece->colour;
}

void FramesTest::picture(const std::string& name) {
    const std::string folder = env_get("VESK_TEST_PICTURES");
    if (folder.empty()) return;
    EXPECT_TRUE(screenshot(concat(folder, "/", name, ".png")));
}

void WidgetTest::show(std::function<void()> widgets) {
    widgets_ = std::move(widgets);
    settle();
}

void WidgetTest::step() {
    u_begin(time_now());
    fill(window_rect(), C_BG);
    label({0, get_height()}, "frame", C_TEXT);  // so that a frame without any other text still counts as drawn
    // `show` must have been called before, as calling an empty function throws.
    widgets_();
    u_end();
    present();
}

void AppTest::start(const std::vector<std::string>& arguments) {
    const Result<RunOptions> options = parse_options(arguments);
    // Leaves only this function, and `loop` stays empty, so the arguments must parse before a test
    // may run frames.
    ASSERT_TRUE(options);
    backend_start(*options);
    ui_start();
    // Replaces the loop of an earlier start, if there was one.
    loop.emplace(*options);
    settle();
}

void AppTest::start_unlocked() {
    start({"--mock"});
    ASSERT_TRUE(be_create(kPassword));
    // Gives the new wallet's status and the change of screen time to come through.
    wait(0.6);
}

}  // namespace vesk
