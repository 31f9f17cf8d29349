/*
 * Checks that decimalText hides binary rounding noise, so that 0.1 + 0.2 reads as 0.3.
 */
#include "qz/common/DecimalText.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalText, StepSumsReadAsTheirDecimals)
{
    struct Case {
        double value;
        const char* text;
    };
    // -0.0000001 rounds to zero and must print without a minus sign.
    for (const Case& c : {Case{2 + 8 * 0.4, "5.2"}, Case{1.5 + 3 * 0.3, "2.4"}, Case{5 + 3 * 0.1, "5.3"},
                          Case{0.1 + 0.2, "0.3"}, Case{3.5, "3.5"}, Case{12, "12"}, Case{-1.1 - 0.2, "-1.3"},
                          Case{-0.0000001, "0"}, Case{152.8 + 7 * 0.4, "155.6"}, Case{1.25, "1.25"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qz::common::decimalText(c.value), c.text);
    }
}

} // namespace
