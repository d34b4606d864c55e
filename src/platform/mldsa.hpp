// Verification of ML-DSA-87 signatures (FIPS 204). It handles public data only, so it need not run in constant time.
#pragma once

#include <cstddef>
#include <string_view>

namespace vesk {

inline constexpr std::size_t kMlDsaKeyBytes = 2592;
inline constexpr std::size_t kMlDsaSignatureBytes = 4627;

/// The standard's ML-DSA.Verify, on raw bytes. The context has at most 255.
bool mldsa87_verify(std::string_view key, std::string_view message, std::string_view context,
                    std::string_view signature);

}  // namespace vesk
