// The views that the demo never reaches, fed through the real backend.

#include "backend/backend.hpp"
#include "screens/wallet/send_flow.hpp"
#include "support/scripted.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;

constexpr std::string_view kPayee = "vsk1somebodyelse0123456789abcdefghijklmnop";

// Plays the backend's worker: requests sent by the Send section are picked up here and answered by
// hand, so a test decides what each answer says and when it comes.
class ScriptedSend : public ScriptedTest {
protected:
    ScriptedSend() {
        start_real_unlocked();
        ctrl(KeyName::Digit2);
    }

    /// Pastes the recipient, and answers its lookup.
    void recipient(const Value& lookup) {
        // Pasting is what sends the lookup. The inbox is emptied and its first request answered,
        // so at(0) fails the test if no lookup went out. The tests that also serve payments call
        // this first, while the lookup is still waiting in the inbox.
        paste(kPayee);
        report(reply_to(drain(wallet_inbox()).at(0), lookup));
    }

    void verified_recipient() { recipient(list_of("verified", kPayee, "8a3f19c2d4e5b6a79801", "1111-2222-3333-4444")); }

    /// Prepares whatever is within the balance, and signs under `kPassword`.
    void serve_payments(bool reduced) {
        // Both requests carry their name at 0 and their id at 1. A prepare then has the recipient
        // at 2 and the amount at 3; a confirm has the prepared payment's number at 2 and the
        // password at 3. Other requests get no answer from this handler.
        serve([this, reduced](const Value& request) {
            if (request[0] == Value("prepare")) {
                const Record payment{"Prepared",
                                     {41, request[2], "8a3f19c2d4e5b6a79801", request[3], 1000, 2, 4, 52'049,
                                      reduced ? 7 : 11, reduced}};
                // Strictly below 5 VSK, at 100'000'000 units to the coin. Asking for exactly 5,
                // the whole balance, is therefore refused, which the MAX test relies on.
                const bool covered = request[3].or_empty<double>() < 500'000'000;
                post(reply_to(request, covered ? ok_value(payment) : bad_value("The fee doesn't fit.")));
            } else if (request[0] == Value("confirm")) {
                post(reply_to(request, request[3] == Value(kPassword) ? ok_value() : bad_value("Wrong password.")));
            }
        });
    }

    /// The requests so far, less the lookups and the request ids.
    List actions() const {
        // Works on copies, so the served requests stay intact. The id at index 1 is cut out to let
        // tests compare whole lists without knowing it; this happens before the name is checked,
        // so a request needs at least two elements.
        List found;
        for (const Value& request : served()) {
            auto elements = request.or_empty<List>();
            elements.erase(elements.begin() + 1);
            if (request[0] != Value("lookup")) found.emplace_back(elements);
        }
        return found;
    }
};

TEST_F(ScriptedSend, AWholePaymentIsOnePrepareAndOneConfirm) {
    verified_recipient();
    serve_payments(false);
    // Tabs lead to the amount and the memo. The first Enter asks for the review, the second goes
    // on to the password, the third signs, and the fourth must not send another confirm.
    type(concat("\t1.23456789\tthanks\n\n", kPassword, "\n\n"));
    EXPECT_THAT(actions(),
                ElementsAre(list_of("prepare", kPayee, 123'456'789, "thanks"), list_of("confirm", 41, kPassword)));
    EXPECT_TRUE(shows("Signing 2 inputs, 11 ring members each…"));
    picture("signing");

    // The prepared payment is number 41, so a failure reported for 40 must leave this one signing;
    // otherwise the success after it would not be shown.
    report(list_of("progress", 40, list_of("failed", "Another payment's.")));
    report(list_of("progress", 41, list_of("sent", std::string(64, 'f'))));
    EXPECT_TRUE(shows("1.23456789 VSK is on its way."));
}

TEST_F(ScriptedSend, AReducedRingAndAFailedSendAreSaidPlainly) {
    verified_recipient();
    serve_payments(true);
    type("\t1\n");
    EXPECT_TRUE(shows("Reduced ring Not enough outputs exist yet"));
    EXPECT_FALSE(shows("Full-size rings"));
    picture("reduced-ring");

    // Carries number 41 from the prepare and is posted before the password is typed, so the
    // failure does not wait for the confirm's answer.
    post(list_of("progress", 41, list_of("failed", "No peer accepted the transaction.")));
    type(concat("\n", kPassword, "\n\n"));  // one Enter too many, with the outcome already known
    wait(0.6);
    EXPECT_TRUE(shows("Send failed No peer accepted the transaction."));
    picture("send-failed");
    click("NEW PAYMENT");
    EXPECT_EQ(tf_get(kRecipientField), "");
}

TEST_F(ScriptedSend, ARefusedMaxGivesTheWholeBalanceAndARefusedReviewSaysWhy) {
    verified_recipient();
    serve_payments(false);
    // MAX tries to prepare the full 500'000'000 units and is refused. The amount falls back to the
    // whole balance, with no error, no change of phase and no payment kept; the refusal is shown
    // once Enter asks for a review.
    click("MAX");
    EXPECT_EQ(tf_get(kAmountField), "5");
    EXPECT_FALSE(shows("The fee doesn't fit."));
    EXPECT_EQ(send_phase(), SendPhase::Compose);
    EXPECT_EQ(st_get(key::send_p), std::nullopt);

    press(KeyName::Enter);
    type("\t\t\ta memo");
    EXPECT_EQ(colour_of("The fee doesn't fit."), C_RED);
    picture("prepare-refused");
    // The button drops the space inside the pasted address. It changes the recipient without
    // clearing the refusal, which goes when "x" is typed after the Tab.
    desktop.clipboard = "vsk1 other";
    click("PASTE");  // no edit of the field's own
    EXPECT_EQ(tf_get(kRecipientField), "vsk1other");
    EXPECT_TRUE(shows("The fee doesn't fit."));
    type("\tx");
    EXPECT_FALSE(shows("The fee doesn't fit."));
}

TEST_F(ScriptedSend, AFailedLookupBlocksThePayment) {
    recipient(list_of("failed", "No peer has this address's key bundle."));
    type("\t1\n");
    EXPECT_TRUE(shows("Can't pay this address No peer has this address's key bundle."));
    picture("lookup-failed");
}

TEST_F(ScriptedSend, AVerdictOnAnotherAddressVerifiesNothing) {
    // Answers the right request but names an address other than kPayee. The match is made on the
    // address too, so the recipient stays unverified.
    recipient(list_of("verified", "vsk1another", "abcd", "id"));
    type("\t1\n");
    EXPECT_TRUE(shows("Waiting for a verified recipient"));
}

class ScriptedViews : public ScriptedTest {
protected:
    ScriptedViews() { start_real_unlocked(); }
};

TEST_F(ScriptedViews, ANewWalletOnALonelyNode) {
    EXPECT_TRUE(shows("0 transactions No transactions yet. Mining rewards and payments will appear here."));
    picture("no-history");
    ctrl(KeyName::Digit5);
    EXPECT_TRUE(shows("0 connected"));
    EXPECT_TRUE(shows("No peers yet. THIS NODE -"));
    EXPECT_TRUE(shows("No audit data yet."));
    EXPECT_EQ(colour_of("Unverified"), C_RED);
    picture("no-peers");
}

TEST_F(ScriptedViews, ANodeReportWithAnUnknownDifficultyAndAnUnsoundSeedsFlagIsShown) {
    // An empty difficulty is shown as a dash, and the expected block time, which needs it, becomes
    // a dash as well. A seeds value of -1 reads as Unverified. The mempool count and the route
    // come from the report's defaults.
    report(NodeReport{.height = 250, .difficulty = "", .seeds = -1}.message());
    ctrl(KeyName::Digit5);
    EXPECT_TRUE(shows("HEIGHT 250 DIFFICULTY - MEMPOOL 2 tx ROUTE Direct SEED LIST Unverified"));
    ctrl(KeyName::Digit4);
    EXPECT_TRUE(shows("DIFFICULTY - EXPECTED BLOCK -"));
}

TEST_F(ScriptedViews, TheHistoryScrollsThroughItsNewestFifty) {
    List history;
    // The rows go in oldest first, 61 with the pending one. The fifty newest are the pending row
    // and row60 down to row12, so row12 must be the last one reachable.
    for (int height = 1; height <= 60; ++height) history.push_back(history_row("row" + num_str(height), height));
    history.push_back(history_row("pending", -1));
    report(unlocked_status(123'456'789'012, history));
    EXPECT_TRUE(shows("50 transactions Received in mempool"));
    const double top = place_of("txid row60…").y;

    wheel({600, 200}, -1);  // not over the list
    wheel({600, 500}, -1);
    EXPECT_EQ(place_of("txid row60…").y, top - 40);
    picture("long-history");
    // A notch moves the list 40 pixels, so this asks for 40'000 and must stop at the end: a
    // 64-pixel row whose bottom is at 740, with its txid 48 below its top.
    wheel({600, 500}, -1000);
    EXPECT_EQ(place_of("txid row12…").y, 740 - 64 + 48);
    EXPECT_EQ(pixel(1168, 739), C_LINE);  // the thumb

    // The list shrinks while scrolled to its end. The old offset has to shrink with it, or the
    // single row would lie out of view.
    report(unlocked_status(1, {history_row("only", 1)}));
    EXPECT_TRUE(shows("1 transaction Received txid only…"));
}

TEST_F(ScriptedViews, ManyPeersOverTorWithAnAnomaly) {
    List peers;
    for (int i = 0; i < 10; ++i)
        peers.push_back(list_of(i, "192.0.2." + num_str(i) + ":18780", i % 2, "", i == 1, 90'061));
    report(
        NodeReport{.height = 450,
                   .best = 900,
                   .peers = peers,
                   .route = "Tor via 127.0.0.1:9050",
                   .audit = list_of(list_of(150'000'000, 8, 1), list_of(100'000'000, 4, 5), list_of(50'000'000, 0, 3))}
            .message());
    EXPECT_TRUE(shows("Syncing 450/900 PEERS 10 ROUTE Tor LOCK"));

    ctrl(KeyName::Digit5);
    EXPECT_EQ(colour_of("Tor via"), lift(C_VIOLET, 0.3));
    EXPECT_EQ(colour_of("Anomaly: spends exceed outputs."), C_RED);
    EXPECT_EQ(colour_of("13 %"), C_TEXT);
    EXPECT_EQ(colour_of("125 %"), C_RED);
    EXPECT_TRUE(shows("3 spent / 0 created 300 %"));

    const double top = place_of("192.0.2.4:").y;
    // 100 notches would be 4'000 pixels, so the 224 moved is everything the ten peers overflow
    // their card by.
    wheel({400, 400}, -100);
    EXPECT_EQ(place_of("192.0.2.4:").y, top - 224);
    picture("many-peers");
}

TEST_F(ScriptedViews, APausedMinerSaysWhy) {
    ctrl(KeyName::Digit4);
    click({300, 140});
    desktop.battery = true;
    clock.advance(2);
    // One report of 9.7 / 0.3, about 32.3, has to appear as 9.7 H/s: three tenths of it counts
    // towards the figure shown.
    report(NodeReport{.hashrate = 9.7 / 0.3}.message());
    EXPECT_TRUE(shows("PAUSED On battery"));
    EXPECT_TRUE(shows("9.7 H/s"));
    EXPECT_TRUE(shows("≈ 2d 21h"));
    picture("miner-paused");
}

TEST_F(ScriptedViews, ALockByTheWorkerHidesThePhraseToo) {
    // Answers whatever is asked with a phrase, so the password typed below is not checked.
    serve([this](const Value& request) { post(reply_to(request, ok_value(Phrase(24, "mushroom")))); });
    ctrl(KeyName::Digit6);
    type("password\n");
    EXPECT_TRUE(shows("24 mushroom"));
    // This lock arrives as a status report instead of a key press. Unlocking again brings the
    // section back, and the words must not come back with it.
    report(kLockedStatus);
    report(unlocked_status());
    EXPECT_TRUE(shows("Hidden. Enter your password to reveal."));
}

}  // namespace
}  // namespace vesk
