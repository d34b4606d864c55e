// An X server of the test's own, with a keyboard, a mouse, a clipboard, and eyes.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/geometry.hpp"
#include "platform/fonts.hpp"
#include "system/process.hpp"

namespace vesk {

/// Polls until the condition holds. False only after a patience that a working program never needs.
bool eventually(const std::function<bool()>& condition);

/// Its screen is exactly as large as the wallet's window, so the two share their coordinates.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    /// Waits until the screen has the text, in this font and colour, on a plain ground and on a whole pixel.
    bool sees(Font font, Colour colour, std::string_view text) const;

    Colour pixel(int x, int y) const;
    /// The pixels in the box, to be compared with another look at it.
    std::string pixels(Rect box) const;

    /// With no delay between the keys.
    static void type(std::string_view text);
    static void key(const std::string& chord);
    static void click(int x, int y);

    void set_clipboard(std::string_view text);
    static std::string clipboard();

    /// Asks the focused window to close, as a window manager would.
    void close_window() const;

private:
    struct Connection;

    Process server_;
    std::unique_ptr<Connection> connection_;
    TempDir files_;
    std::optional<Process> clipboard_owner_;
};

}  // namespace vesk
