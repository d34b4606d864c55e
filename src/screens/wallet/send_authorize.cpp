// The third phase of a payment: the password that signs it.

#include "backend/backend.hpp"
#include "screens/wallet/send.hpp"
#include "screens/wallet/send_flow.hpp"
#include "screens/wallet/wallet.hpp"
#include "ui/colours.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"
#include "widgets/field.hpp"
#include "widgets/form_buttons.hpp"
#include "widgets/identity.hpp"

namespace vesk {
namespace {

void payment_summary(Rect box, const Prepared& payment) {
    label(box.at(0, 16), "You are sending", C_TEXT_DIM);
    big_amount(box.at(0, 60), 34, payment.amount, C_TEXT_STRONG);
    identicon(box.at(0, 92), 40, payment.address_hash);
    t_text({F_MONO, 22}, box.at(54, 109), short_mid(payment.to, 12, 6), C_TEXT);
    draw_fingerprint(box.at(54, 130), 20, fingerprint(payment.address_hash), C_TEXT_DIM);
}

}  // namespace

// Draws the form first and acts on its buttons last, so whatever a press changes, an error message
// included, shows from the next frame. The payment itself is not altered here; only its id goes to
// the wallet along with the password.
void send_authorize(Rect area, const Prepared& payment) {
    const Rect box = send_card(area, "AUTHORIZE");
    payment_summary(box, payment);
    labeled(kSendPasswordField, box.row(180, kControlHeight), "Wallet password", C_ORANGE,
            {.kind = FieldKind::Password});
    error_or_hint(box.at(0, 248), st_get(key::send_err), "Your password unlocks the spend key to sign this payment.");

    const Rect row = send_button_row(box);
    const FormChoice choice = form_buttons({row.with_width(140)}, {row.right_end(200), "Sign & send"}, C_ORANGE);
    if (choice == FormChoice::Back) {
        // Going back must not leave the password in the field store, where it would outlast this
        // phase.
        tf_clear(kSendPasswordField);
        send_go(SendPhase::Review);
    }
    if (choice == FormChoice::Forward) {
        const Result<> confirmed = be_confirm(payment.id, tf_get(kSendPasswordField));
        // On success send_signed clears the password and opens the last phase. On refusal the
        // phase stays, the message takes the place of the hint, and the password is kept but
        // selected, so typing replaces it.
        confirmed ? send_signed() : send_rejected(confirmed.message());
    }
}

}  // namespace vesk
