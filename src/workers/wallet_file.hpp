// The bytes of the wallet file: the seed, encrypted under a key derived from the password.
// docs/architecture.md describes the format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.hpp"

namespace vesk {

inline constexpr std::size_t kWalletFileBytes = 124;
inline constexpr std::string_view kDamagedWallet =
    "The wallet file is damaged. Move it away and restore from your phrase.";

/// What Argon2id is made to spend.
struct KdfSettings {
    std::uint32_t memory_kib = 0;
    std::uint32_t passes = 0;
};

/// From the system's randomness.
std::string random_bytes(std::size_t count);

Result<std::string> seal_seed(std::string_view seed, std::string_view password, KdfSettings kdf);
/// Uses the settings stored in the file, and tells a damaged file from a wrong password.
Result<std::string> unseal_seed(std::string_view file, std::string_view password);

}  // namespace vesk
