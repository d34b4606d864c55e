/*
 * Locks the wallet and wipes what the screens hold, with ui_lock() serving both the user's own
 * request and apply_autolock(), which ui_frame() calls on each drawn frame.
 */
#include "shell/locking.hpp"

#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "screens/onboarding/onboarding.hpp"
#include "screens/sections/security.hpp"
#include "screens/wallet/send_flow.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "ui/overlays.hpp"
#include "ui/text_store.hpp"

namespace vesk {

void ui_lock() {
    be_lock();
    forget_secrets();
    // Stored at once, without waiting for refresh(), so that ui_frame() picks the lock screen in
    // the frame of an auto-lock.
    st_set(key::d_state, be_state());
    focus_next_frame();
}

void forget_secrets() {
    send_reset();
    sec_wipe();
    // refresh() fetches the bundle again after an unlock, because it finds it empty.
    st_reset(key::d_bundle);
    // Every field, since an onboarding form that was left with Back keeps its words and passwords.
    tf_clear_all();
}

std::optional<double> autolock_secs() {
    switch (st_get(key::autolock)) {
    case AutoLock::OneMinute: return 60;
    case AutoLock::FiveMinutes: return 300;
    case AutoLock::TenMinutes: return 600;
    case AutoLock::HalfAnHour: return 1800;
    default: return std::nullopt;
    }
}

void apply_autolock() {
    if (st_get(key::d_state) != WalletState::Unlocked || onboard_in_progress() || st_get(key::shot)) return;
    if (const auto delay = autolock_secs(); delay && u_now() - st_get(key::activity_t) > *delay) {
        ui_lock();
        toast("Locked after inactivity");
    }
}

}  // namespace vesk
