/*
 * Drives the wallet through its local workers, by direct be_ calls and by typed keys, against real
 * files in a temporary directory. Each test calls launch to start the program on a named folder:
 * reusing a name finds the wallet saved there, while a new name begins without one. Answers that
 * arrive later are awaited with until, which keeps ticking the backend and drawing frames.
 */
#include "workers/workers.hpp"

#include "backend/backend.hpp"
#include "support/frames.hpp"
#include "system/files.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace {

class LocalWorkers : public AppTest {
protected:
    /// Starts the program afresh on a data directory.
    void launch(const std::string& folder) {
        // The previous run's isolates and stored text go before the new start, so a second launch
        // in one test behaves like a new process.
        isolates_stop();
        st_erase_all();
        register_local_workers();
        start({"--data-dir", dir / folder, "--fast-kdf"});
    }

    /// The workers run on the real clock, so frames go on until they have answered.
    void until(const std::function<bool()>& done) {
        // Nothing else ends this loop, so done must be a condition that eventually holds.
        while (!done()) {
            be_tick();
            frame();
        }
    }

    TempDir dir;
};

TEST_F(LocalWorkers, AWalletOutlivesTheProgramAndRestoresElsewhere) {
    launch("first");
    const Phrase words = *be_create(kPassword);
    const std::string address = be_summary()->short_address;
    EXPECT_THAT(address, testing::StartsWith("vsk1offline"));

    launch("first");
    EXPECT_EQ(outcome(be_unlock("wrong")), "Wrong password.");
    EXPECT_EQ(be_state(), WalletState::Locked);
    EXPECT_TRUE(be_unlock(kPassword));
    EXPECT_TRUE(be_change_password(kPassword, "a new password"));
    be_lock();
    EXPECT_FALSE(be_unlock(kPassword));
    EXPECT_TRUE(be_unlock("a new password"));
    EXPECT_EQ(*be_reveal("a new password"), words);

    // This folder has no wallet, so the matching address can come only from the words, even under
    // a different password.
    launch("second");
    EXPECT_TRUE(be_restore(str_join(words, " "), kPassword));
    EXPECT_EQ(be_summary()->short_address, address);
}

TEST_F(LocalWorkers, PretendToNothing) {
    put(dir / "wallet/seeds.vwseeds", fixture("serial-5.vwseeds"));  // signed, but not by this build's authority
    launch("wallet");
    ASSERT_TRUE(be_create(kPassword));
    be_set_mining({true, 2, 100, false});
    // Both conditions are polled because the workers answer in their own time; the checks below
    // need those answers.
    until([] {
        return be_network().route == "Offline" && std::holds_alternative<LookupFailed>(be_lookup("vsk1anyone"));
    });

    EXPECT_EQ(outcome(be_prepare("vsk1anyone", 1, "")), "This program has no connection to the VSK network.");
    EXPECT_EQ(be_summary()->unlocked + be_summary()->pending, 0);
    EXPECT_TRUE(be_history(50).empty() && be_export_bundle().empty() && be_network().peers.empty());
    EXPECT_FALSE(be_network().seeds_verified);
    EXPECT_EQ(be_mining().hashrate, 0);
}

TEST_F(LocalWorkers, ADamagedFileShowsTheLockScreen) {
    put(dir / "wallet/local.wallet", "rubbish");
    launch("wallet");
    // A damaged file still counts as a locked wallet; the damage is reported once a password is
    // tried.
    until([] { return be_state() == WalletState::Locked; });
    wait(0.1);
    type(concat(kPassword, "\n"));
    EXPECT_TRUE(shows("The wallet file is damaged."));
    picture("damaged-file");

    std::filesystem::remove(dir / "wallet/local.wallet");  // as the message advises
    press(KeyName::Enter);
    EXPECT_TRUE(shows("Welcome"));
    ASSERT_TRUE(be_create(kPassword));
    wait(0.1);
    ctrl(KeyName::L);
    EXPECT_TRUE(shows("PASSWORD UNLOCK"));  // with no old refusal between them
}

TEST_F(LocalWorkers, LosingTheRaceToAnotherProgramIsSaidOnTheLockScreen) {
    launch("wallet");
    ASSERT_FALSE(be_unlock(""));  // so the worker has seen the empty folder
    click("New wallet");
    // The file appears after the worker found none, so creation must refuse and leave the user at
    // the unlock screen.
    put(dir / "wallet/local.wallet", fixture("zero-seed.wallet"));
    type(concat(kPassword, "\t", kPassword, "\n"));
    EXPECT_TRUE(shows("This computer already has a wallet in that folder. UNLOCK"));
    // The refused password must not linger in the form's text store.
    EXPECT_EQ(tf_get("ob_pw"), "");
}

}  // namespace
}  // namespace vesk
