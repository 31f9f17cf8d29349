#include "engine/core/TouchProcessor.h"

#include "engine/core/TouchMarker.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/Texture.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"
#include "platform/gpu/Texture3D.h"
#include "platform/native/Mouse.h"
#include "support/DisplayFixtures.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::core::TouchProcessor;
using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::display::Stage;
using engine::events::Event;
using engine::events::KeyboardEvent;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using Listener = engine::events::EventDispatcher::Listener;
using Log = std::vector<std::string>;
using testing_display::namedBox;
using testing_display::namedSprite;

namespace {

constexpr double kFrame = 1.0 / 60;

// A 320 x 480 stage with a panel holding a (0..100 square) and b (200..300, same rows); the
// processor listens to a stand-in for the native application. Every touch event that a, b or the
// panel hears is logged as "name:phase/phase..." (the phases of the touches on it); what a hears
// is also kept as it was at the time.
struct TouchFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = base::make<Stage>(320, 480);
    std::shared_ptr<Sprite> panel = namedSprite("panel");
    std::shared_ptr<testing_display::Box> a = namedBox("a", 100, 100);
    std::shared_ptr<testing_display::Box> b = namedBox("b", 100, 100);
    std::shared_ptr<platform::EventDispatcher> application = base::make<platform::EventDispatcher>();
    std::shared_ptr<TouchProcessor> processor = base::make<TouchProcessor>(stage, application);
    struct Heard {
        std::shared_ptr<TouchEvent> event;
        std::shared_ptr<Touch> touch; // the first on a
        bool interacts;
    };
    Log log;
    std::vector<Heard> heardByA;

    TouchFixture()
    {
        b->setX(200);
        panel->addChild(a);
        panel->addChild(b);
        stage->addChild(panel);
        for (const auto& o : {std::shared_ptr<DisplayObject>(a), std::shared_ptr<DisplayObject>(b),
                              std::shared_ptr<DisplayObject>(panel)}) {
            listen(o);
        }
    }

    void listen(const std::shared_ptr<DisplayObject>& object)
    {
        DisplayObject* raw = object.get();
        object->addEventListener(
            TouchEvent::TOUCH, Listener(object, [this, raw](Event* e) {
                auto* te = static_cast<TouchEvent*>(e);
                std::string phases;
                for (const auto& t : te->getTouches(raw)) phases += (phases.empty() ? "" : "/") + t->phase();
                log.push_back(*raw->name() + ":" + (phases.empty() ? "none" : phases));
                if (raw == a.get())
                    heardByA.push_back({te->sharedAs<TouchEvent>(), te->getTouch(raw), te->interactsWith(raw)});
            }));
    }

    void key(const char* type, std::uint32_t code)
    {
        stage->dispatchEvent(base::make<KeyboardEvent>(type, 0, code).get());
    }
    std::shared_ptr<Touch> touch(std::int32_t id) const
    {
        for (const auto& t : processor->currentTouches()) {
            if (t->id() == id) return t;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(TouchFixture, ATapBeginsAndEndsOnItsTarget)
{
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->advanceTime(kFrame);
    ASSERT_NE(touch(0), nullptr);
    EXPECT_EQ(touch(0)->target(), a);
    EXPECT_EQ(touch(0)->tapCount(), 1);
    EXPECT_EQ(touch(0)->timestamp(), kFrame);

    processor->advanceTime(kFrame); // nothing queued: no step, no event, no phase change
    EXPECT_EQ(touch(0)->phase(), TouchPhase::BEGAN);

    processor->enqueue(0, TouchPhase::ENDED, 52, 50, 0.5, 3, 4);
    processor->advanceTime(kFrame);
    EXPECT_EQ(log, (Log{"a:began", "panel:began", "a:ended", "panel:ended"}));
    EXPECT_TRUE(processor->currentTouches().empty());
    ASSERT_EQ(heardByA.size(), 2u);
    auto ended = heardByA[1].touch;
    EXPECT_EQ(ended->pressure(), 0.5);
    EXPECT_EQ(ended->width(), 3);
    EXPECT_EQ(ended->height(), 4);
    EXPECT_EQ(ended->previousGlobalX(), 50);
}

TEST_F(TouchFixture, TheStepsEventServesAgainUnlessAListenerKeptIt)
{
    // What b hears: the event's address, and its data (the touches listed when it was built).
    std::vector<const Event*> events;
    std::vector<std::size_t> listed;
    std::shared_ptr<TouchEvent> kept;
    b->addEventListener(TouchEvent::TOUCH, Listener(b, [&](Event* e, const base::Value& data) {
                            events.push_back(e);
                            listed.push_back(data.length());
                            if (events.size() == 2) kept = static_cast<TouchEvent*>(e)->sharedAs<TouchEvent>();
                        }));
    processor->enqueue(0, TouchPhase::BEGAN, 250, 50);
    processor->advanceTime(kFrame);
    processor->enqueue(1, TouchPhase::BEGAN, 260, 60);
    processor->advanceTime(kFrame);
    processor->enqueue(1, TouchPhase::ENDED, 260, 60);
    processor->advanceTime(kFrame);
    processor->enqueue(0, TouchPhase::MOVED, 255, 50);
    processor->advanceTime(kFrame);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(listed, (std::vector<std::size_t>{1, 2, 2, 1}));
    EXPECT_EQ(events[1], events[0]); // nobody kept the first: renewed
    EXPECT_NE(events[2], events[1]); // the second was kept: a new one
    EXPECT_EQ(events[3], events[2]);
    // The kept event still tells of its own step.
    EXPECT_EQ(kept->data().length(), 2u);
    EXPECT_TRUE(kept->interactsWith(b.get()));
}

TEST_F(TouchFixture, TwoEventsOfOneFingerInAFrameMakeTwoSteps)
{
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->advanceTime(kFrame);
    log.clear();
    processor->enqueue(0, TouchPhase::MOVED, 60, 50);
    processor->enqueue(0, TouchPhase::ENDED, 60, 50);
    processor->advanceTime(kFrame);
    EXPECT_EQ(log, (Log{"a:moved", "panel:moved", "a:ended", "panel:ended"}));
}

TEST_F(TouchFixture, AnUnmovedFingerTurnsStationaryWhenAnotherMoves)
{
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->enqueue(1, TouchPhase::BEGAN, 250, 50);
    processor->advanceTime(kFrame);
    log.clear();
    processor->enqueue(1, TouchPhase::MOVED, 255, 50);
    processor->advanceTime(kFrame);
    // Only b's finger changed: a hears nothing; the panel hears both touches on it.
    EXPECT_EQ(log, (Log{"b:moved", "panel:stationary/moved"}));
    EXPECT_EQ(touch(0)->phase(), TouchPhase::STATIONARY);
}

TEST_F(TouchFixture, AFingerSlidingOffKeepsItsTarget)
{
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->enqueue(0, TouchPhase::MOVED, 250, 50);  // over b now
    processor->enqueue(0, TouchPhase::MOVED, 500, 900); // off the stage
    processor->enqueue(0, TouchPhase::ENDED, 500, 900);
    processor->advanceTime(kFrame);
    EXPECT_EQ(log, (Log{"a:began", "panel:began", "a:moved", "panel:moved", "a:moved", "panel:moved", "a:ended",
                        "panel:ended"}));
}

TEST_F(TouchFixture, MultipleTapsCountByDistanceAndTime)
{
    struct Case {
        double x2, y2, wait;
        int expected;
    };
    const Case cases[] = {
        {65, 70, 0.25, 2}, // exactly 25 units away (15, 20)
        {76, 50, 0.25, 1}, // 26 units away
        {50, 50, 0.35, 1}, // too late
    };
    for (const Case& c : cases) {
        TouchProcessor p(stage);
        p.enqueue(0, TouchPhase::BEGAN, 50, 50);
        p.advanceTime(kFrame);
        p.enqueue(0, TouchPhase::ENDED, 50, 50);
        p.advanceTime(c.wait);
        p.enqueue(0, TouchPhase::BEGAN, c.x2, c.y2);
        p.advanceTime(0);
        ASSERT_EQ(p.currentTouches().size(), 1u);
        EXPECT_EQ(p.currentTouches()[0]->tapCount(), c.expected) << c.x2 << "," << c.y2 << " after " << c.wait;
    }

    // A third quick tap at the same place counts 3; the next, after a pause, starts over.
    for (int i = 1; i <= 3; ++i) {
        processor->enqueue(0, TouchPhase::BEGAN, 150, 150);
        processor->enqueue(0, TouchPhase::ENDED, 150, 150);
        processor->advanceTime(0.1);
    }
    processor->enqueue(0, TouchPhase::BEGAN, 150, 150);
    processor->advanceTime(0.1);
    EXPECT_EQ(touch(0)->tapCount(), 4);
    processor->enqueue(0, TouchPhase::ENDED, 150, 150);
    processor->advanceTime(1);
    processor->enqueue(0, TouchPhase::BEGAN, 150, 150);
    processor->advanceTime(0.1);
    EXPECT_EQ(touch(0)->tapCount(), 1);
}

TEST_F(TouchFixture, AHoveringPointerTellsTheObjectItLeft)
{
    processor->enqueue(0, TouchPhase::HOVER, 50, 50);
    processor->advanceTime(kFrame);
    EXPECT_EQ(touch(0)->tapCount(), 0);
    ASSERT_EQ(heardByA.size(), 1u);
    EXPECT_TRUE(heardByA[0].interacts);
    log.clear();
    heardByA.clear();

    processor->enqueue(0, TouchPhase::HOVER, 250, 50);
    processor->advanceTime(kFrame);
    // a hears the step along its old chain and no longer interacts; b hears it too; the panel
    // is on both chains and hears it once.
    EXPECT_EQ(log, (Log{"a:none", "panel:hover", "b:hover"}));
    ASSERT_EQ(heardByA.size(), 1u);
    EXPECT_FALSE(heardByA[0].interacts);
    EXPECT_TRUE(heardByA[0].event->interactsWith(b.get()));
    EXPECT_EQ(touch(0)->target(), b);

    // Pressing and releasing turns the pointer into a tap; a later move hovers again.
    processor->enqueue(0, TouchPhase::BEGAN, 250, 50);
    processor->enqueue(0, TouchPhase::ENDED, 250, 50);
    processor->enqueue(0, TouchPhase::HOVER, 260, 50);
    processor->advanceTime(kFrame);
    EXPECT_EQ(touch(0)->phase(), TouchPhase::HOVER);
}

TEST_F(TouchFixture, AHandCursorShowsWhileATouchInteractsWithItsObject)
{
    platform::Mouse::reset();
    a->setUseHandCursor(true);
    const auto step = [&](const char* phase, double x) {
        processor->enqueue(0, phase, x, 50);
        processor->advanceTime(kFrame);
        return platform::Mouse::cursor();
    };
    EXPECT_EQ(step(TouchPhase::HOVER, 50), "button");
    EXPECT_EQ(step(TouchPhase::HOVER, 250), "auto"); // a hears that the pointer left
    EXPECT_EQ(step(TouchPhase::HOVER, 60), "button");
    EXPECT_EQ(step(TouchPhase::BEGAN, 60), "button");
    EXPECT_EQ(step(TouchPhase::MOVED, 250), "button"); // the finger still belongs to a
    EXPECT_EQ(step(TouchPhase::ENDED, 250), "auto");

    // Switched off, the object leaves the cursor alone.
    a->setUseHandCursor(false);
    platform::Mouse::setCursor(platform::Mouse::ARROW);
    EXPECT_EQ(step(TouchPhase::HOVER, 50), "arrow");
    platform::Mouse::reset();
}

TEST_F(TouchFixture, TouchesOutsideTheStageOrWithoutABeginningReachNobody)
{
    processor->enqueue(5, TouchPhase::BEGAN, -10, 50);
    processor->enqueue(6, TouchPhase::MOVED, 50, 50);
    processor->enqueue(7, TouchPhase::ENDED, 50, 50);
    processor->advanceTime(kFrame);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(processor->currentTouches().size(), 2u); // 7 ended in this step and went
    EXPECT_EQ(touch(5)->target(), nullptr);
    EXPECT_EQ(touch(6)->target(), nullptr);

    // Off every child but on the stage: the stage is the target.
    processor->enqueue(8, TouchPhase::BEGAN, 150, 300);
    processor->advanceTime(kFrame);
    EXPECT_EQ(touch(8)->target(), stage);
}

TEST_F(TouchFixture, DeactivationEndsEveryPressedTouch)
{
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->enqueue(1, TouchPhase::HOVER, 250, 50);
    processor->advanceTime(kFrame);
    processor->enqueue(0, TouchPhase::MOVED, 55, 50); // queued, not yet processed
    log.clear();

    platform::Event deactivate(platform::Event::DEACTIVATE);
    application->dispatchEvent(deactivate);
    EXPECT_EQ(log, (Log{"a:ended", "panel:ended/hover", "b:hover"}));
    EXPECT_TRUE(processor->currentTouches().empty());

    // The queue stays: the move makes a new touch without a target.
    log.clear();
    processor->advanceTime(kFrame);
    EXPECT_TRUE(log.empty());
    ASSERT_NE(touch(0), nullptr);
    EXPECT_EQ(touch(0)->target(), nullptr);
}

TEST_F(TouchFixture, ATargetRemovedAndDisposedWhileItsTouchIsHeld)
{
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->advanceTime(kFrame);
    const std::weak_ptr<DisplayObject> watch = a;
    a->removeFromParent(true);
    a.reset();
    ASSERT_FALSE(watch.expired()); // the touch holds its target until it ends
    log.clear();

    processor->enqueue(0, TouchPhase::MOVED, 60, 50);
    processor->enqueue(0, TouchPhase::ENDED, 60, 50);
    processor->advanceTime(kFrame);
    // Disposed, a has no listeners; its old parent still hears the touch along the chain.
    EXPECT_EQ(log, (Log{"panel:moved", "panel:ended"}));
    EXPECT_FALSE(watch.expired()); // the tap record still names it, for a double tap
    heardByA.clear();
    processor->advanceTime(0.5);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TouchFixture, ATargetReleasedByItsOwnListenerFinishesTheStep)
{
    b->addEventListener(TouchEvent::TOUCH, Listener(b, [this] {
                            b->removeFromParent(true);
                            b.reset();
                            panel->removeFromParent(true);
                            panel.reset();
                        }));
    processor->enqueue(0, TouchPhase::BEGAN, 250, 50);
    processor->enqueue(1, TouchPhase::BEGAN, 50, 50);
    processor->advanceTime(kFrame);
    EXPECT_EQ(log.front(), "b:began");
    processor->enqueue(0, TouchPhase::ENDED, 250, 50);
    processor->enqueue(1, TouchPhase::ENDED, 50, 50);
    processor->advanceTime(kFrame);
    EXPECT_TRUE(processor->currentTouches().empty());
}

TEST_F(TouchFixture, AThrowingListenerStillLetsEndedTouchesGo)
{
    a->addEventListener(TouchEvent::TOUCH, Listener([] { throw std::runtime_error("listener failed"); }));
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    EXPECT_THROW(processor->advanceTime(kFrame), std::runtime_error);
    processor->enqueue(0, TouchPhase::ENDED, 50, 50);
    EXPECT_THROW(processor->advanceTime(kFrame), std::runtime_error);
    EXPECT_TRUE(processor->currentTouches().empty());
}

TEST_F(TouchFixture, KeysSetTheEventFlags)
{
    key(KeyboardEvent::KEY_DOWN, 16);
    key(KeyboardEvent::KEY_DOWN, 17);
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->advanceTime(kFrame);
    key(KeyboardEvent::KEY_UP, 16);
    processor->enqueue(0, TouchPhase::ENDED, 50, 50);
    processor->advanceTime(kFrame);
    ASSERT_EQ(heardByA.size(), 2u);
    EXPECT_TRUE(heardByA[0].event->shiftKey());
    EXPECT_TRUE(heardByA[0].event->ctrlKey());
    EXPECT_FALSE(heardByA[1].event->shiftKey());
    EXPECT_TRUE(heardByA[1].event->ctrlKey());
    EXPECT_EQ(processor->touchMarker(), nullptr); // no simulation: control only sets the flag
}

TEST_F(TouchFixture, ASecondFingerIsSimulatedWhileControlIsHeld)
{
    const auto gpu = testing_render::GpuSession::recording(); // the marker draws its picture
    processor->setSimulateMultitouch(true);
    processor->setSimulateMultitouch(true);
    const auto marker = processor->touchMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), marker);
    EXPECT_FALSE(marker->visible());
    EXPECT_FALSE(marker->touchable() && marker->getChildAt(0)->touchable());

    key(KeyboardEvent::KEY_DOWN, 17);
    EXPECT_TRUE(marker->visible());
    EXPECT_EQ(marker->center(), base::Point(160, 240));
    processor->enqueue(0, TouchPhase::BEGAN, 100, 100);
    processor->advanceTime(kFrame);
    ASSERT_NE(touch(1), nullptr);
    EXPECT_EQ(touch(1)->phase(), TouchPhase::BEGAN);
    EXPECT_EQ(touch(1)->globalX(), 220);
    EXPECT_EQ(touch(1)->globalY(), 380);

    // With shift both fingers move in parallel.
    key(KeyboardEvent::KEY_DOWN, 16);
    processor->enqueue(0, TouchPhase::MOVED, 110, 100);
    processor->advanceTime(kFrame);
    EXPECT_EQ(touch(1)->globalX(), 230);
    EXPECT_EQ(touch(1)->phase(), TouchPhase::MOVED);
    key(KeyboardEvent::KEY_UP, 16);

    // Releasing control lifts the simulated finger.
    key(KeyboardEvent::KEY_UP, 17);
    EXPECT_FALSE(marker->visible());
    processor->advanceTime(kFrame);
    EXPECT_EQ(touch(1), nullptr);
    EXPECT_NE(touch(0), nullptr);

    // Pressing control over a finger that is down begins the mock finger at once; over a
    // hovering pointer it hovers.
    key(KeyboardEvent::KEY_DOWN, 17);
    processor->advanceTime(kFrame);
    EXPECT_EQ(touch(1)->phase(), TouchPhase::HOVER); // touch 0 is stationary by now
    EXPECT_EQ(touch(1)->globalX(), 2 * 160 - 110);

    processor->setSimulateMultitouch(false);
    EXPECT_EQ(marker->parent(), nullptr);
    EXPECT_EQ(processor->touchMarker(), nullptr);
}

TEST_F(TouchFixture, InterruptionMonitoringEndsWithDisposeAndWithTheProcessor)
{
    EXPECT_TRUE(application->hasEventListener(platform::Event::DEACTIVATE));
    processor->dispose();
    EXPECT_FALSE(application->hasEventListener(platform::Event::DEACTIVATE));
    key(KeyboardEvent::KEY_DOWN, 16); // no longer heard

    auto other = base::make<TouchProcessor>(stage, application);
    other->enqueue(0, TouchPhase::BEGAN, 50, 50);
    other->advanceTime(kFrame);
    other.reset(); // the subscription does not keep it alive
    platform::Event deactivate(platform::Event::DEACTIVATE);
    application->dispatchEvent(deactivate);

    // Without a native application there is nothing to monitor.
    TouchProcessor alone(stage);
    alone.dispose();
}

// Each marker is the same picture centred on its finger: a white disc at 0.4 opacity with an opaque
// white rim of radius 12, inside a black ring at 0.3 opacity just outside it; 32 x 32 points at
// the content scale factor. Drawn through headless GL on a grey ground.
TEST(TouchMarkerPicture, TwoCirclesCentredOnTheFingers)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 96, 64);
    QZ_NEED_HEADLESS(gpu, why);
    auto marker = base::make<engine::core::TouchMarker>();
    ASSERT_EQ(marker->numChildren(), 2);
    const auto real = std::dynamic_pointer_cast<engine::display::Image>(marker->getChildAt(0));
    const auto mock = std::dynamic_pointer_cast<engine::display::Image>(marker->getChildAt(1));
    ASSERT_TRUE(real && mock);
    EXPECT_EQ(real->texture(), mock->texture());
    EXPECT_EQ(real->texture()->width(), 32);
    EXPECT_EQ(real->pivotX(), 16);
    EXPECT_EQ(mock->pivotY(), 16);
    EXPECT_FALSE(real->touchable() || mock->touchable());

    marker->moveCenter(48, 32);
    marker->moveMarker(24, 32); // the mock finger is at (72, 32)
    EXPECT_EQ(marker->mockX(), 72);

    const platform::BitmapData shot = gpu->draw(*marker, 0x808080);

    const auto grey = [&](int x, int y) { return int(shot.getPixel32(x, y) & 0xFF); };
    // Pixel centres 11.5 points from a finger lie on the rim, 13.5 points on the dark ring.
    for (const int cx : {24, 72}) {
        EXPECT_NEAR(grey(cx, 32), 179, 3) << cx; // 0.4 white over grey
        EXPECT_GE(grey(cx + 11, 32), 230) << cx;
        EXPECT_GE(grey(cx - 12, 32), 230) << cx;
        EXPECT_GE(grey(cx, 32 + 11), 230) << cx;
        EXPECT_NEAR(grey(cx + 13, 32), 90, 12) << cx; // 0.3 black over grey
        EXPECT_NEAR(grey(cx, 32 - 14), 90, 12) << cx;
        EXPECT_EQ(grey(cx + 17, 32), 128) << cx; // outside the picture
    }
    EXPECT_EQ(grey(48, 32), 128);
    marker->dispose();
    EXPECT_TRUE(real->texture()->base() == nullptr || real->texture()->base()->disposed());
}
