/*
 * Gives a modal overlay the bounds of a fixed square and an empty render, so it can be stretched
 * over the stage without drawing anything.
 */
#include "kit/core/PopUpOverlay.h"

#include <limits>

namespace kit::core {

PopUpOverlay::PopUpOverlay()
{
    setAlpha(0);
}

PopUpOverlay::~PopUpOverlay() = default;

base::Rectangle PopUpOverlay::getBounds(const engine::display::DisplayObject* targetSpace) const
{
    if (targetSpace == this) return {0, 0, kSide, kSide};
    const base::Matrix m = getTransformationMatrix(targetSpace);
    const double big = std::numeric_limits<double>::max();
    double minX = big, maxX = -big, minY = big, maxY = -big;
    // All four corners count, since under rotation or skew any of them can be the extreme; a plain
    // 8 by 6 scale turns 100 x 100 into 800 x 600.
    const base::Point corners[4] = {{0, 0}, {kSide, 0}, {0, kSide}, {kSide, kSide}};
    for (const base::Point& corner : corners) {
        const base::Point p = m.transformPoint(corner);
        if (minX > p.x) minX = p.x;
        if (maxX < p.x) maxX = p.x;
        if (minY > p.y) minY = p.y;
        if (maxY < p.y) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void PopUpOverlay::render(engine::core::RenderSupport&, double) {}

} // namespace kit::core
