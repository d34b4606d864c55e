// The SECURITY section: the recovery phrase behind the password, changing the password, auto-lock and the shortcuts.
#pragma once

#include "core/geometry.hpp"
#include "core/wallet.hpp"
#include "platform/store.hpp"

namespace vesk {

/// How long revealed words stay on the screen.
inline constexpr double REVEAL_SECS = 60;

enum class AutoLock { OneMinute, FiveMinutes, TenMinutes, HalfAnHour, Never };

namespace key {
inline constexpr Key<AutoLock> autolock{"autolock", AutoLock::TenMinutes};
}

void security_draw(Rect area);

/// Forgets the revealed words, and everything typed or answered here.
void sec_wipe();
/// Forgets the revealed words once their time is up. Runs before every drawn frame, whatever it shows: the words
/// must not outlive their minute behind another section.
void sec_expire();
/// The wallet revealed its phrase: shows it, and starts the countdown.
void sec_on_revealed(const Phrase& words);

}  // namespace vesk
