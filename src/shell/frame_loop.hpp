// The frame loop: quick while the user works, and nearly idle when nothing changes.
#pragma once

#include "core/geometry.hpp"
#include "shell/startup.hpp"

namespace vesk {

class FrameLoop {
public:
    /// Stages the scene of a screenshot run. The backend and the interface have been started.
    explicit FrameLoop(RunOptions options);

    /// Until the window is closed or the screenshot is taken.
    bool running() const;
    /// One pass: takes the input and the workers' messages, draws if anything can have changed, and presents.
    void step();
    /// Not 0 when the screenshot could not be saved.
    int exit_status() const { return exit_status_; }

private:
    bool worth_drawing(double now, bool has_input) const;
    void pace(double now) const;
    void capture();

    RunOptions options_;
    double start_time_;
    double last_draw_ = -10;
    Rect last_window_;
    double frame_count_ = 0;
    bool captured_ = false;
    int exit_status_ = 0;
};

/// Refreshes the data, applies auto-lock, and draws the one screen that the wallet's state calls for.
void ui_frame();

/// Something on the screen is moving or waiting.
bool animating();

}  // namespace vesk
