// The palette, and arithmetic on colours.
#pragma once

#include <array>
#include <cstdint>

#include "core/colour.hpp"

namespace vesk {

// The fills grow lighter in small steps from here to the active row, so a hovered row stands out
// from the sidebar and the current one a little more.
inline constexpr Colour C_BG{0x000000};
inline constexpr Colour C_BG_DEEP{0x020203};
inline constexpr Colour C_PANEL{0x060607};
inline constexpr Colour C_SIDE{0x08090B};
inline constexpr Colour C_ROW_HOVER{0x0E1014};
inline constexpr Colour C_ROW_ACTIVE{0x101216};

// Lines, from the strongest to the faintest.
inline constexpr Colour C_LINE{0x3C3C3C};
inline constexpr Colour C_LINE_SOFT{0x2A2C32};
inline constexpr Colour C_LINE_FAINT{0x16171B};

inline constexpr Colour C_TEXT{0xCDD0D8};
inline constexpr Colour C_TEXT_DIM{0x8C9098};
inline constexpr Colour C_TEXT_FAINT{0x5A5E66};
inline constexpr Colour C_TEXT_STRONG{0xF5F5F5};
inline constexpr Colour C_SEL{0x005C80};

// QR codes are meant to be read as dark on light, so they get a light plate of their own in an
// otherwise dark window.
inline constexpr Colour C_QR_PLATE{0xE9EBF0};
inline constexpr Colour C_QR_DARK{0x050608};

// In rainbow order, the order in which roygbiv() lists them.
inline constexpr Colour C_RED{0xED4A37};
inline constexpr Colour C_ORANGE{0xF7941E};
inline constexpr Colour C_YELLOW{0xF7D846};
inline constexpr Colour C_GREEN{0x45C870};
inline constexpr Colour C_BLUE{0x3BAAEB};
inline constexpr Colour C_INDIGO{0x4A64D8};
inline constexpr Colour C_VIOLET{0x9A53D6};

inline constexpr Colour C_METER_G{0x5AD278};
inline constexpr Colour C_METER_Y{0xFAC850};
inline constexpr Colour C_METER_R{0xFF5A40};

constexpr double c_r(Colour colour) {
    // Red is the top channel and needs no mask, provided the value stays within 24 bits.
    return colour.rgb >> 16;
}

constexpr double c_g(Colour colour) {
    // The shift binds before the mask: 0xF7941E becomes 0xF794, and then 0x94.
    return colour.rgb >> 8 & 0xFF;
}

constexpr double c_b(Colour colour) {
    return colour.rgb & 0xFF;
}

/// Channels from 0 to 255; fractions are rounded.
Colour c_rgb(double red, double green, double blue);

/// The colour `t` of the way from one to the other.
Colour mix(Colour from, Colour to, double t);

/// Towards white.
inline Colour lift(Colour colour, double t) {
    // At 0 the colour stays as it is, and at 1 it is white.
    return mix(colour, {0xFFFFFF}, t);
}

/// Towards black.
inline Colour shade(Colour colour, double t) {
    return mix(colour, {0x000000}, t);
}

/// The rainbow, over and over.
constexpr Colour roygbiv(std::uint64_t index) {
    constexpr std::array kRainbow{C_RED, C_ORANGE, C_YELLOW, C_GREEN, C_BLUE, C_INDIGO, C_VIOLET};
    // The remainder wraps the index, so 7 is red again and 9 is yellow.
    return kRainbow[index % kRainbow.size()];
}

}  // namespace vesk
