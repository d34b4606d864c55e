#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "core/text.hpp"

namespace vesk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestHexFile = std::size_t{4} << 20;
constexpr std::string_view kDraftPrefix = ".draft-";

std::error_code last_error() {
    return {errno, std::generic_category()};
}

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (is_open()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool is_open() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

bool write_durably(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

/// As `file_write` names its drafts: the prefix, the writer's process number, a dash and a random number.
bool is_draft_name(std::string_view name) {
    if (!name.starts_with(kDraftPrefix)) return false;
    name.remove_prefix(kDraftPrefix.size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && is_digits(name.substr(0, dash)) && is_digits(name.substr(dash + 1));
}

/// Whether the name in the folder still leads to the open file, and not to another or to nothing.
bool still_named(int folder, const char* name, int file) {
    struct stat named {};
    struct stat opened {};
    return fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(file, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

/// A new draft in the folder, locked for as long as it is open, so that a program that starts meanwhile does not
/// take it for one that a killed run left. Such a program may have removed it in the moment before the lock.
int open_draft(int folder, std::string& name, mode_t mode) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = concat(kDraftPrefix, num_str(getpid()), "-", num_str(std::random_device()()));
        const int file = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file < 0) return file;
        flock(file, LOCK_EX);  // where there are no locks, a removed draft only makes the write fail
        if (still_named(folder, name.c_str(), file)) return file;
        close(file);
    }
    errno = ENOENT;
    return -1;
}

/// Unless it is a link, is another user's, or is still being written.
void remove_abandoned_draft(int folder, const char* name) {
    const Descriptor draft(openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!draft.is_open() || fstat(draft.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != geteuid() || flock(draft.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    if (still_named(folder, name, draft.get())) unlinkat(folder, name, 0);
}

/// Gives a finished draft its real name, in one step.
bool publish(int folder, const char* draft, const char* name, bool keep_existing) {
    if (!keep_existing) return renameat(folder, draft, folder, name) == 0;
    if (renameat2(folder, draft, folder, name, RENAME_NOREPLACE) == 0) return true;
    // File systems that lack the flag have hard links, which never replace either.
    return (errno == EINVAL || errno == ENOSYS) && linkat(folder, draft, folder, name, 0) == 0;
}

}  // namespace

bool file_exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool file_is_absent(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

bool make_dir(const std::string& path) {
    std::error_code error;
    if (fs::create_directories(path, error)) {
        // A file is only as durable as the new folders that lead to it.
        for (fs::path folder = fs::canonical(path, error); folder.has_relative_path(); folder = folder.parent_path()) {
            const Descriptor parent(open(folder.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (parent.is_open()) fsync(parent.get());
        }
    }
    return !error;
}

bool rename_file(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

Result<std::string> file_read(const std::string& path, std::size_t max_bytes) {
    // Opened without blocking, so that a pipe in the file's place cannot hang us.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.is_open() || fstat(file.get(), &status) != 0) return bad(last_error().message());
    if (!S_ISREG(status.st_mode)) return bad("Not an ordinary file");

    std::string bytes;
    std::array<char, 4096> block{};
    while (const ssize_t count = read(file.get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return bad(last_error().message());
        if (count > 0) bytes.append(block.data(), count);
        if (bytes.size() > max_bytes) return bad("File too large");
    }
    return ok(std::move(bytes));
}

std::error_code file_write(const std::string& path, std::string_view bytes, WriteOptions options) {
    std::error_code error;
    fs::path target = fs::absolute(path, error);
    if (!options.keep_existing && file_exists(path)) {
        // What a link points to is replaced, not the link; a folder or a device is never replaced.
        target = fs::canonical(path, error);
        if (!error && !fs::is_regular_file(target, error)) {
            return make_error_code(fs::is_directory(target, error) ? std::errc::is_a_directory
                                                                   : std::errc::operation_not_supported);
        }
    }
    if (error) return error;

    // The draft lies beside the target, so the two are always on one file system.
    const Descriptor folder(open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.is_open()) return last_error();
    std::string draft;
    const Descriptor file(open_draft(folder.get(), draft, options.owner_only ? 0600 : 0666));
    if (!file.is_open()) return last_error();

    if (!write_durably(file.get(), bytes) ||
        !publish(folder.get(), draft.c_str(), target.filename().c_str(), options.keep_existing)) {
        error = last_error();
    }
    unlinkat(folder.get(), draft.c_str(), 0);
    // EINVAL only says that this file system has no use for syncing a folder.
    if (!error && fsync(folder.get()) != 0 && errno != EINVAL) error = last_error();
    return error;
}

void remove_drafts(const std::string& folder) {
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Listed without an allocation. This runs while the window's libraries may fork a child, and under a sanitizer's
    // allocator a child that allocates hangs for good on a lock that this thread held at the fork.
    alignas(dirent64) std::array<char, 4096> entries{};
    ssize_t count = 0;
    while (opened.is_open() && (count = getdents64(opened.get(), entries.data(), entries.size())) > 0) {
        for (ssize_t at = 0; at < count;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
            if (is_draft_name(entry->d_name)) remove_abandoned_draft(opened.get(), entry->d_name);
            at += entry->d_reclen;
        }
    }
}

std::string file_read_hex(const std::string& path) {
    const auto bytes = file_read(path, kLargestHexFile);
    return bytes ? to_hex(*bytes) : "";
}

bool file_write_hex(const std::string& path, std::string_view hex) {
    const auto bytes = from_hex(hex);
    return bytes && !file_write(path, *bytes);
}

}  // namespace vesk
