// What an X11 desktop offers and SDL does not pass on.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace vesk {

class X11Services {
public:
    /// Also keeps SDL from mistaking a key that is pressed twice in a burst for one that is held.
    explicit X11Services(SDL_Window* window);

    /// The time since the user last touched the desktop, in any window.
    std::optional<double> idle_secs() const;

    /// Overwrites the events that Xlib has delivered but keeps for reuse: they may spell a password.
    void forget_spent_events() const;

    /// The clipboard's text, also when it is so long that it comes in pieces; "" when its owner does not answer.
    /// It passes through a connection of its own, whose buffers are wiped with it: it may be a recovery phrase.
    static std::string read_clipboard(void (*while_waiting)());

private:
    SDL_Window* window_;
};

}  // namespace vesk
