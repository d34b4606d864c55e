// The names and the algorithm numbers are those of FIPS 204.

#include "platform/mldsa.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "core/text.hpp"
#include "platform/shake.hpp"

namespace vesk {
namespace {

constexpr int kN = 256;
constexpr std::int64_t kQ = 8'380'417;
constexpr int kD = 13;
constexpr int kK = 8;
constexpr int kL = 7;
constexpr int kTau = 60;
constexpr int kOmega = 75;
constexpr std::int64_t kBeta = 120;
constexpr std::int64_t kGamma1 = 1 << 19;
constexpr std::int64_t kGamma2 = (kQ - 1) / 32;
constexpr std::size_t kSeedBytes = 32;
constexpr std::size_t kHashBytes = 64;

/// Coefficients from 0 to q - 1.
using Poly = std::array<std::int64_t, kN>;
using Hints = std::array<std::bitset<kN>, kK>;

constexpr std::int64_t mod_q(std::int64_t value) {
    // `%` keeps the sign of its left operand, so q is added before the second reduction: -1
    // becomes q - 1.
    return (value % kQ + kQ) % kQ;
}

/// The powers of the 512th root of unity, 1753, in bit-reversed order.
constexpr Poly kZetas = [] {
    Poly zetas{};
    std::int64_t power = 1;
    for (int exponent = 0; exponent < kN; ++exponent) {
        int reversed = 0;
        for (int bit = 0; bit < 8; ++bit) reversed |= (exponent >> bit & 1) << (7 - bit);
        zetas[reversed] = power;
        power = power * 1753 % kQ;
    }
    return zetas;
}();

/// Algorithm 41.
Poly ntt(Poly w) {
    int m = 0;
    for (int length = kN / 2; length >= 1; length /= 2) {
        for (int start = 0; start < kN; start += 2 * length) {
            // Counts up before reading, so entry 0 is passed over and the 255 groups of
            // butterflies use entries 1 to 255 in order.
            const std::int64_t zeta = kZetas[++m];
            for (int j = start; j < start + length; ++j) {
                // Left unreduced: both factors are below 2^23, so the product stays below 2^46.
                // The upper half is written first because both lines need the old `w[j]`.
                const std::int64_t t = zeta * w[j + length];
                w[j + length] = mod_q(w[j] - t);
                w[j] = mod_q(w[j] + t);
            }
        }
    }
    return w;
}

/// Algorithm 42.
Poly inverse_ntt(Poly w) {
    int m = kN;
    for (int length = 1; length < kN; length *= 2) {
        for (int start = 0; start < kN; start += 2 * length) {
            const std::int64_t zeta = -kZetas[--m];
            for (int j = start; j < start + length; ++j) {
                const std::int64_t t = w[j];
                w[j] = mod_q(t + w[j + length]);
                w[j + length] = mod_q(zeta * (t - w[j + length]));
            }
        }
    }
    // 256 * 8347681 = 255 * q + 1, so this multiplication divides by 256, the factor that the
    // eight layers leave behind.
    constexpr std::int64_t kInverseOfN = 8'347'681;
    for (std::int64_t& coefficient : w) coefficient = coefficient * kInverseOfN % kQ;
    return w;
}

std::string_view take(std::string_view& bytes, std::size_t count) {
    const std::string_view taken = bytes.substr(0, count);
    // Advances the caller's view, so the order of calls must follow the layout of the bytes.
    // `remove_prefix` needs `count` bytes to be there, which the size checks in `mldsa87_verify`
    // ensure.
    bytes.remove_prefix(count);
    return taken;
}

/// Takes 256 numbers of `bits` bits each, lowest bit first.
Poly unpack(std::string_view& bytes, int bits) {
    const std::string_view packed = take(bytes, kN * bits / 8);
    Poly numbers{};
    // With 10 bits each, bit 25 of the input is bit 1 of byte 3 and becomes bit 5 of number 2. The
    // `& 1` also discards the sign bits of a negative char.
    for (int bit = 0; bit < kN * bits; ++bit) numbers[bit / bits] |= (packed[bit / 8] >> bit % 8 & 1) << bit % bits;
    return numbers;
}

/// A hash's output, for as long as it is read. `shake128` squeezes only once, so a longer run is hashed anew.
class Stream {
public:
    Stream(decltype(&shake128) hash, std::string seed) : hash_(hash), seed_(std::move(seed)) {}

    int next() {
        // The runs are 512, 1536, 3584 bytes and so on. A longer SHAKE output begins with the
        // shorter one, so `position_` still points to the next unread byte.
        if (position_ == bytes_.size()) bytes_ = hash_(seed_, 2 * position_ + 512);
        return static_cast<unsigned char>(bytes_[position_++]);
    }

private:
    decltype(&shake128) hash_;
    std::string seed_;
    std::string bytes_;
    std::size_t position_ = 0;
};

/// One entry of the matrix A, already in the NTT domain. Algorithms 30 and 32.
Poly matrix_entry(std::string_view rho, int row, int column) {
    Stream stream(shake128, concat(rho, std::string{static_cast<char>(column), static_cast<char>(row)}));
    Poly entry{};
    for (int filled = 0; filled < kN;) {
        const int low = stream.next();
        const int middle = stream.next();
        // 23 bits reach 8388607, so values from q up are thrown away rather than reduced, which
        // keeps the entries uniform. The first two bytes are read in statements of their own
        // because the operands of `|` have no fixed order of evaluation.
        const int candidate = low | middle << 8 | (stream.next() & 0x7F) << 16;
        if (candidate < kQ) entry[filled++] = candidate;
    }
    return entry;
}

/// Algorithm 29.
Poly sample_in_ball(std::string_view seed) {
    Stream stream(shake256, std::string(seed));
    std::uint64_t signs = 0;
    for (int byte = 0; byte < 8; ++byte) signs |= static_cast<std::uint64_t>(stream.next()) << 8 * byte;

    Poly c{};
    for (int i = kN - kTau; i < kN; ++i, signs >>= 1) {
        int j = stream.next();
        while (j > i) j = stream.next();
        // Moves what stood at j to i before j gets its sign. With j equal to i this only copies a
        // zero, so each round adds one nonzero coefficient, 60 in the end.
        c[i] = c[j];
        c[j] = (signs & 1) != 0 ? kQ - 1 : 1;
    }
    return c;
}

/// The response z in the NTT domain; empty when a coefficient is too large.
std::optional<std::array<Poly, kL>> unpack_response(std::string_view& bytes) {
    std::array<Poly, kL> z{};
    for (Poly& poly : z) {
        poly = unpack(bytes, 20);
        for (std::int64_t& coefficient : poly) {
            // The difference runs from -524287 to 524288, and a magnitude of 524168 or more is
            // refused.
            if (std::abs(kGamma1 - coefficient) >= kGamma1 - kBeta) return std::nullopt;
            coefficient = mod_q(kGamma1 - coefficient);
        }
        poly = ntt(poly);
    }
    return z;
}

/// Algorithm 21. A set of hints has exactly one encoding, and every other is refused.
std::optional<Hints> unpack_hints(std::string_view bytes) {
    const auto at = [bytes](int index) { return static_cast<unsigned char>(bytes[index]); };
    Hints hints;
    int index = 0;
    for (int row = 0; row < kK; ++row) {
        // The last eight bytes hold running totals: with 3 and then 5, row 0 owns positions 0 to 2
        // and row 1 owns 3 and 4.
        const int end = at(kOmega + row);
        if (end < index || end > kOmega) return std::nullopt;
        for (const int first = index; index < end; ++index) {
            if (index > first && at(index - 1) >= at(index)) return std::nullopt;
            hints[row].set(at(index));
        }
    }
    for (; index < kOmega; ++index) {
        if (at(index) != 0) return std::nullopt;
    }
    return hints;
}

/// Algorithms 36 and 40.
std::int64_t use_hint(bool hint, std::int64_t r) {
    constexpr std::int64_t kParts = (kQ - 1) / (2 * kGamma2);
    std::int64_t low = r % (2 * kGamma2);
    if (low > kGamma2) low -= 2 * kGamma2;
    std::int64_t high = (r - low) / (2 * kGamma2);
    // The top of the range wraps round: r = q - 1 gives low 0 and high 16, which becomes part 0
    // with low -1, so a hint leads to part 15.
    if (high == kParts) {
        high = 0;
        --low;
    }
    return hint ? (high + (low > 0 ? 1 : kParts - 1)) % kParts : high;
}

}  // namespace

/// Algorithms 3 and 8.
bool mldsa87_verify(std::string_view key, std::string_view message, std::string_view context,
                    std::string_view signature) {
    // These sizes cover every later `take`: 64 + 7 * 640 + 83 = 4627 for the signature and 32 + 8
    // * 320 = 2592 for the key.
    if (key.size() != kMlDsaKeyBytes || signature.size() != kMlDsaSignatureBytes || context.size() > 255) return false;

    const std::string_view commitment = take(signature, kHashBytes);
    const auto z = unpack_response(signature);
    if (!z) return false;
    const auto hints = unpack_hints(signature);
    if (!hints) return false;

    const std::string prefix{'\0', static_cast<char>(context.size())};
    // Hashes the whole key, so it must come before `take` shortens the view.
    std::string transcript = shake256(concat(shake256(key, kHashBytes), prefix, context, message), kHashBytes);

    // Row by row: the high bits of A z - c t1 2^d, corrected by the hints, are what the signer committed to.
    const Poly c = ntt(sample_in_ball(commitment));
    const std::string_view rho = take(key, kSeedBytes);
    for (int row = 0; row < kK; ++row) {
        Poly w = ntt(unpack(key, 10));
        // Each row takes the next 320 bytes of the key. Scaling by 2^13 may follow the transform
        // because the transform is linear.
        for (int i = 0; i < kN; ++i) w[i] = mod_q(-c[i] * mod_q(w[i] << kD));
        for (int column = 0; column < kL; ++column) {
            const Poly a = matrix_entry(rho, row, column);
            for (int i = 0; i < kN; ++i) w[i] = mod_q(w[i] + a[i] * (*z)[column][i]);
        }
        w = inverse_ntt(w);

        const auto& hint = (*hints)[row];
        for (int i = 0; i < kN; i += 2) {
            transcript += static_cast<char>(use_hint(hint[i], w[i]) | use_hint(hint[i + 1], w[i + 1]) << 4);
        }
    }
    return shake256(transcript, kHashBytes) == commitment;
}

}  // namespace vesk
