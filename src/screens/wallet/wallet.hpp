// The WALLET section: the balance, the wallet's own address and the activity list.
#pragma once

#include "backend/records.hpp"
#include "core/colour.hpp"
#include "core/geometry.hpp"

namespace vesk {

void wallet_draw(Rect area);

/// An amount in large type, with smaller decimals and the unit. Answers its width.
double big_amount(Point at, double size, Amount amount, Colour colour);

/// One transaction of the activity list.
void tx_row(Rect row, const TxRecord& tx);

}  // namespace vesk
