/*
 * Checks the number helpers of base at their edge cases: conversion to 32-bit integers, rounding,
 * and maximum and minimum, fed with NaN, infinities, signed zeros and values outside the 32-bit
 * range.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Numbers, Int32ConversionTable)
{
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {
        {4294967301.0, 5},        // 2^32 + 5 wraps
        {-1.9, -1},               // truncates toward zero
        {1.9, 1},
        {base::NaN, 0},
        {base::Infinity, 0},
        {-base::Infinity, 0},
        {2147483648.0, -2147483647 - 1},
        {-2147483649.0, 2147483647},
        {4294967295.0, -1},
        {-4294967296.0 * 3 + 7, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(base::toInt32(c.in), c.out) << c.in;
    EXPECT_EQ(base::toUint32(-1.0), 4294967295u);
}

TEST(Numbers, RoundSendsHalvesUp)
{
    EXPECT_EQ(base::roundHalfUp(2.5), 3.0);
    EXPECT_EQ(base::roundHalfUp(-2.5), -2.0);
    EXPECT_EQ(base::roundHalfUp(-2.6), -3.0);
    // This is the largest double below 0.5; adding 0.5 to it rounds to exactly 1.0, so computing
    // floor(x + 0.5) would give 1 here.
    EXPECT_EQ(base::roundHalfUp(0.49999999999999994), 0.0);
    EXPECT_TRUE(std::signbit(base::roundHalfUp(-0.4)));
    EXPECT_TRUE(std::isnan(base::roundHalfUp(base::NaN)));
}

TEST(Numbers, MaxMinPassNaN)
{
    EXPECT_TRUE(std::isnan(base::maxNum(1, base::NaN)));
    EXPECT_TRUE(std::isnan(base::minNum(base::NaN, 1)));
    EXPECT_EQ(base::maxNum(1, 2), 2);
    EXPECT_EQ(base::minNum(1, 2), 1);
    // The two zeros compare equal, so the sign bit is what shows which one came back.
    EXPECT_FALSE(std::signbit(base::maxNum(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(base::minNum(0.0, -0.0)));
}
