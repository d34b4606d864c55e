// The MINING section: the miner's settings, its output, and its walk on the torus.
#pragma once

#include "core/geometry.hpp"

namespace vesk {

void mining_draw(Rect area);

}  // namespace vesk
