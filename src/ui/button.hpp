// Buttons. Each draws itself and is true in the frame in which it fires: on the press, not on the release.
#pragma once

#include <string_view>

#include "core/colour.hpp"
#include "core/geometry.hpp"
#include "ui/icons.hpp"

namespace vesk {

enum class ButtonKind {
    Plain,    ///< only a frame, until the pointer is over it
    Primary,  ///< the filled face of a page's main action
};

struct ButtonOptions {
    ButtonKind kind = ButtonKind::Plain;
    bool enabled = true;
    bool keyed = false;  ///< Enter fires it too; the first such button drawn eats the press
    Icon icon = Icon::None;
};

bool button(Rect box, std::string_view text, Colour colour, ButtonOptions options);

inline bool btn(Rect box, std::string_view text, Colour colour) {
    return button(box, text, colour, {});
}

/// A plain button with the copy icon, as wide as its text needs, from the top-left corner `at`.
bool copy_btn(Point at, std::string_view text, Colour colour);
double copy_btn_w(std::string_view text);

}  // namespace vesk
