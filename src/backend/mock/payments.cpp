// The demo's recipient lookups and sends.

#include <optional>

#include "backend/mock/mock.hpp"
#include "backend/mock/state.hpp"
#include "platform/clock.hpp"

namespace vesk {
namespace key {
/// When an address was first looked up.
constexpr KeyFamily<double> mk_look{"mk_look:"};
constexpr Key<PaymentId> mk_next_id{"mk_next_id", 1};
constexpr KeyFamily<Prepared> mk_send{"mk_send:"};
constexpr KeyFamily<std::string> mk_send_memo{"mk_send_memo:"};
/// When a send was last confirmed.
constexpr KeyFamily<std::optional<double>> mk_send_t{"mk_send_t:"};
/// The send is in the history.
constexpr KeyFamily<bool> mk_sent{"mk_sent:"};
/// Amount and fee of the sends that are confirmed but not in the history yet.
constexpr Key<Amount> mk_signing{"mk_signing"};
}  // namespace key

namespace {

constexpr double kLookupSecs = 1.2;
constexpr double kSigningSecs = 1.5;
constexpr Amount kFee = 118'400;
constexpr std::string_view kNotEnoughFunds = "Not enough unlocked funds.";

std::string address_hash(std::string_view address) {
    return mock_hash(static_cast<std::int64_t>(address.size()) * 7919);
}

Amount cost(const Prepared& send) {
    return send.amount + send.fee;
}

void record(const Prepared& send, const std::string& txid) {
    st_set(key::mk_sent[send.id], true);
    st_edit(key::mk_signing) -= cost(send);
    st_edit(key::mk_spent) += cost(send);
    auto& history = st_edit(key::mk_history);
    history.insert(history.begin(), {txid, Direction::Out, send.amount, send.fee, kInMempool, 0, now_unix(), send.to,
                                     st_get(key::mk_send_memo[send.id]), send.reduced});
}

}  // namespace

LookupResult mock_lookup(std::string_view address) {
    if (!address.starts_with("vsk1") || address.size() < 20) {
        return LookupFailed{"That isn't an VSK address (they start with vsk1)."};
    }
    const auto first_asked = key::mk_look[address];
    if (!st_has(first_asked)) st_set(first_asked, time_now());
    if (time_now() - st_get(first_asked) < kLookupSecs) return LookupPending{};
    return LookupVerified{std::string(address), address_hash(address), "3fa9-c210-77be-04d1"};
}

Result<Prepared> mock_prepare(std::string_view to, Amount amount, std::string_view memo) {
    if (amount <= 0) return bad("Enter an amount.");
    // The fee is left out here: Max prepares the whole balance to learn it.
    if (amount > kMockFunds - st_get(key::mk_spent)) return bad(kNotEnoughFunds);

    const PaymentId id = st_edit(key::mk_next_id)++;
    st_set(key::mk_send[id], {.id = id,
                              .to = std::string(to),
                              .address_hash = address_hash(to),
                              .amount = amount,
                              .fee = kFee,
                              .inputs = 3,
                              .outputs = 5,
                              .size_bytes = 341'220,
                              .ring_size = RING_SIZE});
    st_set(key::mk_send_memo[id], std::string(memo));
    return ok(st_get(key::mk_send[id]));
}

Result<> mock_confirm(PaymentId id, std::string_view password) {
    if (password != st_get(key::mk_pw)) return bad(WRONG_PASSWORD);
    if (!st_has(key::mk_send[id])) return bad("That send expired. Prepare it again.");

    if (!st_get(key::mk_send_t[id])) {
        const Amount needed = cost(st_get(key::mk_send[id]));
        if (needed > mock_balance() - st_get(key::mk_signing)) return bad(kNotEnoughFunds);
        st_edit(key::mk_signing) += needed;
    }
    st_set(key::mk_send_t[id], time_now());
    return ok();
}

SendProgress mock_progress(PaymentId id) {
    const std::optional<double> confirmed_at = st_get(key::mk_send_t[id]);
    if (!confirmed_at) return SendNone{};
    if (time_now() - *confirmed_at < kSigningSecs) return SendSigning{};

    const std::string txid = mock_hash(id + 1000);
    if (!st_get(key::mk_sent[id])) record(st_get(key::mk_send[id]), txid);
    return SendSent{txid};
}

void mock_tick() {
    // A send goes through even if nobody watches it, as after a lock while it was being signed.
    for (PaymentId id = 1; st_get(key::mk_signing) > 0 && id < st_get(key::mk_next_id); ++id) mock_progress(id);
}

}  // namespace vesk
