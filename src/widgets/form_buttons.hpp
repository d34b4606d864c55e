// The pair of buttons that ends a form: a plain one that goes back, and a primary one that Enter fires too.
#pragma once

#include <string_view>

#include "core/colour.hpp"
#include "core/geometry.hpp"
#include "ui/icons.hpp"

namespace vesk {

struct BackButton {
    Rect box;
    std::string_view text = "Back";
    bool escape = true;  ///< Escape fires it too
};

struct ForwardButton {
    Rect box;
    std::string_view text;
    bool enabled = true;
    Icon icon = Icon::None;
};

enum class FormChoice { None, Back, Forward };

/// Going back wins over going forward. A field leaves its Enter for the button, so one press acts once.
FormChoice form_buttons(const BackButton& back, const ForwardButton& forward, Colour accent);

}  // namespace vesk
