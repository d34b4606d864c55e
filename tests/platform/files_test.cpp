#include "platform/files.hpp"

#include <sys/stat.h>

#include "support/frames.hpp"
#include "system/files.hpp"

namespace vesk {
namespace {

TEST(Files, TravelAsHex) {
    const TempDir dir;
    EXPECT_TRUE(file_write_hex(dir / "file", "00ff10"));
    EXPECT_EQ(contents(dir / "file"), std::string("\0\xFF\x10", 3));
    for (const char* malformed : {"abc", "zz", "-1"}) EXPECT_FALSE(file_write_hex(dir / "file", malformed));
    EXPECT_EQ(file_read_hex(dir / "file"), "00ff10");
    EXPECT_EQ(file_read_hex(dir / "missing"), "");
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const TempDir dir;
    put(dir / "file", "old");
    {
        const FullDisk full;
        EXPECT_FALSE(file_write_hex(dir / "file", std::string(400, 'a')));
    }
    EXPECT_EQ(file_write(dir / "file", "new", {.keep_existing = true}), std::errc::file_exists);
    EXPECT_EQ(contents(dir / "file"), "old");
    EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST(Files, AreWrittenThroughLinksButNeverOverSpecialFiles) {
    const TempDir dir;
    put(dir / "file", "old");
    std::filesystem::create_symlink("file", dir / "link");
    EXPECT_FALSE(file_write(dir / "link", "new"));
    EXPECT_EQ(contents(dir / "file"), "new");

    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(file_write(dir / "pipe", "new"));
    EXPECT_FALSE(file_read(dir / "pipe", 100));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
}

}  // namespace
}  // namespace vesk
