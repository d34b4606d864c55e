/*
 * Keeps the user's mining settings in the state store and turns them into miner threads and
 * messages to the node. A change of settings, or of the reason to pause, sends a fresh
 * configuration, and one that the channel does not take is flagged for another try. Nothing here
 * runs by itself, so the pause check and the resend depend on being called again and again. The
 * remaining functions gather stored values for the screens.
 */
#include "backend/real/mining.hpp"

#include <algorithm>
#include <cmath>

#include "backend/real/real.hpp"
#include "backend/real/state.hpp"
#include "platform/channel.hpp"
#include "platform/clock.hpp"
#include "platform/isolate.hpp"
#include "platform/window.hpp"

namespace vesk {
namespace key {
constexpr Key<bool> m_enabled{"m_enabled", false};
constexpr Key<int> m_threads{"m_threads", 1};
constexpr Key<int> m_intensity{"m_intensity", 35};
constexpr Key<bool> m_pause{"m_pause", true};
constexpr Key<std::string> m_paused_reason{"m_paused_reason"};
constexpr Key<bool> m_cfg_unsent{"m_cfg_unsent"};
constexpr Key<std::size_t> miners_spawned{"miners_spawned"};
constexpr Key<double> pause_checked{"pause_checked"};
}  // namespace key

namespace {

constexpr double kPauseCheckSecs = 2;
constexpr double kInUseSecs = 60;

/// The pool only grows; the node tells the miners beyond the thread count to idle.
void miners_ensure(int wanted) {
    const auto& inboxes = st_get(key::miner_recv);
    // A negative request becomes 0 before the conversion to an unsigned type, which would make it
    // huge. The inboxes set the upper bound: 6 wanted with 4 inboxes gives 4.
    const std::size_t count = std::min<std::size_t>(std::max(wanted, 0), inboxes.size());
    // `next` refers to the stored counter, so a later call carries on from it. Going from 2 to 4
    // starts miners 2 and 3, and a lower count starts none.
    for (std::size_t& next = st_edit(key::miners_spawned); next < count; ++next) {
        const protocol::MinerStart start{next, inboxes[next], st_get(key::node_send), st_get(key::ui_send)};
        thread_spawn(kMinerIsolate, protocol::arguments(start), {});
    }
}

void mining_push_cfg() {
    // A pause reaches the node as mining switched off, while `m_enabled` keeps the user's choice.
    // Mining can thus resume once the reason is gone.
    const bool active = st_get(key::m_enabled) && st_get(key::m_paused_reason).empty();
    const MiningSettings settings{active, st_get(key::m_threads), st_get(key::m_intensity), st_get(key::m_pause)};
    // Does not wait for room in the channel. The flag records a refusal and is cleared by the next
    // push that succeeds.
    st_set(key::m_cfg_unsent, !chan_try_send(st_get(key::node_send), protocol::mining_cfg_message(settings)));
}

std::string reason_to_pause() {
    // With the setting off the reason is empty, which also lifts a pause already in force at the
    // next check.
    if (!st_get(key::m_pause)) return "";
    if (sys_on_battery()) return "On battery";
    // The battery is named first when both reasons apply. An idle time of 59 seconds still pauses,
    // one of 60 does not.
    return sys_idle_secs() < kInUseSecs ? "You're using the computer" : "";
}

}  // namespace

void mining_pause_check() {
    // Either way, so that a wall clock that is set back does not hold the check off.
    if (std::abs(now_unix() - st_get(key::pause_checked)) < kPauseCheckSecs) return;
    st_set(key::pause_checked, now_unix());

    // The node hears of a pause only when the reason changes, not at each check.
    if (std::string reason = reason_to_pause(); reason != st_get(key::m_paused_reason)) {
        st_set(key::m_paused_reason, std::move(reason));
        mining_push_cfg();
    }
}

// The message is built anew from the store, so a retry carries the latest settings and not those
// that were refused.
void mining_send_unsent_cfg() {
    if (st_get(key::m_cfg_unsent)) mining_push_cfg();
}

Mining real_mining() {
    // `enabled` is the user's choice and stays true during a pause, which shows in
    // `paused_reason`.
    return {.enabled = st_get(key::m_enabled),
            .threads = st_get(key::m_threads),
            .max_threads = st_get(key::max_threads),
            .intensity = st_get(key::m_intensity),
            .hashrate = st_get(key::hashrate),
            .blocks_found = st_get(key::blocks_found),
            .difficulty = st_get(key::n_difficulty),
            .trace = st_get(key::trace),
            .pause_when_busy = st_get(key::m_pause),
            .paused_reason = st_get(key::m_paused_reason)};
}

void real_set_mining(MiningSettings settings) {
    st_set(key::m_enabled, settings.enabled);
    st_set(key::m_threads, settings.threads);
    st_set(key::m_intensity, settings.intensity);
    st_set(key::m_pause, settings.pause_when_busy);
    if (settings.enabled) miners_ensure(settings.threads);
    // Reads the settings back from the store, so it must follow the four writes above.
    mining_push_cfg();
}

NetStatus real_network() {
    return {.peers = st_get(key::n_peers),
            .route = st_get(key::n_route),
            .seeds_verified = st_get(key::n_seeds),
            .height = st_get(key::n_height),
            .difficulty = st_get(key::n_difficulty),
            .mempool = st_get(key::n_mempool)};
}

std::vector<AuditRow> real_audit() {
    return st_get(key::n_audit);
}

}  // namespace vesk
