// Screen size in inches and the tablet test.
#include "kit/system/DeviceCapabilities.h"

#include "base/Numbers.h"
#include "platform/native/Capabilities.h"

#include <gtest/gtest.h>

using kit::system::DeviceCapabilities;

namespace {

class Device : public ::testing::Test {
protected:
    Device()
    {
        // The density goes in before the reset, and dpi() then reports 326. Both classes keep
        // static state, so the destructor resets both, or sizes set in one test would reach the
        // next.
        platform::Capabilities::setScreenDPI(326.9); // the fraction is dropped
        DeviceCapabilities::reset();
    }
    ~Device() override
    {
        DeviceCapabilities::reset();
        platform::Capabilities::reset();
    }
};

} // namespace

TEST_F(Device, APhoneScreenInInches)
{
    EXPECT_EQ(DeviceCapabilities::dpi(), 326);
    // Inches are pixels over the whole-number density: 640 / 326 = 1.963 and 1136 / 326 = 3.485.
    EXPECT_NEAR(DeviceCapabilities::screenInchesX(640), 1.963, 0.001);
    EXPECT_NEAR(DeviceCapabilities::screenInchesY(1136), 3.485, 0.001);
    EXPECT_FALSE(DeviceCapabilities::isTablet(640, 1136));
    EXPECT_TRUE(DeviceCapabilities::isPhone(640, 1136));

    // The longer side, 3.485 inches, fell short of the default minimum but reaches 3.
    DeviceCapabilities::setTabletScreenMinimumInches(3);
    EXPECT_TRUE(DeviceCapabilities::isTablet(640, 1136));
    EXPECT_TRUE(DeviceCapabilities::isTablet(1136, 640)); // the longer side, whichever it is
}

TEST_F(Device, SetPixelSizesOverrideTheStage)
{
    DeviceCapabilities::setScreenPixelWidth(1536);
    DeviceCapabilities::setScreenPixelHeight(2048);
    DeviceCapabilities::setDpi(264);
    // The argument 1 is ignored once a pixel size is set: 1536 / 264 = 5.818 and 2048 / 264 =
    // 7.758.
    EXPECT_NEAR(DeviceCapabilities::screenInchesX(1), 5.818, 0.001);
    EXPECT_NEAR(DeviceCapabilities::screenInchesY(1), 7.758, 0.001);
    EXPECT_TRUE(DeviceCapabilities::isTablet(1, 1));
    EXPECT_FALSE(DeviceCapabilities::isPhone(1, 1));
}
