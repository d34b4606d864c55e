/*
 * Helpers for tests that touch the system: temporary folders, a cap on file sizes, short ways to
 * read and write files, and a search through another process's memory. TempDir and FullDisk work
 * by scope, removing the folder and restoring the limit when they are destroyed.
 */
#include "support/system.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesk {

namespace fs = std::filesystem;

// mkdtemp overwrites the six X's in place, so path_ itself becomes the name of the new folder.
TempDir::TempDir() : path_(fs::temp_directory_path() / "vesk-test-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("no temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

FullDisk::FullDisk() {
    // Without this, the first write past the limit would end the process; ignored, the signal
    // turns into a failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit small{50, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

// A file that cannot be opened gives "", the same as an empty one.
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

int count_in_memory(pid_t process, std::string_view reversed_text) {
    const std::string folder = "/proc/" + std::to_string(process);
    std::istringstream maps(contents(folder + "/maps"));
    const int memory = open((folder + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (memory < 0) throw std::runtime_error("cannot read the process's memory");

    int count = 0;
    for (std::string line; std::getline(maps, line);) {
        off_t start = 0;
        off_t end = 0;
        char dash = 0;
        std::string access;
        // A line that begins "1000-3000 rw-p" gives start 0x1000 and end 0x3000, so 0x2000 bytes
        // to copy.
        std::istringstream(line) >> std::hex >> start >> dash >> end >> access;
        if (!access.starts_with("rw")) continue;

        // The copy is a mapping of its own, so it is neither searched itself nor left behind in the heap.
        const auto size = static_cast<std::size_t>(end - start);
        auto* copy =
            static_cast<char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        // A failed read returns -1, which becomes 0 here, so that mapping is searched as if empty.
        // A short read limits the search to the bytes that came.
        char* const stop = copy + std::max<ssize_t>(0, pread(memory, copy, size, start));
        for (char* at = copy; (at = std::search(at, stop, reversed_text.rbegin(), reversed_text.rend())) != stop;
             ++at) {
            ++count;
        }
        munmap(copy, size);
    }
    close(memory);
    return count;
}

}  // namespace vesk
