// The lock screen. It never switches itself away: the frame loop does, once the wallet reports that it is unlocked.
#pragma once

#include <string>
#include <string_view>

#include "platform/store.hpp"

namespace vesk {

namespace key {
inline constexpr Key<std::string> unlock_err{"unlock_err"};
}

inline constexpr std::string_view kUnlockField = "unlock_pw";

void unlock_draw();

}  // namespace vesk
