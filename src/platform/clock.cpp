/*
 * Answers both clocks and sleeps from the ManualClock that registered itself in a shared atomic
 * pointer, or from the system's clocks when that pointer is null.
 */
#include "platform/clock.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace vesk {
namespace {

using Seconds = std::chrono::duration<double>;

const auto program_start = std::chrono::steady_clock::now();
std::atomic<ManualClock*> manual_clock = nullptr;

}  // namespace

double time_now() {
    // The pointer is read once, so the test and the call use the same clock.
    if (const ManualClock* manual = manual_clock) return manual->elapsed();
    return Seconds(std::chrono::steady_clock::now() - program_start).count();
}

double epoch_now() {
    if (const ManualClock* manual = manual_clock) return manual->epoch();
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

double now_unix() {
    return std::floor(epoch_now());
}

void sleep_secs(double secs) {
    // A manual sleep returns at once: sleeping 2.5 moves both clocks on by 2.5 seconds.
    if (ManualClock* manual = manual_clock) {
        manual->advance(secs);
    } else {
        std::this_thread::sleep_for(Seconds(secs));
    }
}

ManualClock::ManualClock(double epoch_at_start) : epoch_at_start_(epoch_at_start) {
    manual_clock = this;
}

ManualClock::~ManualClock() {
    manual_clock = nullptr;
}

}  // namespace vesk
