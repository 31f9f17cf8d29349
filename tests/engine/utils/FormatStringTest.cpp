/*
 * Checks that numbered placeholders take their argument's text and that anything else in braces
 * stays as written.
 */
#include "engine/utils/FormatString.h"

#include <gtest/gtest.h>

#include <string>

TEST(FormatString, Placeholders)
{
    using engine::utils::formatString;
    // The calls run while the table is built. With two arguments, {2} has nothing to take and
    // stays. An inserted {1} is not expanded again.
    const struct {
        std::string got, expected;
    } cases[] = {
        {formatString("{0}+{0}={1} {2}", 3, 5), "3+3=5 {2}"},
        {formatString("[{0} type=\"{1}\" bubbles={2}]", "Event", "x", false), "[Event type=\"x\" bubbles=false]"},
        {formatString("{0} {1}", 0.5, -1.0 / 3), "0.5 -0.3333333333333333"},
        {formatString("{01}{ 0}{0", "x"), "{01}{ 0}{0"},
        {formatString("{{0}}", "x"), "{x}"},
        {formatString("{99999999999999999999}", "x"), "{99999999999999999999}"},
        {formatString("no placeholders"), "no placeholders"},
        // Argument texts are taken literally.
        {formatString("{0}", "$& $1 $$"), "$& $1 $$"},
        {formatString("{0}{1}", "{1}", "b"), "{1}b"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}
