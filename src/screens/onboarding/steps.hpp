// The steps of the onboarding screen, and what they share. Each draws itself in the content column.
#pragma once

#include <optional>

#include "platform/store.hpp"
#include "screens/onboarding/onboarding.hpp"
#include "ui/layout.hpp"
#include "widgets/form_buttons.hpp"

namespace vesk {

namespace key {
/// What the current step's last attempt was refused with.
inline constexpr Key<std::string> ob_err{"ob_err"};
}  // namespace key

inline constexpr std::string_view kPasswordsDiffer = "Passwords don't match.";

void ob_choose(Rect column);
void ob_password(Rect column);
void ob_words(Rect column);
void ob_verify(Rect column);
void ob_restore(Rect column);

/// The y that lies `by` pixels above the middle of the column.
inline double above_middle(Rect column, double by) {
    return std::floor(column.h / 2) - by;
}

/// The left or the right half of a form's row at `y`.
inline Rect form_half(Rect column, double y, int half) {
    return column.row(y, kControlHeight).column(half, 2, 16);
}

/// The strip of the three stages of creating a wallet, with a heading under it. Answers the next y.
double ob_stage_heading(Point at, int stage, std::string_view title, std::string_view subtitle);

}  // namespace vesk
