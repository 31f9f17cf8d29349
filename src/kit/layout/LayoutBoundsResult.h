#pragma once
// What one layout pass reports: the size the view port should take and the size of the laid-out
// content, paddings included. Everything is NaN until a pass fills it.
#include "base/Numbers.h"

namespace kit::layout {

struct LayoutBoundsResult {
    double viewPortWidth = base::NaN;
    double viewPortHeight = base::NaN;
    double contentWidth = base::NaN;
    double contentHeight = base::NaN;
};

} // namespace kit::layout
