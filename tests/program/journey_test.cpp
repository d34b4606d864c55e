// The built program in a real window, with real key and mouse events and the real clipboard.

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "backend/mock/mock.hpp"
#include "core/demo.hpp"
#include "platform/wipe.hpp"
#include "system/virtual_desktop.hpp"
#include "ui/colours.hpp"
#include "ui/text.hpp"
#include "workers/local_wallet.hpp"
#include "workers/mnemonic.hpp"
#include "workers/wallet_file.hpp"

namespace vesk {
namespace {

constexpr std::string_view kPhrase =
    "peanut alcohol lobster kangaroo raccoon pelican giraffe leopard dolphin hamster biology oyster gorilla sausage "
    "mosquito bargain aerobic antenna caution squirrel pumpkin eyebrow cabbage umbrella";
/// Short enough to lie inside a string, and too long to.
constexpr std::string_view kFirstPassword = "Zq7-marmalade";
constexpr std::string_view kSecondPassword = "a much Longer pass phrase, 42";

class Journey : public testing::Test {
protected:
    Journey() { setenv("APPDATA", home.path().c_str(), 1); }

    void TearDown() override {
        if (HasFailure() && program) std::fprintf(stderr, "The program %s\n", program->account().c_str());
    }

    void launch(std::vector<std::string> options) {
        options.insert(options.begin(), VESK_PROGRAM);
        program.emplace(options);
    }

    void close() {
        desktop.close_window();
        ASSERT_THAT(program->wait(), testing::FieldsAre(0, "", ""));
    }

    bool sees_subtitle(std::string_view text) const { return desktop.sees({F_UI, 17}, C_TEXT_DIM, text); }
    bool sees_hint(std::string_view text) const { return desktop.sees({F_UI, 15}, C_TEXT_FAINT, text); }
    bool sees_lock_screen() const { return sees_subtitle("Enter your password to unlock."); }
    bool sees_wallet() const { return sees_hint("Payers check this fingerprint."); }

    /// The phrase is pasted, or typed.
    void restore(bool pasted) {
        ASSERT_TRUE(sees_subtitle("Set up this computer's wallet."));
        VirtualDesktop::click(800, 480);
        // Many Tabs within a millisecond, which must not be taken for one that is held. The last is back at word 1.
        VirtualDesktop::type(concat(std::string(PHRASE_WORDS, '\t'), kFirstPassword, "\t", kFirstPassword, "\t"));
        if (pasted) {
            desktop.set_clipboard(kPhrase);
            VirtualDesktop::key("ctrl+v");
        } else {
            VirtualDesktop::type(kPhrase);
        }
        VirtualDesktop::type("\n");
        ASSERT_TRUE(sees_wallet());
    }

    static bool clipboard_holds(const std::string& text) {
        return eventually([&] { return VirtualDesktop::clipboard() == text; });
    }

    /// Once the window has shown that many more frames: the walk beside the first-run screens moves in every one.
    bool shows_more_frames(int count) const {
        constexpr Rect kWalk{24, 150, 456, 370};
        for (int shown = 0; shown < count; ++shown) {
            const std::string before = desktop.pixels(kWalk);
            if (!eventually([&] { return desktop.pixels(kWalk) != before; })) return false;
        }
        return true;
    }

    static std::vector<std::string> drafts_in(const std::string& folder) {
        std::vector<std::string> drafts;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(".draft-")) drafts.push_back(entry.path().filename());
        }
        return drafts;
    }

    int copies_of(std::string_view text) const { return count_in_memory(program->id(), reversed(text)); }

    TempDir home;
    VirtualDesktop desktop;
    std::optional<Process> program;
};

TEST_F(Journey, RestoreRestartAndUnlockWithTheLocalWorkers) {
    launch({});
    ASSERT_NO_FATAL_FAILURE(restore(false));
    ASSERT_NO_FATAL_FAILURE(close());
    EXPECT_TRUE(std::filesystem::exists(home / "VeskWallet/mainnet/local.wallet"));

    launch({});
    ASSERT_TRUE(sees_lock_screen());
    VirtualDesktop::type("not the password\n");
    ASSERT_TRUE(desktop.sees({F_UI, 16}, C_RED, "Wrong password."));
    VirtualDesktop::type(concat(kFirstPassword, "\n"));
    ASSERT_TRUE(sees_wallet());
    VirtualDesktop::click(1110, 284);
    EXPECT_TRUE(clipboard_holds(identity_from_seed(*seed_from_phrase(kPhrase)).address));

    VirtualDesktop::key("ctrl+4");
    VirtualDesktop::click(300, 140);  // so that miners are running too when the window closes
    ASSERT_TRUE(desktop.sees({F_UI, 15}, C_TEXT_DIM, "You're using the computer"));
    close();
}

TEST_F(Journey, APaymentOnTheDemo) {
    launch({"--mock"});
    ASSERT_NO_FATAL_FAILURE(restore(true));

    VirtualDesktop::key("ctrl+2");
    desktop.set_clipboard(concat(MOCK_PAYEE, std::string(2 << 20, '-')));  // so long that it comes in pieces
    VirtualDesktop::key("ctrl+v");
    VirtualDesktop::type("\t12.55\b\tlunch");
    ASSERT_TRUE(desktop.sees({F_UI, 18}, C_TEXT_STRONG, "Verified recipient"));
    VirtualDesktop::type("\n");
    ASSERT_TRUE(desktop.sees({F_UI, 15}, C_TEXT_DIM, "Full-size rings for every input."));
    VirtualDesktop::click(1050, 710);
    VirtualDesktop::type(concat(kFirstPassword, "\n"));
    ASSERT_TRUE(sees_subtitle("12.5 VSK is on its way."));

    VirtualDesktop::click(950, 420);
    EXPECT_TRUE(clipboard_holds(mock_hash(1001)));
    VirtualDesktop::type("\n");
    VirtualDesktop::key("ctrl+v");  // from the program's own clipboard
    ASSERT_TRUE(desktop.sees({F_UI, 15}, C_TEXT, "That isn't an VSK address"));
    VirtualDesktop::click(100, 120);
    EXPECT_TRUE(desktop.sees({F_MONO, 24}, C_TEXT, "57.497616"));
    close();
}

TEST_F(Journey, AnEnterPressedAgainWhileTheWalletIsMadeDoesNotPassOverThePhrase) {
    launch({});  // and the key is derived in full, which takes a while
    ASSERT_TRUE(sees_subtitle("Set up this computer's wallet."));
    VirtualDesktop::click(800, 340);
    ASSERT_TRUE(sees_subtitle("Choose a password to encrypt the wallet file."));
    VirtualDesktop::type(concat(kFirstPassword, "\t", kFirstPassword, "\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    VirtualDesktop::type("\n");

    constexpr std::string_view kPhraseShown = "Write these 24 words on paper, in this order.";
    ASSERT_TRUE(sees_subtitle(kPhraseShown));
    ASSERT_TRUE(shows_more_frames(6));
    EXPECT_TRUE(sees_subtitle(kPhraseShown));
    close();
}

TEST_F(Journey, NoSecretIsLeftInMemoryAfterALock) {
    if (!kHeapIsWiped) GTEST_SKIP() << "the sanitizer's allocator is in charge";
    launch({"--data-dir", home / "wallet", "--fast-kdf"});
    ASSERT_NO_FATAL_FAILURE(restore(true));

    VirtualDesktop::key("ctrl+6");
    VirtualDesktop::type(concat("\t", kFirstPassword, "\t", kSecondPassword, "\t", kSecondPassword, "\n"));
    ASSERT_TRUE(desktop.sees({F_UI, 16}, C_GREEN, "Password changed."));
    VirtualDesktop::type("\t");
    desktop.set_clipboard(kSecondPassword);
    VirtualDesktop::key("ctrl+v");
    VirtualDesktop::type("\n");
    // A Tab that comes while the wallet reveals the phrase is dropped, so the fields are typed into after it.
    ASSERT_TRUE(desktop.sees({F_UI, 15}, C_TEXT_DIM, "Hides automatically in 60 s"));
    VirtualDesktop::type(concat("\t", kFirstPassword, "\t", kSecondPassword, "\tdone"));
    ASSERT_TRUE(desktop.sees({F_UI, 16}, C_RED, "New passwords don't match."));

    std::vector<std::string> secrets{std::string(kFirstPassword), std::string(kSecondPassword)};
    for (const std::string_view word : str_words(kPhrase)) secrets.emplace_back(word);
    for (const std::string& secret : secrets) EXPECT_GT(copies_of(secret), 0) << secret;  // the search does find them

    VirtualDesktop::key("ctrl+l");
    ASSERT_TRUE(sees_lock_screen());
    secrets.push_back(*seed_from_phrase(kPhrase));
    // Without the first byte, which is all that clearing a string overwrites.
    for (const std::string& secret : secrets) EXPECT_EQ(copies_of(secret.substr(1)), 0) << secret;

    // Nor key by key, in the spent events of SDL (scancode, character) or Xlib (pointer, modifiers, keycode).
    const auto bytes_of = [](const std::vector<std::int32_t>& words) {
        return std::string(reinterpret_cast<const char*>(words.data()), 4 * words.size());
    };
    for (const auto& [letter, scancode, keycode] : {std::tuple{'m', 16, 58}, {'s', 22, 39}, {'r', 21, 27}}) {
        EXPECT_EQ(copies_of(bytes_of({scancode, letter})), 0) << letter;
        EXPECT_EQ(copies_of(bytes_of({800, 480, 0, keycode})), 0) << letter;
    }
}

TEST_F(Journey, AChangeOfPasswordKilledAtAnyMomentLeavesOneWalletAndNoDraft) {
    const std::string folder = home / "wallet";
    const std::vector<std::string> options{"--data-dir", folder, "--fast-kdf"};
    const std::string seed = *seed_from_phrase(kPhrase);
    launch(options);
    ASSERT_NO_FATAL_FAILURE(restore(true));

    std::string_view password = kFirstPassword;
    for (int round = 0; round < 30; ++round) {
        const std::string_view next = password == kFirstPassword ? kSecondPassword : kFirstPassword;
        VirtualDesktop::key("ctrl+6");
        VirtualDesktop::type(concat("\t", password, "\t", next, "\t", next));
        FolderWatch watch(folder);
        Process enter({"xdotool", "key", "Return"});  // not waited for, so that the draft is seen as it is made
        ASSERT_THAT(watch.next_made(), testing::StartsWith(".draft-"));
        // From the moment the draft is made to some time after it has its real name.
        std::this_thread::sleep_for(std::chrono::microseconds(round % 15 * 100));
        ::kill(program->id(), SIGKILL);
        program->wait();
        enter.wait();

        launch(options);
        ASSERT_TRUE(sees_lock_screen());
        EXPECT_THAT(drafts_in(folder), testing::IsEmpty()) << "after kill " << round;
        const std::string file = contents(folder + "/local.wallet");
        if (unseal_seed(file, next)) password = next;
        const Result<std::string> opened = unseal_seed(file, password);
        ASSERT_TRUE(opened && *opened == seed) << "after kill " << round;
        VirtualDesktop::type(concat(password, "\n"));
        ASSERT_TRUE(sees_wallet()) << "after kill " << round;
    }
    close();
}

}  // namespace
}  // namespace vesk
