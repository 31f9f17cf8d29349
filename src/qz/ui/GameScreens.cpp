#include "qz/ui/GameScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"
#include "qz/ui/displays/title/ADPopWindow.h"
#include "qz/ui/displays/title/NoticeUI.h"

namespace qz::ui {

void GameScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<displays::bottom::BottomView>();
    directory.addScreen<displays::title::NoticeUI>();
    directory.addScreen<displays::title::ADPopWindow>();
    directory.addScreen<displays::friend_::LeaveMessegeWindow>();
}

} // namespace qz::ui
