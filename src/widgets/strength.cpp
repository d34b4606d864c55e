/*
 * Estimates a password's bits from its length and the kinds of characters in it, and shows the
 * result as a meter. The score from pw_strength is the index into both the label and the colour
 * table, so a new score needs an entry in each.
 */
#include "widgets/strength.hpp"

#include <array>
#include <bitset>

#include "core/wallet.hpp"
#include "ui/draw.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

// By score.
constexpr std::array kLabels{"TOO SHORT", "WEAK", "FAIR", "STRONG", "EXCELLENT"};
constexpr std::array kColours{C_METER_R, C_METER_R, C_METER_Y, C_METER_G, C_METER_G};

// Whatever is not an ASCII letter or digit falls into class 3, including each byte of an accented
// letter.
std::size_t character_class(char byte) {
    if (byte >= 'a' && byte <= 'z') return 0;
    if (byte >= 'A' && byte <= 'Z') return 1;
    return byte >= '0' && byte <= '9' ? 2 : 3;
}

}  // namespace

int pw_strength(std::string_view password) {
    if (password.size() < MIN_PASSWORD_BYTES) return 0;

    std::bitset<4> classes;
    for (const char byte : password) classes.set(character_class(byte));
    // Indexed by how many classes occur, not by which. Twelve characters from three classes give
    // 12 * log2(62), about 71 bits, and so a score of 3.
    constexpr std::array kAlphabetByClasses{26, 26, 52, 62, 95};
    const double bits = static_cast<double>(password.size()) * std::log2(kAlphabetByClasses[classes.count()]);
    return bits < 50 ? 1 : bits < 70 ? 2 : bits < 90 ? 3 : 4;
}

std::string_view strength_label(int score) {
    return kLabels.at(score);
}

void strength_meter(Rect box, std::string_view password) {
    const int score = pw_strength(password);
    const Colour colour = kColours.at(score);
    // An empty password lights nothing and gets no word, while one that is too short lights a
    // single segment.
    const int lit = password.empty() ? 0 : std::max(score, 1);

    for (int i = 0; i < 4; ++i) {
        // The 96 pixels taken off the right are where the word goes.
        const Rect segment = box.with_width(box.w - 96).column(i, 4, 4);
        if (i < lit) {
            fill_a(segment, colour, 0.2);
            cross(segment, colour, 0.8);
        }
        outline(segment, i < lit ? colour : C_LINE_SOFT);
    }
    if (lit > 0) label(box.from_right(84, t_baseline(kLabelFont, box.h / 2)), strength_label(score), colour);
}

}  // namespace vesk
