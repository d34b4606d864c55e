/*
 * Runs registered functions on threads of their own, looked up by source file and entry name. A
 * spawn copies the function and moves the arguments into the new thread, which keeps its stop
 * token in a thread-local for the function to poll. Names must be registered before they are
 * spawned, and stopping forgets them.
 */
#include "platform/isolate.hpp"

#include <sched.h>

#include <algorithm>
#include <map>
#include <thread>

#include "core/text.hpp"

namespace vesk {
namespace {

std::map<std::string, IsolateMain> registered;
std::vector<std::jthread> running;
thread_local std::stop_token own_stop_token;

std::string full_name(IsolateName name) {
    return concat(name.source_file, ":", name.entry);
}

}  // namespace

void isolate_register(IsolateName name, IsolateMain main) {
    registered[full_name(name)] = std::move(main);
}

bool thread_spawn(IsolateName name, Value arguments, std::vector<std::string> capabilities) {
    const auto found = registered.find(full_name(name));
    if (found == registered.end()) return false;

    running.emplace_back([main = found->second,
                          start = IsolateStart{std::move(arguments), std::move(capabilities)}](std::stop_token stop) {
        own_stop_token = std::move(stop);
        main(start);
    });
    return true;
}

void isolates_stop() {
    // All are asked before any is joined: `clear` destroys each jthread, which waits for its
    // thread to finish.
    for (std::jthread& thread : running) thread.request_stop();
    running.clear();
    registered.clear();
}

const std::stop_token& isolate_stop_token() {
    return own_stop_token;
}

int thread_cpus() {
    cpu_set_t allowed{};
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace vesk
