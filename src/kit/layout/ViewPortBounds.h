#pragma once
// What the owner of a layout imposes on one pass: where the area to lay out starts, and the size
// the view port must take or the range it may take. A NaN explicit size lets the layout choose.
#include "base/Numbers.h"

namespace kit::layout {

struct ViewPortBounds {
    double x = 0;
    double y = 0;
    double explicitWidth = base::NaN;
    double explicitHeight = base::NaN;
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = base::Infinity;
    double maxHeight = base::Infinity;
};

// Whether an explicit size is set (is not NaN).
inline bool isSet(double size)
{
    return !base::isNaN(size);
}

} // namespace kit::layout
