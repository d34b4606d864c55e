#pragma once

namespace vesk {

/// Fills the data cache: the wallet's state every time, the rest at most four times a second unless forced.
void refresh(bool force);

}  // namespace vesk
