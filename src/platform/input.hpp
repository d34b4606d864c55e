// Input, from the desktop's events to what a frame sees.
//
// Frames poll, at as little as ten a second, so what happens in between is queued and handed out in order, no more
// at a time than one frame can take in without confusion. A click, a command key or a space gets a frame to itself
// and is followed by quiet frames in which the focus settles: "password, Tab, password, Enter" lands in the right
// fields however fast it is typed. Pointer motion and the wheel are merged instead, so they never lag.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/geometry.hpp"

namespace vesk {

enum class KeyName { Tab, Enter, Escape, V, A, C, L, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7 };

/// By `KeyName`.
inline constexpr std::array<std::string_view, 14> KEY_NAMES{"tab", "enter", "escape", "v", "a", "c", "l",
                                                            "1",   "2",     "3",      "4", "5", "6", "7"};

/// The key of a digit from 1 to 7.
constexpr KeyName digit_key(int digit) {
    return static_cast<KeyName>(static_cast<int>(KeyName::Digit1) + digit - 1);
}

enum class HeldKey { Ctrl, Shift, Backspace };

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
};

/// Where the pointer is while it is not over the window.
inline constexpr Point kPointerAway{-1000, -1000};

// What the desktop reports.

/// A key went down, or repeats while it is held: only Backspace acts on a repeat.
void input_key(KeyName key, Modifiers modifiers, bool repeat = false);
void input_backspace();
void input_text(std::string_view typed);
void input_modifiers(Modifiers held);
void input_button(bool down, Point at);
void input_motion(Point to);
void input_wheel(double amount);

/// Whether events are queued for a later frame.
bool input_queued();
/// Whether the next frame would see anything new.
bool input_pending();
/// Drops everything, as for a window that has just opened.
void input_reset();

/// For as long as it lives, a wait holds the frame. The Enter, Escape, Tab and clicks that come meanwhile were aimed
/// at a screen that the wait's answer may have changed, so they are dropped when it ends. Typing, Ctrl chords and
/// all that was queued before it are kept.
class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    bool inner_;
};

// What a frame sees.

/// Moves on to the next frame's input. True while events are being taken or are settling.
bool input_advance();

Point mouse_position();
bool mouse_down();
double mouse_scroll();
bool key_down(HeldKey key);
bool key_pressed(KeyName key);

/// Applies this frame's typing to the edit buffer. Typing that no frame polls is dropped.
const std::string& text_poll();
const std::string& text_get();
void text_set(std::string_view text);

}  // namespace vesk
