// The panel on the left of the onboarding and lock screens: the wordmark over a torus with a walk of its own.
#pragma once

#include "core/geometry.hpp"

namespace vesk {

/// Draws the panel and answers the column right of it, as tall as the window.
Rect ob_layout();

/// Takes the decoration's walk 24 steps further.
void ob_feed_deco(double now);

}  // namespace vesk
