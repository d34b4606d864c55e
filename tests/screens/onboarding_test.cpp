/*
 * Checks how the asked backup words are drawn, then drives wallet creation, restoring and
 * unlocking with clicks, keys and pastes. Results are read from what is on screen and from the
 * field texts and wallet state behind it. The steps inside a test build on one another: focus,
 * half-typed text and error messages carry over, so moving or dropping a line changes what the
 * later ones type into.
 */
#include "screens/onboarding/onboarding.hpp"

#include "backend/backend.hpp"
#include "core/demo.hpp"
#include "support/frames.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

constexpr std::string_view kOnTheWallet = "Payers check this fingerprint.";

std::string demo_words(std::string_view separator) {
    return str_join(Phrase(MOCK_WORDS.begin(), MOCK_WORDS.end()), separator);
}

TEST(BackupPositions, FollowFromTheClock) {
    EXPECT_EQ(ob_draw_positions(0), (AskedWords{11, 16, 22}));
    EXPECT_EQ(ob_draw_positions(1), (AskedWords{11, 14, 22}));
    EXPECT_EQ(ob_draw_positions(2.25), (AskedWords{8, 15, 17}));
}

TEST(BackupPositions, AreDrawnForEveryReading) {
    // A fixed point of x * 48'271 + 11 modulo 2'147'483'647: a generator stepping that way would
    // repeat this value forever and could not yield three different positions.
    constexpr std::int64_t kStuckSeed = 1'973'665'155;
    static_assert((kStuckSeed * 48'271 + 11) % 2'147'483'647 == kStuckSeed);
    // The first reading times 1'000'003, fraction dropped, is kStuckSeed again; the added half
    // keeps rounding from falling to the number below. The others strain the conversion to an
    // integer: 1e300 stays finite after that product, 1e308 overflows to infinity.
    for (const double reading : {(kStuckSeed + 0.5) / 1'000'003, -5.0, 1e300, 1e308, std::nan("")}) {
        const auto [first, second, third] = ob_draw_positions(reading);
        EXPECT_TRUE(first < second && second < third && third < PHRASE_WORDS) << reading;
    }
}

class Onboarding : public AppTest {
protected:
    Onboarding() { start({"--mock"}); }

    // Replaces the drawn positions once the form is sent, so the answers are known. They count
    // from zero: 0, 11 and 23 are words #1, #12 and #24, "orbit", "marble" and "willow".
    void create_wallet() {
        click("New wallet");
        type(concat(kPassword, "\t", kPassword, "\n"));
        ob_set_asked({0, 11, 23});
    }
};

TEST_F(Onboarding, APasswordMustBeLongEnoughAndTypedTwice) {
    click({600, 282});
    type("too short\ttoo short\n");
    EXPECT_TRUE(shows("TOO SHORT"));
    EXPECT_EQ(colour_of("CREATE WALLET"), C_TEXT_FAINT);

    // One "!" makes one text "too short!", ten characters and long enough, while the other still
    // has nine, so the complaint turns from length to mismatch.
    type("\t!\n");
    EXPECT_EQ(place_of("Passwords don't match."), (Point{568, 480}));
    EXPECT_EQ(be_state(), WalletState::NoWallet);

    press(KeyName::Escape);
    EXPECT_TRUE(shows("Welcome"));
    click("New wallet");
    type("\t!\n");  // both texts were kept
    EXPECT_TRUE(shows("Your recovery phrase"));
    EXPECT_EQ(tf_get(kNewPasswordField), "");
}

TEST_F(Onboarding, TheWalletOpensOnlyAfterTheBackupCheck) {
    create_wallet();
    EXPECT_TRUE(shows("01 orbit 02 canyon"));
    EXPECT_EQ(place_of("willow"), (Point{1040, 476}));
    press(KeyName::Escape);
    clock.advance(3600);  // no auto-lock either
    wait(0.1);

    // The first Enter leaves the words for the check, and spaces move between answers. "orbit" is
    // right, so the first mismatch reported is #12.
    type("\norbit wrong wrong\n");
    EXPECT_EQ(place_of("Word #12 doesn't match. Check your paper copy."), (Point{568, 560}));
    press(KeyName::Escape);
    click("SHOW WORDS AGAIN");
    EXPECT_TRUE(shows("24 willow"));

    // One Enter returns to the check and the next sends it blank. Had "orbit" survived, word #1
    // would have passed.
    type("\n\n");  // the answers start empty again
    EXPECT_TRUE(shows("Word #1 doesn't match."));
    type("ORBIT marble willow \n");
    EXPECT_TRUE(shows("Backup confirmed; wallet ready"));
    EXPECT_TRUE(shows(kOnTheWallet));
}

TEST_F(Onboarding, ARightAnswerGetsItsCheckMark) {
    constexpr Rect kMark{1104, 336, 17, 20};
    create_wallet();
    type("\norbi");
    EXPECT_EQ(pixels_other_than(C_BG_DEEP, kMark), 0);
    type("t");
    wait(0.4);
    EXPECT_GT(pixels_other_than(C_BG_DEEP, kMark), 0);
}

TEST_F(Onboarding, RestoresFromTypedWords) {
    click("From a recovery phrase");
    type(demo_words(" ") + " ");
    EXPECT_EQ(colour_of("24 / 24 words entered"), C_GREEN);
    EXPECT_TRUE(shows("23 glacier 24 willow"));

    // "abc" against "ab" is a mismatch; the "c" typed next makes them equal but three characters
    // long, which brings up the length message instead.
    type("\tabc\tab\n");
    EXPECT_TRUE(shows("Passwords don't match."));
    type("c\n");
    EXPECT_EQ(place_of("Use a password of at least 10 characters."), (Point{568, 556}));

    press(KeyName::Tab, {.shift = true});
    type("defghij\tdefghij\n");
    EXPECT_TRUE(shows("Wallet restored; rescanning the chain"));
    EXPECT_EQ(tf_get(restore_field(23)), "");
    EXPECT_TRUE(be_unlock("abcdefghij"));
}

TEST_F(Onboarding, APastedPhraseSpreadsFromItsBox) {
    click("From a recovery phrase");
    type("kept\t\t");
    // Pasting starts at the third box: "One" is lower-cased there, box 4 stays empty, and "th-ree"
    // loses its hyphen in box 5.
    paste("One  2. th-ree");
    EXPECT_TRUE(shows("01 kept 02 03 one 04 05 three 06"));

    // From box 3 there is room for 22 of the 24 words, so the last two are dropped and box 24 gets
    // word 22. Box 2 is still empty, hence 23 / 24 and no wallet.
    paste(demo_words("\r\n"));
    EXPECT_TRUE(shows("03 orbit 04 canyon"));
    EXPECT_TRUE(shows("24 ember"));
    click({600, 480});
    type(concat(kPassword, "\t", kPassword, "\n"));
    EXPECT_EQ(colour_of("23 / 24 words entered"), C_TEXT_DIM);
    EXPECT_EQ(be_state(), WalletState::NoWallet);
}

class LockScreen : public AppTest {
protected:
    LockScreen() {
        start_unlocked();
        ctrl(KeyName::L);
    }
};

TEST_F(LockScreen, WrongPasswordIsSelectedForRetyping) {
    type("not the password\n");
    EXPECT_EQ(place_of("Wrong password."), (Point{594, 492}));

    // Works without deleting anything because the rejected text is selected; otherwise this would
    // be appended to it and fail again.
    type(kPassword);
    EXPECT_FALSE(shows("Wrong password."));
    press(KeyName::Enter);
    EXPECT_TRUE(shows(kOnTheWallet));
    EXPECT_EQ(tf_get("unlock_pw"), "");
}

TEST_F(LockScreen, UnlocksByItsButtonToo) {
    click("UNLOCK");
    EXPECT_TRUE(shows("Wrong password."));
    click({600, 416});
    type(kPassword);
    click({568, 559});
    EXPECT_TRUE(shows(kOnTheWallet));
}

}  // namespace
}  // namespace vesk
