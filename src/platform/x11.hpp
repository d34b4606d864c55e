// Two things that an X11 desktop offers and SDL does not pass on.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vesk {

class X11Services {
public:
    X11Services();
    ~X11Services();
    X11Services(const X11Services&) = delete;
    X11Services& operator=(const X11Services&) = delete;

    /// The time since the user last touched the desktop, in any window.
    std::optional<double> idle_secs();

    /// The clipboard's text, also when it is so long that it comes in pieces; "" when its owner does not answer.
    /// It passes through a connection of its own, whose buffers are wiped with it: it may be a recovery phrase.
    static std::string read_clipboard(void (*while_waiting)());

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace vesk
