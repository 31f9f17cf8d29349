/*
 * Checks that colour channels pack into one 32-bit integer and read back, and that integers round
 * up to a power of two or raise when none fits.
 */
#include "engine/utils/Color.h"
#include "engine/utils/NextPowerOfTwo.h"

#include "base/Error.h"

#include <gtest/gtest.h>

#include <cstdint>

using engine::utils::Color;
using engine::utils::getNextPowerOfTwo;

TEST(Color, PacksAndUnpacksChannels)
{
    const std::uint32_t c = Color::argb(128, 1, 2, 3);
    EXPECT_EQ(c, 0x80010203u);
    EXPECT_EQ(Color::getAlpha(c), 128);
    EXPECT_EQ(Color::getRed(c), 1);
    EXPECT_EQ(Color::getGreen(c), 2);
    EXPECT_EQ(Color::getBlue(c), 3);
    EXPECT_EQ(Color::rgb(0xFF, 0x80, 0x00), 0xFF8000u);
    // Channels are not masked: an overlong one spills into its neighbour, as 32-bit shifts do.
    EXPECT_EQ(Color::rgb(0, 0x100, 0), 0x010000u);
    // Shifted left by 24, only the low eight bits of -1 stay in the 32-bit word, so alpha becomes
    // 0xFF.
    EXPECT_EQ(Color::argb(-1, 0, 0, 0), 0xFF000000u);
}

TEST(NextPowerOfTwo, Table)
{
    const struct {
        // Zero and negatives give 1; exact powers come back unchanged.
        std::int32_t in, out;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {-5, 1}, {INT32_MIN, 1},
                 {(1 << 30) - 1, 1 << 30}, {1 << 30, 1 << 30}};
    for (const auto& c : cases) EXPECT_EQ(getNextPowerOfTwo(c.in), c.out) << c.in;
}

TEST(NextPowerOfTwo, AboveTheLargestPowerRaisesInsteadOfLooping)
{
    // 2^30 is the largest power of two an int32_t can hold.
    EXPECT_THROW(getNextPowerOfTwo((1 << 30) + 1), base::RangeError);
    EXPECT_THROW(getNextPowerOfTwo(INT32_MAX), base::RangeError);
}
