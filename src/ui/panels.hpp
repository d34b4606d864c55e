// The three figures that give the interface its look: letter tiles, panels and badges.
#pragma once

#include <string_view>

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

/// A word as a row of squares from the top-left corner `at`, hatched when `on`. Answers its width.
double tile_word(Point at, double size, std::string_view text, Colour colour, bool on);
double tile_word_w(double size, std::string_view text);

inline double tile(Point at, double size, std::string_view text, Colour colour, bool on) {
    return tile_word(at, size, text, colour, on);
}

/// A framed card with its title cut into the top border. Answers the room for its content.
Rect panel(Rect box, std::string_view title, Colour colour);
/// The title alone, for a card whose content reaches up under it.
void panel_title(Rect box, std::string_view title, Colour colour);

/// A framed caps label; `at` is the middle of its left edge. Answers its width.
double badge(Point at, std::string_view text, Colour colour, bool filled);
double badge_w(std::string_view text);

}  // namespace vesk
