// The SEND section: a strip of four steps over the screen of the payment's phase.
#pragma once

#include <string_view>

#include "backend/records.hpp"
#include "core/geometry.hpp"

namespace vesk {

void send_draw(Rect area);

// The phases, each in the area under the strip.
void send_compose(Rect area);
void send_review(Rect area, const Prepared& payment);
void send_authorize(Rect area, const Prepared& payment);
void send_progress(Rect area, const Prepared& payment);

/// The centred card of the last two phases. Answers the room for its content.
Rect send_card(Rect area, std::string_view title);
/// The row at the foot of a phase's content, where its buttons stand.
Rect send_button_row(Rect content);

}  // namespace vesk
