// The parameters of the VSK chain and the identity of its network.
#pragma once

#include <cstdint>
#include <string_view>

namespace vesk {

/// Money, in atomic units.
using Amount = std::int64_t;

// Eight zeros, matching the eight decimals that format.cpp reads and writes; the two must change
// together.
inline constexpr Amount COIN = 100'000'000;
// COIN is 64 bits wide, so the product is too: 2,100,000,000,000,000 atoms, far below the limit of
// Amount.
inline constexpr Amount MONEY_SUPPLY = 21'000'000 * COIN;
// Three tenths of a coin.
inline constexpr Amount TAIL_REWARD = 30'000'000;
inline constexpr Amount FEE_PER_BYTE = 10;
inline constexpr int EMISSION_DIV = 1 << 20;

inline constexpr int TARGET_BLOCK_SECS = 120;
inline constexpr int LWMA_WINDOW = 60;
inline constexpr int MEDIAN_WINDOW = 11;
inline constexpr int MAX_FUTURE_SECS = 7200;
inline constexpr int MAX_BLOCK_BYTES = 4 << 20;
// At TARGET_BLOCK_SECS per block, 720 blocks take 86,400 seconds, or one day.
inline constexpr int MAX_REORG_DEPTH = 720;
inline constexpr int BLOCK_VERSION = 1;
inline constexpr int HEADER_LEN = 90;

inline constexpr int RATE_WINDOW_SECS = 10;
inline constexpr int MAX_RELAYS_PER_WINDOW = 200;
inline constexpr int MAX_GETS_PER_WINDOW = 100;
inline constexpr int MAX_BUNDLES = 20'000;
// Three days of 86,400 seconds.
inline constexpr int MEMPOOL_EXPIRY_SECS = 259'200;

// The About texts spell this number out, so they need editing when it changes.
inline constexpr int RING_SIZE = 11;
inline constexpr int MAX_RING = 64;
inline constexpr int MIN_OUTPUT_AGE = 10;
inline constexpr int COINBASE_MATURITY = 60;
// 2160 times TARGET_BLOCK_SECS is 259,200, the same span as MEMPOOL_EXPIRY_SECS.
inline constexpr int TX_REF_WINDOW = 2160;
inline constexpr int MAX_TX_INPUTS = 32;
inline constexpr int MAX_TX_OUTPUTS = 64;
inline constexpr int MAX_EXTRA_BYTES = 256;
inline constexpr int TX_VERSION = 1;
inline constexpr int PK_LEN = 2944;
inline constexpr int KI_LEN = 2944;
inline constexpr int KEM_CT_LEN = 1600;
inline constexpr int MEMO_LEN = 48;
inline constexpr int Z_LEN = 9600;

inline constexpr std::string_view NET_NAME = "VSK mainnet";
inline constexpr int NET_ID = 84;
inline constexpr std::string_view NET_MAGIC = "56534b74";
inline constexpr int NET_PORT = 18780;
inline constexpr std::int64_t GENESIS_TIMESTAMP = 1'790'000'000;
// Kept as decimal digits, the form in which Mining and NetStatus also hold a difficulty.
inline constexpr std::string_view GENESIS_DIFFICULTY = "600";
inline constexpr std::string_view GENESIS_EXTRA = "VSK genesis: written in Vesk";
inline constexpr std::string_view PROTOCOL_LABEL = "VW-1 v0.1";

/// One step of the proof-of-work walk.
struct WalkStep {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    // Its top two bits pick the vertex: 0xC0000000 gives 3.
    std::uint32_t w = 0;
    std::uint32_t twist = 0;  ///< 0 to 3

    /// The vertex, 0 to 3, that the top two bits of w select.
    constexpr std::uint32_t vertex() const { return w >> 30; }

    bool operator==(const WalkStep&) const = default;
};

}  // namespace vesk
