// Bounded channels: the only thing that threads share. Any end may be copied and used from any thread.
//
// A wait also ends, empty-handed, when the waiting isolate is asked to stop.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/value.hpp"

namespace vesk {

struct ChannelEnds {
    SendEnd send;
    RecvEnd recv;
};

ChannelEnds chan_new(std::size_t capacity);

/// A channel that wipes what it carried. Ours all do: each message lies in heap blocks of its own (see wipe.hpp).
inline ChannelEnds chan_new_secure(std::size_t capacity) {
    return chan_new(capacity);
}

/// Waits for room.
bool chan_send(const SendEnd& end, const Value& message);
/// False when the channel is full.
bool chan_try_send(const SendEnd& end, const Value& message);

/// Waits for a message.
std::optional<Value> chan_recv(const RecvEnd& end);
std::optional<Value> chan_recv_timeout(const RecvEnd& end, std::chrono::milliseconds patience);
std::optional<Value> chan_try_recv(const RecvEnd& end);

}  // namespace vesk
