/*
 * Draws the About section: badges on the left, and the details of the selected one on the right.
 * about_draw reads the selection once and passes it to both cards; a click in about_flow stores a
 * new index, which both show from the next frame. ABOUT_CARDS is taken as two runs, the components
 * before kFirstLimitation and the limitations from there on, so its order matters.
 */
#include "screens/sections/about.hpp"

#include "core/about.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace key {
constexpr Key<std::size_t> about_sel{"about_sel"};
}

namespace {

/// The cards from here on are the known limitations.
constexpr std::size_t kFirstLimitation = 9;
constexpr double kChipPadding = 11;
// A chip is 26 high, which leaves 8 between rows, as between neighbours in a row.
constexpr double kChipPitch = 34;

// The entries here and in about_status_label follow the order of AboutStatus, so a status added or
// moved there has to change both. A status without an entry throws in `at`.
Colour about_status_color(AboutStatus status) {
    constexpr std::array kColours{C_GREEN, C_YELLOW, C_ORANGE, C_RED};
    return kColours.at(static_cast<std::size_t>(status));
}

std::string_view about_status_label(AboutStatus status) {
    constexpr std::array kLabels{"standard", "novel", "experimental", "limitation"};
    return kLabels.at(static_cast<std::size_t>(status));
}

bool about_is_novel(AboutStatus status) {
    return status == AboutStatus::Novel || status == AboutStatus::Experimental;
}

/// True in the frame it is clicked.
bool status_chip(Rect box, std::string_view text, Colour colour, bool selected) {
    const bool hovered = u_hover(box);
    const bool lit = selected || hovered;
    if (lit) fill_a(box, colour, selected ? 0.2 : 0.1);
    if (selected) hatch(box.inset(2), colour, 0.3);
    outline(box, colour, lit ? 1 : 0.65);
    brackets(box, 5, lift(colour, selected ? 0.4 : 0.2));
    label(box.at(kChipPadding, t_baseline(kLabelFont, box.h / 2)), text, lift(colour, lit ? 0.45 : 0.2));
    return hovered && u_pressed();
}

/// The chips of the cards from `first` up to `end`, wrapping within the box. Answers the y below them.
double about_flow(Rect box, std::size_t first, std::size_t end, std::size_t selected) {
    Point pen = box.at(0, 0);
    for (std::size_t i = first; i < end; ++i) {
        const AboutCard& card = ABOUT_CARDS.at(i);
        const double width = label_w(card.chip) + 2 * kChipPadding;
        // Starts a new row when the chip would cross the right edge, except for the first in a
        // row: one wider than the box stays there, as a new row would not help and would leave
        // this one empty.
        if (pen.x + width > box.right() && pen.x > box.x) pen = {box.x, pen.y + kChipPitch};
        if (status_chip({pen.x, pen.y, width, 26}, card.chip, about_status_color(card.status), i == selected)) {
            st_set(key::about_sel, i);
        }
        pen.x += width + 8;
    }
    return pen.y + kChipPitch;
}

void components_card(Rect card, std::size_t selected) {
    const Rect box = panel(card, "COMPONENTS", C_TEXT_DIM);
    t_text({F_UI, 14}, box.at(0, 6), "CRYPTOGRAPHY", C_TEXT_FAINT);
    // about_flow answers a y in the window, while box.row takes an offset, so box.y comes off.
    // With box.y at 100 and one row of chips, that is 116 + 34 - 100 = 50, and the second heading
    // goes to 56.
    const double y = about_flow(box.row(16, 0), 0, kFirstLimitation, selected) - box.y;
    t_text({F_UI, 14}, box.at(0, y + 6), "KNOWN LIMITATIONS", C_TEXT_FAINT);
    about_flow(box.row(y + 16, 0), kFirstLimitation, ABOUT_CARDS.size(), selected);

    const Rect legend = box.row(box.h - 56, 56);
    hline(legend.at(0, -8), legend.w, C_LINE_SOFT);
    t_para({F_UI, 15}, legend.row(4, 0), 19,
           "Standard: published and widely reviewed. Novel / experimental: designed for VSK and not yet independently "
           "reviewed. Click a badge for details.",
           C_TEXT_FAINT);
}

void details_card(Rect card, const AboutCard& entry) {
    const Rect box = panel(card, "DETAILS", C_VIOLET);
    const Colour colour = about_status_color(entry.status);
    fill(box.part(0, 6, 3, 22), colour);
    t_text({F_UI, 21}, box.at(14, 10), entry.title, C_TEXT_STRONG);
    badge(box.at(14, 44), about_status_label(entry.status), colour, true);

    // The paragraph's height depends on its wrapping, so the note below starts from what t_para
    // answers.
    const double y = 68 + t_para({F_UI, 16}, box.row(68, 0), 23, entry.description, C_TEXT) + 14;
    if (about_is_novel(entry.status)) {
        hline(box.at(0, y), box.w, C_LINE_FAINT);
        t_text({F_UI, 14}, box.at(0, y + 10), "Invented for VSK", C_VIOLET);
    }
}

}  // namespace

void about_draw(Rect area) {
    const std::size_t selected = st_get(key::about_sel);
    const auto [left, right] = area.split_left(std::floor(area.w / 2), kColumnGap);
    components_card(left, selected);
    details_card(right, ABOUT_CARDS.at(selected));
}

}  // namespace vesk
