// Locking the wallet, by hand or after inactivity.
#pragma once

#include <optional>

namespace vesk {

/// Locks the backend, and forgets whatever was typed or revealed.
void ui_lock();
/// Only the forgetting, for a wallet that its worker has locked.
void forget_secrets();

/// The chosen delay; none for "never".
std::optional<double> autolock_secs();
/// Locks an unlocked wallet that was left alone for longer than that.
void apply_autolock();

}  // namespace vesk
