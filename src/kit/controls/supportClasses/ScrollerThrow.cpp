/*
 * Predicts where released content comes to rest, from numbers alone and without keeping state. A
 * free throw is solved by formula when it ends in range and stepped through otherwise; a page
 * throw is rounded to a page edge.
 */
#include "kit/controls/supportClasses/ScrollerThrow.h"

#include "base/Numbers.h"
#include "kit/utils/math/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace kit::controls::supportClasses {

ScrollerThrow::Result ScrollerThrow::free(double position, double pixelsPerMS, double maximum, bool elasticEdges)
{
    if (!std::isfinite(pixelsPerMS)) return {base::NaN, 0};
    // Sums the decaying speed in closed form. From 1000 at 1 pixel per millisecond: 1000 + 0.98 /
    // -0.002 is about 510, reached after about 1954 ms.
    const double target = position + (pixelsPerMS - MINIMUM_VELOCITY) / std::log(FRICTION);
    if (target >= 0 && target <= maximum) {
        return {target, std::log(MINIMUM_VELOCITY / std::abs(pixelsPerMS)) / std::log(FRICTION)};
    }
    // The loop ends: the speed falls by at least FRICTION per step, so it runs at most
    // log(MINIMUM_VELOCITY / |v|) / log(FRICTION) steps.
    double at = position;
    double duration = 0;
    while (std::abs(pixelsPerMS) > MINIMUM_VELOCITY) {
        at -= pixelsPerMS;
        duration += 1;
        if (at >= 0 && at <= maximum) {
            pixelsPerMS *= FRICTION;
        } else if (elasticEdges) {
            pixelsPerMS *= FRICTION * EXTRA_FRICTION;
        } else {
            // From 10 at speed 20 the first step gives -10, held at 0 after 1 ms.
            at = std::max(0.0, std::min(maximum, at));
            break;
        }
    }
    return {at, duration};
}

double ScrollerThrow::page(double position, double pixelsPerMS, double pageLength, double maximum, double pixelsPerInch)
{
    namespace math = kit::utils::math;
    // 1 pixel per millisecond at 160 pixels per inch is 6.25 inches per second, fast enough to
    // turn the page.
    const double inchesPerSecond = 1000 * pixelsPerMS / pixelsPerInch;
    double target;
    if (inchesPerSecond > MINIMUM_PAGE_VELOCITY) {
        target = math::roundDownToNearest(position, pageLength);
    } else if (inchesPerSecond < -MINIMUM_PAGE_VELOCITY) {
        target = math::roundUpToNearest(position, pageLength);
    } else {
        target = math::roundToNearest(position, pageLength);
    }
    // The last page may be short: 240 rounded up to 300 is held at a maximum of 250.
    return std::max(0.0, std::min(maximum, target));
}

} // namespace kit::controls::supportClasses
