// The drawings that only the MINING section has.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

/// The samples that the chart has room for.
inline constexpr std::size_t kChartSlots = 80;

/// The large ON/OFF switch. True in the frame it is clicked.
bool big_switch(Rect box, bool on);

/// The hashrate chart. The samples are oldest first, and the newest stands at the right edge.
void sparkline(Rect box, std::span<const double> samples, Colour colour);

/// A word as eight hexadecimal digits.
std::string hex8(std::uint32_t word);

}  // namespace vesk
