/*
 * Checks the frame around the sections: the command line, how often passes run and draw,
 * navigation, the status strip, locking and the screenshot mode. Most tests start the whole
 * program on the demo and move its clock by running frames or by setting it ahead. Drawing is
 * judged by two numbers, the passes made and those that really drew. The screenshot tests run the
 * loop until it stops by itself, then look at the printed line, the last frame, the clock and the
 * folder.
 */
#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "core/demo.hpp"
#include "screens/section.hpp"
#include "screens/sections/security.hpp"
#include "screens/wallet/send_flow.hpp"
#include "support/frames.hpp"
#include "system/files.hpp"
#include "ui/overlays.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

TEST(Options, AreWrittenEitherWay) {
    // The first "=" ends the name, so the scene is "a=b". "-3" is taken as a value although it
    // starts with a dash, while "--mock" after "--fast-kdf" is the next option and leaves that one
    // at "1". "--profile" doesn't count as "--prof".
    const std::vector<std::string> arguments{"--screen=a=b", "--profile",  "stray", "--frames",
                                             "-3",           "--fast-kdf", "--mock"};
    const Result<RunOptions> options = parse_options(arguments);
    ASSERT_TRUE(options);
    EXPECT_EQ(std::tuple(options->scene, options->capture_frames, options->profiling), std::tuple("a=b", -3, false));
    EXPECT_TRUE(options->command_line.has("mock"));
    EXPECT_EQ(options->command_line.cli_arg("fast-kdf"), "1");
}

TEST(Options, NeedTheirValues) {
    // A following option is never taken as the value, and an empty value counts as none. "inf" is
    // refused as a number.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--screenshot", "--mock"}, "--screenshot needs a value"},
        {{"--peer", "--mock"}, "--peer needs a value"},
        {{"--mock", "--peer"}, "--peer needs a value"},
        {{"--frames=inf"}, "--frames needs a number"},
        {{"--frames", "many"}, "--frames needs a number"},
    };
    for (const auto& [arguments, error] : cases) EXPECT_EQ(outcome(parse_options(arguments)), error);
}

class Shell : public AppTest {
protected:
    // Passes of the loop, and how many of them drew.
    struct Pace {
        int passes = 0;
        int drawn = 0;
    };

    /// Over three seconds, once the user no longer counts as active.
    Pace pace() {
        wait(1.7);
        Pace counted;
        // Just under 3 seconds, so that rounding in the clock can't add one more pass: at 10 a
        // second it makes 30, not 31.
        for (const double until = time_now() + 2.999; time_now() < until; ++counted.passes)
            counted.drawn += frame() ? 1 : 0;
        return counted;
    }

    // The passes must match exactly. The draws may be one off, as a blink can fall on either side
    // of the span's edges.
    static auto runs_at(int passes, int drawn) {
        return testing::FieldsAre(passes, testing::AllOf(testing::Ge(drawn - 1), testing::Le(drawn + 1)));
    }
};

TEST_F(Shell, DrawsNoMoreThanItMust) {
    start_unlocked();
    // At rest the loop makes 10 passes a second and draws in few of them.
    EXPECT_THAT(pace(), runs_at(30, 5));
    ctrl(KeyName::Digit4);
    EXPECT_THAT(pace(), runs_at(90, 90));  // the walk moves
    ctrl(KeyName::Digit2);
    EXPECT_THAT(pace(), runs_at(180, 10));  // a caret blinks
    ctrl(KeyName::L);
    EXPECT_THAT(pace(), runs_at(180, 180));
    // Lands outside the password field, and the rate falls from 60 passes a second to 30.
    click({5, 5});
    EXPECT_THAT(pace(), runs_at(90, 90));
}

TEST_F(Shell, RedrawsAtOnceForAToastOrANewSize) {
    start_unlocked();
    wait(2);
    canvas_resize(1000, 600);
    EXPECT_TRUE(frame());
    // 23 above the new bottom edge, so the strip has moved with the window.
    EXPECT_EQ(place_of("VW-1 v0.1").y, 577);
    EXPECT_FALSE(frame());
    toast("Hello");
    EXPECT_TRUE(frame());
}

TEST_F(Shell, RefreshesItsDataFourTimesASecond) {
    start_unlocked();
    ctrl(KeyName::Digit4);  // draws every frame
    int refreshes = 0;
    // Refreshes fall due every quarter second, so four fit into 1.05 seconds, with a little room
    // for the last.
    for (const double until = time_now() + 1.05; time_now() < until;) {
        const double before = st_get(key::d_last);
        frame();
        refreshes += st_get(key::d_last) == before ? 0 : 1;
    }
    EXPECT_EQ(refreshes, 4);
}

TEST_F(Shell, ReportsItsDrawTimeEverySixtyFrames) {
    // Lines come after 60 and 120 passes, and the few left over print nothing. The average is 0
    // because the clock stands still while a frame is drawn.
    EXPECT_EQ(printed_by([this] {
                  start({"--mock", "--prof"});
                  for (int i = 0; i < 125; ++i) frame();
              }),
              "draw ms avg: 0\ndraw ms avg: 0\n");
}

TEST_F(Shell, TheSidebarAndTheShortcutsChooseTheSection) {
    start_unlocked();
    // The rows are 60 apart, so this is the fifth, at y = 332.
    click({100, 92 + 4 * 60});
    EXPECT_EQ(section(), Section::Network);
    // Without Ctrl neither key is a shortcut: the section stays and the wallet isn't locked.
    press(KeyName::Digit7);
    press(KeyName::L);
    EXPECT_TRUE(shows("SUPPLY AUDIT"));
    ctrl(KeyName::Digit7);
    EXPECT_EQ(colour_of("Standards & limitations"), C_TEXT);

    hover({1100, 20});
    EXPECT_TRUE(shows("Lock the wallet now (Ctrl+L)"));
    click({1100, 20});
    type(concat(kPassword, "\n"));
    // Unlocking returns to the section that was open before.
    EXPECT_TRUE(shows("KNOWN LIMITATIONS"));
}

TEST_F(Shell, ASectionThatNoRowStandsForLeavesTheContentEmpty) {
    start_unlocked();
    // One past the last valid section. No row may be highlighted for it.
    set_section(static_cast<Section>(SECTIONS.size()));
    wait(0.6);
    EXPECT_TRUE(shows("WALLET Balance & activity"));
    EXPECT_EQ(colour_of("Balance & activity"), C_TEXT_FAINT);
    // The area right of the sidebar and below the top bar must be bare background.
    EXPECT_EQ(pixels_other_than(C_BG, {225, 57, 975, 723}), 0);
}

TEST_F(Shell, TheStripFollowsTheSync) {
    start_unlocked();
    EXPECT_TRUE(shows("BLOCK - PROTOCOL VW-1 v0.1 NETWORK VSK mainnet SYNC Connecting… PEERS 3 ROUTE Direct"));
    wait(10);
    // `shows` looks for a part of the text, so any height that begins with 10 will do.
    EXPECT_TRUE(shows("SYNC Syncing 10"));
    wait(7);
    EXPECT_TRUE(shows("BLOCK 1242"));
    EXPECT_TRUE(shows("SYNC Synced #1242"));
    picture("synced");
}

TEST_F(Shell, LocksAfterTheChosenTimeWithoutInput) {
    start_unlocked();
    // Each nudge must restart the count, even one of a single pixel. Twice 599.9 seconds pass
    // without a lock, although the two together are far over the limit of 600.
    for (const Point nudge : {Point{500, 500}, {501, 500}}) {
        hover(nudge);
        clock.advance(599);
        wait(0.9);
        EXPECT_EQ(be_state(), WalletState::Unlocked);
    }
    // Takes the idle time to about 600.7 seconds.
    wait(0.8);
    EXPECT_TRUE(shows("Wallet locked"));
    EXPECT_TRUE(shows("Locked after inactivity"));

    type(concat(kPassword, "\n"));
    // With this choice even a million seconds don't lock the wallet.
    st_set(key::autolock, AutoLock::Never);
    clock.advance(1e6);
    wait(1);
    EXPECT_EQ(be_state(), WalletState::Unlocked);
}

TEST_F(Shell, ALockForgetsAllThatWasTypedOrRevealed) {
    start({"--mock"});
    // Leaves a word in the restore form, which must not outlive the lock either.
    click("From a recovery phrase");
    type("abandoned");
    press(KeyName::Escape);
    ASSERT_TRUE(be_create(kPassword));
    wait(0.3);
    ctrl(KeyName::Digit6);
    // The Enter reveals the phrase, and the Tabs lead to the two fields for a new password.
    type(concat(kPassword, "\n\told\tnew"));
    ctrl(KeyName::Digit2);
    type(concat(MOCK_PAYEE, "\t1\tmemo"));
    wait(1.3);
    type("\n\nhalf a pass");
    // The payment must have got as far as the password, or the checks for empty fields would pass
    // without proving anything.
    ASSERT_EQ(send_phase(), SendPhase::Authorize);

    ctrl(KeyName::L);
    for (const char* id : {"rs0", "sec_old", "sec_new", "send_to", "send_amt", "send_memo", "send_pw"})
        EXPECT_EQ(tf_get(id), "") << id;
    // The text being edited is kept apart from the stored fields, so it's checked on its own.
    EXPECT_EQ(text_get(), "");
    EXPECT_EQ(st_get(key::send_p), std::nullopt);
    EXPECT_EQ(st_get(key::d_bundle), "");

    type(concat(kPassword, "\n"));
    EXPECT_TRUE(shows("Paste the address you were given."));
    ctrl(KeyName::Digit6);
    EXPECT_TRUE(shows("Hidden. Enter your password to reveal."));
}

class Screenshots : public AppTest {
protected:
    /// Answers what the run printed.
    std::string shoot(const std::string& file, const std::string& scene, const std::string& frames = "20") {
        return printed_by([&] {
            start({"--screenshot", file, "--screen", scene, "--frames", frames});
            while (loop->running()) frame();
        });
    }

    TempDir dir;
};

// A scene, a text that its last frame must show, and the seconds on the clock when the picture is
// taken.
struct Scene {
    const char* name;
    const char* shows;
    double secs;
};

class Scenes : public Screenshots, public testing::WithParamInterface<Scene> {};

TEST_P(Scenes, SettleOnTheirScreen) {
    // The slash binds before the plus, so the line break is joined to the path. The run must print
    // this line and nothing else.
    EXPECT_EQ(shoot(dir / "out.png", GetParam().name), "saved " + dir / "out.png\n");
    EXPECT_TRUE(shows(GetParam().shows));
    EXPECT_NEAR(time_now(), GetParam().secs, 0.05);
    // Nothing but the picture may remain, no half-written file for instance.
    EXPECT_EQ(entries_in(dir.path()), 1);
}

// Twenty frames would take only a third of a second, so the times here show that a scene waits
// until it has settled. The last name is no scene and falls back to the wallet.
constexpr std::array kScenes{
    Scene{"onboarding", "Welcome", 2},
    Scene{"create", "EXCELLENT", 0.6},
    Scene{"words", "01 orbit", 0.6},
    Scene{"verify", "WORD #3 velvet WORD #12 WORD #20", 0.6},
    Scene{"restore", "2 / 24 words entered", 0.6},
    Scene{"unlock", "Wrong password.", 0.6},
    Scene{"wallet", "3 transactions", 0.6},
    Scene{"send", "VERIFIED", 2},
    Scene{"send-review", "MEMO invoice 2291", 2},
    Scene{"send-authorize", "YOU ARE SENDING 12.5 VSK", 2},
    Scene{"send-sent", "12.5 VSK is on its way.", 3.6},
    Scene{"receive", "QR of the short address", 0.6},
    Scene{"mining", "· vertex V", 2},
    Scene{"network", "3 connected", 0.6},
    Scene{"security", "Hidden.", 0.6},
    Scene{"security-revealed", "Hides automatically in 60 s", 0.6},
    Scene{"about", "KNOWN LIMITATIONS", 0.6},
    Scene{"../../unknown", "3 transactions", 0.6},
};

// Lets GoogleTest print the scene's name rather than the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Scene& scene) {
    return out << scene.name;
}

INSTANTIATE_TEST_SUITE_P(All, Scenes, testing::ValuesIn(kScenes));

TEST_F(Screenshots, WaitForTheFramesAskedForAndIgnoreTheUser) {
    // Queued before the start. Were it obeyed, the picture would show the lock screen.
    input_key(KeyName::L, {.ctrl = true});
    shoot(dir / "out.png", "wallet", "120");
    // 120 frames at 60 a second, which is longer than the 0.6 seconds that this scene needs.
    EXPECT_NEAR(time_now(), 2, 0.05);
    EXPECT_TRUE(shows("3 transactions"));
}

TEST_F(Screenshots, LeaveTheOldFileWhenTheyFail) {
    put(dir / "out.png", "old");
    start({"--screenshot", dir / "out.png"});
    // Made after the start, so the disk is full for the frames and the saving but not for the
    // setup.
    const FullDisk full;
    while (loop->running()) frame();
    EXPECT_EQ(loop->exit_status(), 1);
    EXPECT_EQ(contents(dir / "out.png"), "old");
}

}  // namespace
}  // namespace vesk
