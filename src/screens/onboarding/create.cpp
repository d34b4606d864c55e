// The three steps of creating a wallet: its password, its words, and the check of the paper copy.

#include <algorithm>

#include "backend/backend.hpp"
#include "platform/clock.hpp"
#include "screens/onboarding/steps.hpp"
#include "ui/button.hpp"
#include "ui/colours.hpp"
#include "ui/focus.hpp"
#include "ui/overlays.hpp"
#include "widgets/blocks.hpp"
#include "widgets/field.hpp"
#include "widgets/strength.hpp"
#include "widgets/word_grid.hpp"

namespace vesk {
namespace key {
/// The new wallet's phrase, until the backup check has passed.
constexpr Key<Phrase> ob_words{"ob_words"};
// Empty until ob_set_asked runs. asked_position falls back to kUsualAskedWords until then, so
// there are positions to ask for from the start.
constexpr Key<std::optional<AskedWords>> ob_ask{"ob_ask"};
}  // namespace key

namespace {

constexpr std::string_view kConfirmField = "ob_pw2";
constexpr std::size_t kAnswers = AskedWords().size();

AskedWords sort3(AskedWords values) {
    std::ranges::sort(values);
    return values;
}

std::size_t asked_position(std::size_t answer) {
    return st_get(key::ob_ask).value_or(kUsualAskedWords)[answer];
}

// Positions count from 0 and the paper copy from 1, so position 11 reads "Word #12".
std::string word_name(std::size_t answer) {
    return "Word #" + num_str(asked_position(answer) + 1);
}

// Compares the lower-cased answer, so capitals don't count as mistakes. The range check comes
// first: with an empty phrase the answer is simply wrong, and nothing is read out of bounds.
bool is_right(std::size_t answer) {
    const Phrase& words = st_get(key::ob_words);
    const std::size_t position = asked_position(answer);
    return position < words.size() && str_lower(tf_get(answer_field(answer))) == words[position];
}

void clear_answers() {
    for (std::size_t i = 0; i < kAnswers; ++i) tf_clear(answer_field(i));
}

// On a refusal the step and both fields stay as they are, and ob_password shows the message from
// its next frame.
void create_wallet() {
    if (const auto words = be_create(tf_get(kNewPasswordField))) {
        ob_created(*words);
    } else {
        st_set(key::ob_err, words.message());
    }
}

// Stops at the first wrong answer, so the error names one word at a time and the phrase stays
// stored for another try. The phrase may go only after the loop, since is_right compares with it.
void check_answers() {
    for (std::size_t i = 0; i < kAnswers; ++i) {
        if (is_right(i)) continue;
        st_set(key::ob_err, word_name(i) + " doesn't match. Check your paper copy.");
        return;
    }
    st_reset(key::ob_words);
    clear_answers();
    ob_go(OnboardStep::Choose);
    toast("Backup confirmed; wallet ready");
}

}  // namespace

std::string answer_field(std::size_t index) {
    return "ob_a" + num_str(index);
}

// Turns the reading into a seed and steps a linear congruential generator until three different
// positions are found. A reading of 0 gives the seeds 11, 530992 and 2009194726, which modulo 24
// are 11, 16 and 22: words #12, #17 and #23. The same reading gives the same positions.
AskedWords ob_draw_positions(double clock) {
    constexpr std::int64_t kModulus = 2'147'483'647;
    // Scaling before rounding down lets readings about a microsecond apart give different seeds;
    // 1.5 becomes 1500004. An infinite reading turns into NaN in fmod, and NaN must not reach the
    // conversion to an integer, which would be undefined.
    const double ticks = std::fmod(std::floor(std::abs(clock) * 1'000'003), kModulus);
    std::int64_t seed = std::isnan(ticks) ? 0 : static_cast<std::int64_t>(ticks);

    AskedWords positions{};
    for (auto* next = positions.begin(); next != positions.end();) {
        const std::int64_t following = (seed * 48'271 + 11) % kModulus;
        // One seed leads to itself and would give the same position for ever; all the others lie on one long cycle.
        seed = following == seed ? seed + 1 : following;
        *next = seed % PHRASE_WORDS;
        // Searches only the positions already kept. On a duplicate `next` stays put, and the
        // following round overwrites it.
        if (std::find(positions.begin(), next, *next) == next) ++next;
    }
    return sort3(positions);
}

void ob_set_asked(AskedWords positions) {
    st_set(key::ob_ask, positions);
}

// The phrase and the positions are stored before the step changes, because Words and Verify read
// them. Drawing the positions here and not in ob_verify keeps the same three words asked for when
// the user goes back to look at the phrase.
void ob_created(const Phrase& words) {
    st_set(key::ob_words, words);
    tf_clear(kNewPasswordField);
    tf_clear(kConfirmField);
    ob_set_asked(ob_draw_positions(time_now()));
    ob_go(OnboardStep::Words);
}

void ob_password(Rect column) {
    double y = 40 + ob_stage_heading({column.x, above_middle(column, 250)}, 0, "Create a wallet",
                                     "Choose a password to encrypt the wallet file.");
    labeled(kNewPasswordField, column.row(y, kControlHeight), "Password", C_GREEN,
            {.kind = FieldKind::Password, .placeholder = "at least 10 characters"});
    strength_meter(column.row(y + 56, 8), tf_get(kNewPasswordField));
    labeled(kConfirmField, column.row(y + 104, kControlHeight), "Confirm password", C_GREEN,
            {.kind = FieldKind::Password, .placeholder = "type it again"});

    // The fields above have taken this frame's input, so the comparison is current. No mismatch is
    // reported while the confirmation is empty, and a mismatch hides the backend's last refusal.
    const bool same = tf_get(kNewPasswordField) == tf_get(kConfirmField);
    const bool mismatch = !same && !tf_get(kConfirmField).empty();
    error_line({column.x, y + 176}, mismatch ? kPasswordsDiffer : st_get(key::ob_err));
    y += 192;
    y += 24 + callout({column.x, y}, column.w, C_BLUE, Icon::Info, "The password protects this computer's copy only",
                      "It can't recover funds. The 24-word phrase on the next step can, so keep that safe instead.");

    const bool ready = same && pw_strength(tf_get(kNewPasswordField)) >= 1;
    const FormChoice choice =
        form_buttons({form_half(column, y, 0)}, {form_half(column, y, 1), "Create wallet", ready}, C_GREEN);
    if (choice == FormChoice::Back) ob_go(OnboardStep::Choose);
    if (choice == FormChoice::Forward) create_wallet();
}

void ob_words(Rect column) {
    double y = 16 + ob_stage_heading({column.x, std::max(32.0, above_middle(column, 320))}, 1, "Your recovery phrase",
                                     "Write these 24 words on paper, in this order.");
    word_grid(column.row(y, kWordGridHeight), st_get(key::ob_words), C_GREEN);
    y += kWordGridHeight + 16;
    y += 24 + callout({column.x, y}, column.w, C_ORANGE, Icon::Warn, "Anyone with these words can spend your VSK",
                      "Never type them into a website or share a photo of them. Vesk Wallet will never ask for them "
                      "online.");

    if (button(column.row(y, kControlHeight), "I've written this down", C_GREEN,
               {.kind = ButtonKind::Primary, .keyed = true})) {
        // Answers from an earlier visit to Verify would otherwise still be there after "Show words
        // again".
        clear_answers();
        ob_go(OnboardStep::Verify);
    }
}

void ob_verify(Rect column) {
    double y = 40 + ob_stage_heading({column.x, above_middle(column, 230)}, 2, "Check your backup",
                                     "Type these words from your paper copy.");
    for (std::size_t i = 0; i < kAnswers; ++i) {
        const Rect box = column.row(y, kControlHeight);
        // Read before the field is drawn, so the tick appears one frame after the answer becomes
        // right.
        const bool right = is_right(i);
        const FieldResult typed = labeled(answer_field(i), box, word_name(i), C_GREEN, {.kind = FieldKind::Word});
        if (right) icon_draw(Icon::Check, box.from_right(32, 22), C_GREEN);
        if (typed.space && i + 1 < kAnswers) focus_set(answer_field(i + 1));
        y += 84;
    }
    error_line({column.x, y - 16}, st_get(key::ob_err));

    const FormChoice choice =
        form_buttons({.box = form_half(column, y + 8, 0), .text = "Show words again", .escape = false},
                     {form_half(column, y + 8, 1), "Confirm"}, C_GREEN);
    if (choice == FormChoice::Back) ob_go(OnboardStep::Words);
    if (choice == FormChoice::Forward) check_answers();
}

}  // namespace vesk
