/*
 * Exercises reading, writing and tidying up files in real temporary folders. A write goes through
 * a draft beside its target, so a failure must leave the old contents and no extra entry.
 * remove_drafts clears what killed runs left behind, and must tell those drafts from other files,
 * from special files and from a draft still being written. The two writers report differently:
 * file_write_hex gives true on success, while file_write gives an error that is false on success.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/text.hpp"
#include "support/frames.hpp"
#include "system/files.hpp"

namespace vesk {
namespace {

TEST(Files, TravelAsHex) {
    const TempDir dir;
    EXPECT_TRUE(file_write_hex(dir / "file", "00ff10"));
    // The length is spelled out because the first byte is a zero, which would otherwise end the
    // string at once.
    EXPECT_EQ(contents(dir / "file"), std::string("\0\xFF\x10", 3));
    // An odd number of digits, letters outside hex, and a sign. The read below shows that none of
    // them touched the file.
    for (const char* malformed : {"abc", "zz", "-1"}) EXPECT_FALSE(file_write_hex(dir / "file", malformed));
    EXPECT_EQ(file_read_hex(dir / "file"), "00ff10");
    EXPECT_EQ(file_read_hex(dir / "missing"), "");
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const TempDir dir;
    put(dir / "file", "old");
    {
        // The disk counts as full only inside this block, so the refusal further down is due to
        // keep_existing alone.
        const FullDisk full;
        EXPECT_FALSE(file_write_hex(dir / "file", std::string(400, 'a')));
    }
    EXPECT_EQ(file_write(dir / "file", "new", {.keep_existing = true}), std::errc::file_exists);
    EXPECT_EQ(contents(dir / "file"), "old");
    // A second entry would be a draft that one of the failed writes left behind.
    EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST(Files, AreWrittenThroughLinksButNeverOverSpecialFiles) {
    const TempDir dir;
    put(dir / "file", "old");
    std::filesystem::create_symlink("file", dir / "link");
    EXPECT_FALSE(file_write(dir / "link", "new"));
    EXPECT_EQ(contents(dir / "file"), "new");

    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Opening a pipe normally waits for its other end, which nobody opens here, so both calls must
    // refuse without waiting.
    EXPECT_TRUE(file_write(dir / "pipe", "new"));
    EXPECT_FALSE(file_read(dir / "pipe", 100));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
}

TEST(Files, LeaveOnlyTheDraftsOfAWriteThatWasKilled) {
    const TempDir dir;
    const TempDir elsewhere;
    for (const char* name : {".draft-4242-1234567", ".draft-1-0"}) put(dir / name, "a killed run's copy");
    // Near misses of the two-number form: a number missing, a minus sign, a third number, a
    // letter, a suffix, no leading dot. Only the last is well formed, and the lock below is what
    // saves it.
    const std::vector<std::string> kept{"local.wallet", ".draft-",    ".draft-12",      ".draft-1-", ".draft--1",
                                        ".draft-1-2-3", ".draft-a-1", ".draft-1-2.png", "draft-1-2", ".draft-10-20"};
    for (const std::string& name : kept) put(dir / name, "not ours to remove");
    const int writing = open((dir / ".draft-10-20").c_str(), O_RDONLY | O_CLOEXEC);  // as a running writer holds it
    // A flock belongs to the opening of the file, not to the process, so it holds off another
    // opening even from this same process.
    ASSERT_EQ(flock(writing, LOCK_EX), 0);

    // These names do match the form, but they will be a link to a file, a folder, a pipe and a
    // link to a folder, none of which may be removed or followed.
    std::vector<std::string> special{".draft-3-3", ".draft-5-5", ".draft-7-7", ".draft-9-9"};
    put(elsewhere / "precious", "precious");
    std::filesystem::create_symlink(elsewhere / "precious", dir / special[0]);
    std::filesystem::create_directory(dir / special[1]);
    ASSERT_EQ(mkfifo((dir / special[2]).c_str(), 0600), 0);
    std::filesystem::create_symlink(elsewhere.path(), dir / special[3]);

    remove_drafts(dir.path());
    close(writing);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
    // Four special entries and ten kept ones make 14 of the 16; only the two plain, unlocked
    // drafts are gone.
    special.insert(special.end(), kept.begin(), kept.end());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(special));
    EXPECT_EQ(contents(elsewhere / "precious"), "precious");
}

TEST(Files, AreNotTakenForAKilledRunsWhileTheyAreWritten) {
    const TempDir dir;
    const pid_t next_run = fork();  // which starts again and again, and clears its folder each time
    if (next_run == 0) {
        for (;;) remove_drafts(dir.path());
    }
    int failed = 0;
    for (int i = 0; i < 100; ++i) failed += file_write(dir / "file", num_str(i)) ? 1 : 0;
    // The child never ends by itself, so it is killed and reaped before the folder goes away.
    kill(next_run, SIGKILL);
    waitpid(next_run, nullptr, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(contents(dir / "file"), "99");
}

}  // namespace
}  // namespace vesk
