// The NETWORK section: the node's figures, its peers and the supply audit.
#pragma once

#include "core/geometry.hpp"

namespace vesk {

void network_draw(Rect area);

/// The body of the SUPPLY AUDIT card: for each denomination, its outputs spent against those created.
void audit_draw(Rect box);

}  // namespace vesk
