/*
 * Keeps the shown section in the state store and gives each section its colour.
 */
#include "screens/section.hpp"

#include "platform/store.hpp"
#include "ui/colours.hpp"
#include "ui/focus.hpp"

namespace vesk {
namespace key {
constexpr Key<Section> section{"section", Section::Wallet};
}

Section section() {
    return st_get(key::section);
}

void set_section(Section wanted) {
    // Choosing the shown section again must not move the focus.
    if (wanted == section()) return;
    st_set(key::section, wanted);
    focus_next_frame();
}

Colour section_color(Section which) {
    // In the order of Section.
    constexpr std::array kColours{C_GREEN, C_ORANGE, C_BLUE, C_YELLOW, C_INDIGO, C_VIOLET, C_TEXT_DIM};
    return kColours.at(static_cast<std::size_t>(which));
}

}  // namespace vesk
