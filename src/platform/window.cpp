/*
 * Owns the current desktop and paces the frames shown on it. Opening a window swaps the desktop,
 * resizes the canvas and restarts input and the frame clock together. Each `present` then draws
 * the canvas, shows the changed boxes and takes events until the next frame is due.
 */
#include "platform/window.hpp"

#include <png.h>

#include "platform/files.hpp"
#include "platform/input.hpp"
#include "platform/wipe.hpp"

namespace vesk {
namespace {

/// A moving pointer asks for frames, but never for more than these.
constexpr int kFastestFps = 60;

// An offscreen desktop stands here from the start, so the calls below have one to use before a
// window is opened.
std::unique_ptr<Desktop> desktop = std::make_unique<Offscreen>();
int frames_per_sec = kFastestFps;
double frame_start = 0;

void adopt(std::unique_ptr<Desktop> opened, int width, int height) {
    desktop = std::move(opened);
    canvas_resize(width, height);
    input_reset();
    frame_start = time_now();
}

}  // namespace

bool open_window(int width, int height, std::string_view title) {
    auto opened = connect_desktop(width, height, title);
    if (!opened) return false;
    adopt(std::move(opened), width, height);
    return true;
}

Offscreen& open_offscreen(int width, int height) {
    auto opened = std::make_unique<Offscreen>();
    // Taken before the move, the reference holds until another open replaces the desktop.
    Offscreen& offscreen = *opened;
    adopt(std::move(opened), width, height);
    return offscreen;
}

bool window_is_open() {
    return desktop->is_open();
}

void window_poll() {
    desktop->take_events(0);
}

double get_width() {
    return canvas_width();
}

double get_height() {
    return canvas_height();
}

void set_fps(int fps) {
    frames_per_sec = std::max(fps, 1);
}

void present() {
    canvas_draw_into(desktop->pixels_for(canvas_width(), canvas_height()));
    if (const std::span<const Box> changed = canvas_take_changed(); !changed.empty()) {
        desktop->show(canvas_image(), changed);
    }
    wipe_thread();

    const Rect shown = window_rect();
    const auto due = [&shown] {
        // Worked out anew on each pass, since events can bring the time forward. At 10 frames a
        // second the next is due after 100 ms, but pending input or a resize makes that about 17
        // ms.
        const bool hurry = input_pending() || window_rect() != shown;
        return frame_start + 1.0 / (hurry ? std::max(kFastestFps, frames_per_sec) : frames_per_sec);
    };
    // Events are taken once even when the frame is already late and the loop below never runs.
    window_poll();
    constexpr double kCloseEnough = 1e-6;
    while (desktop->is_open() && !input_queued() && due() - time_now() > kCloseEnough) {
        desktop->take_events(std::max(0.0, due() - time_now()));
    }

    // A wait that overshot a little is made up for by the next one, which holds the rate exactly.
    constexpr double kOvershoot = 0.002;
    const double late = time_now() - due();
    // If a wait ends 1 ms late, the next frame counts from when this one was due and so waits 1 ms
    // less. After an early end or a longer delay the count starts from now, so lost time is not
    // chased.
    frame_start = late >= 0 && late < kOvershoot ? due() : time_now();
}

Result<> png_save(const std::string& path, const Image& image) {
    std::string rgb;
    rgb.reserve(3 * image.pixels.size());
    for (const std::uint32_t pixel : image.pixels) {
        // Each cast keeps the low byte, so 0x00112233 gives 0x11, 0x22, 0x33 and the top byte is
        // dropped.
        rgb += {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGB;
    // This is libpng's upper bound, so one write is enough; `size` then holds the true length.
    std::string file(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
    png_alloc_size_t size = file.size();
    if (png_image_write_to_memory(&png, file.data(), &size, 0, rgb.data(), 0, nullptr) == 0) return bad(png.message);

    file.resize(size);
    if (const std::error_code error = file_write(path, file)) return bad(error.message());
    return ok();
}

Result<> screenshot(const std::string& path) {
    return png_save(path, canvas_image());
}

std::string hux_clipboard_get() {
    return desktop->clipboard_text();
}

void hux_clipboard_set(std::string_view text) {
    desktop->set_clipboard_text(text);
}

double sys_idle_secs() {
    return desktop->idle_secs();
}

bool sys_on_battery() {
    return desktop->on_battery();
}

}  // namespace vesk
