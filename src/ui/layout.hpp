// The fixed measures of the window, in pixels.
#pragma once

namespace vesk {

inline constexpr double SIDE_W = 224;  ///< the sidebar's width
inline constexpr double TOP_H = 56;    ///< the status strip's height
inline constexpr double PAD = 24;

/// Between the cards of a section. Rows are further apart, to leave room for the titles.
inline constexpr double kColumnGap = 24;
inline constexpr double kRowGap = 32;

/// Text fields, and the buttons that stand among them.
inline constexpr double kControlHeight = 44;

}  // namespace vesk
