/*
 * Turns point sizes into pixel sizes and keeps them in a service object. Each named size passes
 * its own slot of KeptSizes and its point value to cached, which returns a filled slot as it is
 * and otherwise computes through getFontSizeFromPC. The value -1 marks an empty slot.
 */
#include "qz/welcome/FontSize_Welcome.h"

#include "base/Numbers.h"
#include "engine/core/Constants_Welcome.h"
#include "qz/common/Services.h"

#include <cmath>

namespace qz::welcome {

using engine::core::Constants_Welcome;

namespace {

// The sizes kept once the screen is measured (-1: not yet).
struct KeptSizes {
    std::int32_t h1 = -1;
    std::int32_t h2 = -1;
    std::int32_t h3 = -1;
    std::int32_t littleSmall = -1;
    double reverse72 = -1;
};

KeptSizes& kept()
{
    return common::Services::get<KeptSizes>();
}

} // namespace

double FontSize_Welcome::Reverse72()
{
    double& reverse72 = kept().reverse72;
    if (reverse72 == -1) reverse72 = 1.0 / 72;
    return reverse72;
}

double FontSize_Welcome::numberDesignDPITransPC(double value)
{
    return value * 326 * Reverse72();
}

std::int32_t FontSize_Welcome::getFontSizeFromPC(std::int32_t points)
{
    // For 10 points, 10 * 326 / 72 is about 45.28, so at uiScale 1 the result is 45.
    return base::toInt32(numberDesignDPITransPC(points) * Constants_Welcome::uiScale());
}

std::int32_t FontSize_Welcome::cached(std::int32_t& cache, std::int32_t points)
{
    if (cache != -1) return cache;
    const std::int32_t size = getFontSizeFromPC(points);
    const double scale = Constants_Welcome::uiScale();
    // A zero, negative, infinite or NaN scale leaves the slot at -1, so the next call computes
    // afresh.
    if (std::isfinite(scale) && scale > 0) cache = size;
    return size;
}

std::int32_t FontSize_Welcome::H1()
{
    return cached(kept().h1, 10);
}

std::int32_t FontSize_Welcome::H2()
{
    return cached(kept().h2, 8);
}

std::int32_t FontSize_Welcome::NORMAL()
{
    return cached(kept().h3, 6);
}

std::int32_t FontSize_Welcome::LITTLE_SMALL()
{
    return cached(kept().littleSmall, 5);
}

} // namespace qz::welcome
