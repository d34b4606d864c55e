/*
 * Runs a command as a child whose output goes to files, so the parent can read it at any time
 * without a pipe that could fill up. The constructor forks; wait() collects the child and sets the
 * id to 0, which tells the destructor that nothing is left to end.
 */
#include "support/process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace vesk {

Process::Process(std::vector<std::string> command) {
    // The extra element stays null, which ends the list for execvp.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    const std::string out = output_ / "out";
    const std::string err = output_ / "err";

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(creat(out.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(err.c_str(), 0600), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

Process::~Process() {
    if (id_ == 0) return;
    kill(id_, SIGTERM);
    wait();
}

Outcome Process::wait() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), printed_so_far(),
            contents(output_ / "err")};
}

}  // namespace vesk
