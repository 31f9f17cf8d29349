#pragma once
// The interface shell's side of the links that the code below it calls through, one class for
// both:
// - qz::common::InterfaceLink: font sizes from FontSize (one computation and one set of kept sizes
//   for the interface and the code below it) and the real busy indicator, Loading;
// - qz::game::handlers::UiLink (what the game handle and the data centre ask of the interface
//   shell): the interface root, GameUI; the system notice box (SystemNoticeView) on top of the
//   stage; the public notice into the one NoticeUI; every pop-up of the game layer's table
//   (PopUps: the notices, the level-up window, the new-function tips, the recharge prompt, the
//   connection-lost pop-up, the server list's advert), made by class name from the screen
//   directory with its arguments and shown modal or queued through QZPopUpManager; the store
//   page's first-recharge part (StorePageCalls) and the open recharge pop-up redrawn; the login's
//   per-player flags handed to the flags store (DataPersistenceServer) and the new-player guide
//   told to read them; the server list and a refused sign-in handed to the login page on the board (LoginPage2Calls).
//   The screens are reached through their calls' interfaces (qz/ui/data/ScreenCalls.h), which
//   their placeholders and the screens themselves implement. An operation whose screen is not
//   built stays RecordedUi's (logged, with stand-ins); each later one is an override here, never
//   a second class.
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

    // The line's class made by name (Screens::make) and shown as the line says. A name the screen
    // directory does not hold, or not of a control, is traced and nothing is shown.
    std::shared_ptr<engine::display::DisplayObject> openPopUp(const game::handlers::PopUp& popUp,
                                                              const base::Value& args) override;
    // The page passed, when it takes the store page's calls (StorePageCalls); anything else is
    // passed over. A pop-up that is no ChongZhiPopWindow is passed over too.
    void refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page) override;
    void refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop) override;
    // DataPersistenceServer::onInit(config), then GuideManager::onUserData(null).
    void playerConfig(const base::Value& config) override;
    // The login page on the page board takes the reply (LoginPage2Calls); false when none is there.
    bool showChanelView(const base::Value& reply) override;
    // The login page on the page board is told (LoginPage2Calls); nothing when none is there.
    void loginRefused() override;
};

} // namespace qz::ui::common
