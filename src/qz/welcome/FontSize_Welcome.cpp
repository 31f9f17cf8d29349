#include "qz/welcome/FontSize_Welcome.h"

#include "base/Numbers.h"
#include "engine/core/Constants_Welcome.h"

#include <cmath>

namespace qz::welcome {

using engine::core::Constants_Welcome;

double FontSize_Welcome::Reverse72()
{
    if (_Reverse72 == -1) _Reverse72 = 1.0 / 72;
    return _Reverse72;
}

double FontSize_Welcome::numberDesignDPITransPC(double value)
{
    return value * 326 * Reverse72();
}

std::int32_t FontSize_Welcome::getFontSizeFromPC(std::int32_t points)
{
    return base::toInt32(numberDesignDPITransPC(points) * Constants_Welcome::uiScale());
}

std::int32_t FontSize_Welcome::cached(std::int32_t& cache, std::int32_t points)
{
    if (cache != -1) return cache;
    const std::int32_t size = getFontSizeFromPC(points);
    const double scale = Constants_Welcome::uiScale();
    if (std::isfinite(scale) && scale > 0) cache = size;
    return size;
}

std::int32_t FontSize_Welcome::H1()
{
    return cached(_H1, 10);
}

std::int32_t FontSize_Welcome::H2()
{
    return cached(_H2, 8);
}

std::int32_t FontSize_Welcome::NORMAL()
{
    return cached(_H3, 6);
}

std::int32_t FontSize_Welcome::LITTLE_SMALL()
{
    return cached(_LITTLE_SMALL, 5);
}

void FontSize_Welcome::resetForTests()
{
    _H1 = _H2 = _H3 = _LITTLE_SMALL = -1;
    _Reverse72 = -1;
}

} // namespace qz::welcome
