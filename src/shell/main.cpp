#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/window.hpp"
#include "shell/frame_loop.hpp"
#include "shell/startup.hpp"
#include "shell/usage.hpp"
#include "workers/workers.hpp"

namespace vesk {
namespace {

constexpr int kNoDisplay = 1;
constexpr int kBadOptions = 2;

int run(std::span<const std::string> arguments) {
    const Result<RunOptions> options = parse_options(arguments);
    if (!options) {
        print_error(options.message());
        return kBadOptions;
    }
    if (options->command_line.has("help")) {
        print_line(kUsage);
        return 0;
    }

    // A write to a display that has gone away must fail and reach Xlib's error handler, not kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    register_local_workers();
    backend_start(*options);
    if (options->is_screenshot_run()) {
        open_offscreen(kWindowWidth, kWindowHeight);
    } else if (!open_window(kWindowWidth, kWindowHeight, kWindowTitle)) {
        print_error("no display to open a window on; --screenshot FILE saves a picture without one");
        return kNoDisplay;
    }
    // Xlib calls exit() when the display goes away, and the window's destructor would then wait forever on the dead
    // connection. Registered after the window, this runs before that destructor and ends the process at once.
    std::atexit([] { std::_Exit(kNoDisplay); });
    ui_start();

    FrameLoop loop(*options);
    while (loop.running()) loop.step();
    return loop.exit_status();
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The workers end with the process, wherever they are: nothing they write is ever half done, and no destructor
    // may run under their feet.
    std::_Exit(vesk::run(arguments));
}
