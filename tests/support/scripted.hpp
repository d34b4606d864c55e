// The real backend on real channels and threads, with workers that do what a test tells them to.
#pragma once

#include <functional>

#include "platform/channel.hpp"
#include "platform/isolate.hpp"
#include "support/frames.hpp"
#include "system/process.hpp"

namespace vesk {

std::ostream& operator<<(std::ostream& out, const Value& value);

inline Value ok_value(Value value = {}) {
    return Record{"ok", {std::move(value)}};
}

inline Value bad_value(std::string_view message) {
    return Record{"bad", {message}};
}

inline Value reply_to(const Value& request, Value answer) {
    return list_of("reply", request[1], std::move(answer));
}

inline const Value kLockedStatus = list_of("wallet_status", "locked");
Value unlocked_status(Value balance = 500'000'000, List history = {});
Value history_row(std::string_view txid, int height);

/// The fields of a "node_status".
struct NodeReport {
    Value height = 100;
    Value best = 100;
    Value difficulty = "2430118";
    Value mempool = 2;
    Value peers = List{};
    Value route = "Direct";
    Value seeds = 1;
    Value audit = List{};
    Value hashrate = 0;
    Value blocks_found = 0;

    Value message() const {
        return list_of("node_status", height, best, difficulty, mempool, peers, route, seeds, audit, hashrate,
                       blocks_found);
    }
};

class ScriptedTest : public AppTest {
protected:
    ScriptedTest();
    ~ScriptedTest() override;

    /// Starts the program. Until `serve` is called, the wallet worker is as good as dead.
    void start_real(const std::vector<std::string>& arguments = {});
    /// The same, with an unlocked wallet on the screen.
    void start_real_unlocked(const Value& status = unlocked_status());

    /// Runs the script for each request, on a thread of the wallet worker's.
    void serve(const std::function<void(const Value& request)>& script);
    /// Sends a message to the program, as a worker would.
    void post(const Value& message) const { chan_send(ui_, message); }
    /// Posts it, and runs frames until the screens have it.
    void report(const Value& message);

    /// The requests that `serve` has been given since the last call.
    List served() const { return drain(served_.recv); }
    static List drain(const RecvEnd& end);
    static void fill_up(const SendEnd& end);

    RecvEnd wallet_inbox() const { return wallet[0][6].or_empty<RecvEnd>(); }
    RecvEnd node_inbox() const { return node[0][1].or_empty<RecvEnd>(); }

    TempDir home;
    // How each was started: [arguments, capabilities].
    Value node;
    Value wallet;
    ChannelEnds miner_starts = chan_new(4096);

private:
    ChannelEnds node_starts_ = chan_new(1);
    ChannelEnds wallet_starts_ = chan_new(1);
    ChannelEnds served_ = chan_new(4096);
    SendEnd ui_;
};

}  // namespace vesk
