// The traffic with the workers: messages in, requests out, and the gate that keeps a locked wallet locked.
#pragma once

#include "backend/real/protocol.hpp"

namespace vesk {

/// Stores one message from a worker.
void real_handle(const Value& message);

/// Sends a request and waits for its reply, taking in every other message meanwhile. The time-out covers the wait
/// for room in the channel too, and closing the window ends the wait. Enter, Escape, Tab and clicks that come during
/// the wait are dropped: they were pressed again at a screen that was not answering.
protocol::Answer wallet_call(const protocol::Request& request, double timeout_secs);

/// The same for a request that opens the wallet: only a success lifts the gate that `wallet_lock` put down.
protocol::Answer wallet_open(const protocol::Request& request, double timeout_secs);

/// Sends a request if there is room, and does not wait. Its reply will be stored under `key::last[tag]`.
void wallet_ask(const std::string& tag, const protocol::Request& request);

/// Tells the worker to lock, before any later request, and ignores its "unlocked" reports until it has.
void wallet_lock();

}  // namespace vesk
