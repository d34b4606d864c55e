// The data cache: what the backend last said, kept for the screens to read on every frame.
#pragma once

#include <optional>

#include "backend/records.hpp"
#include "platform/store.hpp"

namespace vesk {

namespace key {
inline constexpr Key<WalletState> d_state{"d_state", WalletState::NoWallet};
inline constexpr Key<std::optional<Summary>> d_summary{"d_summary"};
inline constexpr Key<std::vector<TxRecord>> d_history{"d_history"};
inline constexpr Key<std::optional<NetStatus>> d_net{"d_net"};
inline constexpr Key<std::vector<AuditRow>> d_audit{"d_audit"};
inline constexpr Key<std::string> d_bundle{"d_bundle"};
inline constexpr Key<std::optional<Mining>> d_mining{"d_mining"};
/// The frame time of the last full refresh. Resetting it asks for one at once.
inline constexpr Key<double> d_last{"d_last", -10};
}  // namespace key

/// Empty while the wallet is not unlocked.
inline const std::optional<Summary>& d_summary() {
    return st_get(key::d_summary);
}

inline const std::optional<NetStatus>& d_net() {
    return st_get(key::d_net);
}

}  // namespace vesk
