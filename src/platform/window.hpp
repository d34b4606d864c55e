// The program's one window, which shows the canvas, and the desktop around it.
#pragma once

#include <string>
#include <string_view>

#include "core/geometry.hpp"
#include "core/result.hpp"
#include "platform/canvas.hpp"
#include "platform/desktop.hpp"

namespace vesk {

/// False when there is no display.
bool open_window(int width, int height, std::string_view title);
/// A window that needs no display.
Offscreen& open_offscreen(int width, int height);
bool window_is_open();
/// Takes the desktop's events in the middle of a long frame. Input stays queued, but a closed window shows.
void window_poll();

double get_width();
double get_height();

inline Rect window_rect() {
    return {0, 0, get_width(), get_height()};
}

void set_fps(int fps);
/// Shows the frame and waits to hold the frame rate. Input ends the wait.
void present();

/// Saves the image as a PNG file, replacing a file only with a whole new one.
Result<> png_save(const std::string& path, const Image& image);
/// Saves the canvas.
Result<> screenshot(const std::string& path);

std::string hux_clipboard_get();
void hux_clipboard_set(std::string_view text);

/// The time since the user last touched the computer.
double sys_idle_secs();
bool sys_on_battery();

}  // namespace vesk
