// The real backend's mailbox in the state store: its channel ends, and what the workers last reported.
#pragma once

#include "backend/real/protocol.hpp"
#include "platform/store.hpp"

namespace vesk::key {

inline constexpr Key<SendEnd> ui_send{"ui_send"};
inline constexpr Key<RecvEnd> ui_recv{"ui_recv"};
inline constexpr Key<SendEnd> node_send{"node_send"};
inline constexpr Key<SendEnd> wallet_send{"wallet_send"};
/// One for each processor.
inline constexpr Key<std::vector<RecvEnd>> miner_recv{"miner_recv"};
inline constexpr Key<int> max_threads{"max_threads", 1};

inline constexpr Key<WalletState> w_state{"w_state", WalletState::NoWallet};
inline constexpr Key<Amount> w_unlocked{"w_unlocked"};
inline constexpr Key<Amount> w_pending{"w_pending"};
inline constexpr Key<std::string> w_short{"w_short"};
inline constexpr Key<std::string> w_hash{"w_hash"};
inline constexpr Key<std::int64_t> w_scanned{"w_scanned"};
inline constexpr Key<std::int64_t> w_tip{"w_tip"};
inline constexpr Key<std::vector<TxRecord>> w_history{"w_history"};
inline constexpr Key<std::string> w_export{"w_export"};
/// By payment id.
inline constexpr KeyFamily<SendProgress> prog{"prog/"};

inline constexpr Key<std::int64_t> n_height{"n_height"};
inline constexpr Key<std::int64_t> n_best{"n_best"};
inline constexpr Key<std::string> n_difficulty{"n_difficulty", protocol::kDefaultDifficulty};
inline constexpr Key<std::int64_t> n_mempool{"n_mempool"};
inline constexpr Key<std::vector<PeerRow>> n_peers{"n_peers"};
inline constexpr Key<std::string> n_route{"n_route", protocol::kDefaultRoute};
inline constexpr Key<bool> n_seeds{"n_seeds"};
inline constexpr Key<std::vector<AuditRow>> n_audit{"n_audit"};
inline constexpr Key<double> hashrate{"hashrate"};
inline constexpr Key<std::int64_t> blocks_found{"blocks_found"};
inline constexpr Key<std::vector<WalkStep>> trace{"trace"};
inline constexpr Key<std::string> fatal{"fatal"};

/// A reply's place, by request id. It exists only while somebody waits for that reply.
inline constexpr KeyFamily<std::optional<protocol::Answer>> rep{"rep/"};
/// The newest reply to the asks made under a tag.
inline constexpr KeyFamily<std::optional<protocol::Answer>> last{"last/"};

}  // namespace vesk::key
