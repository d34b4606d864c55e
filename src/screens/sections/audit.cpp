/*
 * Draws the body of the supply audit card from the cached rows: a verdict for the whole table, one
 * row per denomination, then a footnote. A single anomalous row turns the verdict red, while the
 * other rows keep their own colours. The rows are read afresh on each call and nothing is stored.
 */
#include "backend/cache.hpp"
#include "core/format.hpp"
#include "screens/sections/network.hpp"
#include "ui/draw.hpp"
#include "ui/icons.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr double kRowPitch = 62;
constexpr double kFootnoteHeight = 56;

void verdict(Point at, bool anomaly) {
    icon_draw(anomaly ? Icon::Warn : Icon::Check, at.moved(0, 12), anomaly ? C_RED : C_GREEN);
    t_text({F_UI, 17}, at.moved(26, 18),
           anomaly ? "Anomaly: spends exceed outputs." : "Every denomination within its supply.",
           anomaly ? C_RED : C_TEXT);
}

void audit_row(Rect box, const AuditRow& row) {
    const auto unless_red = [&row](Colour colour) { return row.is_anomaly() ? C_RED : colour; };
    const double width = nearest(t_text({F_MONO, 24}, box.at(0, 22), format_vsk(row.denomination), C_TEXT_STRONG));
    t_text({F_UI, 13}, box.at(width + 4, 21), "VSK", C_TEXT_FAINT);

    const auto spent = static_cast<double>(row.spent);
    // At least 1, so a denomination with nothing created does not divide by zero.
    const double created = std::max(1.0, static_cast<double>(row.created));
    const Rect track = box.part(72, 6, box.w - 72, 18);
    // Capped at the full width, so an overspend stays inside the track. With a track 304 wide, 30
    // spent of 40 created gives floor(300 * 0.75) = 225.
    const Rect bar = track.inset(2).with_width(std::floor((track.w - 4) * std::min(1.0, spent / created)));
    plate(track, C_BG_DEEP, unless_red(C_LINE_SOFT));
    fill_a(bar, unless_red(C_INDIGO), 0.25);
    cross(bar, unless_red(C_INDIGO), 0.7);

    t_text({F_UI, 15}, track.at(0, 36), concat(thousands(row.spent), " spent / ", thousands(row.created), " created"),
           unless_red(C_TEXT_DIM));
    t_right({F_MONO, 20}, track.from_right(0, 37), num_str(nearest(spent * 100 / created)) + " %", unless_red(C_TEXT));
}

}  // namespace

void audit_draw(Rect box) {
    const auto& rows = st_get(key::d_audit);
    verdict(box.at(0, 0), std::ranges::any_of(rows, &AuditRow::is_anomaly));

    double y = 44;
    if (rows.empty()) t_text({F_UI, 15}, box.at(0, y + 20), "No audit data yet.", C_TEXT_FAINT);
    for (const AuditRow& row : rows) {
        audit_row(box.row(y, kRowPitch), row);
        y += kRowPitch;
    }
    // The footnote gives way to the rows. In a box 400 high it starts at 344: four rows end at 292
    // and leave room, five end at 354 and drop it.
    if (y < box.h - kFootnoteHeight) {
        t_para({F_UI, 15}, box.row(box.h - kFootnoteHeight, kFootnoteHeight), 19,
               "Blocks that would make spends exceed outputs for a denomination are rejected by consensus.",
               C_TEXT_FAINT);
    }
}

}  // namespace vesk
