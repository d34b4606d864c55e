#include "backend/backend.hpp"
#include "core/about.hpp"
#include "core/demo.hpp"
#include "screens/section.hpp"
#include "screens/sections/mining_parts.hpp"
#include "screens/sections/receive.hpp"
#include "shell/locking.hpp"
#include "support/frames.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

class Sections : public AppTest {
protected:
    Sections() { start_unlocked(); }

    void open(Section which) { ctrl(digit_key(static_cast<int>(which) + 1)); }
};

TEST_F(Sections, TheWalletShowsTheBalanceAndEachTransaction) {
    EXPECT_EQ(place_of("67.9988 VSK"), (Point{268, 184}));
    EXPECT_TRUE(shows("PENDING +2 spendable after 10 confirmations TOTAL 69.9988"));
    EXPECT_TRUE(
        shows("3 transactions Sent to vsk1q8w3…a8gu REDUCED RING txid 436944963363… -7 VSK 11m ago 7 conf fee 0.0012"));
    EXPECT_TRUE(shows("Received \"order #12\" +25 VSK 1h 21m ago 42 conf Mined block 1180"));

    click("COPY");
    EXPECT_EQ(desktop.clipboard, MOCK_ADDR);
    click({502, 112});
    EXPECT_EQ(section(), Section::Send);
    open(Section::Wallet);
    click({737, 147});
    EXPECT_EQ(section(), Section::Receive);
}

TEST_F(Sections, ReceiveCopiesTheAddressAndTheWholeBundle) {
    open(Section::Receive);
    EXPECT_TRUE(shows(concat(MOCK_ADDR, "FINGERPRINT 4488 b114")));
    EXPECT_TRUE(shows("41 characters"));
    EXPECT_TRUE(shows("Key bundle 1.4 KB"));
    click("COPY ADDRESS");
    EXPECT_EQ(desktop.clipboard, MOCK_ADDR);
    click("COPY BUNDLE");
    EXPECT_EQ(desktop.clipboard, be_export_bundle());
    EXPECT_TRUE(shows("Key bundle copied to clipboard"));

    EXPECT_THAT(addr_lines("abcdefghijklmnop", 141, 25), testing::ElementsAre("abcd efgh ijkl", "mnop"));
    EXPECT_THAT(addr_lines("abcdefghijkl", -50, 25), testing::ElementsAre("abcd efgh", "ijkl"));
}

TEST_F(Sections, TheMinerIsTunedAndStopped) {
    open(Section::Mining);
    EXPECT_TRUE(shows("MINING 1 thread · 35 % duty"));
    EXPECT_TRUE(shows("DIFFICULTY 2,430,118 EXPECTED BLOCK ≈"));
    EXPECT_TRUE(shows("· vertex V"));

    click({390, 240});
    drag({300, 326}, {900, 500});
    click("Pause while I'm using the computer");
    EXPECT_TRUE(shows("2 threads · 100 % duty"));
    drag({300, 326}, {0, 326});
    EXPECT_EQ(be_mining().settings(), (MiningSettings{true, 2, 5, false}));

    click({300, 140});
    EXPECT_TRUE(shows("STOPPED Toggle to mine in the background"));
    EXPECT_TRUE(shows("HASHRATE 0 H/s"));
    EXPECT_TRUE(shows("EXPECTED BLOCK -"));
    EXPECT_TRUE(shows("MINER STOPPED"));
    EXPECT_FALSE(shows("· vertex V"));
    EXPECT_EQ(pixel(680, 94), pixel(276, 94));  // the walk's title is as whole as the miner's
    picture("miner-stopped");
}

TEST_F(Sections, TheChartFillsFromTheRightAndKeepsTwentySeconds) {
    constexpr Rect kLeftEnd{272, 664, 10, 70};
    open(Section::Mining);
    for (int sample = 0; sample < 100; ++sample) {
        if (sample == 70) {
            EXPECT_EQ(pixels_other_than(C_BG_DEEP, kLeftEnd), 0);
        }
        clock.advance(0.26);
        frame();
    }
    EXPECT_GT(pixels_other_than(C_BG_DEEP, kLeftEnd), 0);
    EXPECT_EQ(pixels_other_than(C_PANEL, {253, 640, 15, 100}), 0);
    EXPECT_EQ(hex8(0xA0000FF), "0a0000ff");
    picture("full-chart");
}

TEST_F(Sections, TheNetworkListsPeersAndTheAudit) {
    open(Section::Network);
    EXPECT_TRUE(shows("HEIGHT 1242 DIFFICULTY 2,430,118 MEMPOOL 1 tx ROUTE Direct SEED LIST Verified"));
    EXPECT_TRUE(shows("OUT 127.0.0.1:18781 SEED · PINNED id a41c-09ef-5d32-77b0 1h 00m"));
    EXPECT_TRUE(shows("IN 127.0.0.1:52114 ephemeral identity (not tracked) 2m 20s"));
    EXPECT_TRUE(shows("Every denomination within its supply. 50 VSK 311 spent / 1,206 created 26 %"));
    EXPECT_TRUE(shows("are rejected by consensus."));
}

TEST_F(Sections, ThePhraseShowsForAMinuteBehindThePassword) {
    open(Section::Security);
    type("wrong\n");
    EXPECT_EQ(colour_of("Wrong password."), C_RED);
    EXPECT_FALSE(shows("orbit"));
    type(concat(kPassword, "\n"));
    EXPECT_TRUE(shows("01 orbit"));
    EXPECT_TRUE(shows("Hides automatically in 60 s"));
    EXPECT_EQ(tf_get("sec_pw"), "");

    open(Section::About);  // the time runs on elsewhere
    clock.advance(59.2);
    open(Section::Security);
    EXPECT_TRUE(shows("Hides automatically in 1 s"));
    wait(1);
    EXPECT_FALSE(shows("orbit"));

    click({400, 280});
    type(kPassword);
    click("REVEAL");
    EXPECT_TRUE(shows("01 orbit"));
    press(KeyName::Enter);
    EXPECT_FALSE(shows("orbit"));
}

TEST_F(Sections, ThePasswordIsChanged) {
    open(Section::Security);
    type("\twrong\tnew\tnew\n");
    EXPECT_EQ(colour_of("CHANGE PASSWORD"), C_TEXT_FAINT);
    type(" password");
    EXPECT_TRUE(shows("New passwords don't match."));
    press(KeyName::Tab, {.shift = true});
    type(" password\n");
    EXPECT_EQ(colour_of("Wrong password."), C_RED);

    press(KeyName::Tab, {.shift = true});
    ctrl(KeyName::A);
    type(kPassword);
    EXPECT_FALSE(shows("Wrong password."));
    click("CHANGE PASSWORD");
    EXPECT_EQ(colour_of("Password changed."), C_GREEN);
    EXPECT_EQ(tf_get("sec_new2"), "");

    ctrl(KeyName::L);
    type(concat(kPassword, "\n"));
    EXPECT_TRUE(shows("Wrong password."));
    type("new password\n");
    EXPECT_TRUE(shows("Re-encrypts the wallet file."));
}

TEST_F(Sections, EachAutoLockChoiceHasItsDelay) {
    open(Section::Security);
    EXPECT_EQ(autolock_secs(), 600);
    for (const auto& [choice, secs] : {std::pair<const char*, std::optional<double>>{"1 MIN", 60},
                                       {"5 MIN", 300},
                                       {"30 MIN", 1800},
                                       {"10 MIN", 600},
                                       {"NEVER", std::nullopt}}) {
        click(choice);
        EXPECT_EQ(autolock_secs(), secs);
    }
}

TEST_F(Sections, EveryAboutCardCanBeRead) {
    open(Section::About);
    for (std::size_t i = ABOUT_CARDS.size(); i-- > 0;) {
        const AboutCard& card = ABOUT_CARDS[i];
        // With the next chip's name after it, since a description may have the same word in it.
        const std::string_view next = i == 8 ? "KNOWN" : i == 11 ? "Standard:" : ABOUT_CARDS[i + 1].chip;
        click(str_upper(card.chip) + (i == 11 ? std::string(next) : str_upper(next)));
        EXPECT_TRUE(shows(card.title));
        EXPECT_TRUE(shows(card.description));
        EXPECT_EQ(static_cast<bool>(shows("Invented for VSK")), i >= 5 && i <= 7) << card.chip;
        picture("about-" + num_str(i));
    }
}

}  // namespace
}  // namespace vesk
