/*
 * Fills itself with the cached bar when constructed and passes guide and dispose calls on to it.
 */
#include "qz/ui/displays/bottom/BottomPage.h"

#include "qz/common/Constants.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/displays/bottom/BottomView.h"

namespace qz::ui::displays::bottom {

using qz::common::Constants;

BottomPage::BottomPage()
{
    initUI();
}

void BottomPage::initUI()
{
    _bottomButons = std::dynamic_pointer_cast<BottomView>(game::handlers::GameHandle::getInstance().getUiFromCache(
        game::handlers::GameHandle::ScreenClass::of<BottomView>()));
    // The bar's height comes from a constant and the scale, so it can be used at once.
    _bottomButons->setY(Constants::StageHeight - _bottomButons->height());
    addChild(_bottomButons);
    // A bar at y 800 with scale 2 gives 850.
    Constants::MainBoardHeight = std::int32_t(_bottomButons->y() + 25 * Constants::uiScale());
}

void BottomPage::showGuideView()
{
    if (_bottomButons) _bottomButons->showGuideView();
}

void BottomPage::dispose()
{
    if (_bottomButons) {
        // Reset afterwards, so a second dispose skips the bar.
        _bottomButons->dispose();
        _bottomButons.reset();
    }
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::bottom
