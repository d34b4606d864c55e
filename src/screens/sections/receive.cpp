/*
 * Draws the receive section from the cached summary: the short address with its identicon and
 * fingerprint, a QR code, and a comparison of the address with the key bundle. The address is
 * broken into lines by a function that other sections can use too, and the lines decide both the
 * type size and where the rest of the address card begins. The bundle is read from its own cache
 * entry and may still be empty when the summary is there.
 */
#include "screens/sections/receive.hpp"

#include "backend/cache.hpp"
#include "core/format.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/layout.hpp"
#include "ui/overlays.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/identity.hpp"
#include "widgets/qr_panel.hpp"

namespace vesk {
namespace {

constexpr double kBundleCardHeight = 200;

/// In the largest type that needs no more than four lines. Answers the last line's baseline.
double large_address(Point at, double width, std::string_view address) {
    // Tries 34, 30, 26 and 22. The last is used even if the address still needs more than four
    // lines.
    double size = 34;
    while (size > 22 && addr_lines(address, width, size).size() > 4) size -= 4;

    const auto lines = addr_lines(address, width, size);
    const double line_height = nearest(size * 0.94);
    draw_address(at, size, line_height, lines);
    // The first line stands on at.y itself, so only the lines after it add height: three lines at
    // size 34 are 32 apart and end at at.y + 64.
    return at.y + (static_cast<double>(lines.size()) - 1) * line_height;
}

void address_card(Rect card, const Summary& summary) {
    constexpr double kTextOffset = 152;
    const Rect box = panel(card, "YOUR ADDRESS", C_BLUE);
    // Drawn from the same hash as the fingerprint below, so the two belong to the same address.
    identicon(box.at(0, 8), 128, summary.address_hash);
    label(box.at(kTextOffset, 20), "Short address", C_TEXT_DIM);
    const double last_line = large_address(box.at(kTextOffset, 56), box.w - kTextOffset, summary.short_address);

    // Keeps clear of both the identicon, which ends at 136, and the address. Three lines of the
    // largest type end at 120, so 176 holds; four end at 152 and push this down to 184.
    const Rect below{box.x, std::max(box.y + 176, last_line + 32), box.w, 0};
    label(below.at(0, 0), "Fingerprint", C_TEXT_DIM);
    draw_fingerprint(below.at(112, 2), 30, fingerprint(summary.address_hash), C_TEXT_STRONG);
    // Copies the address as it is in the summary, not the spaced groups drawn above.
    if (copy_btn(below.at(0, 32), "Copy address", C_BLUE)) clip_copy(summary.short_address, "Address");
    t_para({F_UI, 15}, below.row(88, 0), 19,
           "When someone pays you, their wallet shows this identicon and fingerprint. Read the fingerprint to them so "
           "they can confirm it's really you.",
           C_TEXT_FAINT);
}

void scan_card(Rect card, std::string_view address) {
    const Rect box = panel(card, "SCAN", C_BLUE);
    qr_draw(box.part(4, 4, box.w - 8, box.h - 30), address);
    t_center({F_UI, 15}, box.row(box.h - 14, 20), "QR of the short address", C_TEXT_FAINT);
}

void describe(Rect column, std::string_view title, std::string_view size, std::string_view description) {
    // The measured width of the title places the size right after it.
    const double width = nearest(t_text({F_UI, 19}, column.at(0, 14), title, C_TEXT_STRONG));
    t_text({F_MONO, 20}, column.at(width + 12, 15), size, C_TEXT_DIM);
    t_para({F_UI, 15}, column.row(28, 0), 19, description, C_TEXT_DIM);
}

void address_column(Rect column, std::string_view address) {
    describe(column, "Short address", num_str(address.size()) + " characters",
             "What you share. The payer's wallet fetches your key bundle from the network and only accepts it if it "
             "matches this address.");
    icon_draw(Icon::Shield, column.at(0, column.h - 10), C_GREEN);
    t_text({F_UI, 15}, column.at(24, column.h - 5), "Safe to post publicly; it only lets people pay you.",
           C_TEXT_FAINT);
}

void bundle_column(Rect column, std::string_view bundle) {
    describe(column, "Key bundle", kilobytes(static_cast<std::int64_t>(bundle.size())),
             "Your full set of public keys. Send it directly when the payer can't reach the network; it is checked the "
             "same way.");
    // The button is drawn even without a bundle, but a click then leaves the clipboard alone.
    if (copy_btn(column.at(0, column.h - 28), "Copy bundle", C_BLUE) && !bundle.empty())
        clip_copy(bundle, "Key bundle");

    constexpr Font kPreviewFont{F_MONO, 20};
    // Measured with the button's own label, so the two texts must stay the same or the preview
    // would not start 16 to the right of the button.
    const double offset = copy_btn_w("Copy bundle") + 16;
    t_text(kPreviewFont, column.at(offset, column.h - 4), t_fit(kPreviewFont, column.w - offset, bundle), C_TEXT_FAINT);
}

void comparison_card(Rect card, std::string_view address) {
    const Rect box = panel(card, "SHORT ADDRESS VS KEY BUNDLE", C_BLUE);
    // Runs down the middle of the 40 wide gap between the two columns.
    vline(box.at(std::floor(box.w / 2), 0), box.h, C_LINE_FAINT);
    address_column(box.column(0, 2, 40), address);
    bundle_column(box.column(1, 2, 40), st_get(key::d_bundle));
}

}  // namespace

void receive_draw(Rect area) {
    const auto& summary = d_summary();
    if (!summary) return;

    // The comparison card has a fixed height and the cards above take whatever is left.
    const auto [top, bottom] = area.split_top(area.h - kBundleCardHeight - kRowGap, kRowGap);
    // The scan card is as wide as the row is high, up to 380, which keeps it roughly square. The
    // address card gets the rest.
    const auto [left, right] = top.split_left(top.w - std::min(top.h, 380.0) - kColumnGap, kColumnGap);
    address_card(left, *summary);
    scan_card(right, summary->short_address);
    comparison_card(bottom, summary->short_address);
}

std::vector<std::string> addr_lines(std::string_view address, double width, double size) {
    const Font font{F_MONO, size};
    // The last group in a line needs no space after it, so one space is added to the width. With
    // characters 10 wide, a width of 240 gives 250 / 50 = 5 groups, which take exactly 24
    // characters.
    const double fitting = (width + t_w(font, " ")) / t_w(font, "0000 ");
    // Bounded, because with the font missing every width is 0.
    return grouped(address, fitting > 2 ? static_cast<int>(std::min(fitting, 1000.0)) : 2);
}

}  // namespace vesk
