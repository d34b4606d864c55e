/*
 * Paints one transaction of the list as a row. tx_row derives the icon, title and accent colour
 * from the transaction's direction, lays down the plate and the stripe, and then gives the helpers
 * their anchor points. The title and status helpers move a pen by the measured width of what they
 * have just drawn, so texts of varying length follow one another without a separate layout pass.
 * Nothing is kept between calls.
 */
#include "core/format.hpp"
#include "platform/clock.hpp"
#include "screens/wallet/wallet.hpp"
#include "ui/draw.hpp"
#include "ui/icons.hpp"
#include "ui/input.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/identity.hpp"

namespace vesk {
namespace {

// Both the number of cells in the meter and the count that turns it green, so a full meter is a
// green one. The hint on the balance card in wallet.cpp spells out the same 10 and has to change
// with it.
constexpr int kSpendableAfter = 10;
constexpr Font kSmallFont{F_UI, 15};

struct Look {
    Colour accent;
    Icon icon;
    std::string title;
};

Look look_of(const TxRecord& tx) {
    switch (tx.direction) {
    case Direction::Out: return {C_ORANGE, Icon::Out, "Sent"};
    case Direction::Mined:
        // A negative height means no block yet, so the number is left out.
        return {C_YELLOW, Icon::Mined, tx.height >= 0 ? "Mined block " + num_str(tx.height) : "Mined"};
    default: return {C_GREEN, Icon::In, "Received"};
    }
}

void icon_box(Rect box, const Look& look) {
    outline(box, shade(look.accent, 0.4));
    brackets(box, 6, look.accent);
    icon_draw(look.icon, box.at(12, 20), look.accent);
}

void title_line(Point pen, const Look& look, const TxRecord& tx) {
    pen.x += nearest(t_text({F_UI, 19}, pen, look.title, C_TEXT_STRONG)) + 12;
    if (!tx.counterparty.empty()) {
        pen.x += nearest(t_text({F_MONO, 20}, pen, "to " + short_mid(tx.counterparty, 8, 4), C_TEXT_DIM)) + 12;
    }
    if (tx.reduced) badge(pen.moved(0, -6), "Reduced ring", C_RED, true);
}

void detail_line(Point at, const TxRecord& tx) {
    if (!tx.memo.empty()) {
        t_text({F_UI, 16}, at, concat("\"", tx.memo, "\""), C_TEXT);
    } else {
        t_text({F_MONO, 18}, at, tx.height < 0 ? "in mempool" : concat("txid ", utf8_head(tx.txid, 12), "…"),
               C_TEXT_FAINT);
    }
}

void confirmation_meter(Point at, std::int64_t confirmations) {
    const Colour lit = confirmations >= kSpendableAfter ? C_METER_G : C_METER_Y;
    // Cells are 3 wide on a pitch of 5, so ten span 48 pixels. With 4 confirmations, cells 0 to 3
    // are lit in yellow and six stay soft; above 10 the meter just stays full.
    for (int i = 0; i < kSpendableAfter; ++i)
        fill({at.x + 5 * i, at.y - 9, 3, 9}, i < confirmations ? lit : C_LINE_SOFT);
}

/// From right to left: the age, the meter, the confirmations and the fee.
void status_line(Point pen, const TxRecord& tx) {
    // The 66 holds the 48 pixels of the meter and a gap of 18 before the age. The pen ends at the
    // meter's left edge, from which the count is then placed.
    pen.x -= nearest(t_right(kSmallFont, pen, ago(tx.timestamp, now_unix()), C_TEXT_FAINT)) + 66;
    confirmation_meter(pen, tx.confirmations);
    pen.x -= 8;
    const std::string count = tx.confirmations == 0 ? "unconfirmed" : num_str(tx.confirmations) + " conf";
    pen.x -= nearest(t_right(kSmallFont, pen, count, C_TEXT_DIM)) + 14;
    if (tx.fee > 0) t_right(kSmallFont, pen, "fee " + format_vsk(tx.fee), C_TEXT_FAINT);
}

}  // namespace

void tx_row(Rect row, const TxRecord& tx) {
    const Look look = look_of(tx);
    plate(row, u_hover(row) ? C_ROW_HOVER : C_BG_DEEP, C_LINE_FAINT);
    fill(row.with_width(3), look.accent);
    icon_box(row.part(16, std::floor((row.h - 40) / 2), 40, 40), look);
    title_line(row.at(72, 26), look, tx);
    detail_line(row.at(72, 48), tx);

    const bool out = tx.direction == Direction::Out;
    // Sign and colour follow the direction alone: a mined amount is a green "+" although its
    // stripe is yellow.
    t_right({F_MONO, 26}, row.from_right(20, 27), (out ? "-" : "+") + with_unit(tx.amount),
            lift(out ? C_ORANGE : C_GREEN, 0.1));
    status_line(row.from_right(20, 48), tx);
}

}  // namespace vesk
