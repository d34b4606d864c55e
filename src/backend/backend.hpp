// The only road from the screens to the wallet, the node and the miners. Each operation goes, unchanged, to the demo
// backend or to the real one, whichever was started.
//
// An operation that answers a `Result` may hold the frame until the wallet worker replies, except `be_summary`.
#pragma once

#include <string_view>

#include "backend/records.hpp"
#include "platform/store.hpp"

namespace vesk {

namespace key {
inline constexpr Key<bool> be_mock{"be_mock"};
}

bool be_mock();
/// Takes in what the workers have sent. Once a frame.
void be_tick();

WalletState be_state();
Result<Phrase> be_create(std::string_view password);
/// `phrase` is the words joined by single blanks.
Result<> be_restore(std::string_view phrase, std::string_view password);
Result<> be_unlock(std::string_view password);
/// Takes effect at once.
void be_lock();
Result<Phrase> be_reveal(std::string_view password);
Result<> be_change_password(std::string_view old_password, std::string_view new_password);

/// Fails unless the wallet is unlocked.
Result<Summary> be_summary();
/// Those not in a block first, then the newest.
std::vector<TxRecord> be_history(std::size_t limit);
/// "" unless the wallet is unlocked.
std::string be_export_bundle();

/// What is known now; meant to be asked again on later frames.
LookupResult be_lookup(std::string_view address);
Result<Prepared> be_prepare(std::string_view to, Amount amount, std::string_view memo);
Result<> be_confirm(PaymentId id, std::string_view password);
/// What is known now; meant to be asked again on later frames.
SendProgress be_progress(PaymentId id);

Mining be_mining();
void be_set_mining(MiningSettings settings);
NetStatus be_network();
std::vector<AuditRow> be_audit();

}  // namespace vesk
