// The input snapshot, taken once a frame so that every widget sees the same, and the clip stack.
#pragma once

#include <string>
#include <string_view>

#include "core/geometry.hpp"
#include "platform/input.hpp"
#include "platform/store.hpp"

namespace vesk {

namespace key {
/// A screenshot run: no user, no blinking, and nothing that fades or expires.
inline constexpr Key<bool> shot{"shot"};
/// The frame time of the user's last input.
inline constexpr Key<double> activity_t{"activity_t"};
/// The widget that holds the mouse during a drag.
inline constexpr Key<std::string> active{"active"};
}  // namespace key

/// Takes the snapshot and starts the frame's bookkeeping afresh. True when the frame carries input.
bool u_begin(double now);

double u_now();
double u_mx();
double u_my();
/// The mouse button went down in this frame.
bool u_pressed();
bool u_down();
bool u_ctrl();
bool u_shift();

/// The key was pressed in this frame, and nothing drawn so far has eaten the press.
bool u_key(KeyName name);
void u_eat(KeyName name);

/// The pointer is over the box's visible part, and no drag holds the mouse.
bool u_hover(Rect box);
/// The pixels by which the box should scroll in this frame.
double u_scroll_in(Rect box);
/// Whether a caret is visible in this frame.
bool u_blink();

/// Limits drawing and hovering to the part of the box inside the current clip, until the matching pop.
void clip_push(Rect box);
void clip_pop();
/// Pops them all.
void clip_reset();

}  // namespace vesk
