// The four fonts, and measuring and drawing text. A position is the start of the baseline unless a function says
// otherwise, and whatever draws one line answers its width.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.hpp"

namespace vesk {

inline constexpr FontId F_UI{0};
inline constexpr FontId F_HEAD{1};
inline constexpr FontId F_MONO{2};
inline constexpr FontId F_LOGO{3};

/// Ascent and cap height by font id, as fractions of the size.
inline constexpr std::array FONT_ASC{0.93, 1.011, 0.8, 0.75};
inline constexpr std::array FONT_CAP{0.643, 0.72, 0.56, 0.7};

/// Names each missing font on the console, and is false if there was one.
bool fonts_load();

double t_w(Font font, std::string_view text);
/// The height of the capitals, in whole pixels.
double t_cap(Font font);
/// The baseline that centres the capitals on a middle line.
double t_baseline(Font font, double middle);

double t_text(Font font, Point at, std::string_view text, Colour colour);
/// Centred on the middle line `at.y`.
double t_mid(Font font, Point at, std::string_view text, Colour colour);
/// Ending at `end.x`.
double t_right(Font font, Point end, std::string_view text, Colour colour);
double t_center(Font font, Rect box, std::string_view text, Colour colour);

/// With `spacing` more pixels between the characters.
double t_text_sp(Font font, Point at, std::string_view text, Colour colour, double spacing);
double t_w_sp(Font font, std::string_view text, double spacing);

/// The caps label of captions and table heads.
inline constexpr Font kLabelFont{F_UI, 13};
double label(Point at, std::string_view text, Colour colour);
double label_r(Point end, std::string_view text, Colour colour);
double label_w(std::string_view text);

/// The text, shortened to fit.
std::string t_fit(Font font, double max_width, std::string_view text);
/// Lines broken at "\n" and between words. A word is never broken.
std::vector<std::string> t_wrap(Font font, std::string_view text, double max_width);
/// Wraps the text to the box's width and draws it from the box's top, however tall it gets. Answers its height.
double t_para(Font font, Rect box, double line_height, std::string_view text, Colour colour);

}  // namespace vesk
