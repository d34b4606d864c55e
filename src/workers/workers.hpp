// The local workers. They do for real all that one computer can do alone, and never pretend to more: there is no
// network behind them, so no balance, peer, block or hashrate.
#pragma once

#include "platform/isolate.hpp"

namespace vesk {

/// Puts the three below behind the names that the real backend starts.
void register_local_workers();

/// Keeps the recovery phrase in an encrypted file.
void wallet_main(const IsolateStart& start);
/// Opens no socket. Reports an empty chain, and whether the installed seeds file verifies.
void node_main(const IsolateStart& start);
/// Sleeps until a block to work on comes, which none does.
void miner_main(const IsolateStart& start);

}  // namespace vesk
