#pragma once
// A value the game works out from a table's steps (a base plus levels times a gain of 0.1, say),
// written as a player reads it: to six decimals at most, in its shortest form ("5.3", "12"), so
// that the sum's binary remainder (5.300000000000001) does not show.
#include "base/Ecma.h"

#include <cmath>
#include <string>

namespace qz::common {

inline std::string decimalText(double value)
{
    if (!std::isfinite(value)) return base::numberToString(value);
    const double rounded = std::round(value * 1e6) / 1e6;
    return base::numberToString(rounded == 0 ? 0.0 : rounded);
}

} // namespace qz::common
