/*
 * Writes amounts, counts, sizes and time spans as text, and reads a typed amount back. Amounts are
 * split by integer division with COIN, and parse_vsk shifts the same eight places the other way.
 * Time spans first pass through whole_secs, which makes them whole and non-negative before they
 * are broken into units. No state is kept between calls.
 */
#include "core/format.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry.hpp"
#include "core/text.hpp"

namespace vesk {
namespace {

constexpr std::size_t kDecimals = 8;
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

/// Spans come from outside figures, so they are brought into a range that converts safely.
std::int64_t whole_secs(double secs) {
    // Just under the largest 64-bit integer, so the cast stays defined. A NaN fails the comparison
    // below and gives 0.
    constexpr double kLongest = 9e18;
    return secs > 0 ? static_cast<std::int64_t>(std::min(secs, kLongest)) : 0;
}

}  // namespace

std::string format_vsk(Amount atoms) {
    // The sign comes from the whole amount, because minus half a coin has a quotient of 0 and
    // would lose it.
    std::string sign_and_coins = concat(atoms < 0 ? "-" : "", num_str(std::abs(atoms / COIN)));
    if (atoms % COIN == 0) return sign_and_coins;

    // Adding COIN keeps the leading zeros: 5,000,000 atoms become 105000000, then "05000000", and
    // "05" once trailing zeros go.
    const std::string decimals = num_str(COIN + std::abs(atoms % COIN)).substr(1);
    return concat(sign_and_coins, ".", decimals.substr(0, decimals.find_last_not_of('0') + 1));
}

std::string with_unit(Amount atoms) {
    return format_vsk(atoms) + " VSK";
}

std::optional<Amount> parse_vsk(std::string_view text) {
    const std::string_view coins = text.substr(0, text.find('.'));
    const std::string_view decimals = substr(text, coins.size() + 1);
    std::string digits = concat(coins, decimals);
    // A second point stays inside the decimals and fails the digit test, so "1.2.3" is rejected.
    if (!is_digits(digits) || decimals.size() > kDecimals) return std::nullopt;
    // "1.5" gives "15", padded with seven zeros to 150000000 atoms.
    digits.append(kDecimals - decimals.size(), '0');

    constexpr Amount kLargest = std::numeric_limits<Amount>::max();
    Amount atoms = 0;
    for (const char digit : digits) {
        // Tested before multiplying, since signed overflow would be undefined.
        if (atoms > (kLargest - (digit - '0')) / 10) return kLargest;
        atoms = atoms * 10 + (digit - '0');
    }
    return atoms;
}

std::string thousands_plain(std::int64_t number) {
    return num_str(number);
}

std::string thousands(std::int64_t number) {
    return thousands(thousands_plain(number));
}

std::string thousands(std::string_view digits) {
    if (digits.empty()) return "-";
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For "1234567" commas go in where six and three digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string kilobytes(std::int64_t bytes) {
    // Rounds in steps of 100 bytes: 341,249 becomes 3412, then 341.2.
    return num_str(nearest(static_cast<double>(bytes) / 100) / 10) + " KB";
}

std::string pad2(std::int64_t number) {
    return concat(number < 10 ? "0" : "", num_str(number));
}

std::string ago(double timestamp, double now) {
    // A timestamp later than now counts as 0 seconds and reads "just now".
    const std::int64_t secs = whole_secs(now - timestamp);
    if (secs < kMinute) return "just now";
    if (secs < kHour) return num_str(secs / kMinute) + "m ago";
    if (secs < kDay) return concat(num_str(secs / kHour), "h ", num_str(secs % kHour / kMinute), "m ago");
    return num_str(secs / kDay) + "d ago";
}

std::string duration(double secs) {
    const std::int64_t span = whole_secs(secs);
    if (span < kMinute) return num_str(span) + "s";
    if (span < kHour) return concat(num_str(span / kMinute), "m ", pad2(span % kMinute), "s");
    if (span < kDay) return concat(num_str(span / kHour), "h ", pad2(span % kHour / kMinute), "m");
    return concat(num_str(span / kDay), "d ", pad2(span % kDay / kHour), "h");
}

}  // namespace vesk
