// The new-player guide on the stage: the overlay of a step (its parts, their places and order, the
// closing speech), touches on and off the ring, the arrow's bob on the manual clock, the steps as
// the host screens name them (the table's rows, the twenty-step sequence), the hand-over to a
// screen's showGuideView and everything ended by hideGuide.
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/TouchFixture.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/guide/GameGuide.h"
#include "qz/ui/displays/guide/GuideArrow.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/guide/GuideSteps.h"
#include "qz/ui/displays/guide/GuideStore.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::guide::GameGuide;
using qz::ui::displays::guide::GuideArrow;
using qz::ui::displays::guide::GuideManager;
using qz::ui::displays::guide::GuideSteps;
using ::testing::ElementsAre;

// Takes the sound service's place and keeps the names in the order they were played, so a test can
// check both which sound came and how often.
class CountingSounds : public qz::common::sound::SoundPlayer {
public:
    void play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// A host screen: a control of a given size at a given place on the stage, taking the hand-over.
class Host : public engine::display::Quad, public qz::ui::data::GuideViewCalls {
public:
    // With 100 x 60 the centre lies 50 right of and 30 below the host's own place, so a host at
    // (200, 400) has its centre at (250, 430). The expected ring places in the tests rest on this
    // size.
    Host() : Quad(100, 60, 0x4080C0) {}
    void showGuideView() override { ++views; }
    int views = 0;
};

class GuideOverlayTest : public TouchTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the stage and tmp used below are inherited from it.
        TouchTest::SetUp();
        measure(640, 960);
        putContentAtlas(tmp / "storage", "ui_guide");
        // The cast to a reference throws std::bad_cast if the service in place is another kind of
        // player, so the test stops here and does not go on with an empty list. The pointer kept
        // in sounds owns nothing.
        sounds = &dynamic_cast<CountingSounds&>(
            qz::common::Services::get<qz::common::sound::SoundPlayer>([] { return base::make<CountingSounds>(); }));
        ui = std::make_shared<qz::game::handlers::RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
        registerHosts(); // before the handle's start-up seals the directory
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        qz::game::handlers::GameHandle::getInstance().init(game, 0);
    }

    // The flags as the login's user data carries them ("" for none), loaded.
    static GuideManager& loaded(const std::string& flags)
    {
        // The flags travel as one comma-separated text under UserData, config, guideInfo, which is
        // where onUserData finds them.
        qz::game::handlers::GameHandle::getInstance().data()->saveClintData(
            "UserData", base::Value::object({{"config", base::Value::object({{"guideInfo", flags}})}}));
        GuideManager& guide = GuideManager::getInstance();
        // Called directly, so the flags are in force as soon as loaded returns.
        guide.onUserData();
        return guide;
    }
    // Writes a list of finished steps followed by open ones: flags(2, 4) gives "1,1,0,0", which
    // makes step 2 the next one needed. With ones at 0 nothing is finished yet.
    static std::string flags(int ones, int length)
    {
        std::string text;
        for (int i = 0; i < length; ++i) text += std::string(i ? "," : "") + (i < ones ? "1" : "0");
        return text;
    }

    // The overlay shown, once its atlas is in.
    GameGuide& overlay()
    {
        settle();
        step();
        const auto& shown = GuideManager::getInstance().gameGuide();
        // A throw and not an ASSERT, because the fatal gtest macros return without a value and
        // cannot stand in a function that returns a reference. GoogleTest reports the exception as
        // a failure of the running test.
        if (!shown) throw std::runtime_error("no guide step shown");
        // The reference keeps nothing alive: once the step is finished, hidden or replaced, the
        // manager lets go of this overlay. A test that looks at a part afterwards must take its
        // own pointer to that part first.
        return *shown;
    }

    // The control becomes a direct child of the stage, so x and y are stage coordinates of its
    // upper left corner.
    std::shared_ptr<Host> host(double x, double y)
    {
        auto h = base::make<Host>();
        h->setX(x);
        h->setY(y);
        stage->addChild(h);
        return h;
    }

    // The board's and cache's hosts as the program has them: the bar (built) and the home page's
    // placeholder, both writing the hand-over in the ordered log.
    static std::vector<std::string> guideViews(const qz::game::handlers::RecordedUi& log)
    {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            // Whole lines are kept in the order of the log, such as "BottomView.showGuideView", so
            // a comparison checks the screen's name and the order of the calls as well.
            if (line.find("showGuideView") != std::string::npos) out.push_back(line);
        }
        return out;
    }
    // Makes a new screen from the class registered under the name, so registerHosts must have run
    // before.
    static std::shared_ptr<engine::display::DisplayObject> screen(const char* name)
    {
        return qz::game::handlers::ScreenDirectory::getInstance().classOf(name).newInstance();
    }
    void registerHosts()
    {
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        qz::ui::pages::PagePlaceholders::addTo(directory);
    }
    // Moves the manual clock, on which the delayed hand-over waits. The arrow's tween runs on the
    // juggler instead and is moved by advanceTime.
    void later(double ms)
    {
        clock->advance(ms);
        settle();
    }

    CountingSounds* sounds = nullptr;
    std::shared_ptr<qz::game::handlers::RecordedUi> ui;
    std::shared_ptr<engine::display::Sprite> game;
};

TEST_F(GuideOverlayTest, AStepsOverlayIsMaskRingFigureBoxTextAndArrowOnTopOfTheStage)
{
    // Six finished flags make step 6 the next one due, which showStep requires before it shows
    // anything.
    GuideManager& guide = loaded(flags(6, 24));
    const double u = Constants::uiScale();
    auto card = host(200, 400);
    int done = 0;
    ASSERT_TRUE(guide.showStep(6, card.get(), [&] { ++done; }));
    EXPECT_THAT(traces, ::testing::Contains(::testing::HasSubstr("GuideManager showGuide index = 6")));
    GameGuide& g = overlay();
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1).get(), &g) << "above pages and pop-ups";
    EXPECT_FALSE(g.isClosingSpeech());
    EXPECT_EQ(g.text()->text(), "队员加入了队伍，尽早让他出战吧，这样可以让队员成长的更快。");
    // Order from the bottom: mask, ring, figure, box, text, arrow.
    std::vector<int> order;
    for (const engine::display::DisplayObject* part : std::initializer_list<const engine::display::DisplayObject*>{
             g.mask().get(), g.circle().get(), g.figure().get(), g.box().get(), g.text().get(), g.arrow().get()}) {
        ASSERT_TRUE(part);
        order.push_back(g.getChildIndex(part));
    }
    // Child indices are compared and not fixed numbers, so the check holds the parts' relative
    // order and leaves room for other children between them.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    EXPECT_DOUBLE_EQ(g.mask()->alpha(), 0.3);
    EXPECT_EQ(g.mask()->width(), 640);
    EXPECT_EQ(g.mask()->height(), 960);
    EXPECT_EQ(g.circle()->blendMode(), "add");
    EXPECT_DOUBLE_EQ(g.circle()->scaleX(), 1.0 * u);
    // The ring's x and y are its upper left corner, so its centre is found by adding half its
    // size. The card at (200, 400) has its centre at 200 + 50 = 250 and 400 + 30 = 430.
    EXPECT_DOUBLE_EQ(g.circle()->x() + g.circle()->width() / 2, 250);
    EXPECT_DOUBLE_EQ(g.circle()->y() + g.circle()->height() / 2, 430);
    EXPECT_DOUBLE_EQ(g.figure()->x(), 0);
    EXPECT_DOUBLE_EQ(g.figure()->y(), 100 * u);
    // The box begins 40 units before the figure's right edge and so overlaps it. Downwards the
    // places build on each other: figure at 100 u, box at 250 u, text at 265 u.
    EXPECT_DOUBLE_EQ(g.box()->x(), g.figure()->width() - 40 * u);
    EXPECT_DOUBLE_EQ(g.box()->y(), g.figure()->y() + 150 * u);
    EXPECT_DOUBLE_EQ(g.text()->x(), g.box()->x() + 20 * u);
    EXPECT_DOUBLE_EQ(g.text()->y(), g.box()->y() + 15 * u);
    EXPECT_EQ(g.text()->hAlign(), "left");
    EXPECT_EQ(g.text()->vAlign(), "center");
    EXPECT_DOUBLE_EQ(g.arrow()->rotation(), std::numbers::pi) << "arrow 2: below the ring, pointing up";
    // Since the arrow is turned by half a circle, its y is one arrow height below the ring's lower
    // edge and not the edge itself.
    EXPECT_DOUBLE_EQ(g.arrow()->y(), g.circle()->y() + g.circle()->height() + g.arrow()->height());
    // Showing a step must not run its callback; that belongs to finishing it.
    EXPECT_EQ(done, 0);
}

TEST_F(GuideOverlayTest, EachHostsStepTakesItsRowsRingFigureAndArrow)
{
    const double u = Constants::uiScale();
    // One row of the table as a host screen gets it. A figure place of -1, -1 means that the step
    // names none.
    struct Case {
        std::int32_t step;
        double x, y; // the ring's point on a 100 x 60 control at (100, 500)
        double scale;
        std::int32_t arrow;
        double npcX, npcY;
    };
    // The control's centre is (100 + 50, 500 + 30) = (150, 530), and some steps move the point
    // sideways by 10 units. Step 21 takes the lower right corner instead: (100 + 100, 500 + 60) =
    // (200, 560).
    for (const Case& c : {Case{0, 150 + 10 * u, 530, 0.3, 1, -1, -1}, Case{8, 150 - 10 * u, 530, 0.4, 2, -1, -1},
                          Case{12, 150, 530, 0.8, 2, 100 * u, 20 * u}, Case{1, 150, 530, 0.5, 2, 0, 200 * u},
                          Case{14, 150, 530, 0.4, 1, -1, -1}, Case{20, 150 - 10 * u, 530, 0.4, 2, -1, -1},
                          Case{21, 200, 560, 0.4, 1, -1, -1}, Case{22, 150 + 10 * u, 530, 0.3, 1, -1, -1}}) {
        SCOPED_TRACE(c.step);
        // Each row gets a new manager, so neither the flags nor a shown step of the row before can
        // decide this one.
        qz::common::Services::remove<GuideManager>();
        GuideManager& guide = loaded(flags(c.step, 24));
        auto control = host(100, 500);
        ASSERT_TRUE(guide.showStep(c.step, control.get(), nullptr));
        const auto& shown = *guide.shown();
        EXPECT_EQ(shown.step, c.step);
        EXPECT_DOUBLE_EQ(shown.x, c.x);
        EXPECT_DOUBLE_EQ(shown.y, c.y);
        EXPECT_DOUBLE_EQ(shown.circleScale, c.scale);
        EXPECT_EQ(shown.arrowDirection, c.arrow);
        EXPECT_DOUBLE_EQ(shown.npcX, c.npcX);
        EXPECT_DOUBLE_EQ(shown.npcY, c.npcY);
        EXPECT_FALSE(shown.laterText);
        // The step after the current one is refused because the current one's flag is still 0.
        EXPECT_FALSE(guide.showStep(c.step + 1, control.get(), nullptr)) << "not yet needed";
        guide.hideGuide();
        control->removeFromParent(true);
    }
    // This is still the manager of the last row, with 22 steps finished and step 22 hidden but not
    // completed. Step 22 is therefore due, and the next two refusals come from the control and not
    // from the flags.
    GuideManager& guide = GuideManager::getInstance();
    EXPECT_FALSE(guide.showStep(22, nullptr, nullptr)) << "a ringed step needs its control";
    EXPECT_FALSE(guide.showStep(22, base::make<Host>().get(), nullptr)) << "on the stage";
    // The list of 24 flags has the steps 0 to 23, so 24 and -1 lie just outside it on either side.
    EXPECT_FALSE(guide.showStep(24, nullptr, nullptr));
    EXPECT_FALSE(guide.showStep(-1, nullptr, nullptr));
}

TEST_F(GuideOverlayTest, OnlyATouchBegunOnTheRingCompletesTheStepWhenItEnds)
{
    GuideManager& guide = loaded(flags(0, 24));
    auto bar = host(100, 860);
    std::vector<std::string> log;
    ASSERT_TRUE(guide.showStep(0, bar.get(), [&] { log.push_back("finished"); }));
    GameGuide& g = overlay();
    // Held by the test itself, because the ring is looked at again after the overlay has gone.
    const auto ring = g.circle();
    const double cx = ring->x() + ring->width() / 2, cy = ring->y() + ring->height() / 2;

    touch("began", 320, 200); // on the mask
    touch("ended", 320, 200);
    // This pair begins beside the ring and ends on it. It must not count, for where the touch
    // began decides and not where the finger lifts.
    touch("began", bar->x() + 1, bar->y() + 1); // on the control's corner, outside the ring
    touch("ended", cx, cy);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sounds->played.empty());
    touch("began", cx, cy);
    touch("moved", cx + 3, cy);
    EXPECT_TRUE(log.empty()) << "not before the finger lifts";
    touch("ended", cx + 3, cy);
    EXPECT_THAT(log, ElementsAre("finished"));
    EXPECT_THAT(sounds->played, ElementsAre("btnclick"));
    EXPECT_FALSE(guide.gameGuide());
    EXPECT_FALSE(ring->parent());
    // Completing the step sets its own flag to "1", and that in turn makes the following step due.
    EXPECT_EQ(guide.guideInfo()[0], "1");
    EXPECT_TRUE(guide.isNeedGuide(1));
}

TEST_F(GuideOverlayTest, AStepShownOverAnotherReplacesItUncompleted)
{
    GuideManager& guide = loaded(flags(2, 24));
    int first = 0, second = 0;
    auto control = host(300, 300);
    ASSERT_TRUE(guide.showStep(2, control.get(), [&] { ++first; }));
    // Keeping the old overlay alive lets its parent be checked later, and also makes sure that the
    // new overlay cannot lie at the same address, which would upset the comparison.
    const auto old = guide.gameGuide();
    // showGuide takes the ring's place directly and needs no control, unlike showStep.
    guide.showGuide(2, 10, 10, [&] { ++second; });
    EXPECT_NE(guide.gameGuide(), old);
    EXPECT_FALSE(old->parent());
    EXPECT_EQ(guide.guideInfo()[2], "0");
    // Finishing runs the callback of the overlay now on the stage. The callback of the replaced
    // one was dropped with it, so first stays 0.
    guide.finishOneGuide(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GuideOverlayTest, TheTwentyStepSequenceSkipsFourStepsAndSaysTheLaterTexts)
{
    // Screens name their steps by the list of 24. With twenty flags the names 17 to 20 are refused
    // and the later ones move down by four: 21 becomes 17, 22 becomes 18 and 23 becomes 19.
    GuideManager& guide = loaded(flags(17, 20));
    auto bag = host(400, 100);
    for (const std::int32_t skipped : {17, 18, 19, 20}) EXPECT_FALSE(guide.showStep(skipped, bag.get(), nullptr));
    ASSERT_TRUE(guide.showStep(21, bag.get(), nullptr));
    EXPECT_EQ(guide.shown()->step, 17);
    EXPECT_TRUE(guide.shown()->laterText);
    EXPECT_DOUBLE_EQ(guide.shown()->x, 500) << "the bag's lower right corner";
    EXPECT_EQ(overlay().text()->text(), "恭喜队长成功组建队伍，村子送你一份大礼包，打开背包看看吧。");
    EXPECT_FALSE(overlay().isClosingSpeech());
    guide.finishOneGuide(17);

    auto war = host(100, 860);
    ASSERT_TRUE(guide.showStep(22, war.get(), nullptr));
    EXPECT_EQ(guide.shown()->step, 18);
    guide.finishOneGuide(18);
    // isNeedGuide asks by place in the flag list and does not move the number down as showStep
    // does. So 23 is not needed here, while showStep(23) just below succeeds as step 19.
    EXPECT_FALSE(guide.isNeedGuide(23)) << "never in twenty flags";

    // The closing speech has no ring, so it is shown without a control.
    ASSERT_TRUE(guide.showStep(23, nullptr, nullptr));
    GameGuide& closing = overlay();
    EXPECT_EQ(closing.index(), 19);
    EXPECT_TRUE(closing.isClosingSpeech());
    EXPECT_EQ(closing.text()->text(), GuideManager::guideSaid(23));
    EXPECT_FALSE(closing.mask());
    EXPECT_FALSE(closing.circle());
    EXPECT_FALSE(closing.arrow());
    EXPECT_EQ(stage->hitTest(base::Point(war->x() + 5, war->y() + 5), true), war.get()) << "no mask";
    // A point two pixels inside the text's bounds must not hit the text, so the speech does not
    // take touches meant for what lies under it.
    const base::Rectangle text = closing.text()->getBounds(stage.get());
    EXPECT_NE(stage->hitTest(base::Point(text.x + 2, text.y + 2), true), closing.text().get());
    guide.finishOneGuide(19);
    EXPECT_TRUE(guide.isFinished());
    for (std::int32_t step = -1; step < 20; ++step) EXPECT_FALSE(guide.isNeedGuide(step)) << step;
    // Past the list a flag counts as 0, so step 20 follows the finished 19; no screen shows it
    // in twenty flags.
    EXPECT_TRUE(guide.isNeedGuide(20));
    EXPECT_FALSE(guide.showStep(20, war.get(), nullptr));
}

TEST_F(GuideOverlayTest, TheFullSequencesLastStepIsTheClosingSpeech)
{
    // With all 24 flags the name 23 is also the place in the list, so the speech is finished as 23
    // and not as 19.
    GuideManager& guide = loaded(flags(23, 24));
    ASSERT_TRUE(guide.showStep(23, nullptr, nullptr));
    EXPECT_TRUE(overlay().isClosingSpeech());
    EXPECT_FALSE(overlay().circle());
    guide.finishOneGuide(23);
    EXPECT_TRUE(guide.isFinished());
    EXPECT_FALSE(guide.isNeedGuide(23));
}

TEST_F(GuideOverlayTest, TheArrowGoesUpInPointEightSecondsAndBackInAsManyForever)
{
    const double u = Constants::uiScale();
    GuideManager& guide = loaded(flags(0, 24));
    // This step is shown to get the guide's atlas loaded. The arrow measured below is a separate
    // one, made by the test.
    guide.showGuide(0, 320, 480, nullptr, 0.3, 1);
    auto arrow = base::make<GuideArrow>(overlay().getAtlas(GameGuide::ATLAS));
    const auto image = arrow->arrow();
    struct At {
        double seconds, y;
    };
    double elapsed = 0;
    // One round lasts 1.6 s: up to -40 u at 0.8 s and back to 0 at 1.6 s, at even speed. So 2.0 s
    // is 0.4 s into the second round (-20 u), and 4.0 s is two rounds plus 0.8 s (-40 u).
    for (const At& at : {At{0.4, -20}, At{0.8, -40}, At{1.2, -20}, At{1.6, 0}, At{2.0, -20}, At{4.0, -40}}) {
        // Adding 0.1 eight times gives slightly less than 0.8 in floating point. Without the small
        // margin the loop would take one step too many and the arrow would already be on its way
        // back.
        while (elapsed < at.seconds - 1e-9) {
            juggler->advanceTime(0.1);
            elapsed += 0.1;
        }
        EXPECT_NEAR(image->y(), at.y * u, 1e-6) << at.seconds << " s";
        EXPECT_EQ(image->x(), 0);
    }
    // The tween is held past dispose, so that the juggler can still be asked about it.
    const auto tween = arrow->tween();
    ASSERT_TRUE(tween);
    arrow->dispose();
    EXPECT_FALSE(juggler->contains(tween.get()));
}

TEST_F(GuideOverlayTest, HidingTheGuideLeavesNoTweenListenerOrHandOver)
{
    GuideManager& guide = loaded(flags(9, 24));
    auto war = host(100, 860);
    ASSERT_TRUE(guide.showStep(9, war.get(), nullptr));
    GameGuide& g = overlay();
    const auto ring = g.circle();
    const auto tween = g.arrow()->tween();
    // These conditions must hold before hiding; otherwise the checks after hideGuide would pass
    // without proving anything.
    ASSERT_TRUE(tween);
    ASSERT_TRUE(juggler->contains(tween.get()));
    ASSERT_TRUE(ring->hasEventListener(engine::events::TouchEvent::TOUCH));
    guide.handOver("BottomView");
    EXPECT_TRUE(guide.handOverPending());
    guide.hideGuide();
    EXPECT_FALSE(guide.gameGuide());
    EXPECT_FALSE(juggler->contains(tween.get()));
    EXPECT_FALSE(ring->hasEventListener(engine::events::TouchEvent::TOUCH));
    EXPECT_FALSE(guide.handOverPending());
    // The bar enters the cache only after hideGuide, and the wait of 1000 ms is well over the 200
    // ms delay. A hand-over left behind would therefore find its screen and show in the log.
    qz::game::handlers::GameHandle::getInstance().getUiFromCache(
        qz::game::handlers::ScreenDirectory::getInstance().classOf("BottomView"));
    later(1000);
    EXPECT_TRUE(guideViews(*ui).empty());
}

TEST_F(GuideOverlayTest, AHandOverReachesTheCachedOrBoardScreen200MsLater)
{
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    // The flags are loaded before either host exists, because loading asks the hosts itself and
    // would put lines of its own in the log.
    loaded(flags(0, 24));
    GuideManager& guide = GuideManager::getInstance();
    handle.getUiFromCache(qz::game::handlers::ScreenDirectory::getInstance().classOf("BottomView"));
    handle.ui()->stageView()->addChild(screen("FirstPage"));

    guide.handOver("BottomView");
    // 199 ms must bring nothing and one more millisecond the call, which fixes the delay at 200
    // ms.
    later(199);
    EXPECT_TRUE(guideViews(*ui).empty());
    later(1);
    EXPECT_THAT(guideViews(*ui), ElementsAre("BottomView.showGuideView"));
    EXPECT_FALSE(guide.handOverPending());

    guide.handOver("BottomView");
    later(100);
    // The wait starts anew with this call. Had the earlier one survived, BottomView would appear a
    // second time within the next 200 ms.
    guide.handOver("FirstPage"); // replaces the one waiting
    later(200);
    EXPECT_THAT(guideViews(*ui), ElementsAre("BottomView.showGuideView", "FirstPage.showGuideView"));
    // A name that no screen answers to adds no line, so the two from before remain.
    guide.handOver("NoSuchScreen");
    later(200);
    EXPECT_EQ(guideViews(*ui).size(), 2u);
}

TEST_F(GuideOverlayTest, LoadingTheFlagsAsksTheBarAndTheHomePageAtOnce)
{
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    loaded(flags(0, 24)); // nothing cached, nothing on the board
    EXPECT_TRUE(guideViews(*ui).empty());

    // A new manager loads the flags again, this time with both hosts in place. The clock is not
    // moved afterwards, so these calls do not go through the 200 ms delay.
    qz::common::Services::remove<GuideManager>();
    handle.getUiFromCache(qz::game::handlers::ScreenDirectory::getInstance().classOf("BottomView"));
    handle.ui()->stageView()->addChild(screen("FirstPage"));
    loaded(flags(0, 24));
    EXPECT_THAT(guideViews(*ui), ElementsAre("BottomView.showGuideView", "FirstPage.showGuideView"));
}

} // namespace
} // namespace ui_test
