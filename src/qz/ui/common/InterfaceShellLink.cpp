#include "qz/ui/common/InterfaceShellLink.h"

#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Debug.h"
#include "qz/common/DesignFontSize.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/pop/LevelUpWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow2.h"
#include "qz/ui/displays/title/ADPopWindow.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "qz/ui/fonts/FontSize.h"
#include "qz/ui/pages/LoginPage2Placeholder.h"
#include "qz/ui/pages/StorePagePlaceholder.h"

namespace qz::ui::common {

void InterfaceShellLink::install()
{
    const auto link = std::make_shared<InterfaceShellLink>();
    InterfaceLink::install(link);
    game::handlers::UiLink::install(link);
}

std::int32_t InterfaceShellLink::getFontSizeFromPC(double size)
{
    return qz::common::DesignFontSize::getFontSizeFromPC(size);
}

std::int32_t InterfaceShellLink::normalFontSize()
{
    return fonts::FontSize::NORMAL();
}

void InterfaceShellLink::showLoading(std::int32_t ticks, const std::string& text)
{
    Loading::showLoading(ticks, text);
}

void InterfaceShellLink::hideLoading()
{
    Loading::hideLoading();
}

bool InterfaceShellLink::isLoading() const
{
    return Loading::isLoading();
}

std::shared_ptr<game::handlers::UiRoot> InterfaceShellLink::makeUiRoot(std::int32_t mode)
{
    return base::make<GameUI>(mode);
}

void InterfaceShellLink::showSystemNotice(const std::string& text)
{
    const auto stage = kit::core::CurrentEngine::stage();
    if (!stage) {
        qz::common::Debug::qzTrace("InterfaceShellLink: no stage for the notice \"" + text + "\"");
        return;
    }
    if (!GameUI::atlas_icon()) {
        qz::common::Debug::qzTrace("InterfaceShellLink: the notice \"" + text + "\" comes before the shared atlases");
        return;
    }
    auto notice = base::make<displays::title::SystemNoticeView>(text);
    notice->setMy(200);
    stage->addChild(notice);
}

void InterfaceShellLink::showPubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg)
{
    using displays::title::NoticeUI;
    const auto bar = std::dynamic_pointer_cast<NoticeUI>(game::handlers::GameHandle::getInstance().getUiFromCache(
        game::handlers::GameHandle::ScreenClass::of<NoticeUI>()));
    if (bar) bar->addNotice(msg);
}

std::shared_ptr<engine::display::DisplayObject> InterfaceShellLink::openNoticePopWindow(const std::string& title,
                                                                                        const std::string& text,
                                                                                        OkAction onOk,
                                                                                        std::int32_t type)
{
    auto window = base::make<displays::pop::NoticePopWindow>(title, text, std::move(onOk), type);
    QZPopUpManager::addPopUp(window, true);
    return window;
}

std::shared_ptr<engine::display::DisplayObject> InterfaceShellLink::openNoticePopWindow2(
    const std::string& title, const std::string& text, OkAction onOk, bool sureCloseWin, std::int32_t itemId,
    std::int32_t poolId)
{
    auto window =
        base::make<displays::pop::NoticePopWindow2>(title, text, std::move(onOk), sureCloseWin, itemId, poolId);
    QZPopUpManager::addPopUp(window, true);
    return window;
}

void InterfaceShellLink::queueLevelUpWindow(std::int32_t level)
{
    QZPopUpManager::addDelayPop(base::make<displays::pop::LevelUpWindow>(level), false);
}

void InterfaceShellLink::queueNewFunctionTip(const std::string& className)
{
    const auto made = game::handlers::ScreenDirectory::getInstance().find(className).newInstance();
    const auto tip = std::dynamic_pointer_cast<kit::core::KitControl>(made);
    if (!tip) {
        qz::common::Debug::qzTrace("InterfaceShellLink: no new-function tip is named \"" + className + "\"");
        return;
    }
    QZPopUpManager::addDelayPop(tip, true);
}

void InterfaceShellLink::openChongZhiConfirmWindow()
{
    QZPopUpManager::addPopUp(base::make<displays::pop::ChongZhiConfirmWindow>(), true);
}

void InterfaceShellLink::refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page)
{
    if (const auto store = std::dynamic_pointer_cast<pages::StorePagePlaceholder>(page)) store->refreshFirstPay();
}

void InterfaceShellLink::refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop)
{
    if (const auto recharge = std::dynamic_pointer_cast<displays::pop::ChongZhiPopWindow>(pop)) recharge->refreshData();
}

void InterfaceShellLink::playerConfig(const base::Value& config)
{
    DataPersistenceServer::onInit(config);
    displays::guide::GuideManager::getInstance().onUserData(nullptr);
}

void InterfaceShellLink::openDisconnectPop(std::int32_t code, const std::string& text)
{
    QZPopUpManager::addPopUp(base::make<displays::pop::DisconnectPop>(code, text), true);
}

void InterfaceShellLink::openAdPop(const base::Value& adinfo)
{
    QZPopUpManager::addPopUp(base::make<displays::title::ADPopWindow>(adinfo), true);
}

bool InterfaceShellLink::showChanelView(const base::Value& reply)
{
    const auto loginPage = game::handlers::ScreenDirectory::getInstance().find("LoginPage2");
    const auto page = std::dynamic_pointer_cast<pages::LoginPage2Placeholder>(
        game::handlers::GameHandle::getInstance().getUiFromStage(loginPage));
    if (!page) return false;
    page->showChanelView(reply);
    return true;
}

} // namespace qz::ui::common
