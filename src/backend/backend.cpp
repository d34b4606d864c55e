/*
 * Routes each wallet, payment, mining and network call to one of two implementations by a flag in
 * the state store. The flag is read afresh on every call and no answer is kept here, so state
 * lives wholly behind the two sets of functions. Both sets must return the same types, since each
 * pair meets in one conditional expression.
 */
#include "backend/backend.hpp"

#include "backend/mock/mock.hpp"
#include "backend/real/real.hpp"

namespace vesk {

// The two backends keep their state under different keys, so the flag has to be settled before the
// first operation. A payment prepared in one means nothing to the other.
bool be_mock() {
    return st_get(key::be_mock);
}

void be_tick() {
    be_mock() ? mock_tick() : real_tick();
}

WalletState be_state() {
    return be_mock() ? mock_state() : real_state();
}

Result<Phrase> be_create(std::string_view password) {
    return be_mock() ? mock_create(password) : real_create(password);
}

Result<> be_restore(std::string_view phrase, std::string_view password) {
    return be_mock() ? mock_restore(phrase, password) : real_restore(phrase, password);
}

Result<> be_unlock(std::string_view password) {
    return be_mock() ? mock_unlock(password) : real_unlock(password);
}

void be_lock() {
    be_mock() ? mock_lock() : real_lock();
}

Result<Phrase> be_reveal(std::string_view password) {
    return be_mock() ? mock_reveal(password) : real_reveal(password);
}

Result<> be_change_password(std::string_view old_password, std::string_view new_password) {
    return be_mock() ? mock_change_password(old_password, new_password)
                     : real_change_password(old_password, new_password);
}

Result<Summary> be_summary() {
    return be_mock() ? mock_summary() : real_summary();
}

std::vector<TxRecord> be_history(std::size_t limit) {
    return be_mock() ? mock_history(limit) : real_history(limit);
}

std::string be_export_bundle() {
    return be_mock() ? mock_export_bundle() : real_export_bundle();
}

LookupResult be_lookup(std::string_view address) {
    return be_mock() ? mock_lookup(address) : real_lookup(address);
}

// The id in the answer is what `be_confirm` and then `be_progress` take. In the demo, confirming
// an id that was never prepared fails, and the progress of an unconfirmed one is `SendNone`.
Result<Prepared> be_prepare(std::string_view to, Amount amount, std::string_view memo) {
    return be_mock() ? mock_prepare(to, amount, memo) : real_prepare(to, amount, memo);
}

Result<> be_confirm(PaymentId id, std::string_view password) {
    return be_mock() ? mock_confirm(id, password) : real_confirm(id, password);
}

SendProgress be_progress(PaymentId id) {
    return be_mock() ? mock_progress(id) : real_progress(id);
}

Mining be_mining() {
    return be_mock() ? mock_mining() : real_mining();
}

// Replaces all four settings together, so a caller that changes one must fill in the others from
// `be_mining`.
void be_set_mining(MiningSettings settings) {
    be_mock() ? mock_set_mining(settings) : real_set_mining(settings);
}

NetStatus be_network() {
    return be_mock() ? mock_network() : real_network();
}

std::vector<AuditRow> be_audit() {
    return be_mock() ? mock_audit() : real_audit();
}

}  // namespace vesk
