// The ABOUT section: what the coin's cryptography is, and what its known limitations are.
#pragma once

#include "core/geometry.hpp"

namespace vesk {

void about_draw(Rect area);

}  // namespace vesk
