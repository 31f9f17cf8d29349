#pragma once
// The font sizes of the interface, in pixels for the current screen: a size in design points at
// 326 dots per inch, scaled by Constants::uiScale() (qz::common::DesignFontSize holds the
// computation, shared with the shell's sizes and the interface link).
//
//   label->setFontSize(FontSize::H1());              // 10 points: 45 pixels at a scale of 1
//   label->setFontSize(FontSize::getFontSizeFromPC(7));
//
// Members: LITTLE_SMALL(), NORMAL(), H2() and H1() (5, 6, 8 and 10 points), Reverse72(),
// numberDesignDPITransPC(points) and getFontSizeFromPC(points). The four named sizes are computed
// at their first read and kept for the run (a later change of the scale leaves them alone); a read
// before the screen is measured gives 0 and keeps nothing. They are a service of their own, apart
// from the shell's.
#include "qz/common/DesignFontSize.h"

namespace qz::ui::fonts {

class FontSize : public qz::common::DesignFontSize::Of<FontSize> {
public:
    FontSize() = delete;
};

} // namespace qz::ui::fonts
