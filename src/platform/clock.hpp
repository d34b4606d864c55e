// The two clocks, in seconds with fractions.
#pragma once

#include <atomic>

namespace vesk {

/// Steady, and near 0 when the program starts.
double time_now();
/// The wall clock, since 1970.
double epoch_now();
/// The wall clock's whole seconds.
double now_unix();

void sleep_secs(double secs);

/// While one exists, both clocks stand still unless it is advanced, and sleeping advances it.
class ManualClock {
public:
    explicit ManualClock(double epoch_at_start);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// May be called from any thread.
    void advance(double secs) { elapsed_ += secs; }
    double elapsed() const { return elapsed_; }
    double epoch() const { return epoch_at_start_ + elapsed_; }

private:
    double epoch_at_start_;
    std::atomic<double> elapsed_ = 0;
};

}  // namespace vesk
