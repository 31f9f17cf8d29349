/*
 * Clamps numbers and rounds them to decimal places or to multiples of a step.
 */
#include "kit/utils/math/MathUtils.h"

#include "base/Error.h"
#include "base/Numbers.h"

#include <cmath>

namespace kit::utils::math {

double clamp(double value, double minimum, double maximum)
{
    // A NaN bound passes this check, since comparisons with NaN are false.
    if (minimum > maximum) throw base::ArgumentError("minimum should be smaller than maximum.");
    return base::minNum(maximum, base::maxNum(minimum, value));
}

double roundToPrecision(double number, std::int32_t precision)
{
    const double decimalPlaces = std::pow(10.0, precision);
    return base::roundHalfUp(number * decimalPlaces) / decimalPlaces;
}

double roundToNearest(double number, double nearest)
{
    if (nearest == 0) return number;
    // 0.3 / 0.1 comes out just under 3 and is first settled to 3; 3 * 0.1 then gives
    // 0.30000000000000004, which the last rounding brings back to 0.3.
    const double roundedNumber = base::roundHalfUp(roundToPrecision(number / nearest, 10)) * nearest;
    return roundToPrecision(roundedNumber, 10);
}

double roundUpToNearest(double number, double nearest)
{
    if (nearest == 0) return number;
    return std::ceil(roundToPrecision(number / nearest, 10)) * nearest;
}

double roundDownToNearest(double number, double nearest)
{
    if (nearest == 0) return number;
    // Without the inner rounding, 0.3 with a step of 0.1 would floor to 2 steps instead of 3.
    return std::floor(roundToPrecision(number / nearest, 10)) * nearest;
}

} // namespace kit::utils::math
