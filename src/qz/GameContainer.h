#pragma once
// The root of the display engine's scene, which the engine makes from its class
// (Engine::RootClass::of<GameContainer>()) once it has a context.
//
// On the stage it registers itself with API and loads the welcome pack QZMainWelcome.pak from the
// application directory (the packaged copy, never the one in storage; ContentPack); once loaded it
// shows the welcome screen (Welcome). A welcome pack that is missing or cannot be loaded shows
// TEXT_WELCOME_FAILED in the middle of the stage and is kept as `failure()`: the run cannot go on.
// So does content in storage that does not read (common::ContentFailure) while the welcome screen
// is still there, the start (unless the welcome screen has told it already: the main content
// pack); at any time it sets "finishMoveQZZip" to 0, so that the next start unpacks the packaged
// content again over what is damaged and the update then brings back what differs from the
// server's. Once a notice shows, the player is told (ContentFailure's `told`): what a damaged
// table throws on then ends its loop callback without being reported again as uncaught.
//
// `showGame` puts the game root (made with mode 0 and QZAppConfig's "cid") on top, above the
// welcome screen, which stays underneath until the game root sends "eventGameLogined"; the
// container then removes and disposes the welcome screen, once.
//
// Ownership: owns the welcome screen, the game root and the pending pack.
#include "engine/display/Sprite.h"
#include "qz/API.h"

#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace platform {
class Event;
}
namespace qz::welcome {
class ContentPack;
}

namespace qz {

class GameContainer : public engine::display::Sprite {
public:
    static constexpr const char* WELCOME_PACK = "QZMainWelcome";
    static constexpr const char* TEXT_WELCOME_FAILED = "加载主程序失败，请尝试重新安装游戏!";
    static constexpr const char* EVENT_GAME_LOGINED = "eventGameLogined";

    GameContainer();
    ~GameContainer() override;

    void showGame(const API::GameClass& gameClass);

    const std::shared_ptr<engine::display::Sprite>& welcomeSprite() const { return welcomeSprite_; }
    const std::shared_ptr<engine::display::Sprite>& gameSprite() const { return gameSprite_; }
    // The text shown when the welcome pack or the content failed; empty otherwise.
    const std::string& failure() const { return failure_; }

    void dispose() override;

private:
    void onAddToStage(engine::events::Event*);
    void oncompleteLoadWelcome(platform::Event&);
    void onloadWelcomeError(platform::Event&);
    void onContentFailure(const std::string& path);
    void showFailure(const std::string& text);
    void gameLogined(engine::events::Event*);
    void dropLoader();

    std::shared_ptr<welcome::ContentPack> welcomeLoader_;
    std::shared_ptr<engine::display::Sprite> welcomeSprite_;
    std::shared_ptr<engine::display::Sprite> gameSprite_;
    std::shared_ptr<engine::text::TextField> failureText_;
    std::string failure_;
};

} // namespace qz
