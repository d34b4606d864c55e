// Worker isolates: threads that are started by name and share nothing but the channel ends among their arguments.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.hpp"

namespace vesk {

struct IsolateName {
    std::string_view source_file;
    std::string_view entry;
};

inline constexpr IsolateName kNodeIsolate{"isolates/node.vesk", "node_main"};
inline constexpr IsolateName kWalletIsolate{"isolates/walletd.vesk", "wallet_main"};
inline constexpr IsolateName kMinerIsolate{"isolates/miner.vesk", "miner_main"};

struct IsolateStart {
    Value arguments;                        ///< a list
    std::vector<std::string> capabilities;  ///< what the worker is meant to use; a thread cannot be held to it
};

using IsolateMain = std::function<void(const IsolateStart&)>;

/// Says what runs under a name, in place of whatever did before.
void isolate_register(IsolateName name, IsolateMain main);

/// False when nothing is registered under the name.
bool thread_spawn(IsolateName name, Value arguments, std::vector<std::string> capabilities);

/// Asks every isolate to stop, waits until all have, and forgets the registered names.
void isolates_stop();

/// The calling isolate's; on any other thread, one that is never asked to stop.
const std::stop_token& isolate_stop_token();

/// The processors that this program may use.
int thread_cpus();

}  // namespace vesk
