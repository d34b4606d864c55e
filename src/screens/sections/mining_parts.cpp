/*
 * Draws the mining section's switch and hashrate chart, and formats its register words. Nothing
 * here keeps state: the switch draws the position it is given and only reports a click, so the
 * caller has to apply the change and pass the new position in.
 */
#include "screens/sections/mining_parts.hpp"

#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr Colour kIdleKnob{0x15161A};

void draw_knob(Rect knob, bool on) {
    if (on) {
        fill_a(knob, C_YELLOW, 0.25);
        cross(knob, C_YELLOW, 0.8);
        outline(knob, lift(C_YELLOW, 0.3));
    } else {
        plate(knob, kIdleKnob, C_LINE);
    }
}

}  // namespace

bool big_switch(Rect box, bool on) {
    const bool hovered = u_hover(box);
    plate(box, C_BG_DEEP, on ? C_YELLOW : hovered ? C_LINE : C_LINE_SOFT);
    brackets(box.inset(-3), 8, on ? lift(C_YELLOW, 0.3) : C_TEXT_FAINT);

    const Rect off_half = box.column(0, 2, 0);
    const Rect on_half = box.column(1, 2, 0);
    draw_knob((on ? on_half : off_half).inset(4), on);
    t_center({F_HEAD, 14}, off_half, "OFF", on ? C_TEXT_FAINT : C_TEXT_STRONG);
    t_center({F_HEAD, 14}, on_half, "ON", on ? C_TEXT_STRONG : C_TEXT_FAINT);
    return hovered && u_pressed();
}

void sparkline(Rect box, std::span<const double> samples, Colour colour) {
    plate(box, C_BG_DEEP, C_LINE_FAINT);
    label(box.at(8, 18), "Hashrate · last 20 s", C_TEXT_FAINT);
    if (samples.size() < 2) return;

    // The peak stands at 1/1.2 of the plot height, leaving some air above it. The floor of 1e-9
    // prevents a division by zero when all samples are 0.
    const double top = 1.2 * std::max(1e-9, std::ranges::max(samples));
    const auto point = [&](std::size_t i) {
        // Aligns the samples to the right: three of them take slots 77, 78 and 79. There must be
        // no more than kChartSlots, or this unsigned subtraction wraps around for the first ones.
        const auto slot = static_cast<double>(i + kChartSlots - samples.size());
        return box.at(4 + (box.w - 8) * slot / (kChartSlots - 1), box.h - 4 - (box.h - 28) * samples[i] / top);
    };
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Point from = point(i - 1);
        const Point to = point(i);
        line(from, to, colour);

        const double left = std::floor(from.x);
        // The larger y is the lower end on screen, so the hatching stays under the whole segment.
        const double low = std::max(from.y, to.y);
        hatch({left, std::floor(low) + 2, std::max(1.0, std::floor(to.x) - left), std::floor(box.bottom() - 5 - low)},
              colour, 0.25);
    }
}

std::string hex8(std::uint32_t word) {
    std::string bytes;
    // Highest byte first, and always four bytes, so leading zeros are kept: 0x0000002A gives the
    // digits 0000002a in order.
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
    return to_hex(bytes);
}

}  // namespace vesk
