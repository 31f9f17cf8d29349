#include "qz/ui/displays/bottom/BottomView.h"

#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"

namespace qz::ui::displays::bottom {

using qz::common::Constants;

BottomView::BottomView() : UIWindow(NORMAL) {}

double BottomView::height() const
{
    return BAR_HEIGHT * Constants::uiScale();
}

void BottomView::showGuideView()
{
    data::recordScreenCall("BottomView", "showGuideView");
}

void BottomView::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void BottomView::initUI()
{
    auto background = qz::common::QZUtil::getImage("qz_ui_bottom", getAtlas(ATLAS), false);
    if (!background) return;
    background->setWidth(Constants::StageWidth);
    background->setScaleY(Constants::uiScale());
    addChildAt(background, 0);
    _bg = background;
}

} // namespace qz::ui::displays::bottom
