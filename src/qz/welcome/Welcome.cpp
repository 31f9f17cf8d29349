#include "qz/welcome/Welcome.h"

#include "base/Trace.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/files/File.h"
#include "qz/API.h"
#include "qz/Game.h"
#include "qz/common/ContentFailure.h"
#include "qz/welcome/Constants_WelcomeFiles.h"
#include "qz/welcome/ContentPack.h"
#include "qz/welcome/VersionPage.h"
#include "qz/welcome/WelcomeBG.h"
#include "qz/welcome/Welcome_WELCOMEXML.h"
#include "qz/welcome/Welcome_WELCOME_PNG_CTF.h"

namespace qz::welcome {

using PlatformListener = platform::EventDispatcher::Listener;

Welcome::Welcome()
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Welcome::onAddToStage));
}

Welcome::~Welcome()
{
    dropLoader();
}

void Welcome::onAddToStage(engine::events::Event*)
{
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Welcome::onAddToStage));
    _xmlWelCome = std::string(Welcome_WELCOMEXML().view());
    auto texture = engine::textures::Texture::fromCtfData(base::make<Welcome_WELCOME_PNG_CTF>(), 1, false, nullptr);
    _atlas = base::make<engine::textures::TextureAtlas>(texture, _xmlWelCome);
    base::trace("[Welcome] atlas " + std::to_string(int(texture->width())) + " x " +
                std::to_string(int(texture->height())) + ", description:\n" + _xmlWelCome);
    initUI();
}

void Welcome::initUI()
{
    _welcomeBg = base::make<WelcomeBG>(_atlas);
    addChild(_welcomeBg);
    _versionPage = base::make<VersionPage>(_atlas);
    _versionPage->addEventListener(VersionPage::EVETN_VERSION_OVER, Listener(this, &Welcome::onVersionOver));
    addChild(_versionPage);
    base::trace("到这里来");
}

void Welcome::onVersionOver(engine::events::Event*)
{
    dropLoader();
    loaderGame = base::make<ContentPack>(MAIN_PACK);
    loaderGame->addEventListener(ContentPack::COMPLETE, PlatformListener(this, &Welcome::oncompleteLoadGame));
    loaderGame->addEventListener(ContentPack::IO_ERROR, PlatformListener(this, &Welcome::onloadConentError));
    base::trace("开始加载本地 QZMainContent.pak");
    loaderGame->load(Constants_WelcomeFiles::getSafeFile(std::string(MAIN_PACK) + ".pak"));
}

void Welcome::oncompleteLoadGame(platform::Event&)
{
    dropLoader();
    if (_versionPage) {
        _versionPage->removeEventListener(VersionPage::EVETN_VERSION_OVER, Listener(this, &Welcome::onVersionOver));
        _versionPage->removeFromParent(true);
        _versionPage.reset();
    }
    base::trace("[Welcome] ========== the main content is loaded ==========");
    API::showGame(&Game::make);
}

void Welcome::onloadConentError(platform::Event& event)
{
    dropLoader();
    if (_versionPage) {
        _versionPage->showError(TEXT_MAIN_FAILED);
        common::ContentFailure::values().told = true;
    }
    // The pack comes with the content: damaged or missing, the next start unpacks it again.
    const auto* error = dynamic_cast<const platform::ErrorEvent*>(&event);
    common::ContentFailure::report(std::string(MAIN_PACK) + ".pak", error ? error->text() : event.type());
}

void Welcome::dropLoader()
{
    if (!loaderGame) return;
    loaderGame->cancel();
    loaderGame->removeEventListener(ContentPack::COMPLETE, PlatformListener(this, &Welcome::oncompleteLoadGame));
    loaderGame->removeEventListener(ContentPack::IO_ERROR, PlatformListener(this, &Welcome::onloadConentError));
    loaderGame.reset();
}

void Welcome::dispose()
{
    dropLoader();
    if (_atlas) _atlas->dispose();
    _atlas.reset();
    if (_welcomeBg) _welcomeBg->removeFromParent(true);
    _welcomeBg.reset();
    if (_versionPage) _versionPage->removeFromParent(true);
    _versionPage.reset();
    Sprite::dispose();
}

} // namespace qz::welcome
