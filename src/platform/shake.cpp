#include "platform/shake.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "platform/wipe.hpp"

namespace vesk {
namespace {

/// Keccak's 5 × 5 lanes, lane (x, y) at index x + 5y. Bytes enter and leave each lane lowest first.
using State = std::array<std::uint64_t, 25>;

constexpr std::array<std::uint64_t, 24> kRoundConstants{
    0x0000000000000001, 0x0000000000008082, 0x800000000000808A, 0x8000000080008000, 0x000000000000808B,
    0x0000000080000001, 0x8000000080008081, 0x8000000000008009, 0x000000000000008A, 0x0000000000000088,
    0x0000000080008009, 0x000000008000000A, 0x000000008000808B, 0x800000000000008B, 0x8000000000008089,
    0x8000000000008003, 0x8000000000008002, 0x8000000000000080, 0x000000000000800A, 0x800000008000000A,
    0x8000000080008081, 0x8000000000008080, 0x0000000080000001, 0x8000000080008008,
};

/// Pi moves every lane but the first along one cycle from lane 1, and rho rotates each on its way: the cycle's next
/// lanes, and the rotation of the lane that arrives at each.
constexpr std::array<int, 24> kCycle{10, 7,  11, 17, 18, 3, 5,  16, 8,  21, 24, 4,
                                     15, 23, 19, 13, 12, 2, 20, 14, 22, 9,  6,  1};
constexpr std::array<int, 24> kRotations{1,  3,  6,  10, 15, 21, 28, 36, 45, 55, 2,  14,
                                         27, 41, 56, 8,  25, 43, 62, 18, 39, 61, 20, 44};

/// Keccak-f[1600].
void permute(State& lanes) {
    for (const std::uint64_t round_constant : kRoundConstants) {
        std::array<std::uint64_t, 5> columns{};
        for (int x = 0; x < 5; ++x) {
            columns[x] = lanes[x] ^ lanes[x + 5] ^ lanes[x + 10] ^ lanes[x + 15] ^ lanes[x + 20];
        }
        for (int x = 0; x < 5; ++x) {
            const std::uint64_t theta = columns[(x + 4) % 5] ^ std::rotl(columns[(x + 1) % 5], 1);
            for (int y = 0; y < 25; y += 5) lanes[x + y] ^= theta;
        }

        std::uint64_t moved = lanes[1];
        for (int i = 0; i < 24; ++i) moved = std::exchange(lanes[kCycle[i]], std::rotl(moved, kRotations[i]));

        for (int y = 0; y < 25; y += 5) {
            const std::array<std::uint64_t, 5> row{lanes[y], lanes[y + 1], lanes[y + 2], lanes[y + 3], lanes[y + 4]};
            for (int x = 0; x < 5; ++x) lanes[x + y] = row[x] ^ (~row[(x + 1) % 5] & row[(x + 2) % 5]);
        }
        lanes[0] ^= round_constant;
    }
}

void add_byte(State& lanes, std::size_t index, unsigned char byte) {
    lanes[index / 8] ^= std::uint64_t{byte} << index % 8 * 8;
}

void absorb(State& lanes, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) add_byte(lanes, i, static_cast<unsigned char>(bytes[i]));
}

void squeeze(const State& lanes, char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(lanes[i / 8] >> i % 8 * 8);
}

/// The sponge with `rate` bytes of the state open to input and output, and SHAKE's padding.
std::string shake(std::size_t rate, std::string_view input, std::size_t output_bytes) {
    State lanes{};
    for (; input.size() >= rate; input.remove_prefix(rate)) {
        absorb(lanes, input.substr(0, rate));
        permute(lanes);
    }
    absorb(lanes, input);
    add_byte(lanes, input.size(), 0x1F);
    add_byte(lanes, rate - 1, 0x80);

    std::string output(output_bytes, '\0');
    for (std::size_t done = 0; done < output_bytes; done += rate) {
        permute(lanes);
        squeeze(lanes, output.data() + done, std::min(rate, output_bytes - done));
    }
    // Seeds pass through here, and what is left of the state gives the rest of their output.
    wipe(lanes.data(), sizeof lanes);
    return output;
}

}  // namespace

std::string shake128(std::string_view input, std::size_t output_bytes) {
    return shake(168, input, output_bytes);
}

std::string shake256(std::string_view input, std::size_t output_bytes) {
    return shake(136, input, output_bytes);
}

}  // namespace vesk
