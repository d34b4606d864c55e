/*
 * Runs other programs for a test and measures processes from outside, through their processor
 * clock and /proc. Output goes to files, so it can be read while the program still runs.
 * has_ended() and account() look at the ending without collecting it, which leaves it for wait().
 * wait() gives up the id, so ask the other two before it.
 */
#include "system/process.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace vesk {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    const std::string out = output_ / "out";
    const std::string err = output_ / "err";

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ > 0) return;
    // The setting survives execvp. The kernel sends the signal when the thread that forked ends,
    // so a Process must be made on a thread that outlives it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(creat(out.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(err.c_str(), 0600), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp failed; 127 is also what a shell reports for an unknown command.
    // _exit skips the exit handlers and the buffered output that the child copied from the test.
    _exit(127);
}

Process::~Process() {
    if (id_ == 0) return;
    kill(id_, SIGTERM);
    wait();
}

Outcome Process::wait() {
    int status = 0;
    // The id is cleared because the system may reuse it once the child is collected, and the
    // destructor must not signal a stranger.
    waitpid(std::exchange(id_, 0), &status, 0);
    // A child ended by SIGTERM, signal 15, gives 143.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), printed_so_far(),
            contents(output_ / "err")};
}

namespace {

/// How the process ended, if it has, without collecting it.
std::optional<siginfo_t> ending(pid_t id) {
    // With WNOHANG, waitid also returns 0 when the child is still running, but leaves si_pid at 0,
    // hence the comparison. WNOWAIT keeps the child collectable.
    siginfo_t info{};
    const bool ended =
        id != 0 && waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == id;
    return ended ? std::optional(info) : std::nullopt;
}

}  // namespace

bool Process::has_ended() const {
    return ending(id_).has_value();
}

std::string Process::account() const {
    // Asked before the output is read, so when the process is said to have ended, all that it
    // wrote is in the text.
    const std::optional<siginfo_t> info = ending(id_);
    std::string told = !info                         ? "is still running"
                       : info->si_code == CLD_EXITED ? "exited with " + std::to_string(info->si_status)
                                                     : "was killed by signal " + std::to_string(info->si_status);
    return told + "; its output:\n" + printed_so_far() + contents(output_ / "err");
}

// Counts the time of all the process's threads, in user and kernel mode together.
double processor_secs(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("no such process");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double resident_megabytes(pid_t process) {
    const std::string status = contents("/proc/" + std::to_string(process) + "/status");
    // The 6 skips the label; stod then passes over the blanks and stops at the unit. The kernel
    // counts in units of 1024 bytes, so 20480 gives about 20.97 megabytes.
    return std::stod(status.substr(status.find("VmRSS:") + 6)) * 1024 / 1e6;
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
        std::istringstream(line) >> std::hex >> start >> dash >> end >> access;
        if (!access.starts_with("rw")) continue;

        // The copy is a mapping of its own, so it is neither searched itself nor left behind in the heap.
        const auto size = static_cast<std::size_t>(end - start);
        auto* copy =
            static_cast<char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        char* const stop = copy + std::max<ssize_t>(0, pread(memory, copy, size, start));
        // Read backwards, "cba" finds "abc". Moving on by one byte after a hit counts overlapping
        // ones too: "aa" lies twice in "aaa".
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
