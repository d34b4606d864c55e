// The signed list of seed peers. docs/architecture.md describes the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vesk {

inline constexpr std::int64_t kSeedsRejected = -1;

/// Where the seeds file lies in a folder.
inline std::string seeds_path(const std::string& folder) {
    return folder + "/seeds.vwseeds";
}

/// The file's serial number, so a newer file scores higher; `kSeedsRejected` for anything malformed or forged.
std::int64_t p2p_seeds_verify(std::string_view file_hex, std::string_view authority_hex);

}  // namespace vesk
