#pragma once
// The welcome screen: from its arrival on the stage until the player enters a game server.
//
// On the stage it builds the welcome atlas from the two compiled-in assets (Welcome_WELCOMEXML,
// Welcome_WELCOME_PNG_CTF; the texture is made at once), shows the background (WelcomeBG) and the
// update page (VersionPage) above it. When the page reports "eventVersionOver" it loads the main
// content pack QZMainContent.pak from the content root (Constants_WelcomeFiles::getSafeFile);
// once the pack has loaded it removes and disposes the page and asks the root container for the
// game root (API::showGame with Game::make). A pack that is missing or cannot be loaded shows
// TEXT_MAIN_FAILED in the page's state line, and nothing further happens; it is reported as damaged
// content (common::ContentFailure), so that the next start unpacks the packaged content again.
//
// Ownership: owns the atlas (disposed in `dispose`, which frees its texture), the background,
// the page and the pending pack.
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace platform {
class Event;
}

namespace qz::welcome {

class ContentPack;
class VersionPage;
class WelcomeBG;

class Welcome : public engine::display::Sprite {
public:
    static constexpr const char* TEXT_MAIN_FAILED = "加载主程序失败，请尝试重新安装游戏!";
    static constexpr const char* MAIN_PACK = "QZMainContent";

    Welcome();
    ~Welcome() override;

    const std::shared_ptr<engine::textures::TextureAtlas>& atlas() const { return _atlas; }
    const std::shared_ptr<WelcomeBG>& background() const { return _welcomeBg; }
    // The update page, until the main content has loaded.
    const std::shared_ptr<VersionPage>& versionPage() const { return _versionPage; }

    // Disposes the atlas, removes and disposes the background and the page, then the sprite.
    void dispose() override;

private:
    void onAddToStage(engine::events::Event*);
    void initUI();
    void onVersionOver(engine::events::Event*);
    void oncompleteLoadGame(platform::Event&);
    void onloadConentError(platform::Event&);
    void dropLoader();

    std::string _xmlWelCome;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<WelcomeBG> _welcomeBg;
    std::shared_ptr<VersionPage> _versionPage;
    std::shared_ptr<ContentPack> loaderGame;
};

} // namespace qz::welcome
