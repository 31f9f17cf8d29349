#pragma once
// What the game layer asks of the interface shell, which sits above it: making the interface
// root, the short system notice, the pop-ups it opens (one line each of PopUps below), the
// scrolling public notice and the calls it makes on particular screens.
//
// The interface shell installs its own link at start-up (the program does, with the shell's side);
// until then, and in tests, a RecordedUi answers: it writes each call into one ordered log and the
// trace, and makes stand-ins.
//
// The shell's side, call by call:
// - makeUiRoot(mode): a new GameUI(mode).
// - showSystemNotice(text): a SystemNoticeView(text), its design-unit y (`my`) 200, added on top of
//   the display engine's stage.
// - openPopUp(popUp, args): the screen class named by the line, from the screen directory, made with
//   the arguments (its constructor's, in order: MadeWithArguments) and shown as the line says:
//   modal (QZPopUpManager::addPopUp(window, true)), or queued on the delayed pop-up queue at its
//   back (addDelayPop(window, false)) or its front (addDelayPop(window, true)); returns the window.
// - showPubNotice(msg): the single NoticeUI of GameHandle::getUiFromCache, told addNotice(msg).
// - refreshStoreFirstPay(page): `page` is the store page on the page board; told refreshFirstPay().
// - refreshChongZhiPop(pop): `pop` is the open ChongZhiPopWindow; told refreshData().
// - playerConfig(config): the per-player flags of the login ("config" of the player module's
//   per-player data) go to the flags store (DataPersistenceServer::onInit(config), the object
//   itself), then the new-player guide reads them (GuideManager::onUserData(null)).
// - showChanelView(reply): the login page on the page board (GameHandle::getUiFromStage) builds
//   the server list from the whole reply; false, and nothing done, when no login page is there.
// - loginRefused(): the account service refused a sign-in (or could not be reached); the login page
//   on the page board lets a touch reopen the channel's sign-in again, when the sign-in was the
//   channel's.
#include "base/Callback.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
}
namespace qz::net::data::message {
class MessageChat;
}

namespace qz::game::handlers {

class UiRoot;

// A pop-up the game layer opens: its screen class, by the name the screen directory holds it under,
// and how it is shown.
struct PopUp {
    enum class Show {
        Modal,      // at once, modal
        QueueBack,  // at the back of the delayed pop-up queue
        QueueFront, // at the front of the delayed pop-up queue
    };
    std::string_view className;
    Show show = Show::Modal;
};

// The pop-ups the game layer opens, one line each, with the arguments openPopUp takes for it (its
// constructor's, in order; an OK action is a function value, base::Value(OkAction), or null). A new
// pop-up is one more line here: the shell makes it by name and RecordedUi logs it.
struct PopUps {
    using Show = PopUp::Show;
    static constexpr PopUp NoticePopWindow{"NoticePopWindow", Show::Modal};             // title, text, onOk, type
    static constexpr PopUp NoticePopWindow2{"NoticePopWindow2", Show::Modal};           // title, text, onOk,
                                                                                        // sureCloseWin, itemId, poolId
    static constexpr PopUp LevelUpWindow{"LevelUpWindow", Show::QueueBack};             // level
    static constexpr PopUp ChongZhiConfirmWindow{"ChongZhiConfirmWindow", Show::Modal}; // none
    static constexpr PopUp DisconnectPop{"DisconnectPop", Show::Modal};                 // errCode, errMsg
    static constexpr PopUp ADPopWindow{"ADPopWindow", Show::Modal};                     // adinfo
    // The tip of a feature that opens at a new level, by its class name ("NewFunctionTipPop_XinFa");
    // none.
    static constexpr PopUp newFunctionTip(std::string_view className) { return {className, Show::QueueFront}; }
};

class UiLink {
public:
    // The OK action of a notice pop-up: called without arguments; may be empty.
    using OkAction = base::Callback<void()>;

    virtual ~UiLink() = default;

    virtual std::shared_ptr<UiRoot> makeUiRoot(std::int32_t mode) = 0;
    virtual void showSystemNotice(const std::string& text) = 0;
    // The window, or null when none was made (a class the directory does not hold, traced).
    virtual std::shared_ptr<engine::display::DisplayObject> openPopUp(const PopUp& popUp, const base::Value& args) = 0;
    virtual void showPubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg) = 0;
    virtual void refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page) = 0;
    virtual void refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop) = 0;
    virtual void playerConfig(const base::Value& config) = 0;
    virtual bool showChanelView(const base::Value& reply) = 0;
    virtual void loginRefused() = 0;

    // The installed link.
    static UiLink& current();
    // Installs `link` in the services registry; null puts back a fresh RecordedUi.
    static void install(std::shared_ptr<UiLink> link);
};

} // namespace qz::game::handlers
