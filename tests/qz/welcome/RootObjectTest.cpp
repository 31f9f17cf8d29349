// The root object on a recording native stage: the stage settings, the engine's start on the turn
// after it was made, the background cycles, the resize and the device tokens.
#include "UpdateFixture.h"

#include "engine/core/Constants_Welcome.h"
#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "platform/Event.h"
#include "platform/PostToLoop.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/NativeStage.h"
#include "qz/GameContainer.h"
#include "qz/velmirVazuRero.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::core::Constants_Welcome;
using platform::NativeApplication;

class RootObjectTest : public UpdateTest {
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        // Work handed to PostToLoop is queued on the test's own loop, so it runs when a test turns
        // that loop and not before.
        platform::PostToLoop::setPoster(
            [](platform::PostToLoop::Task t) { platform::Loop::instance().post(std::move(t)); });
        stage = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        // Made last, because the constructor already works on the stage and posts the engine's
        // start.
        root = base::make<qz::velmirVazuRero>(stage);
    }
    void TearDown() override
    {
        // The engine is disposed while the root and the stage still exist. It may be missing,
        // since it is created only once the loop has turned.
        if (root && root->engine()) root->engine()->dispose();
        root.reset();
        stage.reset();
        // The poster is static and would otherwise outlast this test.
        platform::PostToLoop::setPoster(nullptr);
        UpdateTest::TearDown();
    }

    // The application records its calls as text, such as "systemIdleMode keepAwake". The prefix
    // with its space is 15 characters long, so substr(15) leaves "keepAwake".
    std::vector<std::string> idleModes() const
    {
        std::vector<std::string> out;
        for (const auto& call : NativeApplication::nativeApplication()->calls()) {
            if (call.rfind("systemIdleMode ", 0) == 0) out.push_back(call.substr(15));
        }
        return out;
    }

    std::shared_ptr<platform::NativeStage> stage;
    std::shared_ptr<qz::velmirVazuRero> root;
};

TEST_F(RootObjectTest, SetsUpTheStageAndStartsTheEngineOnTheNextTurn)
{
    // Nothing has turned the loop yet, so these settings and the subscription come from the
    // constructor.
    EXPECT_EQ(stage->scaleMode(), "noScale");
    EXPECT_EQ(stage->align(), "TL");
    EXPECT_EQ(stage->quality(), "low");
    EXPECT_EQ(root->remoteNotifier()->subscriptions(),
              (std::vector<std::vector<std::string>>{{"alert", "badge", "sound"}}));
    EXPECT_FALSE(root->engine()) << "the engine waits for the loading information";

    loop->runOnce(0);
    ASSERT_TRUE(root->engine());
    EXPECT_TRUE(root->engine()->isStarted());
    EXPECT_FALSE(engine::core::Engine::handleLostContext());
    EXPECT_FALSE(engine::core::Engine::multitouchEnabled());
    EXPECT_EQ(idleModes(), std::vector<std::string>{"keepAwake"});
    EXPECT_EQ(Constants_Welcome::StageWidth, 640);
    EXPECT_EQ(Constants_Welcome::StageHeight, 960);
    // The stage is 640 wide and the ratio is taken against 640, so it is exactly 1.
    EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenWidth, 1);
    // The root container once the context has come.
    loop->runOnce(0);
    loop->runFrames(1);
    const auto& engineStage = root->engine()->stage();
    ASSERT_GT(engineStage->numChildren(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<qz::GameContainer>(engineStage->getChildAt(0)));
}

TEST_F(RootObjectTest, EachBackgroundCycleStopsAndStartsTheEngineOnce)
{
    loop->runOnce(0);
    ASSERT_TRUE(root->engine());
    // The ACTIVATE listener exists only between a deactivation and the next activation. Were it
    // left in place, each cycle would add another and the engine would be started several times.
    EXPECT_FALSE(stage->hasEventListener(platform::Event::ACTIVATE));
    for (int cycle = 0; cycle < 3; ++cycle) {
        stage->deactivate();
        EXPECT_FALSE(root->engine()->isStarted()) << cycle;
        EXPECT_TRUE(stage->hasEventListener(platform::Event::ACTIVATE)) << cycle;
        stage->activate();
        EXPECT_TRUE(root->engine()->isStarted()) << cycle;
        EXPECT_FALSE(stage->hasEventListener(platform::Event::ACTIVATE)) << cycle;
    }
    // One keepAwake from the start, then "normal" and "keepAwake" for each of the three cycles,
    // seven entries in all. A doubled listener would show as an extra keepAwake.
    EXPECT_EQ(idleModes(), (std::vector<std::string>{"keepAwake", "normal", "keepAwake", "normal", "keepAwake",
                                                     "normal", "keepAwake"}));
}

TEST_F(RootObjectTest, AResizeReachesTheEngineStageTheViewPortAndTheConstants)
{
    loop->runOnce(0);
    ASSERT_TRUE(root->engine());
    // The two ratios are independent: 640 x 1136 gives 1 and about 1.18, 500 x 500 gives about
    // 0.78 and 0.52, and 960 x 640 gives 1.5 and about 0.67.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{640, 1136}, {500, 500}, {960, 640}}) {
        stage->resize(w, h);
        const auto& engine = root->engine();
        EXPECT_EQ(engine->stage()->stageWidth(), w);
        EXPECT_EQ(engine->stage()->stageHeight(), h);
        EXPECT_EQ(engine->viewPort().width, w);
        EXPECT_EQ(engine->viewPort().height, h);
        EXPECT_EQ(Constants_Welcome::StageWidth, w);
        EXPECT_EQ(Constants_Welcome::StageHeight, h);
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenWidth, w / 640.0);
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenHeight, h / 960.0);
    }
}

TEST_F(RootObjectTest, EveryDeviceTokenIsPostedToThePushServer)
{
    root->remoteNotifier()->deliverToken("token-one");
    root->remoteNotifier()->deliverToken("token-two");
    std::vector<tools::standin::RecordedRequest> pushes;
    // The list is rebuilt on every poll because requests() returns everything received so far;
    // without the clear the first push would be counted again. The result is not checked here, as
    // the ASSERT below reports the number found.
    turnUntil([&] {
        pushes.clear();
        for (const auto& r : server->requests()) {
            if (r.path == "/push/push.php") pushes.push_back(r);
        }
        return pushes.size() == 2;
    });
    ASSERT_EQ(pushes.size(), 2u);
    // Each token goes on its own connection, so the server may see them in either order.
    std::vector<tools::standin::Fields> forms;
    for (const auto& p : pushes) {
        EXPECT_EQ(p.method, "POST");
        forms.push_back(p.formFields);
    }
    // Sorting removes the dependence on arrival order: "token-one" comes before "token-two".
    std::sort(forms.begin(), forms.end());
    EXPECT_EQ(forms, (std::vector<tools::standin::Fields>{{{"token", "token-one"}, {"apnsid", "5"}},
                                                          {{"token", "token-two"}, {"apnsid", "5"}}}));
    // Nobody reads the answers; their end is traced, without the token.
    const auto posted = [&] {
        // Counts whole trace lines that match exactly, so both posts have to be reported with the
        // same text.
        return std::count(traces.begin(), traces.end(), "push/push.php: the device token was posted");
    };
    EXPECT_TRUE(turnUntil([&] { return posted() == 2; }));
    // The hyphen matters: "token-" matches the delivered values but not the words "device token"
    // in the expected trace.
    for (const auto& t : traces) EXPECT_EQ(t.find("token-"), std::string::npos) << "traced: " << t;
}

TEST_F(RootObjectTest, APushTheServerRefusesIsTracedAndNotRetried)
{
    server->setFault("/push/push.php", tools::standin::Fault{.status = 500});
    root->remoteNotifier()->deliverToken("token-one");
    const char* failed = "push/push.php: the device token was not posted (ioError)";
    EXPECT_TRUE(turnUntil([&] { return std::find(traces.begin(), traces.end(), failed) != traces.end(); }));
    // One more turn after the failure was traced, giving a retry the chance to show up in the
    // count below.
    loop->runOnce(50);
    EXPECT_EQ(server->requestsTo("/push/push.php").size(), 1u);
}
