// Fonts and UTF-8 text on the canvas. A font that did not load measures 0 and draws nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

/// A small number chosen by whoever loads the font, so that a missing file never shifts the others.
enum class FontId : unsigned {};

/// A font at a size: the em in pixels, fractions allowed.
struct Font {
    FontId id{};
    double size = 0;
};

/// False, with the id left empty, when the file is no font.
bool font_load(FontId id, const std::string& path);

double font_width(Font font, std::string_view text);

/// The text, or as many of its characters as fit with "…" after them.
std::string px_fit(Font font, double max_width, std::string_view text);

/// Draws one line. `top_left` lies the font's ascent above the baseline.
void px_text(Font font, Point top_left, Colour colour, std::string_view text);

/// Is told of each `px_text` that reaches into the clip, with the box that the text takes.
using TextObserver = std::function<void(std::string_view text, Rect box, Colour colour)>;
void px_observe_text(TextObserver observer);

}  // namespace vesk
