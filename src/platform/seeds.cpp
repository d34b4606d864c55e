/*
 * Takes the serial number out of a signed seeds file. The file is a text body followed by an
 * ML-DSA-87 signature of fixed size. The signature is checked over the raw body first, and only a
 * body that passes it is split into lines and parsed; a failure at either stage gives
 * `kSeedsRejected`.
 */
#include "platform/seeds.hpp"

#include <algorithm>

#include "core/text.hpp"
#include "platform/mldsa.hpp"

namespace vesk {
namespace {

constexpr std::string_view kFirstLine = "vesk-seeds 1";
constexpr std::string_view kSerialMark = "serial ";
constexpr std::string_view kSeedMark = "seed ";
// Fifteen digits stay below 10^15, so `std::stoll` cannot overflow and throw.
constexpr std::size_t kSerialDigits = 15;

bool is_seed_line(std::string_view line) {
    const auto printable = [](char byte) { return byte >= ' ' && byte <= '~'; };
    return line.starts_with(kSeedMark) && line.size() > kSeedMark.size() && std::ranges::all_of(line, printable);
}

std::int64_t serial_of(std::string_view body) {
    if (!body.ends_with('\n')) return kSeedsRejected;
    const auto lines = str_split(body.substr(0, body.size() - 1), '\n');
    // The count comes first, as both lines are read by index. No seed line is required:
    // "vesk-seeds 1\nserial 42\n" gives 42.
    if (lines.size() < 2 || lines[0] != kFirstLine || !lines[1].starts_with(kSerialMark)) return kSeedsRejected;

    const std::string_view serial = lines[1].substr(kSerialMark.size());
    const bool sound = is_digits(serial) && serial.size() <= kSerialDigits &&
                       std::all_of(lines.begin() + 2, lines.end(), is_seed_line);
    return sound ? std::stoll(std::string(serial)) : kSeedsRejected;
}

}  // namespace

std::int64_t p2p_seeds_verify(std::string_view file_hex, std::string_view authority_hex) {
    const auto file = from_hex(file_hex);
    const auto authority = from_hex(authority_hex);
    // A file shorter than a signature would make the subtraction below wrap around.
    if (!file || !authority || file->size() < kMlDsaSignatureBytes) return kSeedsRejected;

    const std::string_view body = substr(*file, 0, file->size() - kMlDsaSignatureBytes);
    return mldsa87_verify(*authority, body, "", substr(*file, body.size())) ? serial_of(body) : kSeedsRejected;
}

}  // namespace vesk
