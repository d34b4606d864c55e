// What the built program costs in a real window, with the local workers: its start, its memory and its processor time.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/text.hpp"
#include "platform/clock.hpp"
#include "system/virtual_desktop.hpp"
#include "ui/colours.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

/// The median, until the window's first pixel is on the screen.
double start_millis(const VirtualDesktop& desktop, const char* program) {
    std::vector<double> times(15);
    for (double& time : times) {
        eventually([&] { return desktop.pixel(0, 0) == C_BG; });
        const double launched = time_now();
        const Process running({program});
        while (desktop.pixel(0, 0) == C_BG && time_now() - launched < 10) sleep_secs(0.0002);
        time = (time_now() - launched) * 1000;
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double percent_of_a_core(const Process& program) {
    constexpr double kWatchedSecs = 10;
    sleep_secs(3);  // until the user no longer counts as active
    const double before = processor_secs(program.id());
    sleep_secs(kWatchedSecs);
    return (processor_secs(program.id()) - before) / kWatchedSecs * 100;
}

int measure() {
    const TempDir home;
    setenv("APPDATA", home.path().c_str(), 1);
    const VirtualDesktop desktop;
    const double bare = start_millis(desktop, VESK_BARE_WINDOW);
    const double wallet = start_millis(desktop, VESK_PROGRAM);
    std::printf("start to first frame: %.1f ms, %.2f times a bare window's %.1f ms\n", wallet, wallet / bare, bare);

    put(home / "VeskWallet/mainnet/local.wallet", fixture("zero-seed.wallet"));
    const Process program({VESK_PROGRAM});
    if (!desktop.sees({F_UI, 17}, C_TEXT_DIM, "Enter your password to unlock.")) return 1;
    std::printf("processor, lock screen at 60 frames a second: %.2f %% of a core\n", percent_of_a_core(program));

    VirtualDesktop::type("correct horse battery\n");
    for (const char* section : {"2", "3", "4", "5", "6", "7", "1"}) VirtualDesktop::key(concat("ctrl+", section));
    if (!desktop.sees({F_UI, 15}, C_TEXT_FAINT, "Payers check this fingerprint.")) return 1;
    std::printf("processor, unlocked and left alone: %.2f %% of a core\n", percent_of_a_core(program));
    std::printf("resident memory, unlocked, every section seen: %.1f MB\n", resident_megabytes(program.id()));
    return 0;
}

}  // namespace
}  // namespace vesk

int main() {
    return vesk::measure();
}
