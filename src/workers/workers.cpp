#include "workers/workers.hpp"

#include "core/settings.hpp"
#include "platform/channel.hpp"
#include "platform/files.hpp"
#include "platform/seeds.hpp"

namespace vesk {
namespace {

/// Keeps the channel from filling up, and sleeps in between.
void drain(const RecvEnd& inbox) {
    while (chan_recv(inbox)) {
    }
}

}  // namespace

void register_local_workers() {
    isolate_register(kWalletIsolate, wallet_main);
    isolate_register(kNodeIsolate, node_main);
    isolate_register(kMinerIsolate, miner_main);
}

void node_main(const IsolateStart& start) {
    const auto data_dir = start.arguments[0].or_empty<std::string>();
    const auto inbox = start.arguments[1].or_empty<RecvEnd>();
    const auto ui = start.arguments[2].or_empty<SendEnd>();

    const bool verified = p2p_seeds_verify(file_read_hex(seeds_path(data_dir)), SEED_AUTHORITY_HEX) != kSeedsRejected;
    // Height, best height, difficulty, mempool, peers, route, seeds, audit, hashrate, blocks found.
    chan_send(ui, list_of("node_status", 0, 0, "0", 0, List{}, "Offline", verified ? 1 : 0, List{}, 0, 0));
    drain(inbox);  // with no block to hand out, no "mining_cfg" changes anything
}

void miner_main(const IsolateStart& start) {
    drain(start.arguments[1].or_empty<RecvEnd>());
}

}  // namespace vesk
