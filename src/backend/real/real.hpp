// The real backend: it starts whatever workers are registered and speaks to them over channels.
#pragma once

#include <string_view>

#include "backend/records.hpp"
#include "core/settings.hpp"
#include "platform/process.hpp"

namespace vesk {

/// Prepares the data directory, makes the channels and starts the node and the wallet worker.
void real_init(const CommandLine& options);

/// The main network's folder under APPDATA. A folder left from the test network is moved there, once.
std::string data_dir_default();
/// Copies the seeds file from the assets when it verifies and scores higher than the installed one.
void seeds_install(const std::string& data_dir, std::string_view authority_hex = SEED_AUTHORITY_HEX);

// The bodies of the operations in backend.hpp.

void real_tick();
WalletState real_state();
Result<Phrase> real_create(std::string_view password);
Result<> real_restore(std::string_view phrase, std::string_view password);
Result<> real_unlock(std::string_view password);
void real_lock();
Result<Phrase> real_reveal(std::string_view password);
Result<> real_change_password(std::string_view old_password, std::string_view new_password);
Result<Summary> real_summary();
std::vector<TxRecord> real_history(std::size_t limit);
std::string real_export_bundle();
LookupResult real_lookup(std::string_view address);
Result<Prepared> real_prepare(std::string_view to, Amount amount, std::string_view memo);
Result<> real_confirm(PaymentId id, std::string_view password);
SendProgress real_progress(PaymentId id);
Mining real_mining();
void real_set_mining(MiningSettings settings);
NetStatus real_network();
std::vector<AuditRow> real_audit();

}  // namespace vesk
