// The screen base control: building once the atlases are in, the page-switch handshake with the
// interface root (a recording root), deferred calls, the shown flag, static decoration and data
// delivered by the game handle.
#include "qz/ui/UiFixture.h"

#include "base/Error.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/RecordedUiRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace ui_test;
using engine::core::Constants_Welcome;
using qz::game::handlers::GameHandle;
using qz::game::handlers::RecordedUi;
using qz::game::handlers::RecordedUiRoot;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A probe that also logs the data it is given.
class DataProbe : public Probe {
public:
    DataProbe() : Probe("data") {}
    // Logs into the same list as the builds, so one comparison covers both the calls and their
    // order.
    void setData(std::string_view key, const base::Value& data) override
    {
        builds.push_back("setData " + std::string(key) + " " + data.toString());
    }
};

using ScreenTest = PageTest;

TEST_F(ScreenTest, ControlWithItsAtlasesLoadedBuildsInsideLoadAtlasAndReportsNextFrame)
{
    // The argument is the current page. It equals the pageType set below; otherwise the page would
    // not report.
    startHandle("05");
    putAtlas("ui_team", {{"team_bg", 16}});
    // This first control has the atlas loaded beforehand, so the page below finds it ready and
    // needs no settle() between its addition and its build.
    auto first = onStage("first", {"ui_team"});
    settle();

    auto page = base::make<Probe>("page", std::vector<std::string>{"ui_team"});
    page->pageType = "05";
    stage->addChild(page);
    EXPECT_EQ(page->timesBuilt(), 1) << "built during its first addition";
    EXPECT_TRUE(page->atlasLoadComplete());
    EXPECT_THAT(reports(), IsEmpty());
    frame();
    EXPECT_THAT(reports(), ElementsAre("swapComplete false"));
}

TEST_F(ScreenTest, ControlThatDeclaredNoAtlasIsNeverBuilt)
{
    auto page = base::make<Probe>("empty");
    page->pageType = "07";
    stage->addChild(page);
    // Loading and a frame both get their turn, so a build that was merely late would show up here.
    settle();
    frame();
    EXPECT_EQ(page->timesBuilt(), 0);
    EXPECT_FALSE(page->atlasLoadComplete());
    EXPECT_TRUE(traced("QZUIAtlasManager: Probe (page 07) declared no atlas and is never built"));
}

TEST_F(ScreenTest, PageSwitchHandshake)
{
    // One page life per case. The build and the frame after it have already run when then is
    // called, and reports lists everything from the start, the build's own report included.
    struct Case {
        const char* what;
        const char* pageType;
        std::function<void(Probe&, RecordedUiRoot&)> then;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases = {
        {"no page", "", [](Probe& p, RecordedUiRoot&) { p.swapPageComplete(); }, {}},
        {"another page is current, then it is",
         "06",
         [](Probe& p, RecordedUiRoot& root) {
             // The build's report and this call come to nothing because page 05 is current. They
             // don't use up the page's single report: once the root's index is 06, the next call
             // gets through.
             p.swapPageComplete();
             root.pageIndex = "06";
             p.swapPageComplete();
         },
         {"swapComplete false"}},
        {"once until addToCache",
         "05",
         [](Probe& p, RecordedUiRoot&) {
             // The build has already made the one report, so these two calls add nothing.
             // addToCache() opens the way for one more, which carries the true passed to the last
             // call.
             p.swapPageComplete();
             p.swapPageComplete(true);
             p.addToCache();
             p.swapPageComplete(true);
         },
         {"swapComplete false", "swapComplete true"}},
        {"cached page re-added reports true a frame later",
         "05",
         [this](Probe& p, RecordedUiRoot&) {
             // Caching comes before the removal. Adding the page again only queues the report, so
             // the list still holds the build's one; the next frame brings the second, and the
             // frame after that adds none.
             p.addToCache();
             EXPECT_TRUE(p.inCache());
             p.removeFromParent();
             stage->addChild(p.sharedAs<Probe>());
             EXPECT_EQ(reports().size(), 1u) << "not before the next frame";
             frame();
             frame();
         },
         {"swapComplete false", "swapComplete true"}},
    };
    // Each case starts over with new services, a new recording interface and a new page, so
    // neither a spent report nor an old page index carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetServices();
        builds.clear();
        ui = std::make_shared<RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
        putAtlas("ui_page", {{"page_bg", 16}});
        RecordedUiRoot& root = startHandle("05");

        auto page = base::make<Probe>("page", std::vector<std::string>{"ui_page"});
        page->pageType = c.pageType;
        stage->addChild(page);
        settle();
        EXPECT_EQ(page->timesBuilt(), 1);
        frame(); // the report queued by the build
        c.then(*page, root);
        EXPECT_EQ(reports(), c.reports);
        EXPECT_EQ(page->timesBuilt(), 1) << "coming back from the cache does not build again";
        // The cached page would otherwise stay on the stage into the next case.
        stage->removeAllChildren(true);
    }
}

TEST_F(ScreenTest, PageReadyBeforeTheInterfaceRootIsTracedNotReported)
{
    // startHandle() is left out on purpose here: the page loads and builds, but there is no root
    // to report to.
    putAtlas("ui_page", {{"page_bg", 16}});
    auto page = base::make<Probe>("page", std::vector<std::string>{"ui_page"});
    page->pageType = "05";
    stage->addChild(page);
    settle();
    frame();
    EXPECT_TRUE(traced("QZKitControl: page 05 is ready before the interface root exists"));
    EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(ScreenTest, DeferredCalls)
{
    using Args = QZKitControl::CallaterArgs;
    // queue receives a control already on the stage. firstFrame is the whole log expected after
    // one frame, and dropTraced says whether a refused argument list must leave a trace.
    struct Case {
        const char* what;
        // Queues calls on the control; what they log goes to `log`.
        std::function<void(QZKitControl&, std::vector<std::string>& log)> queue;
        std::vector<std::string> firstFrame;
        bool dropTraced = false;
    };
    // Makes a callback with four parameters, so the log shows which were filled; the others arrive
    // as undefined. In the inner lambda c is the third value and hides the control, which is used
    // only as the callback's owner.
    const auto logger = [](QZKitControl& c, std::vector<std::string>& log) {
        return QZKitControl::Callater(
            &c, [&log](const base::Value& a, const base::Value& b, const base::Value& c, const base::Value& d) {
                log.push_back(a.toString() + "," + b.toString() + "," + c.toString() + "," + d.toString());
            });
    };
    // A null callback is ignored without a trace, even with arguments given.
    const std::vector<Case> cases = {
        {"null", [](QZKitControl& c, auto&) { c.callater(nullptr, Args{1}); }, {}},
        {"no list",
         [&](QZKitControl& c, auto& log) { c.callater(logger(c, log)); },
         {"undefined,undefined,undefined,undefined"}},
        {"empty list", [&](QZKitControl& c, auto& log) { c.callater(logger(c, log), Args{}); }, {}, true},
        {"five values",
         [&](QZKitControl& c, auto& log) {
             // One value past the four a callback can take: the call is dropped whole, not cut to
             // the first four.
             c.callater(logger(c, log), Args{1, 2, 3, 4, 5});
         },
         {},
         true},
        {"one value",
         [&](QZKitControl& c, auto& log) { c.callater(logger(c, log), Args{"x"}); },
         {"x,undefined,undefined,undefined"}},
        {"four values, in order of arrival",
         [&](QZKitControl& c, auto& log) {
             // The two callbacks take different numbers of parameters but share one queue, and
             // they run in the order they were queued.
             c.callater(logger(c, log), Args{1, 2, 3, 4});
             c.callater(QZKitControl::Callater(&c, [&log](const base::Value& v) { log.push_back(v.toString()); }),
                        Args{"one"});
         },
         {"1,2,3,4", "one"}},
        {"queued during the drain runs in the same frame",
         [&](QZKitControl& c, auto& log) {
             // The outer call queues another while the queue is being worked through. It is not
             // put off to the next frame, so a callback that always queued itself again would
             // never let the frame end.
             c.callater(QZKitControl::Callater(&c, [&c, &log, logger] {
                 log.push_back("outer");
                 c.callater(logger(c, log), Args{"inner"});
             }));
         },
         {"outer", "inner,undefined,undefined,undefined"}},
        {"dispose first",
         [&](QZKitControl& c, auto& log) {
             // dispose() discards the waiting call, and a call queued afterwards is not run
             // either. Neither leaves a trace.
             c.callater(logger(c, log), Args{1});
             c.dispose();
             c.callater(logger(c, log), Args{2});
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        traces.clear();
        std::vector<std::string> log;
        auto control = base::make<QZKitControl>();
        stage->addChild(control);
        c.queue(*control, log);
        EXPECT_THAT(log, IsEmpty()) << "nothing runs before the next frame";
        frame();
        EXPECT_EQ(log, c.firstFrame);
        // Compared for equality, so a drop trace in a case that expects none fails as well.
        EXPECT_EQ(traced("QZKitControl: a deferred call of QZKitControl with"), c.dropTraced);
        // A second frame shows that the queue was emptied, as the log must not grow.
        frame();
        EXPECT_EQ(log, c.firstFrame) << "each call runs once";
        EXPECT_FALSE(control->hasEventListener(engine::events::Event::ENTER_FRAME))
            << "the frame listener goes with the last call";
        control->removeFromParent(true);
    }
}

TEST_F(ScreenTest, CallsLeftWaitingWithoutAParentRunInTheFirstFrameBackOnStage)
{
    auto control = base::make<QZKitControl>();
    auto remover = base::make<engine::display::Sprite>();
    // The order matters: the remover is added first, so its frame listener runs before the
    // control's.
    stage->addChild(remover);
    stage->addChild(control);
    int runs = 0;
    control->callater(QZKitControl::Callater(control.get(), [&runs] { ++runs; }));
    // Earlier in the same frame, the control is taken off: it still gets that frame's event.
    remover->addEventListener(engine::events::Event::ENTER_FRAME,
                              engine::events::EventDispatcher::Listener(remover.get(), [&] {
                                  control->removeFromParent();
                                  // Without this the remover would act in every frame and take the
                                  // control off again in the last one, before its call could run.
                                  remover->removeEventListeners();
                              }));
    // The control gets this frame's event but has no parent any more, so the call is kept instead
    // of run or lost.
    frame();
    EXPECT_EQ(runs, 0);
    // Off the stage no frame event reaches the control, and the call goes on waiting.
    frame();
    EXPECT_EQ(runs, 0);
    stage->addChild(control);
    frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(ScreenTest, InStageIsClearedByTheFirstRemovalOnly)
{
    auto control = base::make<QZKitControl>();
    EXPECT_FALSE(control->inStage());
    stage->addChild(control);
    EXPECT_TRUE(control->inStage());
    control->removeFromParent();
    EXPECT_FALSE(control->inStage());
    stage->addChild(control);
    EXPECT_TRUE(control->inStage());
    // From the second removal on, the flag no longer tells whether the control is on the stage;
    // whoever manages the screen has to clear it with setInStage(false).
    control->removeFromParent();
    EXPECT_TRUE(control->inStage()) << "the second removal leaves it to the interface root";
    control->setInStage(false);
    EXPECT_FALSE(control->inStage());
}

TEST_F(ScreenTest, StaticImagesGoIntoOneFlattenedUntouchableSprite)
{
    putAtlas("ui_deco", {{"deco_star", 16}});
    auto page = onStage("deco", {"ui_deco"});
    settle();
    const auto atlas = page->getAtlas("ui_deco");
    ASSERT_TRUE(atlas);

    // The page already has its decoration sprite as first child, before any static image is added.
    const auto sprite = std::dynamic_pointer_cast<engine::display::Sprite>(page->getChildAt(0));
    ASSERT_TRUE(sprite);
    // A region the atlas lacks shows its stand-in, traced with the page's name.
    const auto standIn = page->addStaticImageMXY(atlas, "no_such_region", 1, 1);
    ASSERT_TRUE(standIn);
    EXPECT_EQ(sprite->numChildren(), 1);
    EXPECT_TRUE(traced("Probe: no region \"no_such_region\" in ui_deco"));
    // Removed and disposed, so that only the real image is left in the sprite for the checks
    // below.
    sprite->removeChild(standIn, true);

    // A screen of 960 x 1920 pixels: design units are 1.5 pixels across and 2 down.
    Constants_Welcome::RationScreenWidth = 1.5;
    Constants_Welcome::RationScreenHeight = 2;
    // The position is multiplied by the screen ratios, 10 * 1.5 = 15 and 20 * 2 = 40, but the
    // scales 2 and 0.5 reach the image unchanged.
    const auto image = page->addStaticImageMXY(atlas, "deco_star", 10, 20, 2, 0.5);
    // The ratios are static and outlive the test. They are reset before the next assertion,
    // because a failing ASSERT_TRUE returns at once.
    Constants_Welcome::RationScreenWidth = Constants_Welcome::RationScreenHeight = base::NaN;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->parent(), sprite.get());
    EXPECT_DOUBLE_EQ(image->x(), 15);
    EXPECT_DOUBLE_EQ(image->y(), 40);
    EXPECT_DOUBLE_EQ(image->scaleX(), 2);
    EXPECT_DOUBLE_EQ(image->scaleY(), 0.5);
    EXPECT_FALSE(image->touchable());
    EXPECT_TRUE(sprite->isFlattened());
    EXPECT_THROW(page->addStaticImageMXY(nullptr, "deco_star"), base::ArgumentError);

    // Disposing the page also empties the sprite. The test's own pointers keep the sprite and
    // image objects alive, so both can still be asked about afterwards.
    page->dispose();
    EXPECT_EQ(page->numChildren(), 0);
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_TRUE(freed(image->texture())) << "its atlas went with its one control";
}

TEST_F(ScreenTest, GameHandleDeliversDataToTheShownScreen)
{
    startHandle("05");
    auto& handle = GameHandle::getInstance();
    // The key is tied to a class, not to an object: the screen is made only later, and the handle
    // has to find the one in the stage view when data arrives.
    handle.registerUiWithData("playerData", GameHandle::ScreenClass::of<DataProbe>());
    auto screen = base::make<DataProbe>();
    handle.ui()->stageView()->addChild(screen);
    stage->addChild(game);
    // The plain 7 reaches the screen as a base::Value along with its key, so one screen class can
    // tell several kinds of data apart.
    handle.sendDataToUI("playerData", 7);
    EXPECT_THAT(builds, ElementsAre("setData playerData 7"));
}

} // namespace
