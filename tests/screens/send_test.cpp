/*
 * Drives the payment page of the demo through real frames and checks what the window says at each
 * step. The fixture unlocks a demo wallet and opens the page. A test then moves on with Enter or
 * the buttons from compose to review, password, signing and sent. Waits matter, because the lookup
 * of a recipient and the signing finish only as the test clock moves. Sums start from a balance of
 * 67.9988 and a fee of 0.001184. The last fixture checks the card's geometry without a running
 * program.
 */
#include "screens/wallet/send.hpp"
#include "backend/backend.hpp"
#include "backend/mock/mock.hpp"
#include "core/demo.hpp"
#include "platform/canvas.hpp"
#include "screens/wallet/send_flow.hpp"
#include "support/frames.hpp"
#include "ui/focus.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

constexpr Point kReviewButton{700, 700};
constexpr Point kWalletInSidebar{100, 122};

class Send : public AppTest {
protected:
    Send() {
        start_unlocked();
        ctrl(KeyName::Digit2);
    }

    /// Leaves the focus in the amount field.
    void verified_recipient() {
        type(concat(MOCK_PAYEE, "\t"));
        wait(1.3);
    }
};

TEST_F(Send, ByKeyboardAlone) {
    type(MOCK_PAYEE);
    // This Enter comes while the lookup is still running, so the page stays in compose and says
    // what it waits for.
    type("\t12.5\trent ≈ March\n");
    EXPECT_TRUE(shows("Looking up the recipient…"));
    EXPECT_TRUE(shows("Waiting for a verified recipient"));
    wait(1.3);

    press(KeyName::Enter);
    EXPECT_TRUE(
        shows("AMOUNT 12.5 VSK NETWORK FEE 0.001184 VSK TOTAL 12.501184 VSK SIZE 341.2 KB RING SIZE 11 members "
              "INPUTS / OUTPUTS 3 in · 5 out MEMO rent ≈ March Full-size rings for every input."));
    EXPECT_TRUE(shows("IDENTITY KEY 3fa9-c210-77be-04d1"));

    // The first Enter leaves review for the password step, and the second submits the wrong
    // password.
    type("\nwrong\n");
    EXPECT_EQ(colour_of("Wrong password."), C_RED);
    type(concat(kPassword, "\n\n"));  // the second Enter must not leave while it signs
    EXPECT_TRUE(shows("Signing 3 inputs, 11 ring members each…"));
    wait(1.6);
    EXPECT_TRUE(shows("12.5 VSK is on its way."));

    press(KeyName::Enter);
    EXPECT_TRUE(shows("Paste the address you were given."));
    EXPECT_EQ(focus_get(), kRecipientField);
    wait(0.3);
    ctrl(KeyName::Digit1);
    // 67.9988 - 12.5 - 0.001184 = 55.497616.
    EXPECT_TRUE(shows("55.497616 VSK"));
    EXPECT_TRUE(shows("Sent to vsk1q8w3…a8gu \"rent ≈ March\" -12.5 VSK just now unconfirmed fee 0.001184"));
}

TEST_F(Send, EverythingByMouse) {
    // The blanks and line breaks of an address copied from a wrapped text must vanish on the way
    // into the field.
    desktop.clipboard = "vsk1 q8w3 x5ff m2kz v7d4 hn3j\r\n9t0y qe6c 2rpl x4sa 8gu\n";
    click("PASTE");
    EXPECT_EQ(tf_get(kRecipientField), MOCK_PAYEE);
    wait(1.3);
    click("MAX");
    // With a verified recipient the fee is taken off: 67.9988 - 0.001184 = 67.997616.
    EXPECT_EQ(tf_get(kAmountField), "67.997616");
    EXPECT_EQ(send_phase(), SendPhase::Compose);

    click(kReviewButton);
    EXPECT_TRUE(shows("MEMO -"));
    click("FINGERPRINT MATCHES");
    paste(kPassword);
    click("SIGN & SEND");
    wait(1.6);
    click("COPY TXID");
    EXPECT_EQ(desktop.clipboard, mock_hash(1002));
    EXPECT_TRUE(shows(desktop.clipboard));
    EXPECT_TRUE(shows("Transaction id copied to clipboard"));
    EXPECT_EQ(be_summary()->unlocked, 0);

    click("NEW PAYMENT");
    click(kWalletInSidebar);
    wait(0.3);
    EXPECT_TRUE(shows("AVAILABLE 0 VSK"));
    EXPECT_TRUE(
        shows("4 transactions Sent to vsk1q8w3…a8gu in mempool -67.997616 VSK just now unconfirmed fee 0.001184"));
}

TEST_F(Send, OnlyAnAmountWithinTheBalanceCanBeReviewed) {
    struct Case {
        const char* amount;
        bool too_much;
        bool malformed;
    };
    verified_recipient();
    // "0" is well formed and within the balance, yet still refused. 67.99880001 is one smallest
    // unit too much. The last two would wrap in 64 bits: the first is 2^64 + 1, and the second, at
    // 8 decimals, is 2^64 + 4 units.
    for (const auto [amount, too_much, malformed] : {Case{"0", false, false},
                                                     {".", false, true},
                                                     {"1.123456789", false, true},
                                                     {"67.99880001", true, false},
                                                     {"18446744073709551617", true, false},
                                                     {"184467440737.0955162", true, false}}) {
        SCOPED_TRACE(amount);
        // Selects the former amount, so that the next one replaces it.
        ctrl(KeyName::A);
        type(concat(amount, "\n"));
        EXPECT_TRUE(shows("Enter an amount you can cover"));
        EXPECT_EQ(colour_of("Available 67.9988 VSK"), too_much ? C_RED : C_TEXT_DIM);
        EXPECT_EQ(static_cast<bool>(shows("Up to 8 decimal places")), malformed);
    }

    ctrl(KeyName::A);
    // Compose compares the amount alone with the balance, so this one passes. Signing needs
    // 67.9988 + 0.001184 = 67.999984, which is more than there is.
    type(concat("67.9988\n\n", kPassword, "\n"));
    EXPECT_TRUE(shows("Not enough unlocked funds."));  // with the fee
}

TEST_F(Send, AnEditedRecipientIsVerifiedAnew) {
    verified_recipient();
    // The two Tabs lead from the amount past the memo and round to the recipient, where the "x"
    // spoils a verified address.
    type("1\t\tx\n");
    EXPECT_TRUE(shows("Waiting for a verified recipient"));
    ctrl(KeyName::A);
    type("nonsense");
    EXPECT_TRUE(shows("Can't pay this address That isn't an VSK address (they start with vsk1)."));
    click("MAX");
    // Without a payable recipient no fee is taken off, unlike the 67.997616 after a lookup.
    EXPECT_EQ(tf_get(kAmountField), "67.9988");
}

TEST_F(Send, APaymentGoesThroughBehindALock) {
    verified_recipient();
    type(concat("60\n\n", kPassword, "\n"));
    // Locks while the payment is being signed. It must still be booked: 67.9988 - 60 - 0.001184 =
    // 7.997616.
    ctrl(KeyName::L);
    wait(1.6);
    type(concat(kPassword, "\n"));
    EXPECT_TRUE(shows("Available 7.997616 VSK"));
}

TEST_F(Send, EscapeStepsBackAndForgetsThePassword) {
    verified_recipient();
    type("1\n\nwrong\n");
    // Visiting another section must not lose the step or its error.
    ctrl(KeyName::Digit3);
    ctrl(KeyName::Digit2);
    EXPECT_TRUE(shows("Wrong password."));

    press(KeyName::Escape);
    EXPECT_EQ(tf_get(kSendPasswordField), "");
    // Back at the password step the plain prompt stands again, so Escape dropped the error as well
    // as the password.
    press(KeyName::Enter);
    EXPECT_TRUE(shows("Your password unlocks the spend key to sign this payment."));
    click("BACK");
    click("EDIT");
    EXPECT_TRUE(shows(MOCK_PAYEE));
    EXPECT_EQ(tf_get(kAmountField), "1");
}

class SendCard : public HostTest {};

TEST_F(SendCard, IsCentredAtMost640WideAndAlways420High) {
    struct Case {
        double width;
        Rect content;
    };
    // The content lies 20 inside the card at the left and right. At width 1000 the card is 640
    // wide and starts at 100 + 360 / 2 = 280, so its content starts at 300. At 641 the odd half
    // pixel is rounded away.
    for (const auto [width, content] :
         {Case{500, {120, 74, 460, 380}}, {1000, {300, 74, 600, 380}}, {641, {120, 74, 600, 380}}}) {
        SCOPED_TRACE(width);
        // Wipes the card of the former case, whose border could otherwise pass for this one's.
        px_rect(window_rect(), C_BG);
        EXPECT_EQ(send_card({100, 50, width, 120}, "AUTHORIZE"), content);
        const int middle = static_cast<int>(content.x + content.w / 2);
        EXPECT_EQ(pixel(middle, 50 + 419), C_LINE_SOFT);  // the bottom border, far below the area
        EXPECT_EQ(pixel(middle, 50 + 421), C_BG);
    }
}

}  // namespace
}  // namespace vesk
