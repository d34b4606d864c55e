/*
 * Turns the command line into RunOptions, then starts the backend and the interface. run() calls
 * backend_start() before the window opens and ui_start() after it. The FrameLoop must come last,
 * because ui_start() resets the send and security state that a staged scene fills.
 */
#include "shell/startup.hpp"

#include <array>

#include "backend/backend.hpp"
#include "backend/mock/mock.hpp"
#include "backend/real/real.hpp"
#include "screens/sections/security.hpp"
#include "screens/wallet/send_flow.hpp"
#include "ui/focus.hpp"
#include "ui/text.hpp"
#include "widgets/trail.hpp"

namespace vesk {
namespace {

constexpr std::array kOptions{
    Option{"mock", OptionKind::Flag},
    Option{"prof", OptionKind::Flag},
    Option{"help", OptionKind::Flag},
    Option{"fast-kdf", OptionKind::Switch},
    Option{"peer", OptionKind::Repeated},
    Option{"data-dir"},
    Option{"proxy"},
    Option{"listen"},
    Option{"screenshot"},
    Option{"screen"},
    Option{"frames"},
};

}  // namespace

Result<RunOptions> parse_options(std::span<const std::string> arguments) {
    const Result<CommandLine> line = CommandLine::parse(arguments, kOptions);
    if (!line) return bad(line.message());
    // An absent option is read as "20" and passes through the same conversion as a typed one.
    const std::optional<double> frames = to_number(line->cli_arg("frames", "20"));
    if (!frames) return bad("--frames needs a number");
    // As from a script's unset variable: it must not end up working on the user's real wallet.
    if (line->has("data-dir") && line->cli_arg("data-dir").empty()) return bad("--data-dir needs a value");

    return ok(RunOptions{.command_line = *line,
                         .screenshot = line->cli_arg("screenshot"),
                         .scene = line->cli_arg("screen", "wallet"),
                         .capture_frames = *frames,
                         .profiling = line->has("prof")});
}

void backend_start(const RunOptions& options) {
    // A screenshot run takes the demo even without the "mock" flag. The choice has to be stored
    // before be_mock() is asked for it below.
    st_set(key::be_mock, options.is_screenshot_run() || options.command_line.has("mock"));
    be_mock() ? mock_init() : real_init(options.command_line);
}

void ui_start() {
    // Missing fonts are reported, but do not stop the start.
    if (!fonts_load()) print_line("fonts missing; run from the vesk/ folder");
    focus_next_frame();
    send_reset();
    sec_wipe();
    tz_clear(key::tz);
    tz_clear(key::deco);
}

}  // namespace vesk
