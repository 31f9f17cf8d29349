#pragma once
// The physical facts of the screen that touch physics and layout need: its density, its size in
// inches and whether it counts as a tablet.
//
// The operations take the native stage's full-screen size in pixels (its fullScreenWidth and
// fullScreenHeight); screenPixelWidth and screenPixelHeight, when set, are used instead.
#include <cstdint>

namespace kit::system {

class DeviceCapabilities {
public:
    DeviceCapabilities() = delete;

    // Least length in inches of the screen's longer side for a tablet (5 at first).
    static double tabletScreenMinimumInches();
    static void setTabletScreenMinimumInches(double value);
    // When a number, used instead of the stage's full-screen width (NaN at first).
    static double screenPixelWidth();
    static void setScreenPixelWidth(double value);
    // When a number, used instead of the stage's full-screen height (NaN at first).
    static double screenPixelHeight();
    static void setScreenPixelHeight(double value);
    // Dots per inch: the device's screen density, its fraction dropped, when first read.
    static std::int32_t dpi();
    static void setDpi(std::int32_t value);

    // Whether the longer side, in inches, is at least tabletScreenMinimumInches.
    static bool isTablet(std::uint32_t fullScreenWidth, std::uint32_t fullScreenHeight);
    static bool isPhone(std::uint32_t fullScreenWidth, std::uint32_t fullScreenHeight);
    static double screenInchesX(std::uint32_t fullScreenWidth);
    static double screenInchesY(std::uint32_t fullScreenHeight);

    // Back to the first values; dpi is read from the device again on its next use. For tests.
    static void reset();
};

} // namespace kit::system
