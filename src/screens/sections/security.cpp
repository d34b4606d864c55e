/*
 * Draws the security section: the recovery phrase, the change of password, the auto lock choice
 * and a list of shortcuts. Whether the stored phrase is empty decides between the password prompt
 * and the word grid. A successful reveal stores the words with their start time, and the button,
 * the expiry check or a wipe takes both away again. Drawing does not end a reveal by itself, so
 * the expiry check has to be called regularly, also while another section is shown. Typed
 * passwords live in the text fields under their ids.
 */
#include "screens/sections/security.hpp"

#include <array>

#include "backend/backend.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"
#include "widgets/controls.hpp"
#include "widgets/field.hpp"
#include "widgets/strength.hpp"
#include "widgets/word_grid.hpp"

namespace vesk {
namespace key {
/// Empty while the phrase is hidden.
constexpr Key<Phrase> sec_words{"sec_words"};
// When the reveal began, or -1 while there is none. sec_expire relies on the negative value.
constexpr Key<double> sec_reveal_t{"sec_reveal_t", -1};
/// What the last reveal was refused with.
constexpr Key<std::string> sec_err{"sec_err"};
/// How the last change of password ended.
constexpr Key<std::string> sec_msg{"sec_msg"};
// Has a meaning only while sec_msg is not empty, so it need not be reset with it.
constexpr Key<bool> sec_msg_ok{"sec_msg_ok"};
}  // namespace key

namespace {

// The ids under which the text fields keep their contents. They must differ, or two fields would
// share one text.
constexpr std::string_view kRevealField = "sec_pw";
constexpr std::string_view kOldField = "sec_old";
constexpr std::string_view kNewField = "sec_new";
constexpr std::string_view kConfirmField = "sec_new2";

// The phrase.

void sec_hide() {
    // The words and their start time go together: the first selects the view, the second drives
    // the countdown.
    st_reset(key::sec_words);
    st_reset(key::sec_reveal_t);
}

void sec_on_reveal_failed(const std::string& message) {
    st_set(key::sec_err, message);
    // Selects the refused password, so that typing replaces it.
    tf_select_all(kRevealField);
}

/// The clock runs on while another section is shown.
double reveal_secs_left() {
    // While shot is set the full time is always left, so the countdown stands still and sec_expire
    // does not act. Otherwise a reveal at 100 seen at 112.5 has REVEAL_SECS - 12.5 left.
    return st_get(key::shot) ? REVEAL_SECS : REVEAL_SECS - (u_now() - st_get(key::sec_reveal_t));
}

void sec_mask_grid(Rect grid) {
    for (std::size_t i = 0; i < PHRASE_WORDS; ++i) {
        const Rect cell = word_cell(grid, i);
        plate(cell, C_PANEL, C_LINE_FAINT);
        word_number(cell, i, C_TEXT_FAINT);
        // Bar lengths that look irregular but depend on the position alone: 40, 60, 80, 50, 70,
        // then again from the start. They say nothing about the words and do not flicker between
        // frames.
        const auto length = static_cast<double>(40 + 10 * (i * 37 % 5));
        cross(cell.part(42, 15, std::min(length, cell.w - 54), 10), C_LINE, 0.8);
    }
}

void hidden_view(Rect grid) {
    sec_mask_grid(grid);
    const Rect cover = grid.part(40, 76, grid.w - 80, 128);
    plate(cover, C_PANEL, C_LINE_SOFT);
    brackets(cover, 8, C_VIOLET);
    icon_draw(Icon::Eye, cover.at(20, 26), C_VIOLET);
    t_text({F_UI, 18}, cover.at(48, 32), "Hidden. Enter your password to reveal.", C_TEXT_STRONG);

    // The row is cover.w - 40 wide, so after the field and the gap of 12 the button gets 120.
    const auto [box, reveal] = cover.part(20, 60, cover.w - 40, kControlHeight).split_left(cover.w - 172, 12);
    const FieldResult typed =
        field(kRevealField, box, C_VIOLET, {.kind = FieldKind::Password, .placeholder = "password"});
    // An error stays until the password is edited.
    if (typed.changed) st_reset(key::sec_err);
    if (button(reveal, "Reveal", C_VIOLET, {.kind = ButtonKind::Primary}) || typed.enter) {
        const Result<Phrase> words = be_reveal(tf_get(kRevealField));
        // The view for this frame is already chosen, so the words appear from the next one.
        words ? sec_on_revealed(*words) : sec_on_reveal_failed(words.message());
    }
    error_or_hint(grid.at(0, 322), st_get(key::sec_err),
                  "Make sure no one can see your screen. The words hide after 60 s.");
}

void revealed_view(Rect grid) {
    word_grid(grid, st_get(key::sec_words), C_VIOLET);

    // Must not be negative here, or the bar would get a negative width. That holds when sec_expire
    // has run earlier in the frame.
    const double left = reveal_secs_left();
    const Rect track = grid.part(0, 308, grid.w - 160, 6);
    fill(track, C_LINE_FAINT);
    fill(track.with_width(std::floor(track.w * left / REVEAL_SECS)), C_VIOLET);
    // Rounded up, so 47.5 shows as 48 and the last second reads 1 instead of 0.
    t_text({F_UI, 15}, grid.at(0, 336), concat("Hides automatically in ", num_str(std::ceil(left)), " s"), C_TEXT_DIM);
    if (button(grid.row(296, 40).right_end(140), "Hide now", C_VIOLET, {.keyed = true})) sec_hide();
}

void phrase_card(Rect card) {
    const Rect grid = panel(card, "RECOVERY PHRASE", C_VIOLET).row(8, kWordGridHeight);
    st_get(key::sec_words).empty() ? hidden_view(grid) : revealed_view(grid);
}

// The password.

void sec_set_msg(std::string_view message, bool success) {
    st_set(key::sec_msg, std::string(message));
    st_set(key::sec_msg_ok, success);
}

void clear_password_form() {
    for (const std::string_view id : {kOldField, kNewField, kConfirmField}) tf_clear(id);
}

void sec_on_password_changed() {
    clear_password_form();
    sec_set_msg("Password changed.", true);
}

/// True when Enter was pressed in one of them.
bool password_fields(Rect row) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFields{
        {{kOldField, "Current"}, {kNewField, "New"}, {kConfirmField, "Confirm new"}}};
    bool entered = false;
    for (int i = 0; const auto& [id, caption] : kFields) {
        const FieldResult typed = labeled(id, row.column(i++, 3, 16), caption, C_VIOLET, {.kind = FieldKind::Password});
        // Editing any of the three fields removes the result of the last attempt, which makes room
        // for the mismatch warning or the hint.
        if (typed.changed) st_reset(key::sec_msg);
        entered = entered || typed.enter;
    }
    const Rect under_new = row.column(1, 3, 16).row(60, 8);
    // Spans the second and third columns with the gap of 16 between them. In a row 632 wide each
    // column has 200, so the meter gets 416.
    strength_meter(under_new.with_width(2 * under_new.w + 16), tf_get(kNewField));
    return entered;
}

void password_message(Rect box, bool mismatch) {
    // The result of the last attempt comes before the mismatch warning, and the hint shows only
    // when there is neither.
    if (const std::string& message = st_get(key::sec_msg); !message.empty()) {
        t_para({F_UI, 16}, box.row(4, 0), 19, message, st_get(key::sec_msg_ok) ? C_GREEN : C_RED);
    } else if (mismatch) {
        t_para({F_UI, 16}, box.row(4, 0), 19, "New passwords don't match.", C_RED);
    } else {
        t_para({F_UI, 15}, box.row(2, 0), 19, "Re-encrypts the wallet file. Your recovery phrase stays the same.",
               C_TEXT_FAINT);
    }
}

void password_card(Rect card) {
    const Rect box = panel(card, "CHANGE PASSWORD", C_VIOLET);
    const bool entered = password_fields(box.row(28, kControlHeight));
    // Compared after the fields have been handled, so that this frame's typing counts.
    const bool same = tf_get(kNewField) == tf_get(kConfirmField);
    const bool ready = same && !tf_get(kOldField).empty() && pw_strength(tf_get(kNewField)) >= 1;

    const auto [message, change] = box.row(box.h - 44, 40).split_left(box.w - 216, 16);
    // No mismatch is reported while the confirmation is still empty, as it is when the new
    // password is being typed.
    password_message(message, !same && !tf_get(kConfirmField).empty());
    // Enter does not go through the button, so it has to be checked against ready separately.
    if (button(change, "Change password", C_VIOLET, {.enabled = ready}) || (entered && ready)) {
        const Result<> changed = be_change_password(tf_get(kOldField), tf_get(kNewField));
        // After a failure the fields keep their text, so the user can correct one and try again.
        changed ? sec_on_password_changed() : sec_set_msg(changed.message(), false);
    }
}

// The rest.

void autolock_card(Rect card) {
    constexpr std::array<std::string_view, 5> kChoices{"1 min", "5 min", "10 min", "30 min", "Never"};
    const Rect box = panel(card, "AUTO LOCK", C_VIOLET);
    t_text({F_UI, 16}, box.at(0, 10), "Lock after this long without input:", C_TEXT_DIM);
    // The position in kChoices is the value of the AutoLock setting, in both directions.
    // Reordering the labels without the enum would store the wrong delay.
    const auto current = static_cast<std::size_t>(st_get(key::autolock));
    if (const auto chosen = segmented(box.at(0, 28), box.w, kChoices, current, C_VIOLET)) {
        st_set(key::autolock, static_cast<AutoLock>(*chosen));
    }
}

void shortcuts_card(Rect card) {
    // Text only: changing an entry here does not change what a key does.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kShortcuts{{
        {"Ctrl+1 … 7", "Switch section"},
        {"Ctrl+L", "Lock now"},
        {"Tab / Shift+Tab", "Next / previous field"},
        {"Enter", "Confirm the focused step"},
        {"Esc", "Go back a step"},
        {"Ctrl+V", "Paste into a field"},
        {"Ctrl+A", "Select a field's text"},
    }};
    Rect row = panel(card, "SHORTCUTS", C_VIOLET).row(4, 40);
    for (const auto& [keys, action] : kShortcuts) {
        t_text({F_MONO, 20}, row.at(0, 20), keys, C_TEXT_STRONG);
        t_right({F_UI, 16}, row.from_right(0, 20), action, C_TEXT_DIM);
        hline(row.at(0, 32), row.w, C_LINE_FAINT);
        row.y += row.h;
    }
}

}  // namespace

void security_draw(Rect area) {
    const auto [left, right] = area.split_left(std::floor(area.w * 52 / 100), kColumnGap);
    const auto [phrase, password] = left.split_top(404, kRowGap);
    const auto [autolock, shortcuts] = right.split_top(132, kRowGap);
    phrase_card(phrase);
    password_card(password);
    autolock_card(autolock);
    shortcuts_card(shortcuts);
}

void sec_wipe() {
    // Removes the words, all four typed passwords and both messages, so the section starts afresh
    // when it is next shown.
    sec_hide();
    tf_clear(kRevealField);
    clear_password_form();
    st_reset(key::sec_err);
    st_reset(key::sec_msg);
}

void sec_expire() {
    // Without the first test, the -1 of a hidden phrase would count as a reveal long past and be
    // reset again on each call.
    if (st_get(key::sec_reveal_t) >= 0 && reveal_secs_left() < 0) sec_hide();
}

void sec_on_revealed(const Phrase& words) {
    st_set(key::sec_words, words);
    // Set together with the words, because a phrase stored without its start time would never
    // expire.
    st_set(key::sec_reveal_t, u_now());
    // The password has done its work, so it does not stay in the field behind the revealed words.
    tf_clear(kRevealField);
}

}  // namespace vesk
