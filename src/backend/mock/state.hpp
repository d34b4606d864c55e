// The demo backend's state.
#pragma once

#include "backend/records.hpp"
#include "core/demo.hpp"
#include "platform/store.hpp"

namespace vesk {

namespace key {
inline constexpr Key<double> mk_t0{"mk_t0"};
inline constexpr Key<WalletState> mk_state{"mk_state", WalletState::NoWallet};
inline constexpr Key<std::string> mk_pw{"mk_pw"};
/// Newest first.
inline constexpr Key<std::vector<TxRecord>> mk_history{"mk_history"};
/// Amount and fee of every send in the history.
inline constexpr Key<Amount> mk_spent{"mk_spent"};
inline constexpr Key<WalkStep> mk_walk{"mk_walk"};
}  // namespace key

/// What the three transactions that the demo starts with have left spendable, but for the one fee among them.
inline constexpr Amount kMockFunds = 68 * MOCK_COIN;
inline constexpr Amount kMockFirstFee = 120'000;

inline Amount mock_balance() {
    return kMockFunds - kMockFirstFee - st_get(key::mk_spent);
}

}  // namespace vesk
