#pragma once
// What the game layer asks of the interface shell, which sits above it: making the interface
// root, the short system notice, the two notice pop-ups and the scrolling public notice.
//
// The interface shell installs its own link at start-up (the program does, with the shell's side);
// until then, and in tests, a RecordedUi answers: it writes each call into one ordered log and the
// trace, and makes stand-ins.
//
// The shell's side, call by call:
// - makeUiRoot(mode): a new GameUI(mode).
// - showSystemNotice(text): a SystemNoticeView(text), its design-unit y (`my`) 200, added on top of
//   the display engine's stage.
// - openNoticePopWindow(title, text, onOk, type): a NoticePopWindow(title, text, onOk, type) shown
//   modal (QZPopUpManager::addPopUp(window, true)); returns the window.
// - openNoticePopWindow2(title, text, onOk, sureCloseWin, itemId, poolId): the same with a
//   NoticePopWindow2 of these six arguments.
// - showPubNotice(msg): the single NoticeUI of GameHandle::getUiFromCache, told addNotice(msg).
// - queueLevelUpWindow(level): a LevelUpWindow(level) at the back of the delayed pop-up queue
//   (QZPopUpManager::addDelayPop(window, false)).
// - queueNewFunctionTip(className): a new instance of the new-function tip of that class (made with
//   no arguments, "NewFunctionTipPop_XinFa") at the front of the delayed queue (addDelayPop(tip,
//   true)).
// - openChongZhiConfirmWindow(): a ChongZhiConfirmWindow() shown modal (addPopUp(window, true)).
// - refreshStoreFirstPay(page): `page` is a StorePage on the page board; told refreshFirstPay().
// - refreshChongZhiPop(pop): `pop` is the open ChongZhiPopWindow; told refreshData().
// - playerConfig(config): the per-player flags of the login ("config" of the player module's
//   per-player data) go to the flags store (DataPersistenceServer::onInit(config), the object
//   itself), then the new-player guide reads them (GuideManager::onUserData(null)).
// - openDisconnectPop(code, text): a DisconnectPop(code, text) shown modal (addPopUp(pop, true)).
// - openAdPop(adinfo): an ADPopWindow(adinfo) (the server list's advert) shown modal
//   (QZPopUpManager::addPopUp(window, true)).
// - showChanelView(reply): the login page on the page board (GameHandle::getUiFromStage) builds
//   the server list from the whole reply; false, and nothing done, when no login page is there.
#include "base/Callback.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}
namespace qz::net::data::message {
class MessageChat;
}

namespace qz::game::handlers {

class UiRoot;

class UiLink {
public:
    // The OK action of a notice pop-up: called without arguments; may be empty.
    using OkAction = base::Callback<void()>;

    virtual ~UiLink() = default;

    virtual std::shared_ptr<UiRoot> makeUiRoot(std::int32_t mode) = 0;
    virtual void showSystemNotice(const std::string& text) = 0;
    virtual std::shared_ptr<engine::display::DisplayObject> openNoticePopWindow(const std::string& title,
                                                                                const std::string& text, OkAction onOk,
                                                                                std::int32_t type) = 0;
    virtual std::shared_ptr<engine::display::DisplayObject> openNoticePopWindow2(const std::string& title,
                                                                                 const std::string& text, OkAction onOk,
                                                                                 bool sureCloseWin, std::int32_t itemId,
                                                                                 std::int32_t poolId) = 0;
    virtual void showPubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg) = 0;
    virtual void queueLevelUpWindow(std::int32_t level) = 0;
    virtual void queueNewFunctionTip(const std::string& className) = 0;
    virtual void openChongZhiConfirmWindow() = 0;
    virtual void refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page) = 0;
    virtual void refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop) = 0;
    virtual void playerConfig(const base::Value& config) = 0;
    virtual void openDisconnectPop(std::int32_t code, const std::string& text) = 0;
    virtual void openAdPop(const base::Value& adinfo) = 0;
    virtual bool showChanelView(const base::Value& reply) = 0;

    // The installed link.
    static UiLink& current();
    // Installs `link` in the services registry; null puts back a fresh RecordedUi.
    static void install(std::shared_ptr<UiLink> link);
};

} // namespace qz::game::handlers
