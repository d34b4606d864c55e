/*
 * Runs the program one pass at a time: step() takes the input, ticks the backend, draws only when
 * worth_drawing() finds a reason, and then paces and presents whether it drew or not. Drawing goes
 * through ui_frame(), which refreshes the cached data and settles the wallet's state before it
 * picks one screen from it. The frame rate, the last state and the profiling sums live in the
 * keyed store, while the time of the last draw, the window's size and the capture progress belong
 * to the FrameLoop.
 */
#include "shell/frame_loop.hpp"

#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "platform/window.hpp"
#include "screens/onboarding/onboarding.hpp"
#include "screens/onboarding/unlock.hpp"
#include "screens/section.hpp"
#include "screens/sections/security.hpp"
#include "screens/wallet/send_flow.hpp"
#include "shell/locking.hpp"
#include "shell/refresh.hpp"
#include "shell/scenes.hpp"
#include "shell/shell.hpp"
#include "ui/draw.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "ui/overlays.hpp"
#include "widgets/trail.hpp"

namespace vesk {
namespace key {
constexpr Key<int> fps{"fps"};
/// The wallet's state in the last drawn frame.
constexpr Key<std::optional<WalletState>> last_state{"last_state"};
constexpr Key<double> prof_ms{"prof_ms"};
constexpr Key<int> prof_n{"prof_n"};
}  // namespace key

namespace {

constexpr int kActiveFps = 60;
constexpr int kAnimatingFps = 30;
constexpr int kIdleFps = 10;
/// The user counts as active for this long after any input.
constexpr double kActiveSecs = 1.5;
/// Ages and the caret change with time alone, so even a quiet window is redrawn this often.
constexpr double kRedrawSecs = 0.5;
constexpr double kCaretRedrawSecs = 0.3;
constexpr int kProfiledFrames = 60;

void set_rate(int fps) {
    if (fps == st_get(key::fps)) return;
    set_fps(fps);
    st_set(key::fps, fps);
}

// The trace is fed before the last step, which moves `mining` into the cache and leaves nothing to
// read here.
void feed_walk() {
    Mining mining = be_mining();
    tz_feed(key::tz, mining.trace, u_now());
    st_set(key::d_mining, std::move(mining));
}

void note_state(WalletState state) {
    const std::optional<WalletState> before = st_get(key::last_state);
    if (state == before) return;
    // The first state seen has no `before`, so it wipes nothing, and neither does a change to
    // Unlocked.
    if (before && state != WalletState::Unlocked) {
        forget_secrets();  // the worker may have locked of its own accord
        // A create or restore that was refused because a wallet has appeared must not look like a success.
        st_set(key::unlock_err, before == WalletState::NoWallet ? ob_abandon() : "");
    }
    focus_next_frame();
    st_set(key::last_state, state);
}

void profile(double secs) {
    st_edit(key::prof_ms) += secs * 1000;
    // After 60 draws the mean is rounded to one decimal and the sums start over: 254 ms in all
    // gives 4.23, times 10 rounds to 42, and back to 4.2.
    if (++st_edit(key::prof_n) < kProfiledFrames) return;
    print_line("draw ms avg: " + num_str(nearest(st_get(key::prof_ms) / kProfiledFrames * 10) / 10));
    st_reset(key::prof_ms);
    st_reset(key::prof_n);
}

}  // namespace

FrameLoop::FrameLoop(RunOptions options) : options_(std::move(options)), start_time_(time_now()) {
    if (options_.is_screenshot_run()) shot_scene(options_.scene);
    set_rate(kActiveFps);
}

bool FrameLoop::running() const {
    return window_is_open() && !captured_;
}

void FrameLoop::step() {
    const double now = time_now();
    const double elapsed = now - start_time_;
    const bool has_input = u_begin(now);
    be_tick();
    if (options_.is_screenshot_run()) shot_advance(options_.scene, elapsed);

    if (worth_drawing(now, has_input)) {
        ui_frame();
        u_end();
        if (options_.profiling) profile(time_now() - now);
        // `now` is the start of the pass, so the time spent drawing counts towards the redraw
        // interval.
        last_draw_ = now;
        last_window_ = window_rect();
    }
    pace(now);
    present();

    // Passes count even when nothing was drawn. The default of 20 takes about a third of a second
    // at 60 fps, so the settling time, 0.6 s or more, usually decides.
    const bool enough_frames = ++frame_count_ >= options_.capture_frames;
    if (options_.is_screenshot_run() && enough_frames && elapsed >= shot_settle_secs(options_.scene)) capture();
}

bool FrameLoop::worth_drawing(double now, bool has_input) const {
    const bool stale = now - last_draw_ > (focus_get().empty() ? kRedrawSecs : kCaretRedrawSecs);
    const bool resized = window_rect() != last_window_;
    return has_input || stale || resized || animating() || toast_live() || options_.is_screenshot_run();
}

void FrameLoop::pace(double now) const {
    // A focused field holds the full rate however long ago the last input was. Without one, the
    // rate falls after 1.5 s to 30 fps if something is animating, and to 10 if not.
    const bool active = now - st_get(key::activity_t) < kActiveSecs || !focus_get().empty();
    set_rate(active || options_.is_screenshot_run() ? kActiveFps : animating() ? kAnimatingFps : kIdleFps);
}

void FrameLoop::capture() {
    // Set before the save, so that running() ends the loop even when the save fails.
    captured_ = true;
    if (const Result<> saved = screenshot(options_.screenshot)) {
        print_line("saved " + options_.screenshot);
    } else {
        print_error(concat("cannot save ", options_.screenshot, ": ", saved.message()));
        exit_status_ = 1;
    }
}

void ui_frame() {
    // Has to come first: it stores the d_state that the steps below read.
    refresh(st_get(key::shot));
    if (st_get(key::d_state) == WalletState::Unlocked && section() == Section::Mining) feed_walk();
    note_state(st_get(key::d_state));
    apply_autolock();
    sec_expire();

    fill(window_rect(), C_BG);
    // Read after apply_autolock(), which may just have locked the wallet; an earlier copy would
    // draw the unlocked screens for one more frame.
    const WalletState state = st_get(key::d_state);
    // Onboarding goes before the state, so its remaining steps stay on screen once a wallet
    // exists.
    if (onboard_in_progress() || state == WalletState::NoWallet) {
        onboard_draw();
    } else if (state == WalletState::Locked) {
        unlock_draw();
    } else {
        shell_draw();
    }
}

bool animating() {
    if (st_get(key::d_state) != WalletState::Unlocked || onboard_in_progress()) return true;
    return section() == Section::Mining || (section() == Section::Send && send_is_live());
}

}  // namespace vesk
