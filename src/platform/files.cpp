#include "platform/files.hpp"

#include <fcntl.h>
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
    const std::string draft = concat(".draft-", num_str(getpid()), "-", num_str(std::random_device()()));
    const Descriptor file(
        openat(folder.get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.owner_only ? 0600 : 0666));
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

std::string file_read_hex(const std::string& path) {
    const auto bytes = file_read(path, kLargestHexFile);
    return bytes ? to_hex(*bytes) : "";
}

bool file_write_hex(const std::string& path, std::string_view hex) {
    const auto bytes = from_hex(hex);
    return bytes && !file_write(path, *bytes);
}

}  // namespace vesk
