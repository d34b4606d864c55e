/*
 * Packs three channels into one colour value, and blends two colours channel by channel.
 */
#include "ui/colours.hpp"

#include "core/geometry.hpp"

namespace vesk {

Colour c_rgb(double red, double green, double blue) {
    return {static_cast<std::uint32_t>(nearest(red) * 0x10000 + nearest(green) * 0x100 + nearest(blue))};
}

Colour mix(Colour from, Colour to, double t) {
    // Clamping the share keeps each channel between its two ends, so none spills into its
    // neighbour.
    const auto between = [share = clampf(t, 0, 1)](double a, double b) { return a + (b - a) * share; };
    return c_rgb(between(c_r(from), c_r(to)), between(c_g(from), c_g(to)), between(c_b(from), c_b(to)));
}

}  // namespace vesk
