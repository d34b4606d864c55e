// The wallet's operations: actions become requests, and readings come from what the workers last reported.

#include <algorithm>

#include "backend/real/pump.hpp"
#include "backend/real/real.hpp"
#include "backend/real/state.hpp"
#include "platform/clock.hpp"

namespace vesk {
namespace key {
/// The wall-clock second of the last ask under a tag.
constexpr KeyFamily<double> asked{"asked/"};
}  // namespace key

namespace {

using protocol::RequestKind;

constexpr double kTimeoutSecs = 30;
/// For the requests that sign, or derive a key twice.
constexpr double kLongTimeoutSecs = 60;

// A refusal is tested before anything else, so its own message reaches the caller whatever T was
// asked for. An answer that is neither a refusal nor a T becomes kNotUnderstood.
template <class T>
Result<T> result_of(protocol::Answer answer) {
    if (auto* refusal = std::get_if<Bad>(&answer)) return std::move(*refusal);
    if constexpr (std::is_same_v<T, Done>) {
        if (!std::holds_alternative<LookupResult>(answer)) return ok();  // whatever value it carries is not used
    } else {
        if (auto* value = std::get_if<T>(&answer)) return ok(std::move(*value));
    }
    return bad(protocol::kNotUnderstood);
}

// The cases run from least to most advanced, and the first match wins. With height 100 and best
// 120 it reports 100 of 120; with best 100 and w_scanned 90 it reports 90 of 100, because the
// wallet still has blocks to scan.
void set_sync(Summary& summary) {
    const std::int64_t height = st_get(key::n_height);
    summary.sync_height = summary.sync_target = height;
    // A chain already held keeps a wallet without peers out of Connecting, since both conditions
    // must be true.
    if (st_get(key::n_peers).empty() && height == 0) {
        summary.sync_kind = SyncKind::Connecting;
    } else if (st_get(key::n_best) > height) {
        summary.sync_kind = SyncKind::Syncing;
        summary.sync_target = st_get(key::n_best);
    } else if (height > st_get(key::w_scanned)) {
        summary.sync_kind = SyncKind::Syncing;
        summary.sync_height = st_get(key::w_scanned);
    } else {
        summary.sync_kind = SyncKind::Synced;
    }
}

std::int64_t history_key(const TxRecord& tx) {
    // kInMempool is -1 and would sort below every block, so it is swapped for the largest key to
    // put unconfirmed rows first.
    return tx.height == kInMempool ? INT64_MAX : tx.height;
}

std::vector<TxRecord> history_sort(std::vector<TxRecord> rows) {
    // The sort is stable, so rows of equal height keep the order in which they were stored.
    std::ranges::stable_sort(rows, std::greater<>(), history_key);
    return rows;
}

}  // namespace

WalletState real_state() {
    return st_get(key::w_state);
}

Result<Phrase> real_create(std::string_view password) {
    return result_of<Phrase>(wallet_open({RequestKind::Create, {password}}, kTimeoutSecs));
}

Result<> real_restore(std::string_view phrase, std::string_view password) {
    return result_of<Done>(wallet_open({RequestKind::Restore, {phrase, password}}, kTimeoutSecs));
}

Result<> real_unlock(std::string_view password) {
    return result_of<Done>(wallet_open({RequestKind::Unlock, {password}}, kTimeoutSecs));
}

void real_lock() {
    wallet_lock();
}

Result<Phrase> real_reveal(std::string_view password) {
    return result_of<Phrase>(wallet_call({RequestKind::Reveal, {password}}, kTimeoutSecs));
}

Result<> real_change_password(std::string_view old_password, std::string_view new_password) {
    return result_of<Done>(wallet_call({RequestKind::ChangePassword, {old_password, new_password}}, kLongTimeoutSecs));
}

Result<Summary> real_summary() {
    if (real_state() != WalletState::Unlocked) return bad("locked");
    Summary summary{.unlocked = st_get(key::w_unlocked),
                    .pending = st_get(key::w_pending),
                    .short_address = st_get(key::w_short),
                    .address_hash = st_get(key::w_hash),
                    .network_name = std::string(NET_NAME)};
    set_sync(summary);
    return ok(std::move(summary));
}

std::vector<TxRecord> real_history(std::size_t limit) {
    std::vector<TxRecord> history = history_sort(st_get(key::w_history));
    // Cutting after the sort keeps the newest rows. The min stops resize from padding a short
    // history with blank records.
    history.resize(std::min(limit, history.size()));
    return history;
}

std::string real_export_bundle() {
    return real_state() == WalletState::Unlocked ? st_get(key::w_export) : "";
}

// Does not wait for a worker: it may send a question, then returns the last answer stored under
// the same tag. A screen can call it repeatedly until LookupPending gives way to something else.
LookupResult real_lookup(std::string_view address) {
    const std::string tag = concat("lookup:", address);
    // The stored time limits repeats: calls that read the same clock value for one address send a
    // single request.
    if (const double second = now_unix(); second != st_get(key::asked[tag])) {
        st_set(key::asked[tag], second);
        wallet_ask(tag, {RequestKind::Lookup, {address}});
    }

    const auto& answer = st_get(key::last[tag]);
    if (!answer) return LookupPending{};
    // A refusal or an answer of another kind turns into LookupFailed here, so the caller has one
    // type to handle.
    const Result<LookupResult> result = result_of<LookupResult>(*answer);
    return result ? *result : LookupFailed{result.message()};
}

Result<Prepared> real_prepare(std::string_view to, Amount amount, std::string_view memo) {
    return result_of<Prepared>(wallet_call({RequestKind::Prepare, {to, amount, memo}}, kTimeoutSecs));
}

// Takes the id from the Prepared that real_prepare returned; real_progress is then read under that
// same id.
Result<> real_confirm(PaymentId id, std::string_view password) {
    return result_of<Done>(wallet_call({RequestKind::Confirm, {id, password}}, kLongTimeoutSecs));
}

SendProgress real_progress(PaymentId id) {
    return st_get(key::prog[id]);
}

}  // namespace vesk
