// Bounded channels: the only thing that threads share. Any end may be copied and used from any thread.
//
// A wait also ends, empty-handed, when the waiting isolate is asked to stop. A message nested deeper than
// `kMostNesting` is refused, before it is copied: copying and reading it would take the stack that deep.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/value.hpp"

namespace vesk {

/// Lists and records within each other; the deepest message of ours, a history row in a status, lies 3 deep.
inline constexpr std::size_t kMostNesting = 8;

struct ChannelEnds {
    SendEnd send;
    RecvEnd recv;
};

ChannelEnds chan_new(std::size_t capacity);

/// A channel that wipes what it carried. Ours all do: each message lies in heap blocks of its own (see wipe.hpp).
inline ChannelEnds chan_new_secure(std::size_t capacity) {
    return chan_new(capacity);
}

/// Waits for room. False when the message is refused, or the isolate is stopped.
bool chan_send(const SendEnd& end, const Value& message);
/// False when the channel is full, or the message is refused.
bool chan_try_send(const SendEnd& end, const Value& message);

/// Waits for a message.
std::optional<Value> chan_recv(const RecvEnd& end);
std::optional<Value> chan_recv_timeout(const RecvEnd& end, std::chrono::milliseconds patience);
std::optional<Value> chan_try_recv(const RecvEnd& end);

}  // namespace vesk
