/*
 * Runs bounded channels that carry messages between isolates, both within one thread and across
 * threads. A worker body is first registered under a name, then spawned under that name with its
 * arguments, and isolates_stop releases whatever is still waiting. The tests cover capacity,
 * nesting depth, the order kept for each sender, and the wiping of secure channels.
 */
#include "platform/channel.hpp"

#include <unistd.h>

#include "platform/wipe.hpp"
#include "support/scripted.hpp"

namespace vesk {
namespace {

constexpr IsolateName kWorker{"worker", "main"};

class Channels : public HostTest {};

TEST_F(Channels, HoldNoMoreThanTheirCapacity) {
    // With room for two, the third send is turned away rather than queued, so the third receive
    // finds nothing.
    const auto [send, recv] = chan_new(2);
    EXPECT_TRUE(chan_try_send(send, 1));
    EXPECT_TRUE(chan_try_send(send, "two"));
    EXPECT_FALSE(chan_try_send(send, 3));
    EXPECT_EQ(chan_try_recv(recv), Value(1));
    EXPECT_EQ(chan_try_recv(recv), Value("two"));
    EXPECT_EQ(chan_try_recv(recv), std::nullopt);
    EXPECT_EQ(chan_recv_timeout(recv, std::chrono::milliseconds(1)), std::nullopt);
}

TEST_F(Channels, RefuseAMessageNestedDeeperThanAnyOfOurs) {
    const auto nested = [](std::size_t levels) {
        Value message = "core";
        // Moving the message into each new list avoids asking for a copy of the whole nest at
        // every level. nested(0) is the bare text and nested(2) is that text inside two lists.
        for (std::size_t level = 0; level < levels; ++level) message = list_of(std::move(message));
        return message;
    };
    const auto [send, recv] = chan_new(4);
    // The channel has room for four and holds at most one message here, so a refusal can only come
    // from the depth.
    EXPECT_TRUE(chan_try_send(send, nested(kMostNesting)));
    EXPECT_FALSE(chan_try_send(send, nested(kMostNesting + 1)));
    EXPECT_FALSE(chan_send(send, nested(100'000)));  // which a copy into the channel would not survive
    EXPECT_EQ(chan_try_recv(recv), nested(kMostNesting));
    EXPECT_EQ(chan_try_recv(recv), std::nullopt);
}

TEST_F(Channels, KeepEachSendersOrderAndLoseNothing) {
    constexpr int kSenders = 4;
    constexpr int kEach = 500;
    // Room for 3 against 2000 messages makes the senders wait for the receiver again and again.
    const ChannelEnds ends = chan_new(3);
    isolate_register(kWorker, [](const IsolateStart& start) {
        for (int i = 0; i < kEach; ++i)
            chan_send(start.arguments[0].or_empty<SendEnd>(), list_of(start.arguments[1], i));
    });
    for (int sender = 0; sender < kSenders; ++sender)
        ASSERT_TRUE(thread_spawn(kWorker, list_of(ends.send, sender), {}));

    // The next number due from each sender. Messages (2, 0), (0, 0), (2, 1) pass in that order,
    // while (2, 1) before (2, 0) fails. As each sender sends just 500, receiving 2000 in sequence
    // also proves that none was lost or doubled.
    std::array<int, kSenders> expected{};
    for (int i = 0; i < kSenders * kEach; ++i) {
        const Value message = chan_recv(ends.recv).value_or(Value());
        ASSERT_EQ(message[1], Value(expected.at(static_cast<std::size_t>(message[0].or_empty<double>()))++));
    }
}

TEST_F(Channels, ReleaseAWaitingIsolateThatIsStopped) {
    // With no capacity there is nothing to receive and no room to send, so both calls have to
    // wait.
    const ChannelEnds full = chan_new(0);
    bool gave_up = false;
    // The send is reached only once the receive has come back empty, so gave_up turns true only if
    // both waits were released.
    isolate_register(
        kWorker, [&](const IsolateStart& /*start*/) { gave_up = !chan_recv(full.recv) && !chan_send(full.send, 1); });
    EXPECT_FALSE(thread_spawn({"worker", "another entry"}, {}, {}));
    EXPECT_TRUE(thread_spawn(kWorker, {}, {}));
    // The read of gave_up relies on the worker having finished by the time this returns, and so do
    // the locals it captured by reference.
    isolates_stop();
    EXPECT_TRUE(gave_up);
}

TEST_F(Channels, OfTheSecureKindWipeWhatTheyCarried) {
    if (!kHeapIsWiped) GTEST_SKIP() << "the sanitizer's allocator is in charge";
    // One that fits inside a string, and one for which the string takes a block of its own.
    for (const std::string_view backwards : {"terces trohs a", "gnirts a otni tif ot gnol oot si taht terces a"}) {
        const ChannelEnds ends = chan_new_secure(4);
        isolate_register(kWorker, [&](const IsolateStart& /*start*/) {
            // The text is kept backwards and turned round only for the message, so that neither
            // the literal nor the search argument counts as a copy.
            chan_send(ends.send, list_of("unlock", 1, reversed(backwards)));
            chan_recv(RecvEnd{});
        });
        thread_spawn(kWorker, {}, {});
        isolates_stop();
        // The one copy is the message still queued; those the worker made while sending must be
        // gone already.
        EXPECT_EQ(count_in_memory(getpid(), backwards), 1);

        // The received message is a temporary that dies with this statement, so the count below
        // covers its release as well as the channel's own storage.
        EXPECT_TRUE(chan_try_recv(ends.recv));
        wipe_thread();
        EXPECT_EQ(count_in_memory(getpid(), backwards), 0);
    }
}

}  // namespace
}  // namespace vesk
