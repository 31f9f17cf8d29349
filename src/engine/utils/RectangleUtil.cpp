/*
 * Computes new rectangles from the edges and sizes of two given ones, leaving both inputs
 * unchanged.
 */
#include "engine/utils/RectangleUtil.h"

#include "base/Numbers.h"

namespace engine::utils {

base::Rectangle RectangleUtil::intersect(const base::Rectangle& r1, const base::Rectangle& r2)
{
    const double left = base::maxNum(r1.x, r2.x);
    const double right = base::minNum(r1.right(), r2.right());
    const double top = base::maxNum(r1.y, r2.y);
    const double bottom = base::minNum(r1.bottom(), r2.bottom());
    if (left > right || top > bottom) return {};
    // (0, 0, 10, 10) and (5, 5, 10, 10) give (5, 5, 5, 5).
    return {left, top, right - left, bottom - top};
}

base::Rectangle RectangleUtil::fit(const base::Rectangle& rectangle, const base::Rectangle& into, bool scaleToFit)
{
    double width = rectangle.width;
    double height = rectangle.height;
    if (scaleToFit) {
        // The smaller ratio keeps both sides inside: 100 x 50 into 200 x 200 takes 2 rather than
        // 4, giving 200 x 100 placed 50 down.
        const double factor = base::minNum(into.width / width, into.height / height);
        width *= factor;
        height *= factor;
    }
    return {into.x + (into.width - width) / 2, into.y + (into.height - height) / 2, width, height};
}

} // namespace engine::utils
