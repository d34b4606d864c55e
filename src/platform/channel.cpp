/*
 * Passes values between threads through a bounded first-in, first-out queue under one mutex.
 * chan_new makes one queue and gives both ends a share in it, so it lives until the last end is
 * gone. The chan_ functions differ in how long they wait: without limit, for a given time, or not
 * at all.
 */
#include "platform/channel.hpp"

#include <condition_variable>
#include <list>
#include <mutex>

#include "platform/isolate.hpp"
#include "platform/wipe.hpp"

namespace vesk {

class Channel {
public:
    explicit Channel(std::size_t capacity) : capacity_(capacity) {}

    /// Waits as long as `patience`, or without limit when there is none.
    using Patience = std::optional<std::chrono::milliseconds>;

    bool send(const Value& message, Patience patience) {
        std::unique_lock lock(mutex_);
        // With a capacity of 0 this never holds, so a send without a time limit waits until the
        // isolate is stopped.
        if (!wait(lock, patience, [this] { return messages_.size() < capacity_; })) return false;
        messages_.push_back(message);
        // Senders and receivers wait on the same condition variable, so waking a single thread
        // might pick one that still cannot go on.
        changed_.notify_all();
        return true;
    }

    std::optional<Value> receive(Patience patience) {
        std::unique_lock lock(mutex_);
        if (!wait(lock, patience, [this] { return !messages_.empty(); })) return std::nullopt;
        std::optional<Value> message = std::move(messages_.front());
        messages_.pop_front();
        changed_.notify_all();
        return message;
    }

private:
    // True when `ready` holds at the end, even if a stop or the time limit ended the wait. A
    // patience of zero or less checks once without waiting.
    template <class Ready>
    bool wait(std::unique_lock<std::mutex>& lock, Patience patience, Ready ready) {
        if (!patience) return changed_.wait(lock, isolate_stop_token(), ready);
        return patience->count() > 0 ? changed_.wait_for(lock, isolate_stop_token(), *patience, ready) : ready();
    }

    std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<Value> messages_;  // a list frees, and so wipes, each message's place as soon as it is taken
};

namespace {

constexpr std::chrono::milliseconds kNoWait{0};

bool send(const SendEnd& end, const Value& message, Channel::Patience patience) {
    return end.channel && nests_within(message, kMostNesting) && end.channel->send(message, patience);
}

std::optional<Value> receive(const RecvEnd& end, Channel::Patience patience) {
    return end.channel ? end.channel->receive(patience) : std::nullopt;
}

}  // namespace

ChannelEnds chan_new(std::size_t capacity) {
    const auto channel = std::make_shared<Channel>(capacity);
    return {{channel}, {channel}};
}

bool chan_send(const SendEnd& end, const Value& message) {
    return send(end, message, std::nullopt);
}

bool chan_try_send(const SendEnd& end, const Value& message) {
    return send(end, message, kNoWait);
}

std::optional<Value> chan_recv(const RecvEnd& end) {
    wipe_thread();
    return receive(end, std::nullopt);
}

std::optional<Value> chan_recv_timeout(const RecvEnd& end, std::chrono::milliseconds patience) {
    wipe_thread();
    return receive(end, patience);
}

std::optional<Value> chan_try_recv(const RecvEnd& end) {
    return receive(end, kNoWait);
}

}  // namespace vesk
