// What the window needs of a desktop, and the one that is no desktop at all.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/clock.hpp"

namespace vesk {

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual bool is_open() const = 0;
    /// The window's own pixels, when the canvas can draw into them at this size; else null.
    virtual std::uint32_t* pixels_for(int /*width*/, int /*height*/) { return nullptr; }
    /// Shows these parts of the image.
    virtual void show(Image image, std::span<const Box> changed) = 0;
    /// Hands the events that have come to the input queue, after waiting up to `secs` for the first.
    virtual void take_events(double secs) = 0;

    virtual std::string clipboard_text() = 0;
    virtual void set_clipboard_text(std::string_view text) = 0;
    virtual double idle_secs() = 0;
    virtual bool on_battery() = 0;
};

/// A real window through SDL; null when there is no display.
std::unique_ptr<Desktop> connect_desktop(int width, int height, std::string_view title);

/// Shows nothing and has no user: its surroundings are whatever is written into it.
class Offscreen final : public Desktop {
public:
    bool open = true;
    std::string clipboard;
    double idle = 0;
    bool battery = false;

    /// The window's own pixels, when they are given some of the canvas's size.
    std::vector<std::uint32_t> memory;
    /// How many frames were shown, and the parts that the last one showed.
    int shown_frames = 0;
    std::vector<Box> shown;

    bool is_open() const override { return open; }
    std::uint32_t* pixels_for(int width, int height) override {
        return memory.size() == static_cast<std::size_t>(width) * height ? memory.data() : nullptr;
    }
    void show(Image /*image*/, std::span<const Box> changed) override {
        ++shown_frames;
        shown.assign(changed.begin(), changed.end());
    }
    void take_events(double secs) override { sleep_secs(secs); }
    std::string clipboard_text() override { return clipboard; }
    void set_clipboard_text(std::string_view text) override { clipboard = text; }
    double idle_secs() override { return idle; }
    bool on_battery() override { return battery; }
};

}  // namespace vesk
