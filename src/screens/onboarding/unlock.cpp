/*
 * Draws the lock screen and passes the typed password to be_unlock. In each frame the field comes
 * first, then the error, then the button, so typing removes an old error before it is drawn, and
 * the button reads the password as it now stands. The outcome goes to unlock_ok or unlock_fail,
 * which update the stored state and the field.
 */
#include "screens/onboarding/unlock.hpp"

#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "screens/onboarding/side_panel.hpp"
#include "screens/onboarding/steps.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"
#include "widgets/field.hpp"

namespace vesk {
namespace {

void draw_big_lock(Rect square, Colour colour) {
    const Point centre = square.at(square.w / 2, square.h / 2);
    const Rect body{centre.x - 14, centre.y - 4, 28, 20};
    plate(body, C_BG, colour);
    outline(body.inset(2), shade(colour, 0.4));
    fill(body.part(13, 6, 3, 7), lift(colour, 0.3));

    hline(centre.moved(-6, -18), 13, colour);
    // Mirrors the shackle about the centre: its sides stand at x offsets of -9 and 9, and the
    // slanted corners meet the top bar at -6 and 6.
    for (const double side : {-1, 1}) {
        vline(centre.moved(9 * side, -14), 10, colour);
        line(centre.moved(9 * side, -14), centre.moved(6 * side, -18), colour);
    }
}

void lock_badge(Rect square) {
    plate(square, C_PANEL, C_LINE_SOFT);
    brackets(square, 14, C_VIOLET);
    cross(square.inset(4), C_VIOLET, 0.25);
    draw_big_lock(square, C_VIOLET);
}

// Clears the password, so that it does not wait in the field for the next lock. activity_t is set
// to the present, so it doesn't date from before the unlock.
void unlock_ok() {
    tf_clear(kUnlockField);
    st_reset(key::unlock_err);
    st_reset(key::d_last);
    st_set(key::activity_t, u_now());
}

// The refused password stays, selected, so that the next typing replaces it; that change also
// clears the message in unlock_draw.
void unlock_fail(const std::string& message) {
    st_set(key::unlock_err, message);
    tf_select_all(kUnlockField);
}

}  // namespace

void unlock_draw() {
    const Rect column = ob_layout();
    const double top = above_middle(column, 170);
    lock_badge({column.x, top, 64, 64});
    const double y = 40 + heading({column.x, top + 88}, "Wallet locked", "Enter your password to unlock.");

    const Rect box = column.row(y, kControlHeight);
    if (labeled(kUnlockField, box, "Password", C_VIOLET, {.kind = FieldKind::Password}).changed) {
        st_reset(key::unlock_err);
    }
    if (const std::string& error = st_get(key::unlock_err); !error.empty()) {
        icon_draw(Icon::Warn, box.at(0, 70), C_RED);
        error_line(box.at(26, 76), error);
    }

    if (button(box.row(100, kControlHeight), "Unlock", C_VIOLET,
               {.kind = ButtonKind::Primary, .keyed = true, .icon = Icon::Unlock})) {
        const Result<> unlocked = be_unlock(tf_get(kUnlockField));
        unlocked ? unlock_ok() : unlock_fail(unlocked.message());
    }
    t_text({F_UI, 15}, box.at(0, 176), "Keys stay encrypted on disk until you unlock.", C_TEXT_FAINT);
}

}  // namespace vesk
