/*
 * Ends the session through shared singletons, one step after the other, and switches the page
 * last.
 */
#include "qz/ui/displays/login/Logout.h"

#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/common/UICacheManager2.h"

namespace qz::ui::displays::login {

void backToStartScreen()
{
    auto& handle = game::handlers::GameHandle::getInstance();
    auto& client = game::GameClient::inst();
    // Set before disconnect(), so a loss reported during that call already finds the flag.
    client.nineOneZhuXiao = true;
    ui::common::UICacheManager2::getInstance().destory();
    // Without a client the remaining steps still run.
    if (client.client()) client.client()->disconnect();
    if (handle.data()) handle.data()->clearClintData();
    if (const auto& ui = handle.ui()) ui->swapPage("00");
}

} // namespace qz::ui::displays::login
