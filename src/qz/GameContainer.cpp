/*
 * Takes the scene from the welcome pack to the running game. Arrival on the stage starts the
 * pack's loading, which ends either in the welcome screen or in a failure notice; API can then
 * have showGame lay the game root on top, and the game's login event removes the welcome screen.
 * welcomeSprite_ doubles as the mark of the start phase: while it is set, damaged content may
 * still raise a notice. dropLoader is the common end of the loading, whatever its result.
 */
#include "qz/GameContainer.h"

#include "base/Trace.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "platform/Event.h"
#include "platform/files/File.h"
#include "qz/common/ContentFailure.h"
#include "qz/welcome/ContentPack.h"
#include "qz/welcome/FontSize_Welcome.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/QZAppConfig.h"
#include "qz/welcome/Welcome.h"

namespace qz {

using engine::core::Constants_Welcome;
using PlatformListener = platform::EventDispatcher::Listener;

GameContainer::GameContainer()
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &GameContainer::onAddToStage));
}

GameContainer::~GameContainer()
{
    dropLoader();
}

void GameContainer::onAddToStage(engine::events::Event*)
{
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &GameContainer::onAddToStage));
    API::setMain(sharedAs<GameContainer>());
    // The callback is stored in a service that may outlive this container, so it holds a weak
    // pointer and does nothing once the container is gone.
    common::ContentFailure::values().onFailure =
        [self = std::weak_ptr<GameContainer>(sharedAs<GameContainer>())](const std::string& path) {
            if (const auto container = self.lock()) container->onContentFailure(path);
        };
    welcomeLoader_ = base::make<welcome::ContentPack>(WELCOME_PACK);
    // Both listeners are in place before load(), so that no result can arrive unheard.
    welcomeLoader_->addEventListener(welcome::ContentPack::COMPLETE,
                                     PlatformListener(this, &GameContainer::oncompleteLoadWelcome));
    welcomeLoader_->addEventListener(welcome::ContentPack::IO_ERROR,
                                     PlatformListener(this, &GameContainer::onloadWelcomeError));
    welcomeLoader_->load(platform::File::applicationDirectory().resolvePath(std::string(WELCOME_PACK) + ".pak"));
}

void GameContainer::oncompleteLoadWelcome(platform::Event&)
{
    dropLoader();
    welcomeSprite_ = base::make<welcome::Welcome>();
    addChild(welcomeSprite_);
}

void GameContainer::onloadWelcomeError(platform::Event&)
{
    dropLoader();
    showFailure(TEXT_WELCOME_FAILED);
}

void GameContainer::onContentFailure(const std::string& path)
{
    // The next start unpacks the packaged content again, over whatever is damaged.
    welcome::LocalParams_Welcome::getInstance().writeInt(welcome::LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 0,
                                                         true);
    // The flag above is written before any notice, so the repair is arranged even when the player
    // is shown nothing.
    base::trace("[GameContainer] " + path + " is damaged; the next start unpacks the content again");
    // At the start the run goes no further; a notice the welcome screen shows itself is enough.
    if (welcomeSprite_ && !common::ContentFailure::values().told) showFailure(TEXT_WELCOME_FAILED);
}

void GameContainer::showFailure(const std::string& text)
{
    failure_ = text;
    common::ContentFailure::values().told = true;
    const std::int32_t h2 = welcome::FontSize_Welcome::H2();
    // The field is two text heights tall and centred. With h2 = 20 and a stage height of 640 it is
    // 40 high and starts at (640 - 40) / 2.0 = 300.
    failureText_ = base::make<engine::text::TextField>(Constants_Welcome::StageWidth, 2 * h2, failure_, "Verdana", h2,
                                                       0xFFFFFF, true);
    failureText_->setHAlign("center");
    failureText_->setVAlign("center");
    failureText_->setY((Constants_Welcome::StageHeight - 2 * h2) / 2.0);
    failureText_->setTouchable(false);
    addChild(failureText_);
    base::trace("[GameContainer] " + failure_);
}

void GameContainer::showGame(const API::GameClass& gameClass)
{
    // An empty class, or one that returns null, leaves the welcome screen as it is.
    if (!gameClass) return;
    gameSprite_ = gameClass(0, welcome::QZAppConfig::getInstance().cid());
    if (!gameSprite_) return;
    // Registered before addChild, because reaching the stage is what starts the game root's work.
    gameSprite_->addEventListener(EVENT_GAME_LOGINED, Listener(this, &GameContainer::gameLogined));
    addChild(gameSprite_);
}

void GameContainer::gameLogined(engine::events::Event*)
{
    if (gameSprite_) gameSprite_->removeEventListener(EVENT_GAME_LOGINED, Listener(this, &GameContainer::gameLogined));
    if (!welcomeSprite_) return;
    welcomeSprite_->removeFromParent(true);
    // From here onContentFailure shows no more notices; it only resets the flag and writes the
    // trace.
    welcomeSprite_.reset();
}

void GameContainer::dropLoader()
{
    // Makes repeated calls harmless: a finished load, dispose() and the destructor each come
    // through here.
    if (!welcomeLoader_) return;
    welcomeLoader_->cancel();
    // The listeners point at this container, so they have to come off before it goes.
    welcomeLoader_->removeEventListener(welcome::ContentPack::COMPLETE,
                                        PlatformListener(this, &GameContainer::oncompleteLoadWelcome));
    welcomeLoader_->removeEventListener(welcome::ContentPack::IO_ERROR,
                                        PlatformListener(this, &GameContainer::onloadWelcomeError));
    welcomeLoader_.reset();
}

void GameContainer::dispose()
{
    dropLoader();
    // Only the pointers are released. failure_ stays, so failure() still answers after dispose().
    welcomeSprite_.reset();
    gameSprite_.reset();
    failureText_.reset();
    Sprite::dispose();
}

} // namespace qz
