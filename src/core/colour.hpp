#pragma once

#include <cstdint>

namespace vesk {

/// 0xRRGGBB. Opacity is never part of a colour: drawing takes it separately, from 0 to 1.
struct Colour {
    std::uint32_t rgb = 0;

    bool operator==(const Colour&) const = default;
};

}  // namespace vesk
