/*
 * Turns design points into screen pixels and stores a named size only once the interface scale is
 * finite and above zero.
 */
#include "qz/common/DesignFontSize.h"

#include "base/Numbers.h"
#include "qz/common/Constants.h"

#include <cmath>

namespace qz::common {

double DesignFontSize::Reverse72()
{
    static const double reverse72 = 1.0 / 72;
    return reverse72;
}

double DesignFontSize::numberDesignDPITransPC(double points)
{
    return points * Constants::DEFAULT_DPI * Reverse72();
}

std::int32_t DesignFontSize::getFontSizeFromPC(double points)
{
    // 10 points at scale 1 give 3260 / 72 = 45.27, cut to 45.
    return base::toInt32(numberDesignDPITransPC(points) * Constants::uiScale());
}

std::int32_t DesignFontSize::NamedSizes::kept(std::int32_t& cache, std::int32_t points)
{
    if (cache != -1) return cache;
    const std::int32_t size = getFontSizeFromPC(points);
    const double scale = Constants::uiScale();
    if (std::isfinite(scale) && scale > 0) cache = size;
    return size;
}

} // namespace qz::common
