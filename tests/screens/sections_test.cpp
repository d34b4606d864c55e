/*
 * Exercises the sections of an unlocked wallet in two ways. The first group runs the whole app,
 * switching sections by keyboard and checking text, colours, positions, clipboard and stored
 * settings after clicks and typing. The second draws single cards at chosen sizes, with their data
 * put straight into the store, to reach layouts and empty states directly. Time is moved by hand,
 * so countdowns and the hashrate chart depend on the exact advances between frames.
 */
#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "core/about.hpp"
#include "core/demo.hpp"
#include "screens/section.hpp"
#include "screens/sections/about.hpp"
#include "screens/sections/mining_parts.hpp"
#include "screens/sections/network.hpp"
#include "screens/sections/receive.hpp"
#include "shell/locking.hpp"
#include "support/frames.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

class Sections : public AppTest {
protected:
    Sections() { start_unlocked(); }

    // Relies on the enumerators being in the order of the digit keys: the section with value 4
    // opens with Ctrl+5.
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
    // The two buttons are hit by position, so a change to the balance card's layout shows up here
    // as the wrong section.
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

    // Groups of four are packed while they fit: three to a line at width 141. The negative width
    // shows the floor, two groups to a line however little room there is.
    EXPECT_THAT(addr_lines("abcdefghijklmnop", 141, 25), testing::ElementsAre("abcd efgh ijkl", "mnop"));
    EXPECT_THAT(addr_lines("abcdefghijkl", -50, 25), testing::ElementsAre("abcd efgh", "ijkl"));
}

TEST_F(Sections, TheMinerIsTunedAndStopped) {
    open(Section::Mining);
    EXPECT_TRUE(shows("MINING 1 thread · 35 % duty"));
    EXPECT_TRUE(shows("DIFFICULTY 2,430,118 EXPECTED BLOCK ≈"));
    EXPECT_TRUE(shows("· vertex V"));

    click({390, 240});
    // Both drags end far outside the slider. To the right the duty stops at 100 %, and to the left
    // at 5 %, not zero, as the settings below confirm.
    drag({300, 326}, {900, 500});
    click("Pause while I'm using the computer");
    EXPECT_TRUE(shows("2 threads · 100 % duty"));
    drag({300, 326}, {0, 326});
    // The fields are running, threads, duty and the pause option, which the click above turned
    // off. Read before the miner is stopped, so the first is still true.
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
        // 70 steps of 0.26 s make 18.2 s, short of the chart's twenty, so its left end is still
        // bare. The full hundred make 26 s: the chart is then full, and samples too old for it
        // must not spill into the panel on its left.
        if (sample == 70) {
            EXPECT_EQ(pixels_other_than(C_BG_DEEP, kLeftEnd), 0);
        }
        clock.advance(0.26);
        frame();
    }
    EXPECT_GT(pixels_other_than(C_BG_DEEP, kLeftEnd), 0);
    EXPECT_EQ(pixels_other_than(C_PANEL, {253, 640, 15, 100}), 0);
    // The value has seven hex digits, so the leading zero shows that the result is padded to
    // eight.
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
    // Leaves 0.8 s of the minute, shown as 1 s because the countdown rounds up. The second waited
    // for below then passes the end.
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

TEST_F(Sections, TheWordsAreForgottenAfterTheirMinuteWhateverIsShown) {
    const Key<Phrase> revealed{"sec_words"};
    open(Section::Security);
    type(concat(kPassword, "\n"));
    open(Section::Wallet);
    clock.advance(30);
    wait(1);
    // Reads the store itself, since the words being absent from another section's screen would not
    // tell whether they are still held. 31 s have passed here; the second round makes it about 62
    // and must empty the entry while the wallet section is open.
    EXPECT_EQ(st_get(revealed).size(), PHRASE_WORDS);
    open(Section::Security);
    EXPECT_TRUE(shows("01 orbit"));
    EXPECT_TRUE(shows("Hides automatically in"));

    open(Section::Wallet);
    clock.advance(30);
    wait(1);
    EXPECT_THAT(st_get(revealed), testing::IsEmpty());
    open(Section::Security);
    EXPECT_TRUE(shows("Hidden. Enter your password to reveal."));
}

TEST_F(Sections, ThePasswordIsChanged) {
    open(Section::Security);
    // The first Tab skips the reveal card's password. "new" is too short, so the button stays
    // faint and Enter does nothing.
    type("\twrong\tnew\tnew\n");
    EXPECT_EQ(colour_of("CHANGE PASSWORD"), C_TEXT_FAINT);
    // Goes on in the confirmation, giving "new password" against "new". Shift+Tab and the same
    // ending make the two agree, and only then is the wrong current password reported.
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
    // Typed over the rejected old password, which is left selected. Unlocking returns to the
    // Security section, where the form's hint is visible again.
    type("new password\n");
    EXPECT_TRUE(shows("Re-encrypts the wallet file."));
}

TEST_F(Sections, EnterHidesTheWordsBeforeTheFormUnderThemSeesIt) {
    open(Section::Security);
    // The change form is filled in completely and correctly first, so an Enter that reached it
    // would succeed. That makes the unchanged password proof that the key press was used up by
    // hiding the words.
    click({330, 598});
    type(concat(kPassword, "\tnew password\tnew password"));
    click({400, 280});
    type(kPassword);
    click("REVEAL");
    EXPECT_TRUE(shows("01 orbit"));

    click({640, 598});  // the confirmation, ready to be sent
    press(KeyName::Enter);
    EXPECT_FALSE(shows("orbit"));
    EXPECT_FALSE(shows("Password changed."));
    EXPECT_EQ(tf_get("sec_new2"), "new password");
}

TEST_F(Sections, EachAutoLockChoiceHasItsDelay) {
    open(Section::Security);
    EXPECT_EQ(autolock_secs(), 600);
    // 10 MIN is also the starting value, so it comes after 30 MIN; clicked first, it would pass
    // even if the click did nothing.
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

// Draws one card at a time in a given rectangle, with the store filled by the test instead of by a
// running wallet.
class SectionCards : public WidgetTest {};

TEST_F(SectionCards, ALongAddressStepsDownToTheSmallestTypeAndKeepsEveryLine) {
    const std::string address = "aaaabbbbccccddddeeeeffffgggghhhhiiiijjjjkkkkllllmmmmnnnnoooo";
    st_set(key::d_summary, Summary{.short_address = address, .address_hash = "0123456789abcdef0123"});
    // The address card's content starts at (20, 24), and its lines 152 pixels further right.
    for (const auto& [width, size, pitch] : {std::tuple{1400.0, 34.0, 32.0}, {700.0, 22.0, 21.0}}) {
        const auto lines = addr_lines(address, width - 380 - 24 - 40 - 152, size);
        ASSERT_GE(lines.size(), 2U);
        EXPECT_EQ(lines.size() > 4, size == 22) << width;

        // The width is copied into a new variable because a structured binding cannot be captured
        // directly before C++20.
        show([w = width] { receive_draw({0, 0, w, 700}); });
        EXPECT_EQ(place_of("aaaa"), (Point{172, 80})) << width;
        EXPECT_EQ(place_of(lines[1].substr(0, 4)).y, 80 + pitch) << width;
        EXPECT_TRUE(shows(lines.back())) << width;
        const double last = 80 + pitch * static_cast<double>(lines.size() - 1);
        // The fingerprint sits at 200 unless the address pushes it down. Six lines at a pitch of
        // 21 would end at 185, and 185 + 32 = 217 wins; five would end at 164 and leave it at 200.
        EXPECT_EQ(place_of("FINGERPRINT").y, std::max(24 + 176.0, last + 32)) << width;
    }
}

TEST_F(SectionCards, TheBundleIsCopiedWholeAndOnlyOnceThereIsOne) {
    st_set(key::d_summary, Summary{.short_address = "vsk1abcd", .address_hash = "00112233445566778899"});
    show([] { receive_draw({0, 0, 1000, 700}); });
    EXPECT_TRUE(shows("Key bundle 0 KB"));
    click("COPY ADDRESS");
    EXPECT_EQ(desktop.clipboard, "vsk1abcd");
    // With no bundle stored yet the button must leave the clipboard alone, so the address copied
    // just before is still there.
    click("COPY BUNDLE");
    EXPECT_EQ(desktop.clipboard, "vsk1abcd");

    // 2'596 characters, shown as 2.6 KB, so a KB is 1'000 here; dividing by 1'024 would give 2.5.
    // The "zzzz" marks the end, which the preview must cut off but the copy must keep.
    const std::string bundle = std::string(2592, 'k') + "zzzz";
    st_set(key::d_bundle, bundle);
    frame();
    EXPECT_TRUE(shows("Key bundle 2.6 KB"));
    EXPECT_FALSE(shows("zzzz"));  // the preview is cut to fit
    click("COPY BUNDLE");
    EXPECT_EQ(desktop.clipboard, bundle);
}

TEST_F(SectionCards, TheAuditFootnoteNeedsRoomBelowTheLastRow) {
    constexpr std::string_view kFootnote = "rejected by consensus.";
    std::vector<AuditRow> rows;
    for (int count = 0; count <= 3; ++count) {
        st_set(key::d_audit, rows);
        // The card needs 100 pixels plus 62 for each row, and the footnote wants more than that:
        // with three rows it is missing at 286 and there at 287. The row is added at the end of
        // the pass, so count matches the rows drawn.
        const double tight = 100 + 62.0 * count;
        show([tight] { audit_draw({20, 20, 400, tight}); });
        EXPECT_FALSE(shows(kFootnote)) << count;
        show([tight] { audit_draw({20, 20, 400, tight + 1}); });
        EXPECT_TRUE(shows(kFootnote)) << count;
        rows.push_back({COIN, 8, 1});
    }
}

TEST_F(SectionCards, AboutChipsWrapInANarrowCardAndTheLegendStaysAtItsFoot) {
    show([] { about_draw({0, 0, 1000, 700}); });
    const Point wide_heading = place_of("KNOWN LIMITATIONS");
    const Point wide_legend = place_of("Standard:");
    show([] { about_draw({0, 0, 420, 700}); });
    // Chips that no longer fit wrap onto further lines and push the heading down. The legend is
    // placed from the card's foot, and both cards are 700 high, so it must not move.
    EXPECT_GT(place_of("KNOWN LIMITATIONS").y, wide_heading.y + 34);
    EXPECT_EQ(place_of("Standard:"), wide_legend);
    EXPECT_TRUE(shows("SMALL ANONYMITY SET"));
}

}  // namespace
}  // namespace vesk
