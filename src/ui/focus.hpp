// Keyboard focus, which can only be settled at the end of a frame, once it is known which fields exist.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

/// The id of the focused text field; "" for none.
const std::string& focus_get();
void focus_set(std::string_view id);
/// Drops the focus, and gives it to the first field of the next frame that draws any.
void focus_next_frame();

/// Puts a field into this frame's Tab order.
void focus_register(std::string_view id);
/// A field takes this frame's click, and with it the focus.
void focus_claim(std::string_view id);
void focus_begin_frame();

/// The end of a frame: settles the focus, then draws the tooltip and the toast over everything.
void u_end();

}  // namespace vesk
