// Clamping and rounding.
#include "kit/utils/math/MathUtils.h"

#include "base/Error.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace km = kit::utils::math;

// Bounds are inclusive and may be equal, in which case the result is that one value. NaN passes
// through instead of turning into a bound.
TEST(MathUtils, Clamp)
{
    EXPECT_EQ(km::clamp(15, 0, 10), 10);
    EXPECT_EQ(km::clamp(-3, 0, 10), 0);
    EXPECT_EQ(km::clamp(7, 0, 10), 7);
    EXPECT_EQ(km::clamp(1, 5, 5), 5);
    EXPECT_TRUE(std::isnan(km::clamp(base::NaN, 0, 10)));
    try {
        km::clamp(1, 6, 5);
        // Reached only if the call above did not throw. The exception is caught by hand so that
        // its message can be compared too.
        ADD_FAILURE() << "accepted";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.message(), "minimum should be smaller than maximum.");
    }
}

// Halves round towards positive infinity: -2.5 gives -2, and -7.5 / 5 = -1.5 becomes -1, hence -5.
// Up and down also follow the number line, so -7 goes up to -5 and down to -10. A negative
// precision rounds left of the decimal point, and a nearest of 0 returns the number unchanged.
TEST(MathUtils, Rounding)
{
    const struct {
        const char* what;
        double result;
        double expected;
    } cases[] = {
        {"roundToPrecision(3.14159, 2)", km::roundToPrecision(3.14159, 2), 3.14},
        {"roundToPrecision(1234.5678, -2)", km::roundToPrecision(1234.5678, -2), 1200},
        {"roundToPrecision(-2.5)", km::roundToPrecision(-2.5), -2},
        {"roundToPrecision(2.5)", km::roundToPrecision(2.5), 3},
        {"roundToNearest(7, 5)", km::roundToNearest(7, 5), 5},
        {"roundToNearest(7.5, 5)", km::roundToNearest(7.5, 5), 10},
        {"roundToNearest(-7.5, 5)", km::roundToNearest(-7.5, 5), -5},
        {"roundToNearest(0.3, 0.1)", km::roundToNearest(0.3, 0.1), 0.3},
        {"roundToNearest(7.3)", km::roundToNearest(7.3), 7},
        {"roundUpToNearest(11, 5)", km::roundUpToNearest(11, 5), 15},
        {"roundUpToNearest(-7, 5)", km::roundUpToNearest(-7, 5), -5},
        {"roundUpToNearest(10, 5)", km::roundUpToNearest(10, 5), 10},
        {"roundDownToNearest(14, 5)", km::roundDownToNearest(14, 5), 10},
        {"roundDownToNearest(-7, 5)", km::roundDownToNearest(-7, 5), -10},
        // The quotient 2.9999999999999996 counts as 3; the product is not rounded again.
        {"roundDownToNearest(0.3, 0.1)", km::roundDownToNearest(0.3, 0.1), 3 * 0.1},
        {"roundToNearest(7.3, 0)", km::roundToNearest(7.3, 0), 7.3},
        {"roundUpToNearest(7.3, 0)", km::roundUpToNearest(7.3, 0), 7.3},
        {"roundDownToNearest(7.3, 0)", km::roundDownToNearest(7.3, 0), 7.3},
    };
    // Compared exactly, with no tolerance. That matters for the 0.1 rows: 3 * 0.1 is
    // 0.30000000000000004, which is not equal to 0.3.
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}
