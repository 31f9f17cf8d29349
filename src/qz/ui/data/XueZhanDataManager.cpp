/*
 * Routes the contest replies in three ways: most are delivered under a data key, the ranking goes
 * straight to its open window, and a lost fight or a rank prize opens a pop-up. The rank prize is
 * the one reply that may wait: it is stored first and leaves the store when its window opens. The
 * ranking window is held from opening until closeRankWindow, which also runs before a new one is
 * made. Coming back from a fight sets the flag, optionally switches the page, and then asks for
 * the contest again.
 */
#include "qz/ui/data/XueZhanDataManager.h"

#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;

// Whether the events page is on stage showing the contest's cell.
bool contestCellShown()
{
    // Null when the page is not on stage, which counts as "not shown".
    const auto page = Screens::calls<QiYuPageCalls>(Screens::onStage("QiYuPage"));
    if (!page) return false;
    const auto view = page->curentPageView();
    // The cell's class is looked up by name, so this manager does not depend on the cell's type.
    return view && game::handlers::ScreenDirectory::getInstance().find("XueZhanCell").isInstance(view.get());
}

} // namespace

void XueZhanDataManager::onOpenResult(const managers::Rec<managers::battle::BattleOpenInfo>& info)
{
    // The key strings here and in the next four handlers are the contract with the contest
    // screens; a key changed on one side alone means the data no longer reaches them.
    ManagerSupport::deliver("xueZhanIndex", info);
}

void XueZhanDataManager::onShowGate(const managers::Rec<managers::battle::BattleGateInfo>& info)
{
    ManagerSupport::deliver("xueZhanGateInfo", info);
}

void XueZhanDataManager::onShowYestodayBuff(const managers::Rec<managers::battle::BattleYestodayBuff>& buff)
{
    ManagerSupport::deliver("xueZhanYesterdayBuffer", buff);
}

void XueZhanDataManager::onShowNodeBuff(const managers::Rec<managers::battle::BattleNodeBuff>& buff)
{
    ManagerSupport::deliver("xueZhanNodeBuffer", buff);
}

void XueZhanDataManager::onShowNodePrize(const managers::Rec<managers::battle::BattleNodePrize>& prize)
{
    ManagerSupport::deliver("xueZhanNodePrize", prize);
}

void XueZhanDataManager::onPaiHang(const managers::Rec<managers::battle::BattlePaiHang>& ranking)
{
    // A ranking is not stored, so one that arrives with no window to take it is lost and has to be
    // requested again.
    if (const auto window = _rankWindow.get()) window->setData("", ranking);
}

void XueZhanDataManager::onBattleFail(const managers::Rec<managers::battle::BattleResult>& result)
{
    common::Loading::hideLoading();
    Screens::popUp("XueZhanResultCell", base::Value::array({result}));
}

void XueZhanDataManager::onShowPaihangPrize(const managers::Rec<managers::battle::BattlePaihangPrize>& prize)
{
    common::Loading::hideLoading();
    // Stored before the check because showPaiHangRizeWindow takes the prize from the member, not
    // from an argument. A second prize that arrives while one is still waiting replaces it.
    _prizeData = prize;
    if (contestCellShown()) showPaiHangRizeWindow();
}

void XueZhanDataManager::showRankWindow()
{
    // Only one window is tracked; without this the earlier one would stay up with nothing here
    // able to close it.
    closeRankWindow();
    const auto window = Screens::make("XueZhanRankWindow");
    // If the window cannot be made, the old one is already gone and none is tracked.
    if (!window) return;
    _rankWindow.keep(window);
    common::QZPopUpManager::addPopUp(window, true);
}

void XueZhanDataManager::closeRankWindow()
{
    // The local pointer keeps the window alive through both its removal and its disposal.
    if (const auto window = _rankWindow.open()) {
        kit::core::PopUpManager::removePopUp(window, true);
        window->dispose();
    }
    // Runs even when no window was open, so a stale reference is cleared as well. Calling this
    // method twice does no harm.
    _rankWindow.forget();
}

void XueZhanDataManager::showPaiHangRizeWindow()
{
    if (!_prizeData) return;
    const auto prize = std::move(_prizeData);
    // Cleared before the pop-up opens, so a further call, even one made while the window is being
    // built, finds nothing pending and the prize is shown once.
    _prizeData = nullptr;
    Screens::popUp("XueZhanRankPrizeWindow", base::Value::array({prize}));
}

void XueZhanDataManager::onBattleEnd(bool swapPage)
{
    // Set ahead of the page switch, because the contest pages clear the flag as they are shown
    // again; set afterwards, it could stay on past that moment.
    inBattle = true;
    if (swapPage) {
        if (const auto& ui = GameHandle::getInstance().ui()) {
            ui->swapPage(qz::common::SwitchConfig::values().openQiYuFenli ? "09" : "04");
        }
    }
    // Follows the page switch, and runs with the request below even when `swapPage` is false and
    // the player stays on the current page.
    common::Loading::showLoading(10, "");
    if (const auto client = ManagerSupport::client("requestOpen")) client->modBattle()->requestOpen();
}

} // namespace qz::ui::data
