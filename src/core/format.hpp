// Amounts, counts and times as the screens write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/chain.hpp"

namespace vesk {

/// Coins with up to 8 decimals; no grouping, no unit.
std::string format_vsk(Amount atoms);
/// `format_vsk` followed by the unit.
std::string with_unit(Amount atoms);
/// The amount that a typed text spells. One too large to hold reads as the largest `Amount`.
std::optional<Amount> parse_vsk(std::string_view text);

std::string thousands_plain(std::int64_t number);
/// With a comma between groups of three digits.
std::string thousands(std::int64_t number);
/// The same for a number's decimal digits; "-" for none.
std::string thousands(std::string_view digits);
/// A size in units of 1000 bytes, to the nearest tenth: "341.2 KB".
std::string kilobytes(std::int64_t bytes);
/// At least two digits.
std::string pad2(std::int64_t number);

/// How long before `now` a wall-clock time lies: "just now", "5m ago", "1h 2m ago", "3d ago".
std::string ago(double timestamp, double now);
/// A span in its two largest units: "59s", "1m 01s", "1h 02m", "1d 01h".
std::string duration(double secs);

}  // namespace vesk
