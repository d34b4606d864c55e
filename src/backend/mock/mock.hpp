// The demo backend: a simulated wallet on a chain that connects, syncs and grows. It starts no worker and touches no
// file, and every answer follows from the arguments, the state store and the clocks.
#pragma once

#include <string_view>

#include "backend/records.hpp"

namespace vesk {

void mock_init();

/// The seconds since `mock_init`.
double mock_elapsed();
/// The chain's tip.
std::int64_t mock_height();
/// 64 hexadecimal digits that follow from a positive seed.
std::string mock_hash(std::int64_t seed);
/// The next 64 steps of the simulated proof-of-work walk.
std::vector<WalkStep> mock_walk();

// The bodies of the operations in backend.hpp.

void mock_tick();
WalletState mock_state();
Result<Phrase> mock_create(std::string_view password);
Result<> mock_restore(std::string_view phrase, std::string_view password);
Result<> mock_unlock(std::string_view password);
void mock_lock();
Result<Phrase> mock_reveal(std::string_view password);
Result<> mock_change_password(std::string_view old_password, std::string_view new_password);
Result<Summary> mock_summary();
std::vector<TxRecord> mock_history(std::size_t limit);
std::string mock_export_bundle();
LookupResult mock_lookup(std::string_view address);
Result<Prepared> mock_prepare(std::string_view to, Amount amount, std::string_view memo);
Result<> mock_confirm(PaymentId id, std::string_view password);
SendProgress mock_progress(PaymentId id);
Mining mock_mining();
void mock_set_mining(MiningSettings settings);
NetStatus mock_network();
std::vector<AuditRow> mock_audit();

}  // namespace vesk
