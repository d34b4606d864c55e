/*
 * Checks recovery phrases and the wallet file that stores one under a password. Each WalletFile
 * test gets a folder of its own and a wallet on it; reopened makes a second object on the same
 * folder, so what it finds comes from the disk and not from memory. Races and kills use forked
 * processes, as they need separate programs working on one file. Failures are compared by the
 * message they give, which also pins the order in which things are checked.
 */
#include "workers/local_wallet.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/text.hpp"
#include "platform/shake.hpp"
#include "support/frames.hpp"
#include "system/process.hpp"
#include "workers/mnemonic.hpp"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

// Little memory and a single pass, to keep the many key derivations in these tests quick.
constexpr KdfSettings kLight{64, 1};
constexpr std::string_view kOtherPassword = "another password";

// The phrase of a seed of 32 zero bytes, in which "art" carries the checksum. An empty last word
// leaves 23 words and a space at the end.
std::string zero_phrase(std::string_view last = "art") {
    return str_join(Phrase(23, "abandon"), " ") + concat(" ", last);
}

TEST(Mnemonic, AgreesWithAnIndependentImplementation) {
    std::vector<std::string> command{"/usr/bin/python3", "-c",
                                     "import mnemonic, sys\n"
                                     "for seed in sys.argv[1:]:\n"
                                     "    print(mnemonic.Mnemonic('english').to_mnemonic(bytes.fromhex(seed)))"};
    std::string ours;
    for (int i = 0; i < 50; ++i) {
        // The first seed has all bits set, which makes 23 of its words the last in the list. The
        // others are hashes of the loop number, so every run uses the same ones.
        const std::string seed = i == 0 ? std::string(kSeedBytes, '\xFF') : shake256(num_str(i), kSeedBytes);
        const std::string phrase = str_join(phrase_from_seed(seed), " ");
        EXPECT_EQ(*seed_from_phrase(phrase), seed);
        command.push_back(to_hex(seed));
        ours += phrase + "\n";
    }
    // One Python process handles all the seeds and prints a phrase on each line, in the order of
    // its arguments.
    EXPECT_EQ(run(command).out, ours);
}

TEST(Mnemonic, SaysWhatIsWrongWithAPhrase) {
    EXPECT_EQ(outcome(seed_from_phrase(zero_phrase())), "ok");
    EXPECT_EQ(outcome(seed_from_phrase(zero_phrase(""))), "A recovery phrase has exactly 24 words.");
    EXPECT_THAT(outcome(seed_from_phrase(zero_phrase("artt"))), StartsWith("Word #24 isn't a recovery word."));
    // "zoo" is in the word list, so this phrase passes the checks of count and spelling and fails
    // on the checksum.
    EXPECT_THAT(outcome(seed_from_phrase(zero_phrase("zoo"))), StartsWith("These words don't form a recovery phrase."));
}

class WalletFile : public testing::Test {
protected:
    /// As the next run of the program would find it.
    LocalWallet reopened(KdfSettings kdf = kLight) const { return {dir.path(), kdf}; }

    /// Runs the action in another process, whose exit status says whether it succeeded.
    static pid_t in_another_process(const std::function<bool()>& action) {
        const pid_t child = fork();
        // Leaving through _exit skips destructors and exit handlers, so the child does not remove
        // the folder that the parent still uses.
        if (child == 0) _exit(action() ? 0 : 1);
        return child;
    }

    static bool succeeded(pid_t child) {
        // Starts as a failure in case waitpid doesn't fill it in. A child that was killed leaves a
        // status other than 0 as well.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    // Declared first, since the two members below are initialised from it.
    TempDir dir;
    std::string path = dir / "local.wallet";
    LocalWallet wallet{dir.path(), kLight};
};

TEST_F(WalletFile, KeepsThePhraseForItsOwnerAlone) {
    EXPECT_EQ(outcome(wallet.unlock(kPassword)), "No wallet yet.");
    EXPECT_EQ(outcome(wallet.create("123456789")), "Use a password of at least 10 characters.");
    EXPECT_FALSE(wallet.exists());

    const Phrase words = *wallet.create(kPassword);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The seed's raw bytes must not turn up anywhere in the file.
    EXPECT_THAT(contents(path), testing::Not(testing::HasSubstr(*seed_from_phrase(str_join(words, " ")))));

    LocalWallet later = reopened({128, 2});  // the file's own settings open it
    EXPECT_EQ(outcome(later.unlock(kOtherPassword)), "Wrong password.");
    EXPECT_FALSE(later.identity());
    EXPECT_TRUE(later.unlock(kPassword));
    // The wallet is unlocked by now, but showing the phrase asks for the password again.
    EXPECT_EQ(outcome(later.reveal("")), "Wrong password.");
    EXPECT_EQ(*later.reveal(kPassword), words);

    const TempDir elsewhere;
    EXPECT_NE(*LocalWallet(elsewhere.path(), kLight).create(kPassword), words);
}

TEST_F(WalletFile, OfTheFirstVersionStillOpensToTheSameAddress) {
    put(path, fixture("zero-seed.wallet"));
    ASSERT_TRUE(wallet.unlock(kPassword));
    EXPECT_EQ(str_join(*wallet.reveal(kPassword), " "), zero_phrase());
    const Identity identity = wallet.identity().value_or(Identity{});
    // Pins the address that belongs to this seed. A change in how it is derived would give the
    // owners of existing files another address.
    EXPECT_EQ(identity.address, "vsk1offlinev5c8upfcq7kqz5uan7wxl0vt5hl4rj0j");
    EXPECT_THAT(identity.hash, StartsWith("76bc2404b7df599c"));
}

TEST_F(WalletFile, ChangesItsPasswordAndNothingElse) {
    const Phrase words = *wallet.create(kPassword);
    // Both passwords are unacceptable here, and the message shows that the current one is checked
    // first.
    EXPECT_EQ(outcome(wallet.change_password("wrong", "short")), "Wrong password.");
    EXPECT_EQ(outcome(wallet.change_password(kPassword, "short")), "Use a password of at least 10 characters.");
    EXPECT_TRUE(wallet.change_password(kPassword, kOtherPassword));
    EXPECT_FALSE(reopened().unlock(kPassword));
    EXPECT_EQ(*reopened().reveal(kOtherPassword), words);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(WalletFile, IsNotTakenForTheOneThatItReplaced) {
    ASSERT_TRUE(wallet.create(kPassword));
    put(path, fixture("zero-seed.wallet"));
    // The file put in place opens with the same password, so the refusal comes from comparing it
    // with the wallet already unlocked.
    EXPECT_THAT(outcome(wallet.reveal(kPassword)), StartsWith("The wallet file was replaced."));
    EXPECT_FALSE(wallet.change_password(kPassword, kOtherPassword));
}

TEST_F(WalletFile, IsMadeByOnlyOneOfSeveralRacingPrograms) {
    std::vector<pid_t> racers;
    const auto password_of = [](std::size_t racer) { return concat(kPassword, num_str(racer)); };
    for (std::size_t i = 0; i < 8; ++i) {
        racers.push_back(in_another_process([&] {
            // More memory than elsewhere makes each attempt last longer, so that the eight
            // overlap.
            return static_cast<bool>(reopened({4096, 1}).create(password_of(i)));
        }));
    }
    std::vector<std::size_t> winners;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        if (succeeded(racers[i])) winners.push_back(i);
    }
    ASSERT_EQ(winners.size(), 1U);
    EXPECT_THAT(outcome(wallet.restore(zero_phrase(), kPassword)), StartsWith("This computer already has a wallet"));
    // Each racer has its own password, so this shows that the file is the work of the one that
    // reported success.
    EXPECT_TRUE(wallet.unlock(password_of(winners[0])));
    EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST_F(WalletFile, SurvivesAKillDuringAChangeOfPassword) {
    const Phrase words = *wallet.create(kPassword);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = in_another_process([this] {
            // One of the two calls fits whichever password the file is under, so the loop goes on
            // from any state that an earlier kill has left, switching back and forth until both
            // fail.
            while (wallet.change_password(kPassword, kOtherPassword) ||
                   wallet.change_password(kOtherPassword, kPassword)) {
            }
            return false;
        });
        // The delays run from 500 to 7130 microseconds, to hit different stages of a change.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 170 * round));  // any moment will do
        kill(child, SIGKILL);
        // Called for its wait alone: the child must be gone before the file is looked at.
        succeeded(child);
        const Result<Phrase> under_old = wallet.reveal(kPassword);
        ASSERT_EQ(under_old ? *under_old : *wallet.reveal(kOtherPassword), words);
        reopened();  // as the next run does
        // A kill may leave a partly written file beside the wallet, and none may remain once the
        // folder has been opened again.
        EXPECT_EQ(entries_in(dir.path()), 1) << "after kill " << round;
    }
}

TEST_F(WalletFile, SaysSoWhenItCannotBeSaved) {
    const auto on_a_full_disk = [](const auto& action) {
        // Lives until the action's outcome has been taken, so the disk is full for that action and
        // no longer.
        const FullDisk full;
        return outcome(action());
    };
    EXPECT_THAT(on_a_full_disk([this] { return wallet.create(kPassword); }),
                StartsWith("The wallet file couldn't be saved:"));
    EXPECT_FALSE(wallet.exists() || wallet.identity());

    ASSERT_TRUE(wallet.create(kPassword));
    EXPECT_THAT(on_a_full_disk([this] { return wallet.change_password(kPassword, kOtherPassword); }),
                StartsWith("The wallet file couldn't be saved:"));
    // The failed change must leave the former file in place, still under its old password.
    EXPECT_TRUE(reopened().unlock(kPassword));
    // The wallet file itself is given as the folder, so no folder can be made there.
    EXPECT_EQ(outcome(LocalWallet(path, kLight).create(kPassword)), "The wallet's folder couldn't be created.");
}

TEST_F(WalletFile, ThatIsDamagedIsRefusedAndLeftAlone) {
    const std::string sound = fixture("zero-seed.wallet");
    const auto with_checksum = [](const std::string& file) {
        // The last 16 bytes are a checksum over the 108 before them. Recomputing it lets an
        // altered file get past that check.
        return file.substr(0, 108) + shake256("VW1/offline/file" + file.substr(0, 108), 16);
    };
    std::vector<std::string> damaged{"", sound.substr(1), sound + "x",
                                     with_checksum(std::string(sound).replace(12, 4, "\xFF\xFF\xFF\x7F")),   // memory
                                     with_checksum(std::string(sound).replace(16, 4, "\xFF\xFF\xFF\x7F"))};  // passes
    // Flips one bit in each byte in turn, the checksum's own bytes included.
    for (std::size_t byte = 0; byte < sound.size(); ++byte) damaged.emplace_back(sound)[byte] ^= 4;

    for (const std::string& bytes : damaged) {
        put(path, bytes);
        EXPECT_TRUE(wallet.exists());
        EXPECT_THAT(outcome(wallet.unlock(kPassword)), StartsWith("The wallet file is damaged."));
        EXPECT_FALSE(wallet.change_password(kPassword, kOtherPassword) || wallet.create(kPassword));
        EXPECT_EQ(contents(path), bytes);
    }
}

TEST_F(WalletFile, ThatCannotBeReadStillExists) {
    // A link to nowhere stands for a file that is out of reach for now. It must count as a wallet,
    // or create would put a new one in its place.
    fs::create_symlink("on-a-drive-that-is-not-plugged-in", path);
    EXPECT_TRUE(wallet.exists());
    // Differs from "No wallet yet.", which is the answer when there is nothing at the path at all.
    EXPECT_EQ(outcome(wallet.unlock(kPassword)), "The wallet file couldn't be read: No such file or directory.");
    EXPECT_FALSE(wallet.create(kPassword));
    EXPECT_TRUE(fs::is_symlink(path));
}

}  // namespace
}  // namespace vesk
