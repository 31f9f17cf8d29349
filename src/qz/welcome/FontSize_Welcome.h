#pragma once
// The font sizes of the welcome and update screens, in pixels: a size given in desktop points is
// scaled to the 326 dpi design screen and then by the screen's uiScale (the computation is
// qz::common::DesignFontSize, shared with the interface's sizes).
//
// Members: H1(), H2(), NORMAL() and LITTLE_SMALL() (10, 8, 6 and 5 points), Reverse72(),
// numberDesignDPITransPC(points) and getFontSizeFromPC(points). Each named size is computed at its
// first read once the screen has been measured and then kept for the run. A read before the first
// measurement (uiScale not yet known) gives 0 and is not kept, so a screen built early does not
// fix every later text at size 0. The kept sizes are a service apart from the interface's.
#include "qz/common/DesignFontSize.h"

namespace qz::welcome {

class FontSize_Welcome : public common::DesignFontSize::Of<FontSize_Welcome> {
public:
    FontSize_Welcome() = delete;
};

} // namespace qz::welcome
