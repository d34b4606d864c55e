// The RECEIVE section: everything the user needs to be paid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.hpp"

namespace vesk {

void receive_draw(Rect area);

/// The address in lines of as many groups as fit the width in monospaced type of this size, but at least two.
std::vector<std::string> addr_lines(std::string_view address, double width, double size);

}  // namespace vesk
