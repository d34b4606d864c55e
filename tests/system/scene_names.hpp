#pragma once

#include <array>

namespace vesk {

/// Every scene that `--screen` knows.
inline constexpr std::array kSceneNames{
    "onboarding",  "create",         "words",     "verify",  "restore", "unlock",  "wallet",   "send",
    "send-review", "send-authorize", "send-sent", "receive", "mining",  "network", "security", "security-revealed",
    "about"};

}  // namespace vesk
