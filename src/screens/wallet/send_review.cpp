// The second phase of a payment: a last look at who gets it and what it costs.

#include "core/format.hpp"
#include "screens/wallet/send.hpp"
#include "screens/wallet/send_flow.hpp"
#include "ui/draw.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "ui/text_store.hpp"
#include "widgets/blocks.hpp"
#include "widgets/form_buttons.hpp"
#include "widgets/identity.hpp"

namespace vesk {
namespace {

void identity_block(Point at, const LookupVerified& verified) {
    icon_draw(Icon::Check, at.moved(0, 8), C_GREEN);
    t_text({F_UI, 16}, at.moved(26, 14), "Verified", C_TEXT);
    label(at.moved(26, 42), "Identity key", C_TEXT_DIM);
    t_text({F_MONO, 22}, at.moved(136, 43), verified.identity, C_TEXT);
}

void recipient_column(Rect column, const Prepared& payment) {
    label(column.at(0, 12), "Recipient", C_TEXT_DIM);
    identicon(column.at(0, 28), 112, payment.address_hash);
    // The address, the picture and the fingerprint are taken from the prepared payment, not from
    // the recipient field, so they show what will be signed.
    draw_address(column.at(132, 50), 24, 24, grouped(payment.to, 3));
    label(column.at(0, 180), "Fingerprint", C_TEXT_DIM);
    draw_fingerprint(column.at(0, 218), 40, fingerprint(payment.address_hash), C_TEXT_STRONG);

    const double height =
        callout(column.at(0, 244), column.w, C_ORANGE, Icon::Eye, "Compare this fingerprint with the recipient",
                "Ask them to read theirs aloud (call or a second app). If any group differs, cancel: you'd be paying "
                "someone else.");
    // Placed by the height the callout answered, as its text wraps with the column: a callout of
    // 90 puts this block at 358. It is left out if the stored lookup no longer matches the
    // recipient field.
    if (const auto verified = send_verified()) identity_block(column.at(0, 268 + height), *verified);
}

void ring_note(Point at, double width, bool reduced) {
    if (reduced) {
        callout(at, width, C_RED, Icon::Warn, "Reduced ring",
                "Not enough outputs exist yet for some denominations, so the ring is smaller than 11.");
    } else {
        icon_draw(Icon::Shield, at.moved(0, 10), C_GREEN);
        t_text({F_UI, 15}, at.moved(26, 15), "Full-size rings for every input.", C_TEXT_DIM);
    }
}

void figures_column(Rect column, const Prepared& payment) {
    Point pen = column.at(0, 0);
    // kv answers where the next line starts, and the pen is captured by reference, so the figures
    // stack in the order of the calls. A figure added in between pushes down the rest, the memo
    // and the ring note.
    const auto figure = [&](std::string_view name, std::string_view value, Colour colour) {
        pen.y = kv(pen, column.w, name, value, colour, true);
    };
    figure("Amount", with_unit(payment.amount), C_TEXT_STRONG);
    figure("Network fee", with_unit(payment.fee), C_TEXT);
    // What the payment takes from the balance: an amount of 2 with a fee of 0.01 gives 2.01.
    figure("Total", with_unit(payment.amount + payment.fee), lift(C_ORANGE, 0.2));
    figure("Size", kilobytes(payment.size_bytes), C_TEXT);
    figure("Ring size", num_str(payment.ring_size) + " members", C_TEXT);
    figure("Inputs / outputs", concat(num_str(payment.inputs), " in · ", num_str(payment.outputs), " out"), C_TEXT);

    // The memo is read from the compose field, not from the payment. It matches what was prepared
    // as long as the field isn't changed after that, so clearing it on the way here would show
    // "-". The view is used at once and not stored.
    const std::string_view memo = tf_get(kMemoField);
    pen.y = kv(pen, column.w, "Memo", memo.empty() ? "-" : memo, C_TEXT, false);
    ring_note(pen.moved(0, 8), column.w, payment.reduced);
}

}  // namespace

void send_review(Rect area, const Prepared& payment) {
    const Rect box = panel(area, "REVIEW", C_ORANGE);
    // At a width of 1000 the left column gets 520, the gap 32 and the right column 448.
    const auto [left, right] = box.row(8, box.h - 8).split_left(std::floor(box.w * 52 / 100), 32);
    recipient_column(left, payment);
    figures_column(right, payment);

    const Rect row = send_button_row(box);
    const FormChoice choice =
        form_buttons({row.with_width(140), "Edit"},
                     {.box = row.right_end(220), .text = "Fingerprint matches", .icon = Icon::Check}, C_ORANGE);
    // The fields and the lookup stay as they were, so the form comes back filled in. The old
    // payment also stays in the store until the next one prepared replaces it.
    if (choice == FormChoice::Back) send_go(SendPhase::Compose);
    if (choice == FormChoice::Forward) {
        // Authorize starts with an empty password field, whatever an earlier attempt left in it.
        tf_clear(kSendPasswordField);
        send_go(SendPhase::Authorize);
    }
}

}  // namespace vesk
