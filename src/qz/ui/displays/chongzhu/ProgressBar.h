#pragma once
// The reforge page's stage bars: the kit's progress bar (fields, skins, sizing and validation
// alike) whose vertical mode reveals the bar from the bottom through its clip rectangle instead of
// stretching the fill. The fill is drawn at its own size; only the part of the bar below the clip's
// top edge shows, background and fill alike:
//
//   clip = (0, H - (base + p × (H - paddingTop - paddingBottom - base)), W, H),
//   p = (value - minimum) / (maximum - minimum)
//
// with W x H the bar's size and base the bar's height at the first fill refresh that finds a fill
// skin (taken once, with the clip, for the bar's life). A bar that gets its fill before it is sized
// has base 0, so that it shows the lower p × H of itself: nothing at the minimum, all at the
// maximum. p is not limited: a value left above a maximum lowered since shows less than the whole
// bar from the top down (p = 1.5 shows the upper half). An empty range (maximum equal to minimum)
// counts as p = 0. A value change moves the clip and allocates nothing.
//
// Horizontal mode stretches the fill from its first width to the content's width by p, with no
// clip. Without a fill skin the bar draws its background alone.
//
//   auto bar = base::make<ProgressBar>();
//   bar->setDirection(ProgressBar::DIRECTION_VERTICAL);
//   bar->setBackgroundSkin(QZUtil::getImage("yuanB2", atlas));
//   bar->setFillSkin(QZUtil::getImage("yuanH", atlas));
//   bar->setMaximum(20);
//   bar->setValue(10);   // the lower half shows
//
// Ownership: as the kit's bar (skins are the caller's, attached while set).
#include "base/Rectangle.h"
#include "kit/controls/ProgressBar.h"

namespace qz::ui::displays::chongzhu {

class ProgressBar : public kit::controls::ProgressBar {
public:
    ProgressBar();

    // The base height of the vertical reveal (0 until the first fill refresh with a fill).
    double baseHeight() const { return mdRect.height; }

protected:
    void refreshFill() override;
    void layoutFill() override;

private:
    base::Rectangle mdRect{0, 0, 0, 0};
    bool baseTaken_ = false;
};

} // namespace qz::ui::displays::chongzhu
