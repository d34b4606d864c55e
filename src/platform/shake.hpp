// The SHA-3 extendable-output functions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vesk {

std::string shake128(std::string_view input, std::size_t output_bytes);
std::string shake256(std::string_view input, std::size_t output_bytes);

}  // namespace vesk
