/*
 * Sets stage sizes, refreshes the derived ratios and checks them, with the smaller ratio serving
 * as the UI scale.
 */
#include "engine/core/Constants_Welcome.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::core::Constants_Welcome;

TEST(Constants_Welcome, RatiosFollowTheStageSize)
{
    const struct {
        int w, h;
        // The ratios are taken against 640 by 960: 1080 / 640 = 1.6875 and 1920 / 960 = 2, so
        // there the height gives the maximum.
        double rw, rh;
    } cases[] = {{640, 960, 1, 1}, {768, 960, 1.2, 1}, {1080, 1920, 1.6875, 2}, {320, 1920, 0.5, 2}};
    for (const auto& c : cases) {
        Constants_Welcome::StageWidth = c.w;
        Constants_Welcome::StageHeight = c.h;
        Constants_Welcome::refreshRatioScreen();
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenWidth, c.rw);
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenHeight, c.rh);
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenMax, std::max(c.rw, c.rh));
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenMin, std::min(c.rw, c.rh));
        EXPECT_DOUBLE_EQ(Constants_Welcome::uiScale(), std::min(c.rw, c.rh));
    }
}
