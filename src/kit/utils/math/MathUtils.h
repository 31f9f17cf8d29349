#pragma once
// Clamping and rounding for scroll positions, page snapping and bar values.
//
// "round" here sends exact halves toward positive infinity (2.5 gives 3, -2.5 gives -2). The
// quotients of the round-to-nearest family are first rounded to ten decimal places, so one that
// misses an integer only by floating-point noise counts as that integer.
#include <cstdint>

namespace kit::utils::math {

// The value held between the bounds; NaN stays NaN. ArgumentError "minimum should be smaller
// than maximum." when the maximum is below the minimum (equal bounds are accepted).
double clamp(double value, double minimum, double maximum);

// round(number x 10^precision) / 10^precision; a negative precision rounds to tens, hundreds...
double roundToPrecision(double number, std::int32_t precision = 0);

// The multiple of `nearest` closest to the number, itself rounded to ten decimal places; the
// number itself when nearest is 0.
double roundToNearest(double number, double nearest = 1);
// The next multiple of `nearest` at or above the number; the number itself when nearest is 0.
double roundUpToNearest(double number, double nearest = 1);
// The next multiple of `nearest` at or below the number; the number itself when nearest is 0.
double roundDownToNearest(double number, double nearest = 1);

} // namespace kit::utils::math
