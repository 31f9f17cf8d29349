/*
 * Builds, copies and prints an event that carries two byte counts as doubles; printing goes
 * through a helper that drops the fraction from whole numbers.
 */
#include "platform/ProgressEvent.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// Byte counts are whole numbers; anything else is written as the shortest round-trip text.
std::string countText(double v)
{
    // The limit lies just under 2^53, where a double still holds each integer exactly, so the cast
    // cannot overflow. 1500.0 gives "1500"; NaN and infinities go to snprintf.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

} // namespace

ProgressEvent::ProgressEvent(std::string type, bool bubbles, bool cancelable, double bytesLoaded, double bytesTotal)
    : Event(std::move(type), bubbles, cancelable), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal)
{
}

std::unique_ptr<Event> ProgressEvent::clone() const
{
    return std::make_unique<ProgressEvent>(type(), bubbles(), cancelable(), bytesLoaded_, bytesTotal_);
}

std::string ProgressEvent::toString() const
{
    return formatToString("ProgressEvent", {{"bytesLoaded", countText(bytesLoaded_)},
                                            {"bytesTotal", countText(bytesTotal_)}});
}

} // namespace platform
