#pragma once
// The interface shell's side of the links that the code below it calls through, one class for
// both:
// - qz::common::InterfaceLink: font sizes from FontSize (one computation and one set of kept sizes
//   for the interface and the code below it) and the real busy indicator, Loading;
// - qz::game::handlers::UiLink (what the game handle and the data centre ask of the interface
//   shell): the interface root, GameUI; the system notice box (SystemNoticeView) on top of the
//   stage; the public notice into the one NoticeUI; the two notice pop-ups, NoticePopWindow and
//   NoticePopWindow2, the recharge prompt ChongZhiConfirmWindow and the connection-lost pop-up
//   DisconnectPop, shown modal through QZPopUpManager; the level-up window and the new-function
//   tips (made by class name from the screen directory) queued on its delayed queue; the store
//   page's first-recharge part and the open recharge pop-up redrawn; the login's per-player flags
//   handed to the flags store (DataPersistenceServer) and the new-player guide told to read them;
//   the server list's advert (ADPopWindow, modal) and the server list handed to the login page on
//   the board. An operation whose screen is not built stays RecordedUi's (logged, with
//   stand-ins); each later one is an override here, never a second class.
//
// The program installs it at start-up, as both links:
//
//   qz::ui::common::InterfaceShellLink::install();
#include "qz/common/InterfaceLink.h"
#include "qz/game/handlers/RecordedUi.h"

namespace qz::ui::common {

class InterfaceShellLink final : public qz::common::InterfaceLink, public game::handlers::RecordedUi {
public:
    // Installs a new link in the services registry, as the interface link and as the UI link.
    static void install();

    std::int32_t getFontSizeFromPC(double size) override;
    // FontSize::NORMAL().
    std::int32_t normalFontSize() override;

    void showLoading(std::int32_t ticks, const std::string& text) override;
    void hideLoading() override;
    bool isLoading() const override;

    // A new GameUI(mode).
    std::shared_ptr<game::handlers::UiRoot> makeUiRoot(std::int32_t mode) override;
    // A SystemNoticeView of the text, its design-unit y 200, on top of the kit's stage (none
    // without a stage, or before the shared icon atlas is loaded, which it draws from).
    void showSystemNotice(const std::string& text) override;
    // The game handle's one NoticeUI, told addNotice.
    void showPubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg) override;

    std::shared_ptr<engine::display::DisplayObject> openNoticePopWindow(const std::string& title,
                                                                        const std::string& text, OkAction onOk,
                                                                        std::int32_t type) override;
    std::shared_ptr<engine::display::DisplayObject> openNoticePopWindow2(const std::string& title,
                                                                         const std::string& text, OkAction onOk,
                                                                         bool sureCloseWin, std::int32_t itemId,
                                                                         std::int32_t poolId) override;
    void queueLevelUpWindow(std::int32_t level) override;
    // A name the screen directory does not hold, or not of a control, is traced and queues nothing.
    void queueNewFunctionTip(const std::string& className) override;
    void openChongZhiConfirmWindow() override;
    // A page that is not the store page's (placeholder), or a pop-up that is no ChongZhiPopWindow,
    // is passed over.
    void refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page) override;
    void refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop) override;
    // DataPersistenceServer::onInit(config), then GuideManager::onUserData(null).
    void playerConfig(const base::Value& config) override;
    void openDisconnectPop(std::int32_t code, const std::string& text) override;
    // An ADPopWindow(adinfo), modal.
    void openAdPop(const base::Value& adinfo) override;
    // The login page's placeholder on the page board takes the reply; false when none is there.
    bool showChanelView(const base::Value& reply) override;
};

} // namespace qz::ui::common
