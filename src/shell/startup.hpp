// The program's start: its options, its backend and the first state of its interface.
#pragma once

#include <span>
#include <string>

#include "platform/process.hpp"

namespace vesk {

inline constexpr int kWindowWidth = 1200;
inline constexpr int kWindowHeight = 780;
inline constexpr std::string_view kWindowTitle = "Vesk Wallet";

struct RunOptions {
    CommandLine command_line;
    std::string screenshot;  ///< the image to save; "" in an ordinary run
    std::string scene;
    double capture_frames = 0;
    bool profiling = false;

    bool is_screenshot_run() const { return !screenshot.empty(); }
};

/// Fails with one line when an option lacks its value, or `frames` is no number.
Result<RunOptions> parse_options(std::span<const std::string> arguments);

/// Starts the demo backend or the real one. Before the window opens.
void backend_start(const RunOptions& options);
/// Loads the fonts and empties the screens' state. After the window has opened.
void ui_start();

}  // namespace vesk
