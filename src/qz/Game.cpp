/*
 * Runs the game's root sprite from its arrival on the stage to the end of the application. The
 * constructor only stores its values and waits; onAddToStage then finds the native stage, fills
 * the screen constants and calls init(), in that order, because init() needs the native stage and
 * starts the game handle, which builds the interface. After that, control comes in through native
 * events: key presses can lead to the exit confirmation and on to leave(), while deactivate and
 * activate take turns on nativeStage_.
 */
#include "qz/Game.h"

#include "base/Trace.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "kit/core/CurrentEngine.h"
#include "kit/system/DeviceCapabilities.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"
#include "platform/native/Capabilities.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "qz/channel/IPlatform.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/Constants.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/common/BackKeyHandler.h"
#include "qz/ui/components/QZKitControl.h"

namespace qz {

namespace {

using PlatformListener = platform::EventDispatcher::Listener;

constexpr const char* kArm = "ARM";

// A window can be disposed while something still holds it, so a live pointer alone does not mean
// open. An object that is no QZKitControl has no disposed() to ask and counts as open for as long
// as it lives.
bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
{
    if (!window) return false;
    const auto control = std::dynamic_pointer_cast<ui::components::QZKitControl>(window);
    return !control || !control->disposed();
}

} // namespace

Game::Values& Game::values()
{
    return common::Services::get<Values>();
}

Game::Game(std::int32_t mode, const std::optional<std::string>& cid) : mode_(mode)
{
    setAlpha(OPACITY);
    // A missing id is stored as an empty string, which also replaces an id left by an earlier game
    // root.
    values().CID = cid.value_or("");
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Game::onAddToStage));
}

Game::~Game() = default;

std::shared_ptr<engine::display::Sprite> Game::make(std::int32_t mode, const std::optional<std::string>& cid)
{
    return base::make<Game>(mode, cid);
}

std::shared_ptr<engine::display::DisplayObject> Game::exitPopUpPnl() const
{
    auto window = exitPopUpPnl_.lock();
    return isOpen(window) ? window : nullptr;
}

void Game::onAddToStage(engine::events::Event*)
{
    // Listening ends with the first arrival, so that putting the sprite on a stage again does not
    // start the game handle a second time.
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Game::onAddToStage));
    const auto native = kit::core::CurrentEngine::native().nativeStage;
    // Held weakly: the later handlers lock it and skip their listener work once the native stage
    // is gone.
    nativeStage_ = native;
    if (!native) base::trace("[Game] no native stage: keys and the background are not followed");
    // On another processor onKeyDown is not registered, so no key's default is cancelled.
    if (native && platform::Capabilities::cpuArchitecture() == kArm)
        native->addEventListener(platform::KeyboardEvent::KEY_DOWN, PlatformListener(this, &Game::onKeyDown));
    initConstants();
    init();
}

void Game::initConstants()
{
    using common::Constants;
    // Without a stage the sizes keep their former values, and the ratios below are still
    // refreshed.
    if (const auto* s = stage()) {
        Constants::StageWidth = s->stageWidth();
        Constants::StageHeight = s->stageHeight();
    }
    Constants::refreshRatioScreen();
    measureDensity();
}

void Game::measureDensity()
{
    using common::Constants;
    Constants::DeviceDPI = kit::system::DeviceCapabilities::dpi();
    // The cast keeps the fraction. At 163 dpi RatioDPI is 326 / 163 = 2.0 and RatioDPIPC is 72 /
    // 163, about 0.44; at 326 dpi they are 1.0 and about 0.22.
    Constants::RatioDPI = double(Constants::DEFAULT_DPI) / Constants::DeviceDPI;
    Constants::RatioDPIPC = double(Constants::DEFAULT_PC_DPI) / Constants::DeviceDPI;
}

void Game::init()
{
    game::handlers::GameHandle::getInstance().init(sharedAs<engine::display::Sprite>(), mode_);
    if (const auto native = nativeStage_.lock())
        native->addEventListener(platform::Event::DEACTIVATE, PlatformListener(this, &Game::stage_deactivateHandler),
                                 false, 0, true);
}

bool Game::isToolBarPlatform()
{
    // PLATFORM_TEST has an adapter in PlatformConfig's table, so a null test on adapter() would
    // not keep it out; it has to be named here.
    switch (PlatformConfig::values().platformFlag) {
    case PlatformConfig::PLATFORM_SV:
    case PlatformConfig::PLATFORM_YD:
    case PlatformConfig::PLATFORM_TEST:
    case PlatformConfig::PLATFORM_YD_TEST: return false;
    default: return true;
    }
}

std::shared_ptr<IPlatform> Game::adapter()
{
    // Asked before PlatformConfig::platform(), which returns an adapter it has already made
    // without looking at the flag again.
    if (PlatformConfig::values().platformFlag == PlatformConfig::PLATFORM_SV) return nullptr;
    return PlatformConfig::platform();
}

void Game::stage_deactivateHandler(platform::Event&)
{
    if (isToolBarPlatform()) {
        if (const auto platform = adapter()) platform->hideUI();
    }
    common::QZGameSetting::getInstance().set_bgm_volumn(0);
    // Registered only here, so an activate with no deactivate before it changes neither the tool
    // bar nor the music.
    if (const auto native = nativeStage_.lock())
        native->addEventListener(platform::Event::ACTIVATE, PlatformListener(this, &Game::stage_activateHandler), false,
                                 0, true);
}

void Game::stage_activateHandler(platform::Event&)
{
    if (isToolBarPlatform()) {
        if (const auto platform = adapter()) platform->showUI();
    }
    if (const auto native = nativeStage_.lock())
        native->removeEventListener(platform::Event::ACTIVATE, PlatformListener(this, &Game::stage_activateHandler));
    common::QZGameSetting::getInstance().set_bgm_volumn(1);
}

void Game::onKeyDown(platform::Event& event)
{
    // The cast holds because this handler is registered for KEY_DOWN alone.
    auto& key = static_cast<platform::KeyboardEvent&>(event);
    key.preventDefault();
    using ui::common::BackKeyHandler;
    // BackKeyHandler runs first even while the confirmation is open. An outcome other than
    // NothingClosed ends the press here.
    if (BackKeyHandler::onKeyDown(key) != BackKeyHandler::Outcome::NothingClosed || exitPopUpPnl()) return;
    const auto platform = adapter();
    if (!platform) {
        showExitConfirmation();
        return;
    }
    // Set before exit(), which may answer at once: PlatformBase::exit calls its argument before it
    // returns.
    platform->setExitCallback(IPlatform::Notify(this, &Game::leave));
    platform->exit(IPlatform::Notify(this, &Game::showExitConfirmation));
}

void Game::showExitConfirmation()
{
    // Tested again because an adapter may call this later, when a confirmation may already be
    // open.
    if (exitPopUpPnl()) return;
    exitPopUpPnl_ = game::handlers::GameHandle::getInstance().addPopNoticeWindow(
        EXIT_TITLE, EXIT_TEXT, game::handlers::UiLink::OkAction(this, &Game::leave), 0);
}

void Game::leave()
{
    if (const auto platform = adapter()) {
        platform->destroy();
        return;
    }
    platform::NativeApplication::nativeApplication()->exit(0);
}

} // namespace qz
