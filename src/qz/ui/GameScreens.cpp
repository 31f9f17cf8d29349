#include "qz/ui/GameScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/bag/BagScreens.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/title/NoticeUI.h"

namespace qz::ui {

void GameScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<displays::login::LoginPage2>();
    directory.addScreen<displays::ADPopWindow>();
    displays::bag::BagScreens::addTo(directory);
    directory.addStandIn<displays::bottom::BottomView>();
    directory.addStandIn<displays::title::NoticeUI>();
    directory.addStandIn<displays::friend_::LeaveMessegeWindow>();
}

} // namespace qz::ui
