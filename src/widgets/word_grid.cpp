/*
 * Draws a phrase as numbered cells in two passes, first the plates with their tabs, then the
 * numbers and words. Both passes take a cell's place from the same function, so the text lands on
 * its own plate.
 */
#include "widgets/word_grid.hpp"

#include "core/format.hpp"
#include "core/wallet.hpp"
#include "ui/draw.hpp"
#include "ui/text.hpp"

namespace vesk {

Rect word_cell(Rect area, std::size_t index) {
    constexpr int kColumns = 4;
    const int row = static_cast<int>(index) / kColumns;
    // Index 5 falls in row 1 and column 1. Its row starts 48 down, which leaves 8 between cells
    // that are 40 high.
    return area.row(48.0 * row, 40).column(static_cast<int>(index) % kColumns, kColumns, 8);
}

void word_number(Rect cell, std::size_t index, Colour colour) {
    t_center({F_MONO, 18}, cell.with_width(kWordTabWidth), pad2(static_cast<int>(index) + 1), colour);
}

void word_grid(Rect area, std::span<const std::string> words, Colour accent) {
    // A longer list is cut at the phrase's length, and a shorter one draws fewer cells.
    const std::size_t count = std::min(words.size(), PHRASE_WORDS);
    for (std::size_t i = 0; i < count; ++i) {
        const Rect cell = word_cell(area, i);
        plate(cell, C_PANEL, C_LINE_SOFT);
        fill(cell.with_width(kWordTabWidth), C_BG_DEEP);
        vline(cell.at(kWordTabWidth, 0), cell.h, C_LINE_SOFT);
    }
    // After all the cells, since the next one would hide the end of a long word: "mushroom" would read "mushroon".
    for (std::size_t i = 0; i < count; ++i) {
        const Rect cell = word_cell(area, i);
        word_number(cell, i, shade(accent, 0.2));
        t_mid({F_UI, cell.w < 150 ? 17.0 : 19.0}, cell.at(40, 20), words[i], C_TEXT_STRONG);
    }
}

}  // namespace vesk
