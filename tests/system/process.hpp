// Other programs, run by a test.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "system/files.hpp"

namespace vesk {

struct Outcome {
    int status = -1;  ///< the exit status, or 128 plus the signal that ended it
    std::string out;
    std::string err;
};

/// Ended when it goes out of scope, and with the test's own process at the latest.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    std::string printed_so_far() const { return contents(output_ / "out"); }
    /// Whether it has ended, without collecting it.
    bool has_ended() const;
    /// What it has said, and how it ended if it has: for a failed test's output.
    std::string account() const;
    Outcome wait();

private:
    TempDir output_;
    pid_t id_ = 0;
};

inline Outcome run(std::vector<std::string> command) {
    return Process(std::move(command)).wait();
}

/// What the process has used so far.
double processor_secs(pid_t process);
double resident_megabytes(pid_t process);

/// How often a text lies in a process's writable memory. It is given backwards, so that a test can search its own
/// memory without putting the text there.
int count_in_memory(pid_t process, std::string_view reversed_text);

inline std::string reversed(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

}  // namespace vesk
