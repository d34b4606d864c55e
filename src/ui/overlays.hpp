// What floats above the screen, the tooltip and the toast, and the clipboard, whose copies a toast confirms.
#pragma once

#include <string>
#include <string_view>

#include "core/geometry.hpp"

namespace vesk {

/// Shows the text beside the pointer, in this frame, if the box is hovered.
void u_tip(Rect box, std::string_view text);
void tip_clear();
void draw_tip();

/// Shows a short message for a moment, in place of any other.
void toast(std::string_view message);
bool toast_live();
void draw_toast();

/// `what` names the text in the toast: "Address".
void clip_copy(std::string_view text, std::string_view what);
/// The clipboard's text on one line, trimmed.
std::string clip_paste();

}  // namespace vesk
