/*
 * Asks the back button first and returns as soon as it or Escape fires, so in that frame the
 * forward button is neither drawn nor able to act.
 */
#include "widgets/form_buttons.hpp"

#include "ui/button.hpp"
#include "ui/colours.hpp"
#include "ui/input.hpp"

namespace vesk {

FormChoice form_buttons(const BackButton& back, const ForwardButton& forward, Colour accent) {
    // The button stands before the Escape test so that it is drawn even when the key is what
    // fires.
    if (button(back.box, back.text, C_TEXT_DIM, {.icon = Icon::Back}) || (back.escape && u_key(KeyName::Escape))) {
        return FormChoice::Back;
    }
    const ButtonOptions options{
        .kind = ButtonKind::Primary, .enabled = forward.enabled, .keyed = true, .icon = forward.icon};
    return button(forward.box, forward.text, accent, options) ? FormChoice::Forward : FormChoice::None;
}

}  // namespace vesk
