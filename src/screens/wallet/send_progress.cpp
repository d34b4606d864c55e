// The last phase of a payment: signing, and then sent or failed.

#include "backend/backend.hpp"
#include "core/format.hpp"
#include "screens/wallet/send.hpp"
#include "screens/wallet/send_flow.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "ui/overlays.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"

namespace vesk {
namespace {

Point on_centre_line(Rect box, double dy) {
    return box.at(std::floor(box.w / 2), dy);
}

void title(Rect box, std::string_view text) {
    t_center({F_HEAD, 20}, box.row(150, 30), text, C_TEXT_STRONG);
}

void check_badge(Point centre) {
    const Rect square{centre.x - 36, centre.y - 36, 72, 72};
    outline(square, C_GREEN);
    brackets(square.inset(-4), 14, lift(C_GREEN, 0.3));
    cross(square.inset(3), C_GREEN, 0.3);
    // Three copies of the tick, each a pixel lower, make a thick stroke. Around a centre of (100,
    // 100) the first has its corner at (95, 110), its short arm from (84, 99) and its long arm to
    // (117, 88).
    for (const double stroke : {0, 1, 2}) {
        const Point corner = centre.moved(-5, 10 + stroke);
        line(corner.moved(-11, -11), corner, C_TEXT_STRONG);
        line(corner, corner.moved(22, -22), C_TEXT_STRONG);
    }
}

void signing_view(Rect box, const Prepared& payment) {
    spinner(on_centre_line(box, 90), 36, u_now(), C_ORANGE);
    title(box, "SIGNING");
    t_center(
        {F_UI, 17}, box.row(190, 24),
        concat("Signing ", num_str(payment.inputs), " inputs, ", num_str(payment.ring_size), " ring members each…"),
        C_TEXT_DIM);
    t_center({F_UI, 15}, box.row(216, 24), "This can take a few seconds.", C_TEXT_FAINT);
}

void sent_view(Rect box, const Prepared& payment, std::string_view txid) {
    check_badge(on_centre_line(box, 88));
    title(box, "SENT");
    t_center({F_UI, 17}, box.row(186, 24), with_unit(payment.amount) + " is on its way.", C_TEXT_DIM);

    label(box.at(0, 240), "Transaction id", C_TEXT_DIM);
    // Split by position into two lines of 32 characters, so 64 are shown. The button copies the
    // whole id.
    t_text({F_MONO, 20}, box.at(0, 266), substr(txid, 0, 32), C_TEXT);
    t_text({F_MONO, 20}, box.at(0, 286), substr(txid, 32, 32), C_TEXT);
    if (copy_btn(box.from_right(copy_btn_w("Copy txid"), 252), "Copy txid", C_ORANGE))
        clip_copy(txid, "Transaction id");
}

}  // namespace

void send_progress(Rect area, const Prepared& payment) {
    const Rect box = send_card(area, "BROADCAST");
    // Asked again at each draw, so the view moves on from signing by itself once the wallet has a
    // result. The phase in the store stays Progress for all three views.
    const SendProgress progress = be_progress(payment.id);
    if (const auto* sent = std::get_if<SendSent>(&progress)) {
        sent_view(box, payment, sent->txid);
    } else if (const auto* failed = std::get_if<SendFailed>(&progress)) {
        callout(box.at(0, 40), box.w, C_RED, Icon::Warn, "Send failed", failed->message);
    } else {
        signing_view(box, payment);
        // Leaves before the button is drawn: while the payment is being signed there is no way to
        // reset it from here.
        return;
    }

    // This button stands where "Sign & send" stood, and a double press must not sweep a failure away unread.
    const Rect place = send_button_row(box).right_end(200);
    // The button is tested first so that it is drawn in every frame. With the operands swapped it
    // would be missing for the half second after signing, and a second press would not be taken by
    // it and then ignored.
    if (button(place, "New payment", C_ORANGE, {.kind = ButtonKind::Primary, .keyed = true}) && !send_just_signed()) {
        // Empties the stored payment too. The reference in use here stays valid because send_draw
        // passes its own copy.
        send_reset();
        // send_reset changes the phase without moving the focus, so it is asked for here.
        focus_next_frame();
    }
}

}  // namespace vesk
