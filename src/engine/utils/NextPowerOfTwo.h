#pragma once
#include <cstdint>

namespace engine::utils {

// The number itself when it is a positive power of two, else the least power of two above it;
// 1 for numbers below 1. Numbers above 2^30 have no 32-bit answer and raise a RangeError.
std::int32_t getNextPowerOfTwo(std::int32_t number);

} // namespace engine::utils
