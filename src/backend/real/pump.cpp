#include "backend/real/pump.hpp"

#include <map>

#include "backend/real/mining.hpp"
#include "backend/real/real.hpp"
#include "backend/real/state.hpp"
#include "platform/channel.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "platform/window.hpp"

namespace vesk {
namespace key {
constexpr Key<protocol::RequestId> next_req{"next_req", 1};
/// The tags of the asks that have no reply yet, by request id.
constexpr Key<std::map<protocol::RequestId, std::string>> ask{"ask"};
/// The gate: we have locked, and the worker has not said so yet.
constexpr Key<bool> locking{"locking"};
/// The "lock" met a full channel.
constexpr Key<bool> lock_unsent{"lock_unsent"};
/// A request that may open the wallet is under way.
constexpr Key<bool> opening{"opening"};
}  // namespace key

namespace {

constexpr int kMessagesPerFrame = 128;
constexpr std::chrono::milliseconds kPollInterval{50};
/// Far more than fit in the channel; only a worker that never replies gets here.
constexpr std::size_t kMostOpenAsks = 1024;

void store(protocol::WalletStatus status) {
    const bool unlocked = status.state == WalletState::Unlocked;
    if (unlocked && st_get(key::locking) && !st_get(key::opening)) return;
    if (!unlocked && !st_get(key::lock_unsent)) st_set(key::locking, false);

    st_set(key::w_state, status.state);
    if (!unlocked) return;
    st_set(key::w_unlocked, status.unlocked);
    st_set(key::w_pending, status.pending);
    st_set(key::w_short, std::move(status.short_address));
    st_set(key::w_hash, std::move(status.address_hash));
    st_set(key::w_scanned, status.scanned);
    st_set(key::w_tip, status.tip);
    st_set(key::w_history, std::move(status.history));
    st_set(key::w_export, std::move(status.bundle));
}

double smoothed_hashrate(double reported) {
    // Left to decay for ever, a stopped miner's rate would read "0 H/s" beside an absurd expected time.
    constexpr double kShownAsZero = 0.005;
    const double smoothed = st_get(key::hashrate) * 0.7 + reported * 0.3;
    return reported == 0 && smoothed < kShownAsZero ? 0 : smoothed;
}

void store(protocol::NodeStatus status) {
    st_set(key::n_height, status.height);
    st_set(key::n_best, status.best);
    st_set(key::n_difficulty, std::move(status.difficulty));
    st_set(key::n_mempool, status.mempool);
    st_set(key::n_peers, std::move(status.peers));
    st_set(key::n_route, std::move(status.route));
    st_set(key::n_seeds, status.seeds_verified);
    st_set(key::n_audit, std::move(status.audit));
    st_set(key::hashrate, smoothed_hashrate(status.hashrate));
    st_set(key::blocks_found, status.blocks_found);
}

void store(protocol::Trace trace) {
    st_set(key::trace, std::move(trace.steps));
}

/// A reply that nobody waits for is dropped: it may be a recovery phrase that came too late.
void store(protocol::Reply reply) {
    if (st_has(key::rep[reply.id])) {
        st_set(key::rep[reply.id], std::move(reply.answer));
    } else if (const auto asked = st_edit(key::ask).extract(reply.id)) {
        // Only lookups are asked without waiting.
        const bool fits =
            std::holds_alternative<LookupResult>(reply.answer) || std::holds_alternative<Bad>(reply.answer);
        st_set(key::last[asked.mapped()], fits ? std::move(reply.answer) : bad(protocol::kNotUnderstood));
    }
}

void store(protocol::Progress progress) {
    st_set(key::prog[progress.id], std::move(progress.progress));
}

void store(protocol::Fatal fatal) {
    print_line("vesk-wallet: " + fatal.text);
    st_set(key::fatal, std::move(fatal.text));
}

/// True once no lock is waiting to be sent.
bool send_unsent_lock() {
    if (st_get(key::lock_unsent) && chan_try_send(st_get(key::wallet_send), protocol::lock_message())) {
        st_set(key::lock_unsent, false);
    }
    return !st_get(key::lock_unsent);
}

bool try_send(const protocol::Request& request, protocol::RequestId id) {
    return send_unsent_lock() && chan_try_send(st_get(key::wallet_send), protocol::request_message(request, id));
}

}  // namespace

void real_handle(const Value& message) {
    if (auto read = protocol::read_message(message)) {
        std::visit([](auto& content) { store(std::move(content)); }, *read);
    }
}

void real_tick() {
    send_unsent_lock();
    for (int i = 0; i < kMessagesPerFrame; ++i) {
        const auto message = chan_try_recv(st_get(key::ui_recv));
        if (!message) break;
        real_handle(*message);
    }
    mining_pause_check();
    mining_send_unsent_cfg();
}

protocol::Answer wallet_call(const protocol::Request& request, double timeout_secs) {
    const protocol::RequestId id = st_edit(key::next_req)++;
    const double deadline = epoch_now() + timeout_secs;
    auto& reply = st_edit(key::rep[id]);

    window_poll();  // what was on its way before the wait stays the user's
    const InputHold hold;
    for (bool sent = false; !reply && epoch_now() < deadline && window_is_open(); window_poll()) {
        sent = sent || try_send(request, id);
        mining_send_unsent_cfg();
        if (const auto message = chan_recv_timeout(st_get(key::ui_recv), kPollInterval)) real_handle(*message);
    }

    protocol::Answer answer = std::move(reply).value_or(bad("The wallet didn't answer in time."));
    st_erase(key::rep[id]);
    return answer;
}

protocol::Answer wallet_open(const protocol::Request& request, double timeout_secs) {
    const bool was_locked = real_state() == WalletState::Locked;
    st_set(key::opening, true);
    protocol::Answer answer = wallet_call(request, timeout_secs);
    st_set(key::opening, false);

    const bool succeeded = !std::holds_alternative<Bad>(answer) && !std::holds_alternative<LookupResult>(answer);
    if (succeeded && !st_get(key::lock_unsent)) {
        st_set(key::locking, false);
    } else if (was_locked && real_state() == WalletState::Unlocked) {
        // That report was not this request's doing. Stale or not, the screen and the worker both end up locked.
        wallet_lock();
    }
    return answer;
}

void wallet_ask(const std::string& tag, const protocol::Request& request) {
    const protocol::RequestId id = st_edit(key::next_req)++;
    if (!try_send(request, id)) return;

    auto& open_asks = st_edit(key::ask);
    open_asks[id] = tag;
    if (open_asks.size() > kMostOpenAsks) open_asks.erase(open_asks.begin());
}

void wallet_lock() {
    st_set(key::locking, true);
    st_set(key::lock_unsent, true);
    send_unsent_lock();
    st_set(key::w_state, WalletState::Locked);
    st_reset(key::w_history);
}

}  // namespace vesk
