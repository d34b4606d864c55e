// What the backend answers. The demo and the real one build the same shapes; a reader cannot tell them apart.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/chain.hpp"
#include "core/result.hpp"
#include "core/text.hpp"
#include "core/wallet.hpp"

namespace vesk {

enum class WalletState { NoWallet, Locked, Unlocked };
enum class SyncKind { Connecting, Syncing, Synced };
enum class Direction { In, Out, Mined };

/// The height of a transaction that is not in a block yet.
inline constexpr std::int64_t kInMempool = -1;

struct Summary {
    Amount unlocked = 0;  ///< spendable now
    Amount pending = 0;   ///< received, but not spendable yet
    std::string short_address;
    std::string address_hash;
    SyncKind sync_kind = SyncKind::Connecting;
    std::int64_t sync_height = 0;
    std::int64_t sync_target = 0;
    std::string network_name;
};

struct TxRecord {
    std::string txid;
    Direction direction = Direction::In;
    Amount amount = 0;
    Amount fee = 0;
    std::int64_t height = kInMempool;
    std::int64_t confirmations = 0;
    double timestamp = 0;  ///< on the wall clock
    std::string counterparty;
    std::string memo;
    bool reduced = false;  ///< a ring was smaller than full size

    bool operator==(const TxRecord&) const = default;
};

using PaymentId = std::int64_t;

/// A payment that is built and checked, but not signed.
struct Prepared {
    PaymentId id = 0;
    std::string to;
    std::string address_hash;
    Amount amount = 0;
    Amount fee = 0;
    std::int64_t inputs = 0;
    std::int64_t outputs = 0;
    std::int64_t size_bytes = 0;
    std::int64_t ring_size = 0;
    bool reduced = false;

    bool operator==(const Prepared&) const = default;
};

inline constexpr int kMinIntensity = 5;
inline constexpr int kMaxIntensity = 100;

struct MiningSettings {
    bool enabled = false;
    int threads = 1;
    int intensity = 35;  ///< percent
    bool pause_when_busy = true;

    bool operator==(const MiningSettings&) const = default;
};

struct Mining {
    bool enabled = false;
    int threads = 1;
    int max_threads = 1;
    int intensity = 0;
    double hashrate = 0;  ///< hashes per second
    std::int64_t blocks_found = 0;
    std::string difficulty;       ///< decimal digits; "" when not known
    std::vector<WalkStep> trace;  ///< oldest first
    bool pause_when_busy = false;
    std::string paused_reason;  ///< "" while not paused

    MiningSettings settings() const { return {enabled, threads, intensity, pause_when_busy}; }
};

struct PeerRow {
    std::string address;
    bool inbound = false;
    std::string identity;  ///< a fingerprint, or "ephemeral"
    bool seed_pinned = false;
    double uptime = 0;  ///< seconds

    bool operator==(const PeerRow&) const = default;
};

struct NetStatus {
    std::vector<PeerRow> peers;
    std::string route;
    bool seeds_verified = false;
    std::int64_t height = 0;
    std::string difficulty;  ///< decimal digits; "" when not known
    std::int64_t mempool = 0;
    std::string node_fp;  ///< "" for none

    bool over_tor() const { return str_lower(route).starts_with("tor"); }
};

struct AuditRow {
    Amount denomination = 0;
    std::int64_t created = 0;
    std::int64_t spent = 0;

    bool is_anomaly() const { return spent > created; }
    bool operator==(const AuditRow&) const = default;
};

struct LookupPending {};
struct LookupFailed {
    std::string message;
};
struct LookupVerified {
    std::string address;
    std::string address_hash;
    std::string identity;
};
/// What is known about a recipient's address.
using LookupResult = std::variant<LookupPending, LookupFailed, LookupVerified>;

struct SendNone {};
struct SendSigning {};
struct SendSent {
    std::string txid;
};
struct SendFailed {
    std::string message;
};
/// How far a confirmed payment has got.
using SendProgress = std::variant<SendNone, SendSigning, SendSent, SendFailed>;

}  // namespace vesk
