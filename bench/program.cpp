// What the built program costs in a real window, with the local workers: its start, its memory and its processor time.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/text.hpp"
#include "platform/clock.hpp"
#include "system/virtual_desktop.hpp"
#include "ui/colours.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

/// The median, until the window's first pixel is on the screen.
double start_millis(const VirtualDesktop& desktop, const char* program) {
    // An odd count, so that after sorting one element is the exact middle: of 15 times, index 7.
    std::vector<double> times(15);
    for (double& time : times) {
        // The corner must be back to C_BG before each launch, because the loop below takes any
        // other colour there for the new window.
        eventually([&] { return desktop.pixel(0, 0) == C_BG; });
        const double launched = time_now();
        const Process running({program});
        while (desktop.pixel(0, 0) == C_BG && time_now() - launched < 10) sleep_secs(0.0002);
        // The wait above gives up after 10 seconds, so a launch that never changes the corner
        // counts as about 10,000 ms instead of hanging the bench. The median is unmoved in kind by
        // up to seven such rounds.
        time = (time_now() - launched) * 1000;
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Divides the processor seconds spent during the watched stretch by its length: 0.25 s used in 10
// s gives 2.5 %. Each call blocks for 13 seconds.
double percent_of_a_core(const Process& program) {
    constexpr double kWatchedSecs = 10;
    sleep_secs(3);  // until the user no longer counts as active
    const double before = processor_secs(program.id());
    sleep_secs(kWatchedSecs);
    return (processor_secs(program.id()) - before) / kWatchedSecs * 100;
}

/// What showing whole frames of the window's size costs at this rate.
double bare_percent(const VirtualDesktop& desktop, int fps) {
    eventually([&] { return desktop.pixel(0, 0) == C_BG; });
    const Process bare({VESK_BARE_WINDOW, std::to_string(fps)});
    // Waits for the window to show, so that the cost of starting it stays out of the measurement.
    eventually([&] { return desktop.pixel(0, 0) != C_BG; });
    return percent_of_a_core(bare);
}

// The limit is only printed, and a figure above it does not change the exit code. A wallet at 3 %
// beside a bare window at 2 % prints 1.50 times.
void print_beside(const char* screen, double wallet, double bare, double limit) {
    std::printf("processor, %s: %.2f %% of a core, %.2f times a bare window's %.2f %% (limit %.1f)\n", screen, wallet,
                wallet / bare, bare, limit);
}

// Each screen is recognised by a text on it before it is measured. If the text is not seen, the
// run ends with 1 rather than print the cost of a different screen.
int measure() {
    // Declared first and so destroyed last, after the desktop and the programs that use the
    // directory.
    const TempDir home;
    setenv("APPDATA", home.path().c_str(), 1);
    const VirtualDesktop desktop;
    const double bare = start_millis(desktop, VESK_BARE_WINDOW);
    const double wallet = start_millis(desktop, VESK_PROGRAM);
    std::printf("start to first frame: %.1f ms, %.2f times a bare window's %.1f ms\n", wallet, wallet / bare, bare);

    const double bare_60 = bare_percent(desktop, 60);
    const double bare_30 = bare_percent(desktop, 30);
    constexpr double kLimit = 1.5;
    {
        // The block ends this run before the wallet file is put in place: the welcome screen needs
        // a home without one, the lock screen a home with one.
        const Process welcome({VESK_PROGRAM});
        if (!desktop.sees({F_UI, 15}, C_TEXT_FAINT, "Keys never leave this computer.")) return 1;
        print_beside("welcome screen at 30 frames a second", percent_of_a_core(welcome), bare_30, kLimit);
    }

    put(home / "VeskWallet/mainnet/local.wallet", fixture("zero-seed.wallet"));
    const Process program({VESK_PROGRAM});
    if (!desktop.sees({F_UI, 17}, C_TEXT_DIM, "Enter your password to unlock.")) return 1;
    print_beside("lock screen at 60 frames a second", percent_of_a_core(program), bare_60, kLimit);

    VirtualDesktop::type("correct horse battery\n");
    VirtualDesktop::key("ctrl+4");
    if (!desktop.sees({F_UI, 14}, C_TEXT_FAINT, "Gentle")) return 1;
    print_beside("mining section at 30 frames a second", percent_of_a_core(program), bare_30, kLimit);

    // Ends on section 1, whose text is awaited next. Going through all seven first lets the memory
    // figure include what showing each of them leaves behind.
    for (const char* section : {"2", "3", "4", "5", "6", "7", "1"}) VirtualDesktop::key(concat("ctrl+", section));
    if (!desktop.sees({F_UI, 15}, C_TEXT_FAINT, "Payers check this fingerprint.")) return 1;
    std::printf("processor, unlocked and left alone: %.2f %% of a core (limit 0.3)\n", percent_of_a_core(program));
    std::printf("resident memory, unlocked, every section seen: %.1f MB (limit 20)\n",
                resident_megabytes(program.id()));
    return 0;
}

}  // namespace
}  // namespace vesk

int main() {
    return vesk::measure();
}
