/*
 * Builds the background once and measures it before stretching, so a height taken from 400 to 900
 * records a scale of 2.25; the tabs or title follow.
 */
#include "qz/ui/components/QZTitlePanel2.h"

#include "engine/display/DisplayObject.h"
#include "qz/common/Constants.h"

namespace qz::ui::components {

void QZTitlePanel2::initUI()
{
    const double top = 57 * qz::common::Constants::uiScale();
    if (!_bg && (_bg = tabImage("attr_bg"))) {
        const double h0 = _bg->height();
        _bg->setY(top);
        _bg->setWidth(targetWidth());
        _bg->setHeight(targetHeight(top));
        _bgscaleY = _bg->height() / h0;
        addChild(_bg);
    }
    buildTabsOrTitle("tab_skin3");
}

} // namespace qz::ui::components
