/*
 * Lays out the wallet section from the cached summary and history: balance and address side by
 * side, the activity list in the room below. The cards read that data without changing it; what
 * they do change is the section, the clipboard and the stored scroll position. The large amount
 * type is shared with the authorize phase of a payment.
 */
#include "screens/wallet/wallet.hpp"

#include "backend/cache.hpp"
#include "core/format.hpp"
#include "screens/section.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/layout.hpp"
#include "ui/overlays.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/identity.hpp"
#include "widgets/scroll_list.hpp"

namespace vesk {
namespace key {
constexpr Key<double> w_scroll{"w_scroll"};
}

namespace {

constexpr double kCardHeight = 232;

void balance_card(Rect card, const Summary& summary) {
    const Rect box = panel(card, "BALANCE", C_GREEN);
    label(box.at(0, 16), "Available", C_TEXT_DIM);
    big_amount(box.at(0, 72), 46, summary.unlocked, C_TEXT_STRONG);
    hline(box.at(0, 104), box.w, C_LINE_FAINT);
    hatch(box.part(0, 105, 64, 3), C_GREEN, 0.6);

    disc(box.at(4, 131), 3.5, C_YELLOW);
    label(box.at(16, 136), "Pending", C_TEXT_DIM);
    // The pending amount varies in length, so its measured width places the hint 12 pixels after
    // it.
    const double pending = nearest(t_text({F_MONO, 24}, box.at(96, 137), "+" + format_vsk(summary.pending), C_YELLOW));
    t_text({F_UI, 15}, box.at(96 + pending + 12, 136), "spendable after 10 confirmations", C_TEXT_FAINT);
    label(box.at(16, 166), "Total", C_TEXT_DIM);
    t_text({F_MONO, 24}, box.at(96, 167), format_vsk(summary.unlocked + summary.pending), C_TEXT);

    // The strip of 236 at the right holds two buttons of 112 with a gap of 12. It shares the
    // card's top with the label, which keeps to the left.
    const auto [send, receive] = box.row(0, 36).right_end(236).split_left(112, 12);
    if (button(send, "Send", C_ORANGE, {.icon = Icon::Out})) set_section(Section::Send);
    if (button(receive, "Receive", C_BLUE, {.icon = Icon::In})) set_section(Section::Receive);
}

void address_card(Rect card, const Summary& summary) {
    constexpr double kTextOffset = 112;
    const Rect box = panel(card, "MY ADDRESS", C_BLUE);
    identicon(box.at(0, 4), 92, summary.address_hash);
    label(box.at(kTextOffset, 14), "Short address", C_TEXT_DIM);
    // Groups of four need more than 230 pixels beside the picture: a box 350 wide leaves 238 and
    // gets fours, one of 340 leaves 228 and gets threes.
    draw_address(box.at(kTextOffset, 40), 22, 22, grouped(summary.short_address, box.w - kTextOffset > 230 ? 4 : 3));

    label(box.at(0, 130), "Fingerprint", C_TEXT_DIM);
    draw_fingerprint(box.at(108, 131), 24, fingerprint(summary.address_hash), C_TEXT);
    // Copies the address as it is stored, without the grouping used to draw it.
    if (copy_btn(box.from_right(copy_btn_w("Copy"), 154), "Copy", C_BLUE)) clip_copy(summary.short_address, "Address");
    t_text({F_UI, 15}, box.at(0, 177), "Payers check this fingerprint.", C_TEXT_FAINT);
}

void activity_card(Rect card, const std::vector<TxRecord>& history) {
    const Rect box = panel(card, "ACTIVITY", C_GREEN);
    const std::string count = num_str(history.size()) + (history.size() == 1 ? " transaction" : " transactions");
    t_right({F_UI, 15}, box.from_right(0, -2), count, C_TEXT_FAINT);

    // Reaches 8 pixels past the content on both sides, so the rows are wider than the text above
    // them.
    const Rect list = box.part(-8, 8, box.w + 16, box.h - 8);
    // Slots are 64 high and rows 60, which leaves 4 pixels between rows. The 64 is passed to
    // scroll_list below, so the two numbers have to change together.
    const auto draw_row = [&history](std::size_t i, Rect slot) { tx_row(slot.row(0, 60), history[i]); };
    const auto draw_empty = [list] {
        t_center({F_UI, 17}, list, "No transactions yet. Mining rewards and payments will appear here.", C_TEXT_FAINT);
    };
    fill(scroll_list(key::w_scroll, list, {history.size(), 64, draw_row, draw_empty}), C_LINE);
}

}  // namespace

void wallet_draw(Rect area) {
    const auto& summary = d_summary();
    // Until the first summary arrives the whole section stays blank, the history included.
    if (!summary) return;

    const auto [top, bottom] = area.split_top(kCardHeight, kRowGap);
    const auto [left, right] = top.split_left(std::floor(area.w * 55 / 100), kColumnGap);
    balance_card(left, *summary);
    address_card(right, *summary);
    activity_card(bottom, st_get(key::d_history));
}

double big_amount(Point at, double size, Amount amount, Colour colour) {
    const std::string text = format_vsk(amount);
    // For "12.5" the point is at 2, so the coins are "12" and the decimals ".5", point included.
    // Both are views into text, which has to live until they are drawn.
    const std::string_view coins = substr(text, 0, text.find('.'));
    const std::string_view decimals = substr(text, coins.size());

    double width = nearest(t_text_sp({F_HEAD, size}, at, coins, colour, 1));
    if (!decimals.empty()) {
        // The decimals start one pixel after the coins, and that pixel is part of the width. They
        // are skipped when empty, so a whole amount leaves no gap before the unit.
        width +=
            1 + nearest(t_text_sp({F_HEAD, size * 0.72}, at.moved(width + 1, 0), decimals, shade(colour, 0.35), 1));
    }
    // All three pieces are moved sideways only, so they stand on one line despite their sizes. The
    // answer includes the unit and the 12 pixels before it.
    return width + 12 + nearest(t_text_sp({F_HEAD, size * 0.42}, at.moved(width + 12, 0), "VSK", C_TEXT_DIM, 2));
}

}  // namespace vesk
