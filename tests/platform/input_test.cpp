/*
 * Feeds key, button, motion, wheel and text events to the input queue and checks what the frames
 * make of them. A test hands show a function that draws a frame and asks the u_ functions what
 * happened; the input_ calls then queue events without drawing, and settle, frame or a helper such
 * as hover lets frames take them in. Much depends on several events arriving before one frame,
 * since they must neither merge nor change places.
 */
#include "platform/input.hpp"

#include "support/frames.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "widgets/field.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;

class InputQueue : public WidgetTest {};

TEST_F(InputQueue, AClickBetweenTwoFramesHappensWhereItWasMade) {
    std::vector<Point> presses;
    show([&] {
        if (u_pressed()) presses.push_back({u_mx(), u_my()});
    });
    // All three clicks come before any frame is drawn. The first two share a place, so merging
    // equal events would lose one.
    for (const Point at : {Point{10, 20}, {10, 20}, {300, 40}}) {
        input_button(true, at);
        input_button(false, at);
    }
    hover({900, 700});
    EXPECT_THAT(presses, ElementsAre(Point{10, 20}, Point{10, 20}, Point{300, 40}));
    EXPECT_EQ(u_mx(), 900);
}

TEST_F(InputQueue, ADragEndsWhereTheButtonWasLetGo) {
    Point last_held;
    show([&] {
        // Overwritten in every frame that sees the button held, so what remains is the last held
        // position: 50, not the 10 of the press nor the 900 of the later motion.
        if (u_down()) last_held = {u_mx(), u_my()};
    });
    input_button(true, {10, 10});
    wait(0.2);
    input_button(false, {50, 10});
    hover({900, 10});
    EXPECT_EQ(last_held, (Point{50, 10}));
}

TEST_F(InputQueue, AKeyKeepsTheModifiersThatItWasPressedWith) {
    std::vector<bool> with_ctrl;
    show([&] {
        if (u_key(KeyName::L)) with_ctrl.push_back(u_ctrl());
    });
    input_key(KeyName::L, {});
    input_key(KeyName::L, {.ctrl = true});
    input_key(KeyName::L, {});
    // Ctrl goes down after the third L but before a frame has seen it, so reading the current
    // modifiers instead of the stored ones would give true for that key.
    input_modifiers({.ctrl = true});
    settle();
    EXPECT_THAT(with_ctrl, ElementsAre(false, true, false));
}

TEST_F(InputQueue, AHeldEnterDoesNotRepeat) {
    int presses = 0;
    show([&] { presses += u_key(KeyName::Enter) ? 1 : 0; });
    // One press followed by two repeats, of which only the press may count.
    for (const bool repeat : {false, true, true}) input_key(KeyName::Enter, {}, repeat);
    settle();
    EXPECT_EQ(presses, 1);
}

TEST_F(InputQueue, AHeldBackspaceRepeatsByWholeCharacters) {
    focus_next_frame();
    show([] { field("a", {0, 0, 300, 44}, C_BLUE, {}); });
    // Four characters but eight bytes in UTF-8, as the last two take three each. Three erasures
    // leave "a"; erasing by bytes would leave five.
    type("ab≈—");
    for (int i = 0; i < 3; ++i) input_backspace();  // the first press and two repeats, all before one frame
    settle();
    EXPECT_EQ(tf_get("a"), "a");
    backspace();
    backspace();
    EXPECT_EQ(tf_get("a"), "");
}

TEST_F(InputQueue, MotionAndTheWheelDoNotQueueBehindKeys) {
    show([] {});
    for (int i = 0; i < 100; ++i) {
        input_key(KeyName::Tab, {});
        input_motion({1.0 * i, 5});
        input_wheel(0.5);
    }
    // A single frame takes in all the motion and wheel events, though 100 Tabs are queued among
    // them. The pointer is at the last position, and 100 steps of 0.5 add up to 50, which scrolls
    // by -2000, or -40 for each whole step.
    frame();
    EXPECT_EQ(u_mx(), 99);
    EXPECT_EQ(u_scroll_in(window_rect()), -2000);
}

TEST_F(InputQueue, ABurstOfTypingLandsInOrder) {
    focus_next_frame();
    show([] {
        field("a", {0, 0, 300, 44}, C_BLUE, {});
        field("b", {0, 100, 300, 44}, C_BLUE, {});
    });
    // Field a goes from "first≈" to "first" to "first!". After the Tab, field b gets "lost", which
    // Ctrl+A and the erasure clear before "second". The click lies inside a, so "?" ends up there.
    input_text("first≈");
    input_backspace();
    input_text("!");
    input_key(KeyName::Tab, {});
    input_text("lost");
    input_key(KeyName::A, {.ctrl = true});
    input_backspace();
    input_text("second");
    input_button(true, {10, 10});
    input_button(false, {10, 10});
    type("?");
    EXPECT_EQ(tf_get("a"), "first!?");
    EXPECT_EQ(tf_get("b"), "second");
}

TEST_F(InputQueue, AWaitThatHoldsTheFrameDropsTheCommandsThatCameMeanwhile) {
    std::string seen;
    show([&seen] {
        field("a", {0, 0, 300, 44}, C_BLUE, {});
        field("b", {0, 100, 300, 44}, C_BLUE, {});
        for (const KeyName key : {KeyName::Tab, KeyName::Enter, KeyName::Escape, KeyName::L, KeyName::Digit1}) {
            if (u_key(key)) seen += concat(u_ctrl() ? "ctrl+" : "", KEY_NAMES[static_cast<std::size_t>(key)], " ");
        }
        if (u_pressed()) seen += "click ";
    });
    using Inputs = std::vector<std::function<void()>>;
    // The helpers return actions that run later, so each captures its arguments by value.
    const auto key = [](KeyName name, Modifiers modifiers = {}) { return [=] { input_key(name, modifiers); }; };
    const auto text = [](std::string_view typed) { return [=] { input_text(typed); }; };
    const auto button = [](bool down) { return [=] { input_button(down, {500, 500}); }; };
    const Inputs password_manager{text("first"), key(KeyName::Tab), text("second"), key(KeyName::Enter)};
    // The inputs in before are queued ahead of the hold and those in during while it lasts; seen
    // and typed are what must have come of both.
    struct Case {
        Inputs before;
        Inputs during;
        std::string_view seen;
        std::string_view typed;  ///< into the two fields
    };
    // During a hold, Enter, Escape, Tab and clicks are dropped, while Ctrl+L, Ctrl+1, text and
    // Backspace are kept. So "pass", an erasure and "word" give "pasword", and with its Tab
    // dropped "first", "second" lands in one field. What was queued before the hold still takes
    // effect in full.
    const std::vector<Case> cases{
        {{}, {key(KeyName::Enter)}, "", "|"},
        {{}, {key(KeyName::Enter, {.ctrl = true})}, "", "|"},
        {{}, {key(KeyName::Escape)}, "", "|"},
        {{}, {key(KeyName::Tab, {.shift = true})}, "", "|"},
        {{}, {button(true), button(false)}, "", "|"},
        {{}, {key(KeyName::L, {.ctrl = true})}, "ctrl+l ", "|"},
        {{}, {key(KeyName::Digit1, {.ctrl = true})}, "ctrl+1 ", "|"},
        {{}, {text("pass"), input_backspace, text("word")}, "", "pasword|"},
        {{}, {button(true), button(false), text("first"), key(KeyName::Tab), text("second")}, "", "firstsecond|"},
        {password_manager, {key(KeyName::Enter)}, "tab enter ", "first|second"},
        {{button(true), button(false)}, {}, "click ", "|"},
        {{button(true)}, {button(false)}, "click ", "|"},
        {{button(true), [this] { settle(); }}, {button(false)}, "click ", "|"},  // the click that began the wait
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        input_reset();
        tf_clear("a");
        tf_clear("b");
        focus_set("a");
        settle();
        // Cleared only after the frames above have run, so that nothing they notice is charged to
        // this case.
        seen.clear();

        for (const auto& input : cases[i].before) input();
        {
            // The hold lasts until the end of this block, and only then does settle let the frames
            // see what was kept.
            const InputHold hold;
            for (const auto& input : cases[i].during) input();
        }
        settle();
        EXPECT_EQ(seen, cases[i].seen) << "case " << i;
        EXPECT_EQ(concat(tf_get("a"), "|", tf_get("b")), cases[i].typed) << "case " << i;
        // Where the press came before the hold and the release during it, dropping the release as
        // well would leave the button down for good.
        EXPECT_FALSE(u_down()) << "case " << i;
    }
}

TEST_F(InputQueue, InputEndsASlowFramesWait) {
    show([] {});
    // Ten frames a second make a wait of 0.1 s. Motion shortens it to a sixtieth of a second, and
    // text ends it at once.
    set_fps(10);
    const auto waited = [] {
        const double before = time_now();
        present();
        return time_now() - before;
    };
    EXPECT_NEAR(waited(), 0.1, 1e-6);
    input_motion({5, 5});
    EXPECT_NEAR(waited(), 1.0 / 60, 1e-6);
    input_text("x");
    EXPECT_EQ(waited(), 0);
}

}  // namespace
}  // namespace vesk
