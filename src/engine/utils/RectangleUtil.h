#pragma once
// Intersecting rectangles and fitting one into another. Holds only class-wide operations.
#include "base/Rectangle.h"

namespace engine::utils {

class RectangleUtil {
public:
    RectangleUtil() = delete;

    // The overlap of the two. Rectangles that only touch give a width or height of 0; ones that
    // do not meet give (0, 0, 0, 0).
    static base::Rectangle intersect(const base::Rectangle& rect1, const base::Rectangle& rect2);

    // The rectangle's size, scaled by the largest uniform factor at which it fits `into` when
    // `scaleToFit` is set, centred in `into`.
    static base::Rectangle fit(const base::Rectangle& rectangle, const base::Rectangle& into, bool scaleToFit = true);
};

} // namespace engine::utils
