// The step that restores a wallet from its 24 words, typed or pasted.

#include <algorithm>
#include <optional>
#include <utility>

#include "backend/backend.hpp"
#include "screens/onboarding/steps.hpp"
#include "ui/draw.hpp"
#include "ui/focus.hpp"
#include "ui/overlays.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"
#include "widgets/field.hpp"
#include "widgets/strength.hpp"
#include "widgets/word_grid.hpp"

namespace vesk {
namespace {

constexpr std::string_view kPasswordField = "rs_pw";
constexpr std::string_view kConfirmField = "rs_pw2";

// Takes every box, an empty one too, so the result has PHRASE_WORDS entries in box order. `ready`
// in ob_restore asks for all of them to be filled.
Phrase typed_words() {
    Phrase words;
    for (std::size_t i = 0; i < PHRASE_WORDS; ++i) words.push_back(tf_get(restore_field(i)));
    return words;
}

// Puts one word in each box from `box` on. Words past the last box are dropped, and boxes that the
// paste doesn't reach keep their text: 24 words pasted into box 20 fill boxes 20 to 23 with the
// first four. `box` must not start above PHRASE_WORDS, since only equality ends the loop early.
void spread(std::string_view pasted, std::size_t box) {
    for (const std::string_view word : str_words(pasted)) {
        if (box == PHRASE_WORDS) break;
        tf_set(restore_field(box++), tf_filter(FieldKind::Word, word));
    }
}

/// Draws the 24 boxes and answers how many hold a word, as this frame's typing left them.
std::size_t word_boxes(Rect area) {
    std::size_t filled = 0;
    // Owns a copy of the text, since `typed` is gone when the loop ends and spread only takes a
    // view.
    std::optional<std::pair<std::string, std::size_t>> paste;  // a phrase, and the box it was pasted into
    for (std::size_t i = 0; i < PHRASE_WORDS; ++i) {
        const Rect cell = word_cell(area, i);
        const auto [tab, box] = cell.split_left(kWordTabWidth, 0);
        plate(tab, C_PANEL, C_LINE_FAINT);
        word_number(cell, i, C_TEXT_FAINT);

        const FieldResult typed = field(restore_field(i), box, C_BLUE, {.kind = FieldKind::Word});
        // A paste without a space is left to the field as an ordinary word. If two boxes reported
        // a phrase in the same frame, the later one would win.
        if (is_one_of(' ', typed.pasted)) paste.emplace(typed.pasted, i);
        if (typed.space && i + 1 < PHRASE_WORDS) focus_set(restore_field(i + 1));
        if (!tf_get(restore_field(i)).empty()) ++filled;
    }
    // Spread once every box has been drawn, so that the pasted words show from the next frame, as typing does.
    if (paste) spread(paste->first, paste->second);
    // Counted before the spread, so a pasted phrase enters the count, and can enable the button,
    // from the next frame.
    return filled;
}

// Shows one message at a time: a refusal first, then a mismatch, then the count.
void status_line(Point at, std::size_t filled, bool mismatch) {
    if (!st_get(key::ob_err).empty()) {
        error_line(at, st_get(key::ob_err));
    } else if (mismatch) {
        error_line(at, kPasswordsDiffer);
    } else {
        t_text({F_UI, 16}, at, num_str(filled) + " / 24 words entered", filled == PHRASE_WORDS ? C_GREEN : C_TEXT_DIM);
    }
}

void ob_restored() {
    for (std::size_t i = 0; i < PHRASE_WORDS; ++i) tf_clear(restore_field(i));
    tf_clear(kPasswordField);
    tf_clear(kConfirmField);
    ob_go(OnboardStep::Choose);
    toast("Wallet restored; rescanning the chain");
}

// After a refusal the boxes keep their contents, so a mistyped word can be corrected without
// entering the rest again.
void restore_wallet() {
    if (const auto restored = be_restore(str_join(typed_words(), " "), tf_get(kPasswordField))) {
        ob_restored();
    } else {
        st_set(key::ob_err, restored.message());
    }
}

}  // namespace

std::string restore_field(std::size_t index) {
    return "rs" + num_str(index);
}

void ob_restore(Rect column) {
    double y = 16 + heading({column.x, std::max(32.0, above_middle(column, 330))}, "Restore a wallet",
                            "Enter your 24 words. Paste the whole phrase into any box.");
    // Drawn first because both the status line and the button depend on its count.
    const std::size_t filled = word_boxes(column.row(y, kWordGridHeight));

    y += kWordGridHeight + 32;
    const Rect password_box = form_half(column, y, 0);
    labeled(kPasswordField, password_box, "New password", C_BLUE,
            {.kind = FieldKind::Password, .placeholder = "10+ characters"});
    labeled(kConfirmField, form_half(column, y, 1), "Confirm", C_BLUE, {.kind = FieldKind::Password});
    strength_meter(password_box.row(56, 8), tf_get(kPasswordField));

    // An empty confirmation is not reported as a mismatch, but it still holds the button back,
    // which also rules out two empty passwords.
    const bool confirmed = !tf_get(kConfirmField).empty();
    const bool same = tf_get(kPasswordField) == tf_get(kConfirmField);
    status_line({column.x, y + 92}, filled, confirmed && !same);

    // The password's length is for the backend to judge.
    const bool ready = filled == PHRASE_WORDS && confirmed && same;
    const FormChoice choice =
        form_buttons({form_half(column, y + 112, 0)}, {form_half(column, y + 112, 1), "Restore wallet", ready}, C_BLUE);
    if (choice == FormChoice::Back) ob_go(OnboardStep::Choose);
    if (choice == FormChoice::Forward) restore_wallet();
}

}  // namespace vesk
