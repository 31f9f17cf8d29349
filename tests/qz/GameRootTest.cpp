// The game root on the interface root as the program starts it, with keys and the background
// played on a headless native stage: the back key through the closable panels to the exit
// confirmation, per channel; the channel's tool bar and the music across background cycles; the
// screen measures.
#include "qz/Game.h"

#include "base/Point.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/system/DeviceCapabilities.h"
#include "platform/Event.h"
#include "platform/PostToLoop.h"
#include "platform/native/Capabilities.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "qz/ShellConfigLink.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/channel/Platform_KY.h"
#include "qz/common/Constants.h"
#include "qz/common/QZGameSetting.h"
#include "qz/ui/GameUIFixture.h"
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/velmirVazuRero.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Keyboard;
using platform::KeyboardEvent;
using qz::PlatformConfig;
using qz::ui::common::Loading;
using qz::ui::common::ReturnPanelHandler;
using Log = std::vector<std::string>;

// The KY adapter with what the game root asks of it written down; `exit` keeps the base behaviour
// (the game's function called back at once), `destroy` ends nothing.
class RecordingKY : public qz::Platform_KY {
public:
    void hideUI() override
    {
        log.push_back(std::string("hideUI") + (engineRuns && engineRuns() ? " (engine on)" : ""));
    }
    void showUI() override { log.push_back("showUI"); }
    void exit(Notify gameExitFunc) override
    {
        log.push_back("exit");
        Platform_KY::exit(std::move(gameExitFunc));
    }
    void destroy() override { log.push_back("destroy"); }
    Log log;
    std::function<bool()> engineRuns;
};

// A closable panel: joins the back-key queue when made, closes (disposes) on the back key.
class Panel : public engine::display::Sprite, public qz::ui::common::IReturnable {
public:
    Panel(Log& closed, std::string name) : closed_(closed), name_(std::move(name))
    {
        ReturnPanelHandler::inst().addToQueue(*this);
    }
    void returnToLastPnl() override
    {
        closed_.push_back(name_);
        dispose();
    }
    void dispose() override
    {
        ReturnPanelHandler::inst().removeFromQueue(*this);
        Sprite::dispose();
    }

private:
    Log& closed_;
    std::string name_;
};

class GameRootTest : public ui_test::GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        platform::PostToLoop::setPoster(
            [](platform::PostToLoop::Task t) { platform::Loop::instance().post(std::move(t)); });
        platform::NativeApplication::resetForTests();
        qz::ShellConfigLink::install();
        native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        kit::core::CurrentEngine::setNativeSource([n = std::weak_ptr(native)] {
            return kit::core::CurrentEngine::Native{n.lock(), {}};
        });
        platform::Capabilities::setCpuArchitecture("ARM");
    }
    void TearDown() override
    {
        if (touches) touches->dispose();
        kit::core::CurrentEngine::setNativeSource({});
        platform::Capabilities::reset();
        kit::system::DeviceCapabilities::reset();
        if (Loading::isLoading()) Loading::hideLoading();
        game.reset();
        native.reset();
        platform::NativeApplication::resetForTests();
        GameUITest::TearDown();
        platform::PostToLoop::setPoster(nullptr);
    }

    // The game root of channel `flag` on the stage, the interface root at page "00"; on 1005 with
    // the recording adapter.
    void startOn(std::int32_t flag)
    {
        PlatformConfig::values().platformFlag = flag;
        if (flag == PlatformConfig::PLATFORM_KY) {
            ky = base::make<RecordingKY>();
            PlatformConfig::values()._platform = ky;
        }
        game = std::dynamic_pointer_cast<qz::Game>(qz::Game::make(0, "1005001"));
        stage->addChild(game);
        run();
        ASSERT_EQ(root().nowPageIndex(), "00");
    }

    // One key going down; whether its default was left alone.
    bool press(std::uint32_t code) { return native->injectKey(KeyboardEvent::KEY_DOWN, code); }

    // The exit confirmations open.
    static std::vector<std::shared_ptr<qz::ui::displays::pop::NoticePopWindow>> confirmations()
    {
        std::vector<std::shared_ptr<qz::ui::displays::pop::NoticePopWindow>> out;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (auto w = std::dynamic_pointer_cast<qz::ui::displays::pop::NoticePopWindow>(p)) out.push_back(w);
        }
        return out;
    }

    // A player's tap on the middle of the notice's confirm, through the stage's touches: the
    // confirm acts when the touch begins.
    void confirm(const qz::ui::displays::pop::NoticePopWindow& notice)
    {
        const auto ok = notice.okButton();
        ASSERT_TRUE(ok);
        frame();
        if (!touches) touches = base::make<engine::core::TouchProcessor>(stage);
        const base::Point at = ok->localToGlobal(base::Point(ok->width() / 2, ok->height() / 2));
        for (const char* phase : {"began", "ended"}) {
            touches->enqueue(0, phase, at.x, at.y);
            touches->advanceTime(1.0 / 60);
        }
    }

    static std::optional<int> exitCode() { return platform::NativeApplication::nativeApplication()->exitCode(); }

    std::shared_ptr<platform::NativeStage> native;
    std::shared_ptr<engine::core::TouchProcessor> touches;
    std::shared_ptr<qz::Game> game;
    std::shared_ptr<RecordingKY> ky;
};

struct BackCase {
    std::int32_t flag;
    bool adapter; // leaving goes through the KY adapter
};

class GameRootBackKey : public GameRootTest, public testing::WithParamInterface<BackCase> {};

TEST_P(GameRootBackKey, ClosesPanelsOneAPressThenAsksOnceAboutLeaving)
{
    const BackCase c = GetParam();
    startOn(c.flag);
    // The login page keeps the busy indicator on the channels that sign in through their own
    // service: the back key then does nothing.
    if (Loading::isLoading()) {
        EXPECT_FALSE(press(Keyboard::BACK));
        EXPECT_TRUE(confirmations().empty());
        Loading::hideLoading();
    }
    Log closed;
    auto a = base::make<Panel>(closed, "A");
    auto b = base::make<Panel>(closed, "B");
    EXPECT_FALSE(press(Keyboard::BACK));
    EXPECT_EQ(closed, Log{"B"});
    EXPECT_FALSE(press(Keyboard::BACK));
    EXPECT_EQ(closed, (Log{"B", "A"}));
    EXPECT_TRUE(confirmations().empty());

    EXPECT_FALSE(press(Keyboard::BACK));
    run(1); // the window builds
    auto open = confirmations();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(game->exitPopUpPnl(), open[0]);
    ASSERT_TRUE(open[0]->titleField());
    EXPECT_EQ(open[0]->titleField()->text(), "提示");
    ASSERT_TRUE(open[0]->desc());
    EXPECT_EQ(open[0]->desc()->text(), "要退出游戏吗？");
    EXPECT_EQ(open[0]->type(), 0);
    if (c.adapter) {
        EXPECT_EQ(ky->log, Log{"exit"});
    }

    // While it is open: another press opens nothing; other keys are swallowed.
    EXPECT_FALSE(press(Keyboard::BACK));
    EXPECT_FALSE(press(Keyboard::MENU));
    EXPECT_FALSE(press(Keyboard::A));
    EXPECT_EQ(confirmations().size(), 1u);
    if (c.adapter) {
        EXPECT_EQ(ky->log, Log{"exit"});
    }
    EXPECT_EQ(closed.size(), 2u);

    confirm(*open[0]);
    EXPECT_TRUE(confirmations().empty());
    EXPECT_FALSE(game->exitPopUpPnl());
    if (c.adapter) {
        EXPECT_EQ(ky->log, (Log{"exit", "destroy"}));
        EXPECT_FALSE(exitCode());
    } else {
        EXPECT_EQ(exitCode(), 0) << "the loop ends";
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, GameRootBackKey,
                         testing::Values(BackCase{PlatformConfig::PLATFORM_KY, true},
                                         BackCase{PlatformConfig::PLATFORM_SV, false},
                                         BackCase{PlatformConfig::PLATFORM_YD, false},
                                         BackCase{PlatformConfig::PLATFORM_PP, false}),
                         [](const auto& info) {
                             return info.param.flag < 0 ? std::string("SV") : "Flag" + std::to_string(info.param.flag);
                         });

TEST_F(GameRootTest, AClosedConfirmationMayOpenAgainAndOnlyTheBackKeyIsHeard)
{
    startOn(PlatformConfig::PLATFORM_SV);
    EXPECT_FALSE(press(Keyboard::MENU));
    EXPECT_TRUE(confirmations().empty());
    EXPECT_FALSE(press(Keyboard::BACK));
    run(1);
    ASSERT_EQ(confirmations().size(), 1u);
    // Closed some other way (its window disposed): the next press asks again.
    kit::core::PopUpManager::removePopUp(confirmations()[0], true);
    EXPECT_FALSE(game->exitPopUpPnl());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(press(Keyboard::BACK));
    EXPECT_EQ(confirmations().size(), 1u);
    EXPECT_FALSE(exitCode());
}

class GameRootBackground : public GameRootTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(GameRootBackground, MutesTheMusicAndListensForActivateOnlyInTheBackground)
{
    const std::int32_t flag = GetParam();
    startOn(flag);
    auto& setting = qz::common::QZGameSetting::getInstance();
    EXPECT_FALSE(native->hasEventListener(platform::Event::ACTIVATE));
    for (int cycle = 0; cycle < 3; ++cycle) {
        native->deactivate();
        EXPECT_EQ(setting.bgm_volumn(), 0) << cycle;
        EXPECT_TRUE(native->hasEventListener(platform::Event::ACTIVATE)) << cycle;
        native->activate();
        EXPECT_EQ(setting.bgm_volumn(), 1) << cycle;
        EXPECT_FALSE(native->hasEventListener(platform::Event::ACTIVATE)) << cycle;
    }
    if (flag == PlatformConfig::PLATFORM_KY) {
        EXPECT_EQ(ky->log, (Log{"hideUI", "showUI", "hideUI", "showUI", "hideUI", "showUI"}));
    } else {
        EXPECT_FALSE(PlatformConfig::values()._platform) << "no adapter was asked for";
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, GameRootBackground,
                         testing::Values(PlatformConfig::PLATFORM_YD, PlatformConfig::PLATFORM_TEST,
                                         PlatformConfig::PLATFORM_PP, PlatformConfig::PLATFORM_KY),
                         [](const auto& info) { return "Flag" + std::to_string(info.param); });

// The root object, made first on the same native stage, hears the background first: the engine
// has stopped when the game root hides the channel's tool bar.
TEST_F(GameRootTest, TheRootObjectHearsTheBackgroundBeforeTheGameRoot)
{
    auto rootObject = base::make<qz::velmirVazuRero>(native);
    loop->runOnce(0);
    ASSERT_TRUE(rootObject->engine());
    startOn(PlatformConfig::PLATFORM_KY);
    ky->engineRuns = [&] { return rootObject->engine()->isStarted(); };
    native->deactivate();
    native->activate();
    EXPECT_EQ(ky->log, (Log{"hideUI", "showUI"}));
    EXPECT_TRUE(rootObject->engine()->isStarted());
    rootObject->engine()->dispose();
}

TEST_F(GameRootTest, MeasuresTheScreenAndHearsNoKeysOffTheDevice)
{
    platform::Capabilities::setCpuArchitecture("x86");
    kit::system::DeviceCapabilities::setDpi(163);
    stage->setStageWidth(768);
    stage->setStageHeight(1024);
    game = std::dynamic_pointer_cast<qz::Game>(qz::Game::make(0, std::nullopt));
    stage->addChild(game);
    using qz::common::Constants;
    EXPECT_EQ(Constants::StageWidth, 768);
    EXPECT_EQ(Constants::StageHeight, 1024);
    EXPECT_DOUBLE_EQ(Constants::RationScreenWidth, 1.2);
    EXPECT_NEAR(Constants::RationScreenHeight, 1.0667, 1e-4);
    EXPECT_EQ(Constants::DeviceDPI, 163);
    EXPECT_DOUBLE_EQ(Constants::RatioDPI, 2);
    EXPECT_DOUBLE_EQ(Constants::RatioDPIPC, 72.0 / 163);
    EXPECT_DOUBLE_EQ(game->alpha(), 0.999);
    EXPECT_EQ(qz::Game::values().CID, "");
    EXPECT_EQ(handle().game(), game);

    EXPECT_FALSE(native->hasEventListener(KeyboardEvent::KEY_DOWN));
    EXPECT_TRUE(press(Keyboard::BACK)) << "nobody cancels the key";
    EXPECT_TRUE(native->hasEventListener(platform::Event::DEACTIVATE));
    measure(640, 960);
}

} // namespace
