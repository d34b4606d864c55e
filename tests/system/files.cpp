/*
 * Makes folders and files for tests, caps file sizes, and watches a folder for new entries.
 * FolderWatch starts collecting events when it is constructed, so make it before the program that
 * creates the files; next_made() then hands out one name a call and keeps the rest in unread_.
 */
#include "system/files.hpp"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesk {

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::temp_directory_path() / "vesk-test-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("no temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

FullDisk::FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
    // limit again without special rights.
    const rlimit small{50, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

FolderWatch::FolderWatch(const std::string& folder) : descriptor_(inotify_init1(IN_CLOEXEC)) {
    // Reports entries created directly in the folder; a file renamed into it raises no IN_CREATE.
    if (descriptor_ < 0 || inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE) < 0) {
        throw std::runtime_error("cannot watch " + folder);
    }
}

FolderWatch::~FolderWatch() {
    close(descriptor_);
}

std::string FolderWatch::next_made() {
    constexpr int kPatienceMs = 60'000;
    pollfd ready{.fd = descriptor_, .events = POLLIN, .revents = 0};
    // One read may bring several events, but the kernel hands over whole ones only, so a header in
    // unread_ means that its name is there too.
    while (unread_.size() < sizeof(inotify_event)) {
        if (poll(&ready, 1, kPatienceMs) != 1) return "";
        std::array<char, 4096> events{};
        const ssize_t count = read(descriptor_, events.data(), events.size());
        if (count > 0) unread_.append(events.data(), count);
    }
    inotify_event event{};
    // Copied out, since the string's bytes need not be aligned for the struct.
    std::memcpy(&event, unread_.data(), sizeof event);
    // The name is padded with null bytes: "a.txt" may come with a len of 16, so the name is cut at
    // the first null while the erase below removes the header and all 16.
    const std::string_view padded = std::string_view(unread_).substr(sizeof event, event.len);
    std::string name(padded.substr(0, padded.find('\0')));
    unread_.erase(0, sizeof event + event.len);
    return name;
}

std::string contents(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void put(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string fixture(const std::string& name) {
    return contents(VESK_SOURCE_DIR "/tests/fixtures/" + name);
}

std::ptrdiff_t entries_in(const std::string& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

}  // namespace vesk
