/*
 * Carries requests from the lower layers to the interface's own classes. Most methods forward to
 * one static service or find a screen, cast it to the type or call interface they need, and pass
 * over a failed cast. Notices and pop-ups are built here and then put on the stage or given to the
 * pop-up manager. The class keeps no state of its own, so results depend on what the stage, the
 * screen directory and the services hold at the time of the call.
 */
#include "qz/ui/common/InterfaceShellLink.h"

#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/KitControl.h"
#include "qz/common/Debug.h"
#include "qz/common/DesignFontSize.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::common {

void InterfaceShellLink::install()
{
    // Both registrations share this one object, so a call through either link reaches the same
    // overrides.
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
    // The view draws from the shared icon atlas, so a notice that comes before the atlas is traced
    // and dropped, not kept for later.
    if (!GameUI::atlas_icon()) {
        qz::common::Debug::qzTrace("InterfaceShellLink: the notice \"" + text + "\" comes before the shared atlases");
        return;
    }
    // Each call builds a new view and leaves earlier ones alone, so several notices can be on the
    // stage together. addChild appends, which puts the newest on top.
    auto notice = base::make<displays::title::SystemNoticeView>(text);
    notice->setMy(200);
    stage->addChild(notice);
}

void InterfaceShellLink::showPubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg)
{
    using displays::title::NoticeUI;
    const auto bar = std::dynamic_pointer_cast<NoticeUI>(game::handlers::GameHandle::getInstance().getUiFromCache(
        game::handlers::GameHandle::ScreenClass::of<NoticeUI>()));
    // Without a notice bar the message is dropped with no trace.
    if (bar) bar->addNotice(msg);
}

std::shared_ptr<engine::display::DisplayObject> InterfaceShellLink::openPopUp(const game::handlers::PopUp& popUp,
                                                                              const base::Value& args)
{
    using Show = game::handlers::PopUp::Show;
    // A name that makes nothing and a screen that is not a KitControl both end as null here, so
    // one check covers the two cases.
    const auto window = std::dynamic_pointer_cast<kit::core::KitControl>(data::Screens::make(popUp.className, args));
    if (!window) {
        qz::common::Debug::qzTrace("InterfaceShellLink: no pop-up is named \"" + std::string(popUp.className) + "\"");
        return nullptr;
    }
    // The flag of addPopUp asks for a modal window, while that of addDelayPop picks the end of the
    // queue: true for the front, false for the back.
    switch (popUp.show) {
    case Show::Modal: QZPopUpManager::addPopUp(window, true); break;
    case Show::QueueBack: QZPopUpManager::addDelayPop(window, false); break;
    case Show::QueueFront: QZPopUpManager::addDelayPop(window, true); break;
    }
    // Returned for queued windows as well, so a non-null result does not prove that the window is
    // already showing.
    return window;
}

void InterfaceShellLink::refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page)
{
    if (const auto store = data::Screens::calls<data::StorePageCalls>(page)) store->refreshFirstPay();
}

void InterfaceShellLink::refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop)
{
    if (const auto recharge = std::dynamic_pointer_cast<displays::pop::ChongZhiPopWindow>(pop)) recharge->refreshData();
}

void InterfaceShellLink::playerConfig(const base::Value& config)
{
    DataPersistenceServer::onInit(config);
    // Must follow onInit: the guide reads its progress from the flags, and before that line they
    // are still the previous set.
    displays::guide::GuideManager::getInstance().onUserData(nullptr);
}

bool InterfaceShellLink::showChanelView(const base::Value& reply)
{
    const auto page = data::Screens::calls<data::LoginPage2Calls>(data::Screens::onStage("LoginPage2"));
    // The false result tells the caller that no login page took the reply.
    if (!page) return false;
    page->showChanelView(reply);
    return true;
}

void InterfaceShellLink::loginRefused()
{
    if (const auto page = data::Screens::calls<data::LoginPage2Calls>(data::Screens::onStage("LoginPage2")))
        page->loginRefused();
}

} // namespace qz::ui::common
