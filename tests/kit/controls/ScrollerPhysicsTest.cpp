// The scroller under a finger and on its own: drag threshold and start delay, elastic edges,
// throws with friction, page snapping, catching and stopping, the native stage's wheel and
// turns, and leaving the stage.
// Time is the manual clock; a screen of 326 dpi makes the drag threshold 13.04 pixels.
#include "kit/controls/Scroller.h"
#include "kit/controls/supportClasses/ScrollerThrow.h"

#include "ScrollFixture.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/IScrollBar.h"
#include "kit/core/CurrentEngine.h"
#include "kit/events/KitEventType.h"
#include "platform/stage/NativeStage.h"

#include <gtest/gtest.h>

#include <cmath>

using kit::controls::Scroller;
using kit::controls::supportClasses::ScrollerThrow;
using kit::events::KitEventType;

namespace {

class ScrollerPhysics : public testing_kit::ScrollStage {
protected:
    // A 300 x 300 window over content 300 x 3000 at the stage's top left corner.
    std::shared_ptr<Scroller> vertical()
    {
        auto s = scrollerOver(300, 300, 300, 3000);
        listen(*s, {KitEventType::BEGIN_INTERACTION, KitEventType::END_INTERACTION, KitEventType::SCROLL_COMPLETE});
        return s;
    }
};

} // namespace

TEST(ScrollerThrowNumbers, FrictionThrowsLandWhereTheWorkedNumbersSay)
{
    struct Case {
        double position, velocity, maximum;
        bool elastic;
        double target, durationMs;
    } cases[] = {
        {500, 1, 5000, true, 10.49, 1954.05},    // inside the limits: closed form
        {500, -1, 5000, true, 1009.49, 1954.05}, // the same speed the other way travels further
        {10, 1, 1000, true, -18.431, 84},        // past the top edge, slowed harder there
        {10, 1, 1000, false, 0, 11},             // no elastic edge: stops at it
    };
    for (const Case& c : cases) {
        const auto r = ScrollerThrow::free(c.position, c.velocity, c.maximum, c.elastic);
        EXPECT_NEAR(r.target, c.target, 0.001) << c.position << " " << c.velocity << " " << c.elastic;
        EXPECT_NEAR(r.durationMs, c.durationMs, 0.01) << c.position << " " << c.velocity << " " << c.elastic;
    }
    // A release with no velocity samples gives 0/0: no throw, rather than a NaN position.
    EXPECT_TRUE(std::isnan(ScrollerThrow::free(100, std::nan(""), 1000, true).target));
    // An infinite velocity would never decay: no throw either.
    EXPECT_TRUE(std::isnan(ScrollerThrow::free(100, INFINITY, 1000, true).target));
}

TEST(ScrollerThrowNumbers, PageThrowsGoToTheEdgeInTheFingersDirectionWhenFast)
{
    const double ppi = 326;
    const double fast = 2;                                            // pixels per ms: 6.1 inches per second
    const double slow = 1;                                            // 3.1 inches per second
    EXPECT_EQ(ScrollerThrow::page(700, fast, 640, 5000, ppi), 640);   // finger right: back a page
    EXPECT_EQ(ScrollerThrow::page(700, -fast, 640, 5000, ppi), 1280); // finger left: on a page
    EXPECT_EQ(ScrollerThrow::page(700, slow, 640, 5000, ppi), 640);   // slow: the nearest
    EXPECT_EQ(ScrollerThrow::page(700, std::nan(""), 640, 5000, ppi), 640);
    EXPECT_EQ(ScrollerThrow::page(700, -fast, 640, 1000, ppi), 1000); // held at the maximum
}

TEST_F(ScrollerPhysics, DragStartsAfterTheThresholdWithoutAJumpAndAStraightVerticalDragScrolls)
{
    auto s = vertical();
    press(150, 200);
    moveTo(150, 187); // 13 pixels: short of 13.04
    EXPECT_EQ(s->verticalScrollPosition(), 0);
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 0);
    moveTo(150, 186.9); // past it: the drag starts here, the content does not jump
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 1);
    EXPECT_EQ(s->verticalScrollPosition(), 0);
    moveTo(150, 176.9); // the x never changed, and the content still follows
    EXPECT_NEAR(s->verticalScrollPosition(), 10, 1e-9);
    EXPECT_EQ(s->horizontalScrollPosition(), 0); // no horizontal room: that axis never drags
    release(150, 176.9);
    EXPECT_EQ(count(KitEventType::END_INTERACTION), 1);
}

TEST_F(ScrollerPhysics, ATapAnnouncesOnlyTheEndOfTheInteraction)
{
    auto s = vertical();
    press(150, 200);
    release(150, 200);
    run(1000);
    EXPECT_EQ(heard, std::vector<std::string>{KitEventType::END_INTERACTION});
    EXPECT_EQ(s->verticalScrollPosition(), 0);
}

TEST_F(ScrollerPhysics, AStartDelayCountsOnlySidewaysTravelFromWhereTheFingerWentDown)
{
    auto s = vertical();
    s->setScrollerDelayMoveDuration(5.9); // kept as 5
    EXPECT_EQ(s->scrollerDelayMoveDuration(), 5);
    press(150, 200);
    moveTo(153, 150); // 50 down, 3 sideways: refused
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 0);
    moveTo(156, 150); // 6 sideways: accepted, and the drag starts here
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 1);
    EXPECT_EQ(s->verticalScrollPosition(), 0);
    moveTo(157, 140);
    EXPECT_NEAR(s->verticalScrollPosition(), 10, 1e-9);
    moveTo(152, 100); // back within 5: refused, the content stays
    EXPECT_NEAR(s->verticalScrollPosition(), 10, 1e-9);
    moveTo(157, 90); // accepted again: the whole travel since the drag began applies
    EXPECT_NEAR(s->verticalScrollPosition(), 60, 1e-9);
}

TEST_F(ScrollerPhysics, ASecondFingerChangesNothing)
{
    auto s = vertical();
    press(150, 200, 0);
    press(100, 250, 1);
    moveTo(100, 100, 1);
    moveTo(100, 50, 1);
    EXPECT_EQ(s->verticalScrollPosition(), 0);
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 0);
}

TEST_F(ScrollerPhysics, PastAnEdgeTheContentFollowsAThirdAndSpringsBack)
{
    auto s = vertical();
    press(150, 100);
    moveTo(150, 120); // drag starts at 120
    moveTo(150, 220); // 100 past the top
    EXPECT_NEAR(s->verticalScrollPosition(), -33, 1e-9);
    release(150, 220);
    EXPECT_LT(s->verticalScrollPosition(), 0);
    run(200);
    EXPECT_LT(s->verticalScrollPosition(), 0); // the spring back takes 0.24 s
    EXPECT_EQ(count(KitEventType::SCROLL_COMPLETE), 0);
    run(60);
    EXPECT_EQ(s->verticalScrollPosition(), 0);
    EXPECT_EQ(count(KitEventType::SCROLL_COMPLETE), 1);
    EXPECT_EQ(s->maxVerticalScrollPosition(), 2700);
}

TEST_F(ScrollerPhysics, AReleasedDragIsThrownWithTheWeightedVelocityAndComesToRest)
{
    auto s = vertical();
    press(150, 290);
    double y = 290;
    for (int i = 0; i < 8; ++i) moveTo(150, y -= 16); // 1 pixel per ms upwards, every frame
    const double released = s->verticalScrollPosition();
    release(150, y);
    // Latest velocity 2.33 x -1 plus four saved ones of -1 weighted 2, 1.66, 1.33, 1, over 5.99:
    // -1.38898 pixels per ms, which travels 703.786 pixels in 2118.18 ms.
    const double target = released + 703.786;
    run(2080);
    EXPECT_LT(s->verticalScrollPosition(), target - 1e-6);
    EXPECT_GT(s->verticalScrollPosition(), released + 700);
    EXPECT_EQ(count(KitEventType::SCROLL_COMPLETE), 0);
    run(60);
    EXPECT_NEAR(s->verticalScrollPosition(), target, 0.001);
    EXPECT_EQ(count(KitEventType::SCROLL_COMPLETE), 1);
}

TEST_F(ScrollerPhysics, AFingerOnAThrowStopsItAndDragsOnAtOnce)
{
    auto s = vertical();
    press(150, 290);
    double y = 290;
    for (int i = 0; i < 6; ++i) moveTo(150, y -= 24);
    release(150, y);
    run(160);
    const double caught = s->verticalScrollPosition();
    press(150, 150);
    run(100);
    EXPECT_EQ(s->verticalScrollPosition(), caught); // stopped where it was
    moveTo(150, 145); // 5 pixels: under the threshold, yet it moves, as a drag still under way
    EXPECT_NEAR(s->verticalScrollPosition(), caught + 5, 1e-9);
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 1);
}

TEST_F(ScrollerPhysics, StopScrollingFreezesTheDragAndTheReleaseThrowsNothing)
{
    auto s = vertical();
    press(150, 250);
    moveTo(150, 230);
    moveTo(150, 200);
    const double frozen = s->verticalScrollPosition();
    s->stopScrolling();
    moveTo(150, 100);
    EXPECT_EQ(s->verticalScrollPosition(), frozen);
    release(150, 100);
    run(1000);
    EXPECT_EQ(s->verticalScrollPosition(), frozen);
    EXPECT_EQ(count(KitEventType::END_INTERACTION), 1);
}

// A tap on the content that stops the scrolling, as a row's tap handler does, on a page throw
// caught by the finger: the list stays where the finger caught it, whether the tap lets its release
// reach the stage or keeps it to itself, and the next finger drives the scroller again.
TEST_F(ScrollerPhysics, ATapThatStopsACaughtPageThrowLeavesItWhereItWas)
{
    for (const bool keepsTheRelease : {false, true}) {
        SCOPED_TRACE(keepsTheRelease ? "the tap keeps its release" : "the release reaches the stage");
        auto s = scrollerOver(300, 300, 3000, 300);
        s->setSnapToPages(true);
        step();
        bool tapping = false;
        box->addEventListener(engine::events::TouchEvent::TOUCH, [&](engine::events::Event* event) {
            const auto touch = dynamic_cast<engine::events::TouchEvent*>(event)->getTouch(box.get());
            if (!tapping || !touch || touch->phase() != engine::events::TouchPhase::ENDED) return;
            s->stopScrolling();
            if (keepsTheRelease) event->stopPropagation();
        });
        press(280, 150);
        double x = 280;
        for (int i = 0; i < 5; ++i) moveTo(x -= 30, 150);
        release(x, 150); // thrown on to page 1 over half a second
        run(100);
        const double caught = s->horizontalScrollPosition();
        ASSERT_GT(caught, 150);
        ASSERT_LT(caught, 300);
        tapping = true;
        press(150, 150, 1);
        release(150, 150, 1);
        run(1000);
        EXPECT_EQ(s->horizontalScrollPosition(), caught);
        tapping = false;
        press(200, 150, 2);
        moveTo(150, 150, 2);
        moveTo(100, 150, 2);
        EXPECT_NEAR(s->horizontalScrollPosition(), caught + 50, 1e-9) << "the next finger drags";
        release(100, 150, 2);
        s->removeFromParent(true);
    }
}

TEST_F(ScrollerPhysics, APageSnappingThrowEndsOnAPageAndCountsIt)
{
    auto s = scrollerOver(300, 300, 3000, 300);
    s->setSnapToPages(true);
    step();
    press(280, 150);
    double x = 280;
    for (int i = 0; i < 5; ++i) moveTo(x -= 30, 150); // fast, finger to the left
    EXPECT_GT(s->horizontalScrollPosition(), 0);
    EXPECT_LT(s->horizontalScrollPosition(), 300);
    release(x, 150);
    run(520);
    EXPECT_EQ(s->horizontalScrollPosition(), 300);
    EXPECT_EQ(s->horizontalPageIndex(), 1);
}

TEST_F(ScrollerPhysics, CallsToThrowToPagesAndPositions)
{
    auto s = vertical();
    s->throwToPage(-1, 2, 0); // jumps at once
    EXPECT_EQ(s->verticalScrollPosition(), 600);
    EXPECT_EQ(s->verticalPageIndex(), 2);
    s->throwTo(base::NaN, 600); // already there: finished at once
    EXPECT_EQ(count(KitEventType::SCROLL_COMPLETE), 1);
    s->throwTo(base::NaN, 900, 0.5);
    run(250);
    EXPECT_GT(s->verticalScrollPosition(), 600);
    EXPECT_LT(s->verticalScrollPosition(), 900);
    run(260);
    EXPECT_EQ(s->verticalScrollPosition(), 900);
    EXPECT_EQ(count(KitEventType::SCROLL_COMPLETE), 2);
}

TEST_F(ScrollerPhysics, LeavingTheStageDuringAnOvershootPutsThePositionBack)
{
    auto s = vertical();
    press(150, 100);
    moveTo(150, 120);
    moveTo(150, 220);
    ASSERT_LT(s->verticalScrollPosition(), 0);
    int scrolls = 0;
    s->addEventListener("scroll", [&] { ++scrolls; });
    s->removeFromParent();
    EXPECT_EQ(s->verticalScrollPosition(), 0);
    EXPECT_EQ(scrolls, 1);
    // The finger is no longer followed; a later release on the stage changes nothing.
    release(150, 220);
    EXPECT_EQ(s->verticalScrollPosition(), 0);
}

TEST_F(ScrollerPhysics, TheNativeStagesWheelScrollsTheScrollerUnderThePointerByItsStep)
{
    auto s = vertical(); // the layout view port's step: a tenth of the 300 high window
    s->setVerticalScrollPosition(100);
    step();
    ASSERT_EQ(s->verticalScrollStep(), 30);
    const auto bar = s->verticalScrollBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->displayObject().alpha(), 0); // floating bars rest invisible

    native->injectWheel(150, 150, 3);
    EXPECT_EQ(s->verticalScrollPosition(), 10);
    EXPECT_EQ(bar->displayObject().alpha(), 1);
    native->injectWheel(150, 150, -2); // towards the user: down the content
    EXPECT_EQ(s->verticalScrollPosition(), 70);
    native->injectWheel(150, 150, 3);
    EXPECT_EQ(s->verticalScrollPosition(), 0); // not below 0
    native->injectWheel(150, 150, -1000);
    EXPECT_EQ(s->verticalScrollPosition(), 2700); // nor past the end
    native->injectWheel(500, 500, 3);             // outside the window
    EXPECT_EQ(s->verticalScrollPosition(), 2700);
    run(240);
    EXPECT_EQ(bar->displayObject().alpha(), 1); // the fade waits 0.25 s
    run(250);
    EXPECT_EQ(bar->displayObject().alpha(), 0);
}

TEST_F(ScrollerPhysics, TheWheelIsIgnoredWhileTheStepIsNotANumber)
{
    // A view port that cannot tell its step yet.
    struct Stepless : kit::controls::supportClasses::LayoutViewPort {
        double verticalScrollStep() const override { return base::NaN; }
    };
    auto s = base::make<Scroller>();
    auto stepless = base::make<Stepless>();
    stepless->addChild(testing_display::namedBox("content", 300, 3000));
    s->setViewPort(stepless);
    s->setSize(300, 300);
    s->setVerticalScrollPosition(100);
    stage->addChild(s);
    step();
    ASSERT_TRUE(std::isnan(s->verticalScrollStep()));
    EXPECT_NO_THROW(native->injectWheel(150, 150, 3));
    EXPECT_EQ(s->verticalScrollPosition(), 100);
}

TEST_F(ScrollerPhysics, AScrollerHearsTheNativeStageOnlyWhileItIsOnTheStage)
{
    auto s = vertical();
    s->setVerticalScrollPosition(100);
    step();
    EXPECT_TRUE(native->hasEventListener("mouseWheel"));
    EXPECT_TRUE(native->hasEventListener("orientationChange"));
    s->removeFromParent();
    EXPECT_FALSE(native->hasEventListener("mouseWheel"));
    EXPECT_FALSE(native->hasEventListener("orientationChange"));
    native->injectWheel(150, 150, 1);
    EXPECT_EQ(s->verticalScrollPosition(), 100);

    // The listeners leave the native stage they were put on, though the engine's has changed
    // since; the next time on the stage the scroller hears the new one.
    stage->addChild(s);
    auto first = native;
    native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
    s->removeFromParent();
    EXPECT_FALSE(first->hasEventListener("mouseWheel"));
    stage->addChild(s);
    EXPECT_FALSE(first->hasEventListener("mouseWheel"));
    native->injectWheel(150, 150, 1);
    EXPECT_EQ(s->verticalScrollPosition(), 70);
    s->removeFromParent();

    // Without a running engine there is no native stage to hear: the scroller still joins.
    kit::core::CurrentEngine::setNativeSource({});
    EXPECT_NO_THROW(stage->addChild(s));
    EXPECT_NO_THROW(s->removeFromParent());
}

TEST_F(ScrollerPhysics, TurningTheScreenMidDragCarriesOnFromWhereTheFingerIs)
{
    auto s = vertical();
    press(150, 250);
    moveTo(150, 230); // the drag starts here
    moveTo(150, 200);
    ASSERT_EQ(s->verticalScrollPosition(), 30);
    // The turn lays the screen out again, and the content's place with it.
    s->setVerticalScrollPosition(500);
    native->resize(960, 640);
    step();
    EXPECT_EQ(s->verticalScrollPosition(), 500) << "no jump back to where the drag began";
    moveTo(150, 190);
    EXPECT_EQ(s->verticalScrollPosition(), 510);
    // A resize that keeps the orientation is not a turn: the drag keeps its origin.
    s->setVerticalScrollPosition(800);
    native->resize(900, 600);
    moveTo(150, 180);
    EXPECT_EQ(s->verticalScrollPosition(), 520);
    release(150, 180);
}

TEST_F(ScrollerPhysics, AFloatingBarShowsWhileItsAxisDragsAndFadesAtRest)
{
    auto s = vertical();
    auto& bar = s->verticalScrollBar()->displayObject();
    EXPECT_EQ(bar.alpha(), 0);
    EXPECT_FALSE(bar.touchable()); // in "touch" mode the content takes the touches
    press(150, 250);
    moveTo(150, 200);
    EXPECT_EQ(bar.alpha(), 1);
    run(100);          // the finger holds still: the saved velocities fall to 0
    release(150, 200); // comes to rest at once
    EXPECT_EQ(count(KitEventType::SCROLL_COMPLETE), 1);
    run(100);
    EXPECT_GT(bar.alpha(), 0);
    EXPECT_LT(bar.alpha(), 1);
    run(120);
    EXPECT_EQ(bar.alpha(), 0);
}

TEST_F(ScrollerPhysics, InMouseModeTheContentIsNotDraggedAndTheBarsTakeTouches)
{
    auto s = vertical();
    s->setInteractionMode("mouse");
    step();
    auto& bar = s->verticalScrollBar()->displayObject();
    EXPECT_TRUE(bar.touchable());
    press(100, 250);
    moveTo(100, 150);
    release(100, 150);
    EXPECT_EQ(s->verticalScrollPosition(), 0);
    EXPECT_TRUE(heard.empty());

    // Hovering shows the bar; a press on it and a release away from it fades it again.
    touch(engine::events::TouchPhase::HOVER, bar.x() + 5, 5, 7);
    step();
    EXPECT_EQ(bar.alpha(), 1);
    touch(engine::events::TouchPhase::ENDED, bar.x() + 5, 5, 7);
    press(bar.x() + 5, 5);
    release(100, 150);
    run(250);
    EXPECT_EQ(bar.alpha(), 0);
}
