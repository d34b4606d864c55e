// The data that the demo backend and the screenshot scenes share.
#pragma once

#include <array>
#include <string_view>

#include "core/chain.hpp"
#include "core/wallet.hpp"

namespace vesk {

inline constexpr Amount MOCK_COIN = COIN;
inline constexpr std::int64_t MOCK_U32 = std::int64_t{1} << 32;
inline constexpr std::string_view MOCK_ADDR = "vsk1v7k2m9qf8x3h5d6n4p0t2wz8yj7c5sralg3ue";
inline constexpr std::string_view MOCK_PAYEE = "vsk1q8w3x5ffm2kzv7d4hn3j9t0yqe6c2rplx4sa8gu";

/// Some of these are on no word list, so the demo's phrase can never become a real wallet.
inline constexpr std::array<std::string_view, PHRASE_WORDS> MOCK_WORDS{
    "orbit",  "canyon", "velvet", "harbor", "lantern", "pebble", "thunder", "meadow",
    "copper", "falcon", "island", "marble", "nectar",  "quartz", "ribbon",  "saddle",
    "timber", "walnut", "anchor", "breeze", "cactus",  "ember",  "glacier", "willow"};

}  // namespace vesk
