// The first phase of a payment: who, how much, and a memo.

#include <array>

#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "core/format.hpp"
#include "screens/wallet/send.hpp"
#include "screens/wallet/send_flow.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/overlays.hpp"
#include "ui/panels.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"
#include "widgets/field.hpp"
#include "widgets/identity.hpp"

namespace vesk {
namespace {

constexpr double kChecklistWidth = 300;

/// How far the form is filled in. Each stage includes the ones before it.
enum class Stage { Empty, Addressed, Verified, Ready };

// Zero while there is no summary yet, which keeps the form from becoming Ready.
Amount available() {
    return d_summary() ? d_summary()->unlocked : 0;
}

std::optional<Amount> typed_amount() {
    return parse_vsk(tf_get(kAmountField));
}

// Tests the conditions in the order of the enum and stops at the first that fails. With 5
// available, an amount of 5 is Ready, while 0, 6 or unreadable text stays at Verified. The fee is
// not counted here; it is known only once a payment has been prepared.
Stage stage() {
    if (tf_get(kRecipientField).empty()) return Stage::Empty;
    if (!send_verified()) return Stage::Addressed;
    const Amount amount = typed_amount().value_or(0);
    return amount > 0 && amount <= available() ? Stage::Ready : Stage::Verified;
}

Result<Prepared> prepare(Amount amount) {
    return be_prepare(tf_get(kRecipientField), amount, tf_get(kMemoField));
}

/// A field's box, and that of the button at its right.
std::pair<Rect, Rect> with_side_button(Rect row) {
    // The button gets 100 pixels and the gap 12: a row of 500 leaves 388 for the field.
    return row.split_left(row.w - 112, 12);
}

void recipient_row(Rect row) {
    const auto [box, paste] = with_side_button(row);
    const FieldResult typed = labeled(kRecipientField, box, "Pay to (short address)", C_ORANGE,
                                      {.kind = FieldKind::Address, .placeholder = "vsk1…"});
    // The message belonged to the text as it was before this edit.
    if (typed.changed) st_reset(key::send_err);
    if (btn(paste, "Paste", C_ORANGE)) tf_set(kRecipientField, tf_filter(FieldKind::Address, clip_paste()));

    // Read after the paste, so pasted text is looked up in the same frame. The lookup is asked for
    // again at each draw, which is how a pending one turns into a verified or failed one. An empty
    // field stores no lookup, and the card falls back to its hint.
    const std::string& address = tf_get(kRecipientField);
    st_set(key::send_lookup, address.empty() ? std::nullopt : std::optional(be_lookup(address)));
}

void draw_lookup(Rect card, LookupPending /*pending*/) {
    spinner(card.at(40, 42), 14, u_now(), C_ORANGE);
    t_text({F_UI, 18}, card.at(72, 38), "Looking up the recipient…", C_TEXT_STRONG);
    t_text({F_UI, 15}, card.at(72, 60), "Fetching their key bundle from peers.", C_TEXT_DIM);
}

void draw_lookup(Rect card, const LookupVerified& verified) {
    fill(card.with_width(3), C_GREEN);
    identicon(card.at(16, 12), 60, verified.address_hash);
    label(card.at(96, 26), "Fingerprint", C_TEXT_DIM);
    draw_fingerprint(card.at(200, 28), 26, fingerprint(verified.address_hash), C_TEXT_STRONG);
    icon_draw(Icon::Check, card.at(96, 56), C_GREEN);
    badge(card.at(120, 56), "Verified", C_GREEN, true);
    t_right({F_MONO, 18}, card.from_right(16, 61), "id " + verified.identity, C_TEXT_FAINT);
}

void draw_lookup(Rect card, const LookupFailed& failed) {
    fill(card.with_width(3), C_RED);
    icon_draw(Icon::Warn, card.at(20, 42), C_RED);
    t_text({F_UI, 18}, card.at(52, 38), "Can't pay this address", lift(C_RED, 0.2));
    t_text({F_UI, 15}, card.at(52, 60), failed.message, C_TEXT);
}

void recipient_card(Rect card) {
    plate(card, C_BG_DEEP, C_LINE_FAINT);
    if (const auto& lookup = st_get(key::send_lookup)) {
        // Picks the draw_lookup overload by the type the lookup holds. A new alternative in
        // LookupResult needs an overload of its own, or this won't compile.
        std::visit([card](const auto& known) { draw_lookup(card, known); }, *lookup);
    } else {
        t_mid({F_UI, 16}, card.at(20, 42),
              "Paste the address you were given. Its key bundle is checked before you can pay.", C_TEXT_FAINT);
    }
}

/// A field with `reserve` pixels kept free at its right end.
FieldResult labeled_pad(std::string_view id, Rect box, std::string_view caption, FieldOptions options, double reserve) {
    options.reserve_right = reserve;
    return labeled(id, box, caption, C_ORANGE, options);
}

void field_amount(Rect box) {
    constexpr double kUnitWidth = 44;
    // The same width is reserved in the field and used to place the unit, so that digits don't run
    // under "VSK".
    labeled_pad(kAmountField, box, "Amount", {.kind = FieldKind::Amount, .placeholder = "0.0"}, kUnitWidth);
    t_mid({F_UI, 16}, box.from_right(kUnitWidth, box.h / 2), "VSK", C_TEXT_DIM);
}

/// The whole balance, less the fee if a trial payment can tell it.
Amount most_that_can_be_sent() {
    // The fee comes from preparing a payment to the recipient, so without a verified one the whole
    // balance is the answer.
    if (!send_verified()) return available();
    const Result<Prepared> trial = prepare(available());
    // With 5 available and a trial fee of 0.01 this gives 4.99. The floor of 0 covers a fee larger
    // than the balance. A refused trial gives the whole balance, with no message.
    return trial ? std::max<Amount>(0, available() - trial->fee) : available();
}

void amount_row(Rect row) {
    const auto [box, max] = with_side_button(row);
    field_amount(box);
    // Must come before the amount is read below, so that the colour and the error judge the new
    // text.
    if (btn(max, "Max", C_ORANGE)) tf_set(kAmountField, format_vsk(most_that_can_be_sent()));

    const std::optional<Amount> amount = typed_amount();
    // An empty optional compares less than any value, so an empty or unreadable amount leaves this
    // line dim; only a number above the balance turns it red.
    t_text({F_UI, 15}, box.at(0, 64), "Available " + with_unit(available()), amount > available() ? C_RED : C_TEXT_DIM);
    if (!amount && !tf_get(kAmountField).empty()) {
        t_right({F_UI, 15}, box.from_right(0, 64), "Up to 8 decimal places", C_RED);
    }
}

void review_button(Rect box, Stage reached) {
    const ButtonOptions options{.kind = ButtonKind::Primary, .enabled = reached == Stage::Ready, .keyed = true};
    if (button(box, "Review", C_ORANGE, options)) {
        // The payment is prepared anew from the fields as they stand, not taken from the trial
        // behind "Max". A refusal keeps the compose phase and its fields; its message shows from
        // the next frame, as the error line is already drawn.
        if (const Result<Prepared> payment = prepare(typed_amount().value_or(0))) {
            send_prepared(*payment);
        } else {
            st_set(key::send_err, payment.message());
        }
    }

    const Point hint = box.at(-16, 27);
    if (reached == Stage::Addressed) t_right({F_UI, 15}, hint, "Waiting for a verified recipient", C_TEXT_FAINT);
    if (reached == Stage::Verified) t_right({F_UI, 15}, hint, "Enter an amount you can cover", C_TEXT_FAINT);
}

void form_card(Rect card) {
    const Rect box = panel(card, "RECIPIENT & AMOUNT", C_ORANGE);
    recipient_row(box.row(24, kControlHeight));
    recipient_card(box.row(80, 84));
    amount_row(box.row(204, kControlHeight));
    labeled(kMemoField, box.row(304, kControlHeight), "Memo (optional)", C_ORANGE,
            {.kind = FieldKind::Memo, .placeholder = "e.g. invoice number"});
    error_line(box.at(0, 372), st_get(key::send_err));
    // The stage is worked out after the fields have been drawn, so a key typed in this frame
    // already counts for the button.
    review_button(send_button_row(box).right_end(200), stage());
}

void checklist_card(Rect card, Stage reached) {
    struct Item {
        std::string_view title;
        std::string_view body;
        Stage done_at;
    };
    constexpr std::array kItems{
        Item{"Address", "Paste the short address you were given.", Stage::Addressed},
        Item{"Verified recipient", "Its key bundle matches the address.", Stage::Verified},
        Item{"Amount", "Within your unlocked balance.", Stage::Ready},
    };

    const Rect box = panel(card, "BEFORE YOU SEND", C_ORANGE);
    double y = 12;
    for (const Item& item : kItems) {
        // Works because the stages are declared in order: at Verified the first two items are
        // ticked and the third is open.
        const bool done = reached >= item.done_at;
        const Rect tick = box.part(0, y, 24, 24);
        if (done) cross(tick.inset(2), C_GREEN, 0.6);
        outline(tick, done ? C_GREEN : C_LINE);
        t_text({F_UI, 18}, box.at(38, y + 17), item.title, done ? C_TEXT_STRONG : C_TEXT);
        // The body starts 26 below the item's top, so 46 plus its height leaves 20 before the next
        // item. A body of two lines at 18 moves y by 82.
        y += 46 + t_para({F_UI, 15}, box.part(38, y + 26, box.w - 38, 0), 18, item.body, C_TEXT_DIM);
    }
    hline(box.at(0, y + 8), box.w, C_LINE_FAINT);
    t_para({F_UI, 15}, box.row(y + 24, 0), 19,
           "Payments can't be reversed. Check the fingerprint with the recipient on the next step.", C_TEXT_FAINT);
}

}  // namespace

// The form goes first because it updates the fields and the lookup; the checklist then takes the
// stage afresh and shows the same state as the form's button.
void send_compose(Rect area) {
    const auto [form, checklist] = area.split_left(area.w - kChecklistWidth - kColumnGap, kColumnGap);
    form_card(form);
    checklist_card(checklist, stage());
}

}  // namespace vesk
