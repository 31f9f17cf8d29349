/*
 * Doubles from 1 until the number is reached, so 5 goes through 1, 2, 4 to 8.
 */
#include "engine/utils/NextPowerOfTwo.h"

#include "base/Error.h"

#include <string>

namespace engine::utils {

std::int32_t getNextPowerOfTwo(std::int32_t number)
{
    if (number > 0 && (number & (number - 1)) == 0) return number;
    // Must come before the loop, as doubling 2^30 would leave the signed range.
    if (number > (1 << 30)) {
        throw base::RangeError("No 32-bit power of two is at least " + std::to_string(number));
    }
    std::int32_t result = 1;
    while (result < number) result <<= 1;
    return result;
}

} // namespace engine::utils
