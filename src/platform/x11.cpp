#include "platform/x11.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <poll.h>

#include "platform/clock.hpp"

namespace vesk {
namespace {

using OwnedDisplay = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

constexpr double kPatienceSecs = 2;
constexpr std::size_t kLongestText = std::size_t{4} << 20;

OwnedDisplay open_display() {
    return {XOpenDisplay(nullptr), XCloseDisplay};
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

struct X11Services::Connection {
    OwnedDisplay display = open_display();
};

X11Services::X11Services() = default;
X11Services::~X11Services() = default;

std::optional<double> X11Services::idle_secs() {
    if (!connection_) connection_ = std::make_unique<Connection>();
    Display* display = connection_->display.get();
    int first_event = 0;
    int first_error = 0;
    XScreenSaverInfo info{};
    if (display == nullptr || XScreenSaverQueryExtension(display, &first_event, &first_error) == 0 ||
        XScreenSaverQueryInfo(display, DefaultRootWindow(display), &info) == 0) {
        return std::nullopt;
    }
    return static_cast<double>(info.idle) / 1000;
}

std::string X11Services::read_clipboard(void (*while_waiting)()) {
    const OwnedDisplay display = open_display();
    return display ? ClipboardReader(display.get(), while_waiting).read() : "";
}

}  // namespace vesk
