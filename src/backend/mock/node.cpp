// The demo's miner, peers and supply audit.

#include <algorithm>
#include <cmath>

#include "backend/mock/mock.hpp"
#include "backend/mock/state.hpp"

namespace vesk {
namespace key {
// These defaults hold until `mock_set_mining` stores something, so the demo mines from its start.
constexpr Key<bool> mk_mining{"mk_mining", true};
constexpr Key<int> mk_threads{"mk_threads", 1};
constexpr Key<int> mk_intensity{"mk_intensity", 35};
constexpr Key<bool> mk_pause{"mk_pause", true};
}  // namespace key

namespace {

constexpr int kMaxThreads = 8;
constexpr std::int64_t kStepsPerTrace = 64;
constexpr const char* kDifficulty = "2430118";

}  // namespace

std::vector<WalkStep> mock_walk() {
    // A reference into the store: the walk goes on where the last trace ended, and every call
    // moves it 64 steps.
    WalkStep& step = st_edit(key::mk_walk);
    std::vector<WalkStep> trace;
    for (std::int64_t i = 0; i < kStepsPerTrace; ++i) {
        // The words wrap round, and the carries of x and z turn the twist.
        const std::int64_t x = std::int64_t{step.x} + 26'442'335 + i * 2'654'435'761 % MOCK_U32;
        // Keeps the low 32 bits, while the 64-bit `x` still holds the carry that the twist needs
        // below.
        step.x = static_cast<std::uint32_t>(x);
        // The order of these updates matters: y takes the new x, z the new x and y, and w the new
        // z.
        step.y = step.y * 1'103'515 + step.x + static_cast<std::uint32_t>(i);
        const std::int64_t z = std::int64_t{step.z} + step.x / 8 + step.y % 65'536;
        step.z = static_cast<std::uint32_t>(z);
        step.w = step.w * 69'069 + step.z;
        // A carry of x adds 1 and one of z adds 2, modulo 4. From twist 3 with both carries, 6 % 4
        // gives 2.
        step.twist = (step.twist + (x >= MOCK_U32 ? 1 : 0) + (z >= MOCK_U32 ? 2 : 0)) % 4;
        trace.push_back(step);
    }
    return trace;
}

Mining mock_mining() {
    Mining mining{.enabled = st_get(key::mk_mining),
                  .threads = st_get(key::mk_threads),
                  .max_threads = kMaxThreads,
                  .intensity = st_get(key::mk_intensity),
                  .blocks_found = 4,
                  .difficulty = kDifficulty,
                  .pause_when_busy = st_get(key::mk_pause)};
    // While mining is off, the hash rate and the trace keep their defaults and the walk stands
    // still.
    if (mining.enabled) {
        const double elapsed = mock_elapsed();
        // Swings between 0.91 and 1.09. With the default single thread at 35 %, the base rate of
        // 3.395 moves between about 3.09 and 3.70.
        const double wobble = 1 + 0.06 * std::sin(1.7 * elapsed) + 0.03 * std::sin(5.3 * elapsed);
        // Starting with 9.7 keeps the whole product in floating point, so dividing by 100 drops no
        // fraction.
        mining.hashrate = 9.7 * mining.threads * mining.intensity / 100 * wobble;
        mining.trace = mock_walk();
    }
    return mining;
}

void mock_set_mining(MiningSettings settings) {
    st_set(key::mk_mining, settings.enabled);
    // Out-of-range requests are moved to the nearest bound: 0 threads become 1, and 20 become 8.
    // Only `enabled` turns mining off.
    st_set(key::mk_threads, std::clamp(settings.threads, 1, kMaxThreads));
    st_set(key::mk_intensity, std::clamp(settings.intensity, kMinIntensity, kMaxIntensity));
    st_set(key::mk_pause, settings.pause_when_busy);
}

NetStatus mock_network() {
    // Whole seconds, so the figures change at most once a second. The mempool count moves every 7
    // seconds through 1 to 4: at 30 seconds, 30 / 7 is 4, 4 % 4 is 0, and the count is 1.
    const double secs = std::floor(mock_elapsed());
    return {.peers = {{"127.0.0.1:18781", false, "a41c-09ef-5d32-77b0", true, 3620 + secs},
                      {"127.0.0.1:18782", false, "0be7-31aa-c94f-2e18", false, 2210 + secs},
                      {"127.0.0.1:52114", true, "ephemeral", false, 140 + secs}},
            .route = "Direct",
            .seeds_verified = true,
            .height = mock_height(),
            .difficulty = kDifficulty,
            .mempool = static_cast<std::int64_t>(secs) / 7 % 4 + 1,
            .node_fp = "c7d1-58e2-0a94-bb3f"};
}

std::vector<AuditRow> mock_audit() {
    return {{50 * MOCK_COIN, 1206, 311}, {20 * MOCK_COIN, 402, 97}, {5 * MOCK_COIN, 655, 288}, {MOCK_COIN, 1310, 702}};
}

}  // namespace vesk
