// Everything that passes between the program and its workers: the one place that builds and reads a `Value`.
// docs/architecture.md lists the layouts.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "backend/records.hpp"
#include "platform/value.hpp"

namespace vesk::protocol {

using RequestId = std::int64_t;

// The workers' start arguments.

struct NodeStart {
    std::string data_dir;
    RecvEnd inbox;
    SendEnd ui;
    SendEnd wallet;
    std::vector<SendEnd> miners;
    std::string listen;
    std::vector<std::string> peers;
    std::string proxy;
};

struct WalletStart {
    std::string data_dir;
    RecvEnd from_node;
    SendEnd ui;
    SendEnd node;
    int kdf_memory_kib = 0;
    int kdf_passes = 0;
    RecvEnd requests;
};

struct MinerStart {
    std::size_t index = 0;
    RecvEnd inbox;
    SendEnd node;
    SendEnd ui;
};

Value arguments(const NodeStart& start);
Value arguments(const WalletStart& start);
Value arguments(const MinerStart& start);

// To the workers.

enum class RequestKind { Create, Restore, Unlock, Prepare, Confirm, Reveal, ChangePassword, Lookup };

struct Request {
    RequestKind kind;
    std::vector<std::variant<std::string_view, std::int64_t>> arguments;
};

Value request_message(const Request& request, RequestId id);
Value lock_message();
/// `settings.enabled` says whether the miners should run right now.
Value mining_cfg_message(MiningSettings settings);

// From the workers.

struct WalletStatus {
    WalletState state = WalletState::NoWallet;
    // The rest is filled in only when the wallet is unlocked.
    Amount unlocked = 0;
    Amount pending = 0;
    std::string short_address;
    std::string address_hash;
    std::int64_t scanned = 0;
    std::int64_t tip = 0;
    std::vector<TxRecord> history;
    std::string bundle;
};

inline constexpr std::string_view kDefaultRoute = "Direct";
inline constexpr std::string_view kDefaultDifficulty = "0";

struct NodeStatus {
    std::int64_t height = 0;
    std::int64_t best = 0;
    std::string difficulty;
    std::int64_t mempool = 0;
    std::vector<PeerRow> peers;
    std::string route;
    bool seeds_verified = false;
    std::vector<AuditRow> audit;
    double hashrate = 0;
    std::int64_t blocks_found = 0;
};

struct Trace {
    std::vector<WalkStep> steps;
};

inline constexpr std::string_view kNotUnderstood = "The wallet's answer couldn't be understood.";

/// What a reply says. `Done` is an `ok` with no value that we know of; a reply of no known shape is a `Bad`.
using Answer = std::variant<Bad, Done, Phrase, Prepared, LookupResult>;

struct Reply {
    RequestId id = 0;
    Answer answer;
};

struct Progress {
    PaymentId id = 0;
    SendProgress progress;
};

struct Fatal {
    std::string text;
};

using Message = std::variant<WalletStatus, NodeStatus, Trace, Reply, Progress, Fatal>;

/// A worker is not trusted. What is missing or nil takes its default; a message or a row that holds an element of
/// the wrong kind, or a number that cannot be what it stands for, is left out. The seeds flag, the difficulty and a
/// fatal error's text are read whatever they hold, lest one of them silence the rest.
std::optional<Message> read_message(const Value& message);

}  // namespace vesk::protocol
