// Starting the real backend: the data directory, the seeds file, the channels and the first two workers.

#include <algorithm>
#include <array>

#include "backend/real/real.hpp"
#include "backend/real/state.hpp"
#include "platform/channel.hpp"
#include "platform/files.hpp"
#include "platform/isolate.hpp"
#include "platform/seeds.hpp"

namespace vesk {
namespace {

struct KdfCost {
    int memory_kib;
    int passes;
};

constexpr KdfCost kFullKdf{262'144, 3};
constexpr KdfCost kLightKdf{64, 1};

KdfCost kdf_cost(const CommandLine& options) {
    if (options.cli_arg("fast-kdf").empty()) return kFullKdf;
    if (options.has("data-dir")) return kLightKdf;
    print_line("vesk-wallet: --fast-kdf ignored: it needs an explicit --data-dir");
    return kFullKdf;
}

std::string listen_address(const CommandLine& options) {
    const bool proxied = !options.cli_arg("proxy").empty();
    const std::string address = options.cli_arg("listen", proxied ? "none" : "0.0.0.0:" + num_str(NET_PORT));
    return address == "none" ? "" : address;
}

/// Keeps the receive ends for the miners to come, and answers the send ends.
std::vector<SendEnd> make_miner_channels() {
    std::vector<SendEnd> send_ends;
    st_set(key::max_threads, thread_cpus());
    for (int i = 0; i < st_get(key::max_threads); ++i) {
        const ChannelEnds miner_chan = chan_new(16);
        send_ends.push_back(miner_chan.send);
        st_edit(key::miner_recv).push_back(miner_chan.recv);
    }
    return send_ends;
}

}  // namespace

std::string data_dir_default() {
    const std::string base = env_get("APPDATA", ".") + "/VeskWallet";
    const std::string main = base + "/mainnet";
    const std::string old = base + "/testnet";
    const bool stuck = !file_exists(main) && file_exists(old) && !rename_file(old, main) && !file_exists(main);
    return stuck ? old : main;
}

void seeds_install(const std::string& data_dir, std::string_view authority_hex) {
    const std::array sources{seeds_path("assets"), seeds_path("vesk/assets")};
    const auto* const source = std::ranges::find_if(sources, file_exists);
    if (source == sources.end()) return;

    // A file that is missing or does not verify scores lower than any that does.
    const std::string hex = file_read_hex(*source);
    const std::string installed = seeds_path(data_dir);
    if (p2p_seeds_verify(hex, authority_hex) > p2p_seeds_verify(file_read_hex(installed), authority_hex)) {
        file_write_hex(installed, hex);
    }
}

void real_init(const CommandLine& options) {
    const std::string data_dir = options.cli_arg("data-dir", data_dir_default());
    const KdfCost kdf = kdf_cost(options);
    make_dir(data_dir);
    seeds_install(data_dir);

    const ChannelEnds ui_chan = chan_new(1024);
    const ChannelEnds node_chan = chan_new(1024);
    const ChannelEnds node_wallet_chan = chan_new(256);
    const ChannelEnds wallet_chan = chan_new_secure(64);
    st_set(key::ui_send, ui_chan.send);
    st_set(key::ui_recv, ui_chan.recv);
    st_set(key::node_send, node_chan.send);
    st_set(key::wallet_send, wallet_chan.send);

    const protocol::NodeStart node{.data_dir = data_dir,
                                   .inbox = node_chan.recv,
                                   .ui = ui_chan.send,
                                   .wallet = node_wallet_chan.send,
                                   .miners = make_miner_channels(),
                                   .listen = listen_address(options),
                                   .peers = options.arg_values("peer"),
                                   .proxy = options.cli_arg("proxy")};
    const protocol::WalletStart wallet{.data_dir = data_dir,
                                       .from_node = node_wallet_chan.recv,
                                       .ui = ui_chan.send,
                                       .node = node_chan.send,
                                       .kdf_memory_kib = kdf.memory_kib,
                                       .kdf_passes = kdf.passes,
                                       .requests = wallet_chan.recv};
    thread_spawn(kNodeIsolate, protocol::arguments(node), {"db", "fs", "p2p"});
    thread_spawn(kWalletIsolate, protocol::arguments(wallet), {"keys", "db", "fs"});
}

}  // namespace vesk
