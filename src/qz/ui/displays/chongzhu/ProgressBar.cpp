/*
 * Shows progress by moving a clip edge in vertical mode and by stretching the fill in horizontal
 * mode. refreshFill() records the base height once, and layoutFill() reads it for each vertical
 * layout.
 */
#include "qz/ui/displays/chongzhu/ProgressBar.h"

#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"

namespace qz::ui::displays::chongzhu {

ProgressBar::ProgressBar() = default;

void ProgressBar::refreshFill()
{
    kit::controls::ProgressBar::refreshFill();
    if (!_currentFill || baseTaken_) return;
    // The reveal's clip and base height, taken once with the sizes of this moment.
    baseTaken_ = true;
    if (!clipRect()) setClipRect(base::Rectangle{0, actualHeight, actualWidth, actualHeight});
    mdRect.height = clipRect()->height;
}

void ProgressBar::layoutFill()
{
    if (!_currentFill) return;
    _currentFill->setX(_paddingLeft);
    _currentFill->setY(_paddingTop);

    double p = _maximum != _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
    if (base::isNaN(p)) p = 0;

    if (_direction == DIRECTION_VERTICAL) {
        const double from = mdRect.height;
        // With H = 100, base 20, no padding and p = 0.5, top = 100 - (20 + 0.5 × 80) = 40, so the
        // lower 60 show.
        const double top = actualHeight - (from + p * (actualHeight - _paddingTop - _paddingBottom - from));
        setClipRect(base::Rectangle{0, top, actualWidth, actualHeight});
        return;
    }
    setClipRect(std::nullopt);
    // A first width of 10 in a content width of 110 gives 60 at p = 0.5.
    _currentFill->setWidth(_originalFillWidth + p * (actualWidth - _paddingLeft - _paddingRight - _originalFillWidth));
    _currentFill->setHeight(actualHeight - _paddingTop - _paddingBottom);
}

} // namespace qz::ui::displays::chongzhu
