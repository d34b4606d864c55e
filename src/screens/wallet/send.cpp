/*
 * Frames the payment section: draws the strip of steps, then hands the area below it to the
 * function of the current phase. The phase is read once, so strip and body agree even when a
 * button in the body changes it; the new phase shows at the next draw. The helpers at the end give
 * the phases a common card and button row.
 */
#include "screens/wallet/send.hpp"

#include <array>

#include "screens/wallet/send_flow.hpp"
#include "ui/colours.hpp"
#include "ui/layout.hpp"
#include "ui/panels.hpp"
#include "widgets/blocks.hpp"

namespace vesk {

void send_draw(Rect area) {
    constexpr std::array<std::string_view, 4> kSteps{"Compose", "Review", "Authorize", "Broadcast"};
    const SendPhase phase = send_phase();
    // The cast ties the order of SendPhase to that of kSteps: Progress is 3 and marks "Broadcast".
    steps(area.at(0, -8), kSteps, static_cast<int>(phase), C_ORANGE);

    const Rect below = area.row(40, area.h - 40);
    // A copy, since a phase may reset the flow while it draws.
    const Prepared payment = st_get(key::send_p).value_or(Prepared{});
    switch (phase) {
    case SendPhase::Compose: send_compose(below); break;
    case SendPhase::Review: send_review(below, payment); break;
    case SendPhase::Authorize: send_authorize(below, payment); break;
    case SendPhase::Progress: send_progress(below, payment); break;
    }
}

Rect send_card(Rect area, std::string_view title) {
    // An area 1000 wide gets a card of 640 at offset 180; one narrower than 640 is filled from
    // side to side.
    const double width = std::min(area.w, 640.0);
    return panel(area.part(std::floor((area.w - width) / 2), 0, width, 420), title, C_ORANGE);
}

Rect send_button_row(Rect content) {
    return content.row(content.h - 8 - kControlHeight, kControlHeight);
}

}  // namespace vesk
