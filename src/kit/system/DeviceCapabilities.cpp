/*
 * Converts the stage's pixel size to inches and sorts screens into tablets and phones by the
 * longer side. All state sits in one program-wide Settings object that the accessors read and
 * write. The size queries pick an override or the stage's size through widthOf and heightOf, then
 * divide by dpi(). No result is stored, so a changed setting shows in the next query.
 */
#include "kit/system/DeviceCapabilities.h"

#include "base/Numbers.h"
#include "platform/native/Capabilities.h"

#include <optional>

namespace kit::system {

namespace {

struct Settings {
    double tabletScreenMinimumInches = 5;
    double screenPixelWidth = base::NaN;
    double screenPixelHeight = base::NaN;
    std::optional<std::int32_t> dpi; // read from the device on first use
};

Settings& settings()
{
    static Settings s;
    return s;
}

double widthOf(std::uint32_t fullScreenWidth)
{
    // NaN is the mark for "not set", so any number, even 0, replaces the stage's width.
    const double w = settings().screenPixelWidth;
    return base::isNaN(w) ? double(fullScreenWidth) : w;
}

double heightOf(std::uint32_t fullScreenHeight)
{
    const double h = settings().screenPixelHeight;
    return base::isNaN(h) ? double(fullScreenHeight) : h;
}

} // namespace

double DeviceCapabilities::tabletScreenMinimumInches() { return settings().tabletScreenMinimumInches; }
void DeviceCapabilities::setTabletScreenMinimumInches(double value) { settings().tabletScreenMinimumInches = value; }
double DeviceCapabilities::screenPixelWidth() { return settings().screenPixelWidth; }
void DeviceCapabilities::setScreenPixelWidth(double value) { settings().screenPixelWidth = value; }
double DeviceCapabilities::screenPixelHeight() { return settings().screenPixelHeight; }
void DeviceCapabilities::setScreenPixelHeight(double value) { settings().screenPixelHeight = value; }

std::int32_t DeviceCapabilities::dpi()
{
    auto& s = settings();
    // The device is asked only while the optional is empty, so a value stored earlier by setDpi
    // stands until reset().
    if (!s.dpi) s.dpi = base::toInt32(platform::Capabilities::screenDPI());
    return *s.dpi;
}

void DeviceCapabilities::setDpi(std::int32_t value) { settings().dpi = value; }

bool DeviceCapabilities::isTablet(std::uint32_t fullScreenWidth, std::uint32_t fullScreenHeight)
{
    // Using the longer side makes the answer independent of orientation: 1920 by 1080 pixels at
    // 320 dpi is 6 inches either way round, a tablet under the first limit of 5.
    const double longer = base::maxNum(widthOf(fullScreenWidth), heightOf(fullScreenHeight));
    return longer / dpi() >= tabletScreenMinimumInches();
}

bool DeviceCapabilities::isPhone(std::uint32_t fullScreenWidth, std::uint32_t fullScreenHeight)
{
    return !isTablet(fullScreenWidth, fullScreenHeight);
}

double DeviceCapabilities::screenInchesX(std::uint32_t fullScreenWidth)
{
    return widthOf(fullScreenWidth) / dpi();
}

double DeviceCapabilities::screenInchesY(std::uint32_t fullScreenHeight)
{
    return heightOf(fullScreenHeight) / dpi();
}

void DeviceCapabilities::reset()
{
    settings() = Settings{};
}

} // namespace kit::system
