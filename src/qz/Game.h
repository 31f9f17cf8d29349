#pragma once
// The game root, which the root container puts above the welcome screen once the main content has
// loaded (API::showGame(&Game::make)), made with the mode (0) and the channel id ("cid") of the
// welcome configuration. It keeps the channel id for the run (values().CID: the registration
// request sends it as "channel"; empty until the game root is made). It is drawn at opacity 0.999.
//
// On the stage it measures the screen into the game's constants (the stage's size, the ratios, the
// device density: RatioDPI = 326 / dpi, RatioDPIPC = 72 / dpi), hands itself to the game handle
// (which makes the data centre and the interface root; the interface root then shows the login
// page "00"), and takes over the device events of the game on the native stage of the running
// engine (kit::core::CurrentEngine::native()):
//
// - "keyDown", only where the processor is "ARM" (Escape plays the phone's back key in a window):
//   every key's default is cancelled; the back key goes to BackKeyHandler (nothing while the busy
//   indicator shows; else the open web payment view or the newest closable panel closes) and,
//   when that closed nothing and no exit confirmation is open, asks about leaving: on a channel
//   with an adapter through the adapter's `exit` (its exit callback is the leave action), else the
//   game's own confirmation "提示" / "要退出游戏吗？" at once. Leaving ends the application through the
//   adapter's `destroy`, or NativeApplication::exit(0) where there is no adapter (PLATFORM_SV and
//   every id without an adapter class).
// - "deactivate" (weak, priority 0, after the root object's): the channel's tool bar hidden on an
//   adapter platform (none of -1, 100, 999, 9003, and only when the channel has an adapter), the
//   music at volume 0, and "activate" listened for only while in the background; "activate" shows
//   the tool bar again and puts the volume back to 1.
//
// The game client sends "eventGameLogined" on it after entering a game server; the root container
// then drops the welcome screen.
#include "engine/display/Sprite.h"
#include "qz/GameContainer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::events {
class Event;
}
namespace platform {
class Event;
class NativeStage;
} // namespace platform

namespace qz {

class IPlatform;

class Game : public engine::display::Sprite {
public:
    static constexpr std::int32_t PUB_MOD = 1;
    static constexpr std::int32_t DEVELOP_MOD = 0;
    static constexpr const char* EVENT_GAME_LOGINED = GameContainer::EVENT_GAME_LOGINED;
    static constexpr double OPACITY = 0.999;
    static constexpr const char* EXIT_TITLE = "提示";
    static constexpr const char* EXIT_TEXT = "要退出游戏吗？";

    // The values: a service (qz/common/Services.h).
    struct Values {
        std::string CID;
    };
    static Values& values();

    Game(std::int32_t mode, const std::optional<std::string>& cid);
    ~Game() override;

    // A new game root, as API::showGame makes it.
    static std::shared_ptr<engine::display::Sprite> make(std::int32_t mode, const std::optional<std::string>& cid);

    std::int32_t mode() const { return mode_; }
    // The exit confirmation while it is open (not disposed); null otherwise.
    std::shared_ptr<engine::display::DisplayObject> exitPopUpPnl() const;

    void onAddToStage(engine::events::Event*);
    // The stage's size and the screen ratios, then the density.
    void initConstants();
    // The device's density into the game's constants, as the game root measures it at start before
    // any screen is made: DeviceDPI from the device, RatioDPI = 326 / dpi, RatioDPIPC = 72 / dpi.
    // Whatever shows screens without the game root (--open, the screen pictures) calls it too.
    static void measureDensity();
    void init();
    void onKeyDown(platform::Event& event);
    void stage_deactivateHandler(platform::Event&);
    void stage_activateHandler(platform::Event&);

private:
    // Whether the channel's tool bar follows the background (none of -1, 100, 999, 9003).
    static bool isToolBarPlatform();
    // The channel's adapter, none on PLATFORM_SV and for ids without an adapter class.
    static std::shared_ptr<IPlatform> adapter();
    void showExitConfirmation();
    void leave();

    std::int32_t mode_;
    std::weak_ptr<engine::display::DisplayObject> exitPopUpPnl_;
    std::weak_ptr<platform::NativeStage> nativeStage_;
};

} // namespace qz
