/*
 * Turns the steps of a walk into coloured points in four dimensions and writes them into a ring
 * kept in the store under the caller's key. A feed thins the trace and remembers its last step, by
 * which it knows a repeated trace. The same step is handed out as the head.
 */
#include "widgets/trail.hpp"

#include <cmath>
#include <numbers>

#include "ui/colours.hpp"

namespace vesk {
namespace {

constexpr std::size_t kThinning = 6;

double angle_of(std::uint32_t word) {
    return word / TZ_U32 * 2 * std::numbers::pi;
}

void add(Trail& trail, const WalkStep& step, double now) {
    const double a = angle_of(step.x);
    const double b = angle_of(step.y);
    // Until the ring is full, `head` equals the size, so the slot added here is the one written.
    // After that, `head` is the oldest point, which gets overwritten.
    if (trail.points.size() < TZ_CAP) trail.points.emplace_back();
    trail.points[trail.head] = {{TZ_R * std::cos(a), TZ_R * std::sin(a), TZ_R * std::cos(b), TZ_R * std::sin(b)},
                                twist_color(step.twist, step.w),
                                now};
    trail.head = (trail.head + 1) % TZ_CAP;
}

}  // namespace

void tz_clear(const Key<Trail>& trail) {
    st_reset(trail);
}

void tz_feed(const Key<Trail>& trail, std::span<const WalkStep> trace, double now) {
    Trail& ring = st_edit(trail);
    if (trace.empty() || (ring.newest && ring.newest->x == trace.back().x)) return;

    ring.newest = trace.back();
    for (std::size_t i = 0; i < trace.size(); ++i) {
        // A trace of 64 steps adds 0, 6 and so on to 60, then 63: 12 points.
        if (i % kThinning == 0 || i + 1 == trace.size()) add(ring, trace[i], now);
    }
}

const std::optional<WalkStep>& tz_head(const Key<Trail>& trail) {
    return st_get(trail).newest;
}

Colour twist_color(std::uint32_t twist, std::uint32_t w) {
    // The result runs from 0 to 7: twist 3 with the top bit set gives 3 * 2 + 1 = 7.
    return roygbiv(twist % 4 * 2 + (w >> 31));
}

}  // namespace vesk
