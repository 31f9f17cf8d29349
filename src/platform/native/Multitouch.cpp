#include "platform/native/Multitouch.h"

#include "base/Error.h"

#include <algorithm>

namespace platform {

namespace {

std::string gMode = "none";
bool gSupports = true;
int gMaxPoints = 5;

} // namespace

const std::string& Multitouch::inputMode() { return gMode; }

void Multitouch::setInputMode(std::string_view mode)
{
    if (mode != "none" && mode != "gesture" && mode != "touchPoint")
        throw base::ArgumentError("Error #2008: Parameter inputMode must be one of the accepted values.", 2008);
    gMode = std::string(mode);
}

bool Multitouch::supportsTouchEvents() { return gSupports; }
int Multitouch::maxTouchPoints() { return gSupports ? gMaxPoints : 0; }
void Multitouch::setSupportsTouchEvents(bool supported) { gSupports = supported; }
void Multitouch::setMaxTouchPoints(int points) { gMaxPoints = std::clamp(points, 0, 64); }

void Multitouch::reset()
{
    gMode = "none";
    gSupports = true;
    gMaxPoints = 5;
}

} // namespace platform
