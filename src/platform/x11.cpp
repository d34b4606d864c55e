#include "platform/x11.hpp"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlibint.h>
#include <X11/extensions/scrnsaver.h>
#include <poll.h>

// Xlibint.h defines these two as macros.
#undef min
#undef max

#include <memory>

#include "platform/clock.hpp"
#include "platform/wipe.hpp"

namespace vesk {
namespace {

constexpr double kPatienceSecs = 2;
constexpr std::size_t kLongestText = std::size_t{4} << 20;

/// SDL's own connection.
Display* display_of(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version)
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE ? info.info.x11.display : nullptr;
}

Bool (*decode_key_release)(Display*, XEvent*, xEvent*) = nullptr;

/// SDL drops a release that is followed within two milliseconds by a press of the same key, taking the pair for an
/// automatic repeat. A password manager types faster than that, and would lose a Tab or be left with Shift down.
Bool decode_key_release_backdated(Display* display, XEvent* event, xEvent* wire) {
    const Bool decoded = decode_key_release(display, event, wire);
    event->xkey.time -= 2;
    return decoded;
}

std::string latin1_to_utf8(const std::string& latin1) {
    std::string text;
    for (const char byte : latin1) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x80) text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(code >= 0x80 ? code & 0xBF : code);
    }
    return text;
}

/// Asks the clipboard's owner to put its text into a property of a hidden window, and collects it from there.
class ClipboardReader {
public:
    ClipboardReader(Display* display, void (*while_waiting)())
        : display_(display),
          while_waiting_(while_waiting),
          window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)),
          property_(atom("VESK_PASTE")) {
        XSelectInput(display_, window_, PropertyChangeMask);
    }

    std::string read() {
        if (auto text = read_as(atom("UTF8_STRING"))) return std::move(*text);
        return latin1_to_utf8(read_as(XA_STRING).value_or(""));
    }

private:
    struct Piece {
        Atom type = None;
        std::string bytes;
    };

    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    std::optional<std::string> read_as(Atom type) {
        XConvertSelection(display_, atom("CLIPBOARD"), type, property_, window_, CurrentTime);
        const auto answer = await([](const XEvent& event) { return event.type == SelectionNotify; });
        if (!answer || answer->xselection.property == None) return std::nullopt;

        Piece first = take_piece();
        if (first.type != atom("INCR")) return std::move(first.bytes);

        // Taking a piece asks for the next; an empty one ends the text.
        const auto next_piece = [](const XEvent& event) {
            return event.type == PropertyNotify && event.xproperty.state == PropertyNewValue;
        };
        std::string text;
        while (await(next_piece)) {
            const Piece piece = take_piece();
            if (piece.bytes.empty()) break;
            if (text.size() < kLongestText) text += piece.bytes;
        }
        return text;
    }

    Piece take_piece() const {
        Piece piece;
        int bits = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        constexpr long kAllOfIt = 1L << 24;  // in units of four bytes
        XGetWindowProperty(display_, window_, property_, 0, kAllOfIt, True, AnyPropertyType, &piece.type, &bits, &count,
                           &left, &data);
        const std::unique_ptr<unsigned char, decltype(&XFree)> owned(data, XFree);
        if (owned && bits == 8) piece.bytes.assign(data, data + count);
        return piece;
    }

    std::optional<XEvent> await(bool (*wanted)(const XEvent&)) const {
        while (time_now() < deadline_) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (wanted(event)) return event;
            }
            while_waiting_();
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 2);
        }
        return std::nullopt;
    }

    Display* display_;
    void (*while_waiting_)();
    Window window_;  // goes with the connection
    Atom property_;
    double deadline_ = time_now() + kPatienceSecs;
};

}  // namespace

X11Services::X11Services(SDL_Window* window) : window_(window) {
    Display* display = display_of(window_);
    // Only where the server can be told to send no releases while a key is held, so that every release is a real one.
    if (display != nullptr && XkbSetDetectableAutoRepeat(display, True, nullptr) != False) {
        decode_key_release = XESetWireToEvent(display, KeyRelease, decode_key_release_backdated);
    }
}

std::optional<double> X11Services::idle_secs() const {
    Display* display = display_of(window_);
    int first_event = 0;
    int first_error = 0;
    XScreenSaverInfo info{};
    if (display == nullptr || XScreenSaverQueryExtension(display, &first_event, &first_error) == 0 ||
        XScreenSaverQueryInfo(display, DefaultRootWindow(display), &info) == 0) {
        return std::nullopt;
    }
    return static_cast<double>(info.idle) / 1000;
}

void X11Services::forget_spent_events() const {
    Display* display = display_of(window_);
    if (display == nullptr) return;

    // The buffer that the socket is read into: any reply longer than it is will do, and the keyboard's map is one.
    int first_key = 0;
    int last_key = 0;
    int symbols_per_key = 0;
    XDisplayKeycodes(display, &first_key, &last_key);
    XFree(XGetKeyboardMapping(display, static_cast<KeyCode>(first_key), last_key - first_key + 1, &symbols_per_key));

    XLockDisplay(display);
    for (auto* spent = display->qfree; spent != nullptr; spent = spent->next) wipe(&spent->event, sizeof spent->event);
    XUnlockDisplay(display);
}

std::string X11Services::read_clipboard(void (*while_waiting)()) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    return display ? ClipboardReader(display.get(), while_waiting).read() : "";
}

}  // namespace vesk
