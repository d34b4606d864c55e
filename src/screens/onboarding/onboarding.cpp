/*
 * Picks and draws one step of the first-run screen in each frame. onboard_draw has the side panel
 * drawn, then hands the remaining column to the function of the stored step. Those functions
 * change the step through ob_go, which also drops the last error, so a message that must outlive
 * the change has to be copied before the call.
 */
#include "screens/onboarding/onboarding.hpp"

#include "screens/onboarding/side_panel.hpp"
#include "screens/onboarding/steps.hpp"
#include "ui/draw.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"

namespace vesk {
namespace key {
constexpr Key<OnboardStep> ob_step{"ob_step", OnboardStep::Choose};
}

namespace {

struct Choice {
    Colour colour;
    std::string_view tag;
    std::string_view title;
    std::string_view text;
    OnboardStep leads_to;
};

constexpr std::array kChoices{
    Choice{C_GREEN, "CREATE", "New wallet", "Generate fresh keys and a 24-word recovery phrase.",
           OnboardStep::Password},
    Choice{C_BLUE, "RESTORE", "From a recovery phrase", "Rebuild an existing wallet from its 24 words.",
           OnboardStep::Restore},
};

bool choice_card(Rect card, const Choice& choice) {
    const bool hovered = u_hover(card);
    fill(card, hovered ? C_ROW_HOVER : C_PANEL);
    if (hovered) hatch(card.inset(1).right_end(119), choice.colour, 0.18);
    outline(card, hovered ? choice.colour : C_LINE_SOFT);
    brackets(card.inset(-1), 10, choice.colour);

    tile_word(card.at(24, 24), 20, choice.tag, choice.colour, hovered);
    t_text({F_UI, 20}, card.at(24, 74), choice.title, C_TEXT_STRONG);
    t_text({F_UI, 16}, card.at(24, 96), choice.text, C_TEXT_DIM);
    const Colour chevron = hovered ? choice.colour : C_TEXT_DIM;
    line(card.from_right(40, 48), card.from_right(30, 58), chevron);
    line(card.from_right(30, 58), card.from_right(40, 68), chevron);
    return hovered && u_pressed();
}

}  // namespace

// The step is read once, so an ob_go made while a step draws itself shows from the next call, and
// two steps are never drawn over each other.
void onboard_draw() {
    const Rect column = ob_layout();
    switch (ob_step()) {
    case OnboardStep::Choose: ob_choose(column); break;
    case OnboardStep::Password: ob_password(column); break;
    case OnboardStep::Words: ob_words(column); break;
    case OnboardStep::Verify: ob_verify(column); break;
    case OnboardStep::Restore: ob_restore(column); break;
    }
}

// These two steps follow ob_created: the wallet exists, but its phrase has not been checked yet.
// Password and Restore come before that point and may be left.
bool onboard_in_progress() {
    return ob_step() == OnboardStep::Words || ob_step() == OnboardStep::Verify;
}

OnboardStep ob_step() {
    return st_get(key::ob_step);
}

void ob_go(OnboardStep step) {
    st_set(key::ob_step, step);
    st_reset(key::ob_err);
    focus_next_frame();
}

std::string ob_abandon() {
    if (onboard_in_progress()) return "";
    // Copied first, because ob_go clears ob_err.
    std::string refusal = st_get(key::ob_err);
    ob_go(OnboardStep::Choose);
    return refusal;
}

void ob_choose(Rect column) {
    double y = heading({column.x, above_middle(column, 200)}, "Welcome", "Set up this computer's wallet.") + 24;
    for (const Choice& choice : kChoices) {
        if (choice_card(column.row(y, 116), choice)) ob_go(choice.leads_to);
        // A card of 116 and a gap of 24.
        y += 140;
    }
    t_text({F_UI, 15}, {column.x, y + 8}, "Keys never leave this computer.", C_TEXT_FAINT);
}

// `stage` counts from 0 and indexes kStages: ob_password passes 0, ob_words 1 and ob_verify 2.
double ob_stage_heading(Point at, int stage, std::string_view title, std::string_view subtitle) {
    constexpr std::array<std::string_view, 3> kStages{"Password", "Phrase", "Confirm"};
    steps(at, kStages, stage, C_GREEN);
    return heading(at.moved(0, 56), title, subtitle);
}

}  // namespace vesk
