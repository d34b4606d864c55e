/*
 * Draws the column along the left edge: the background and its edge lines, then the header, a row
 * for each section and the footer. A row both draws itself and takes the click, so the current
 * section can change while the sidebar is still being drawn. shell_draw() looks the section up
 * after this, so the content follows a click in the same frame.
 */
#include "backend/cache.hpp"
#include "platform/window.hpp"
#include "screens/section.hpp"
#include "shell/shell.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"

namespace vesk {
namespace {

/// The sidebar less the hatched strip along its right edge.
constexpr double kRowWidth = SIDE_W - 6;
constexpr double kRowHeight = 60;
constexpr double kRuleWidth = kRowWidth - 2 * PAD;

void header() {
    const double words_x = PAD + logo({PAD, 20}, 40, C_TEXT_STRONG) + 12;
    t_text_sp({F_HEAD, 13}, {words_x, 35}, "WALLET", C_TEXT_STRONG, 2);
    label({words_x, 52}, "VSK", C_TEXT_DIM);
    hline({PAD, 72}, kRuleWidth, C_LINE_SOFT);
    hatch({PAD, 75, 40, 4}, C_BLUE, 0.6);
}

void section_row(Rect row, std::size_t index) {
    const auto which = static_cast<Section>(index);
    const Colour colour = section_color(which);
    const bool on = section() == which;
    const bool hovered = u_hover(row);

    if (on || hovered) fill(row, on ? C_ROW_ACTIVE : C_ROW_HOVER);
    if (on) {
        fill(row.with_width(3), colour);
        hatch(row.part(3, 0, 10, row.h), colour, 0.35);
    }
    tile_word(row.at(PAD, 11), 17, SECTIONS.at(index), on || hovered ? colour : shade(colour, 0.35), on);
    t_text({F_UI, 15}, row.at(PAD, 48), SECTION_CAPS.at(index), on ? C_TEXT : C_TEXT_FAINT);
    // Taken after the row is drawn, so the clicked row looks active from the next frame on, while
    // the rows below it already see the new section.
    if (hovered && u_pressed()) set_section(which);
}

void footer_line(double y, std::string_view caption, std::string_view value, Colour colour) {
    label({PAD, y}, caption, C_TEXT_FAINT);
    t_right({F_MONO, 20}, {PAD + kRuleWidth, y + 1}, value, colour);
}

void footer(double y) {
    const auto& summary = d_summary();
    // The test for a summary comes first and also guards the read of sync_height below.
    const bool connected = summary && summary->sync_kind != SyncKind::Connecting;
    hline({PAD, y}, kRuleWidth, C_LINE_SOFT);
    footer_line(y + 24, "Block", connected ? num_str(summary->sync_height) : "-", C_TEXT);
    footer_line(y + 48, "Protocol", PROTOCOL_LABEL, C_TEXT_DIM);
}

}  // namespace

void sidebar() {
    const Rect side = window_rect().with_width(SIDE_W);
    fill(side, C_SIDE);
    vline({SIDE_W, 0}, side.h, C_LINE_SOFT);
    cross({kRowWidth, 0, 5, side.h}, C_LINE_SOFT, 0.5);

    header();
    for (std::size_t i = 0; i < SECTIONS.size(); ++i) {
        // Row 3, for example, starts at 92 + 3 * 60 = 272.
        section_row({0, 92 + kRowHeight * static_cast<double>(i), kRowWidth, kRowHeight}, i);
    }
    footer(side.bottom() - 72);
}

}  // namespace vesk
