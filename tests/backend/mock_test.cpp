/*
 * Runs the wallet's backend calls against the demo and checks messages, timing and balances. The
 * fixtures build on each other: one switches the demo on, the other also creates a wallet. Time
 * moves only when a test advances the clock, so states that depend on elapsed seconds can be
 * checked just before and just after they change. Many expectations rest on the order in which the
 * demo checks its input.
 */
#include "backend/mock/mock.hpp"

#include "backend/backend.hpp"
#include "core/demo.hpp"
#include "support/frames.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::VariantWith;

constexpr Amount kBalance = 6'799'880'000;
constexpr Amount kFee = 118'400;

class Demo : public HostTest {
protected:
    Demo() {
        clock.advance(1000);  // the demo keeps a clock of its own
        // The switch has to be on before any backend call, and the derived fixture makes its first
        // one right after this constructor.
        st_set(key::be_mock, true);
        mock_init();
    }

    // Moves to an absolute demo time: after 5.875, a call with 6 advances the clock by 0.125.
    // Times within a test must therefore rise.
    void at(double elapsed) { clock.advance(elapsed - mock_elapsed()); }
};

class OpenDemo : public Demo {
protected:
    OpenDemo() { EXPECT_TRUE(be_create(kPassword)); }

    // Reads the id without testing the result, so it is only for amounts that preparing accepts.
    static PaymentId prepared(Amount amount) { return be_prepare(MOCK_PAYEE, amount, "a memo")->id; }
};

TEST_F(Demo, RefusesInOrderAndChangesNothing) {
    std::string words;
    // 23 words, each after two blanks, so blanks in a row must not count as words. Adding " last "
    // makes 24.
    for (int i = 0; i < 23; ++i) words += "  word";
    EXPECT_EQ(outcome(be_unlock("")), "No wallet yet.");
    EXPECT_EQ(outcome(be_create("123456789")), "Use a password of at least 10 characters.");
    // Phrase and password are both bad here, and the count is reported. The next line mends the
    // phrase alone and gets the password message.
    EXPECT_EQ(outcome(be_restore(words, "short")), "A recovery phrase has exactly 24 words.");
    EXPECT_EQ(outcome(be_restore(words + " last ", "short")), "Use a password of at least 10 characters.");
    // Locking without a wallet must not turn "no wallet" into "locked".
    be_lock();
    EXPECT_EQ(be_state(), WalletState::NoWallet);

    EXPECT_EQ(outcome(be_restore(words + " last ", "1234567890")), "ok");
    EXPECT_EQ(outcome(be_change_password("wrong", "short")), "Wrong password.");
    EXPECT_EQ(outcome(be_change_password("1234567890", "short")), "Use a password of at least 10 characters.");
    EXPECT_EQ(outcome(be_reveal("wrong")), "Wrong password.");
    // The demo answers with its own fixed words, not those it was restored from. That the old
    // password still works shows that the refused change left it alone.
    EXPECT_THAT(*be_reveal("1234567890"), testing::ElementsAreArray(MOCK_WORDS));
}

TEST_F(OpenDemo, ShowsNothingWhileLocked) {
    EXPECT_THAT(be_export_bundle(), testing::AllOf(testing::StartsWith("vskkey1"), testing::SizeIs(1407)));
    be_lock();
    EXPECT_EQ(outcome(be_unlock("wrong")), "Wrong password.");
    EXPECT_EQ(outcome(be_summary()), "locked");
    EXPECT_EQ(be_export_bundle(), "");
    EXPECT_TRUE(be_unlock(kPassword));
    EXPECT_EQ(be_summary()->unlocked, kBalance);
    // 8 fixed digits and 56 more make 64, the hex form of 32 bytes.
    EXPECT_THAT(be_summary()->address_hash, testing::MatchesRegex("4488b114[0-9a-f]{56}"));
}

TEST_F(OpenDemo, TheChainConnectsSyncsAndGrows) {
    struct Case {
        double elapsed;
        SyncKind kind;
        int height;
        int tip;
        int mempool;
    };
    // The rows sit on both sides of each change: connecting until 6 seconds, syncing until 16. The
    // last row has one block more. The network's height is already the tip while the wallet's own
    // is still 0.
    for (const auto [elapsed, kind, height, tip, mempool] : {Case{5.875, SyncKind::Connecting, 0, 1242, 1},
                                                             {6, SyncKind::Syncing, 900, 1242, 1},
                                                             {15.9, SyncKind::Syncing, 1236, 1242, 3},
                                                             {16, SyncKind::Synced, 1242, 1242, 3},
                                                             {28, SyncKind::Synced, 1242, 1242, 1},
                                                             {120, SyncKind::Synced, 1243, 1243, 2}}) {
        at(elapsed);
        const Summary summary = *be_summary();
        EXPECT_EQ(std::tuple(summary.sync_kind, summary.sync_height, summary.sync_target),
                  std::tuple(kind, height, tip));
        EXPECT_EQ(be_network().height, tip);
        EXPECT_EQ(be_network().mempool, mempool);
    }
    // The loop leaves the demo at 120 seconds with the tip at 1243, and the values from here on
    // hold for that moment.
    EXPECT_THAT(be_history(2), ElementsAre(Field(&TxRecord::confirmations, 8), Field(&TxRecord::confirmations, 43)));
    EXPECT_THAT(be_history(50).back().txid, testing::StartsWith("ac5452ec"));
    EXPECT_EQ(be_network().peers[0].uptime, 3740);
}

TEST_F(OpenDemo, EachAddressVerifiesAfterItsOwnDelay) {
    // The first is one letter shorter than the address accepted at the end of this test, and the
    // second begins with capitals.
    for (const char* address : {"vsk1aaaaaaaaaaaaaaa", "VSK1aaaaaaaaaaaaaaaa"}) {
        EXPECT_THAT(be_lookup(address), VariantWith<LookupFailed>(testing::_));
    }
    // This first lookup starts the wait, which is still on at 1.125 seconds and over at 1.25.
    EXPECT_THAT(be_lookup(MOCK_PAYEE), VariantWith<LookupPending>(testing::_));
    at(1.125);
    EXPECT_THAT(be_lookup(MOCK_PAYEE), VariantWith<LookupPending>(testing::_));
    at(1.25);
    EXPECT_EQ(std::get<LookupVerified>(be_lookup(MOCK_PAYEE)).address_hash,
              be_prepare(MOCK_PAYEE, 1, "")->address_hash);
    // Asked for the first time now, so it has to wait although the other address is already
    // verified.
    EXPECT_THAT(be_lookup("vsk1aaaaaaaaaaaaaaaa"), VariantWith<LookupPending>(testing::_));
}

TEST_F(OpenDemo, ASendIsRecordedOnce) {
    EXPECT_EQ(outcome(be_prepare(MOCK_PAYEE, 0, "")), "Enter an amount.");
    EXPECT_EQ(outcome(be_prepare(MOCK_PAYEE, 68 * COIN + 1, "")), "Not enough unlocked funds.");
    ASSERT_EQ(prepared(60 * COIN), 1);
    // Payment 9 does not exist, yet the password is what gets refused: it is checked before the
    // id.
    EXPECT_EQ(outcome(be_confirm(9, "wrong")), "Wrong password.");
    EXPECT_EQ(outcome(be_confirm(9, kPassword)), "That send expired. Prepare it again.");
    EXPECT_THAT(be_progress(1), VariantWith<SendNone>(testing::_));

    // The second round confirms the same payment again. It goes through signing as before, 1.375
    // seconds in and done at 1.5, but must end in the same transaction id.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(be_confirm(1, kPassword));
        clock.advance(1.375);
        EXPECT_THAT(be_progress(1), VariantWith<SendSigning>(testing::_));
        clock.advance(0.125);
        EXPECT_EQ(std::get<SendSent>(be_progress(1)).txid, mock_hash(1001));
    }
    // One amount and one fee are gone after two rounds. A second record would also make the
    // history five long.
    EXPECT_EQ(be_summary()->unlocked, kBalance - 60 * COIN - kFee);
    ASSERT_EQ(be_history(50).size(), 4U);
    EXPECT_EQ(be_history(1)[0], (TxRecord{mock_hash(1001), Direction::Out, 60 * COIN, kFee, -1, 0, 1'800'001'001,
                                          std::string(MOCK_PAYEE), "a memo", false}));
}

TEST_F(OpenDemo, TheBalanceNeverGoesBelowZero) {
    // Preparing accepts 68 coins, as the limit in the test above shows, but confirming weighs
    // amount and fee against the balance and refuses.
    EXPECT_EQ(outcome(be_confirm(prepared(68 * COIN), kPassword)), "Not enough unlocked funds.");
    // The most that can be sent is 6,799,880,000 - 118,400 = 6,799,761,600. This is one unit more.
    EXPECT_EQ(outcome(be_confirm(prepared(kBalance - kFee + 1), kPassword)), "Not enough unlocked funds.");

    const PaymentId everything = prepared(kBalance - kFee);
    // Prepared before the other is confirmed, while the balance is still whole, so the refusal
    // below has to come from confirming.
    const PaymentId more = prepared(1);
    EXPECT_TRUE(be_confirm(everything, kPassword));
    EXPECT_EQ(outcome(be_confirm(more, kPassword)), "Not enough unlocked funds.");  // while the first is being signed
    // Longer than the 1.5 seconds that signing takes. The refused payment must not have started in
    // the meantime.
    clock.advance(2);
    EXPECT_THAT(be_progress(more), VariantWith<SendNone>(testing::_));
    EXPECT_THAT(be_progress(everything), VariantWith<SendSent>(testing::_));
    EXPECT_EQ(be_summary()->unlocked, 0);
}

TEST_F(Demo, TheMinerWalksOnlyWhileItIsOn) {
    be_set_mining({false, 12, 250, false});
    // The second and third numbers are cut to 8 and 100, even with the miner off.
    EXPECT_EQ(be_mining().settings(), (MiningSettings{false, 8, 100, false}));
    EXPECT_EQ(be_mining().hashrate, 0);
    EXPECT_THAT(be_mining().trace, testing::IsEmpty());

    be_set_mining({true, 0, 35, true});
    // Taken once, so that the hashrate and the trace belong to the same moment.
    const Mining mining = be_mining();
    EXPECT_DOUBLE_EQ(mining.hashrate, 3.395);
    ASSERT_EQ(mining.trace.size(), 64U);
    // Exact words at both ends pin the whole walk: a step depends on no chance, so the demo must
    // give the same 64 on every run.
    EXPECT_EQ(mining.trace.front(), (WalkStep{331862231, 2508155943, 295146365, 1775313045, 0}));
    EXPECT_EQ(mining.trace.back(), (WalkStep{1810972696, 3295546032, 3520968608, 1117962192, 2}));
}

}  // namespace
}  // namespace vesk
