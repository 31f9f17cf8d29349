/*
 * Exercises touches and the event that carries them against a small display tree with known
 * geometry. A touch given a target records the chain from that object up to the stage, and
 * coordinate queries, lookups by object and dispatch all rest on that chain. For dispatch, one
 * TouchEvent is passed to several touches in turn and remembers which objects it has reached, so
 * the order of the dispatchEvent calls decides what the log holds. The listeners write into a
 * shared Log, which turns the order of delivery into a plain list to compare.
 */
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"

#include "base/Numbers.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::display::Stage;
using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using Listener = engine::events::EventDispatcher::Listener;
using Log = std::vector<std::string>;
using testing_display::namedBox;
using testing_display::namedSprite;

namespace {

// stage > panel (at 10, 20, scaled 2) > a (at 0, 0), b (at 50, 0); c directly on the stage.
struct Tree {
    std::shared_ptr<Stage> stage = base::make<Stage>(320, 480);
    std::shared_ptr<Sprite> panel = namedSprite("panel");
    std::shared_ptr<testing_display::Box> a = namedBox("a", 40, 40);
    std::shared_ptr<testing_display::Box> b = namedBox("b", 40, 40);
    std::shared_ptr<testing_display::Box> c = namedBox("c", 40, 40);

    // In stage coordinates a covers x 10 to 90 and b covers x 110 to 190 (10 + 2 * 50, then 2 * 40
    // wide), both from y 20 to 100. The stage gets no name here, so nameOf gives "?" for it.
    Tree()
    {
        panel->setX(10);
        panel->setY(20);
        panel->setScaleX(2);
        panel->setScaleY(2);
        b->setX(50);
        panel->addChild(a);
        panel->addChild(b);
        stage->addChild(panel);
        stage->addChild(c);
    }
};

// The list holds the same Touch objects as the caller, in the order given, so a test can compare
// lookup results by pointer.
std::shared_ptr<TouchEvent::TouchList> listOf(std::initializer_list<std::shared_ptr<Touch>> touches)
{
    return std::make_shared<TouchEvent::TouchList>(touches);
}

std::string nameOf(const DisplayObject* o)
{
    return o && o->name() ? *o->name() : "?";
}

// Logs "name:phase of the first touch on it" whenever `object` receives a touch event.
void logTouches(const std::shared_ptr<DisplayObject>& object, Log& log)
{
    // A raw pointer, because a listener owning its own object would form a cycle and keep it
    // alive. The log is held by reference and must outlive the last dispatch.
    DisplayObject* raw = object.get();
    object->addEventListener(TouchEvent::TOUCH, Listener([&log, raw](Event* e) {
        // The cast is unchecked and relies on events of type TOUCH being TouchEvents, as they are
        // in these tests.
        auto* te = static_cast<TouchEvent*>(e);
        auto touch = te->getTouch(raw);
        log.push_back(nameOf(raw) + ":" + (touch ? touch->phase() : std::string("none")));
    }));
}

} // namespace

TEST(Touch, ChainLocationAndMovement)
{
    Tree t;
    auto touch = base::make<Touch>(3, 30, 40, TouchPhase::BEGAN, t.a);
    EXPECT_TRUE(touch->isTouching(t.a.get()));
    EXPECT_TRUE(touch->isTouching(t.panel.get()));
    EXPECT_TRUE(touch->isTouching(t.stage.get()));
    EXPECT_FALSE(touch->isTouching(t.b.get()));
    EXPECT_FALSE(touch->isTouching(nullptr));
    EXPECT_EQ(touch->bubbleChain()->size(), 3u);

    // (30, 40) on the stage is (10, 10) in the panel's and a's space.
    EXPECT_EQ(touch->getLocation(*t.a), base::Point(10, 10));
    EXPECT_EQ(touch->getLocation(*t.stage), base::Point(30, 40));
    touch->setPosition(34, 40);
    // The new position is ((34 - 10) / 2, (40 - 20) / 2) = (12, 10) in a's space, so the movement
    // there is (2, 0), half of what the stage sees.
    EXPECT_EQ(touch->getPreviousLocation(*t.a), base::Point(10, 10));
    EXPECT_EQ(touch->getMovement(*t.a), base::Point(2, 0));
    EXPECT_EQ(touch->getMovement(*t.stage), base::Point(4, 0));
    // Each setPosition turns the current position into the previous one, so repeating the same
    // point makes both equal.
    touch->setPosition(34, 40); // an update that does not move reports no movement
    EXPECT_EQ(touch->getMovement(*t.a), base::Point(0, 0));

    // The chain is the tree at the time the target was set.
    t.panel->removeChild(t.a);
    EXPECT_TRUE(touch->isTouching(t.panel.get()));
    // Setting the same target again rebuilds the chain. By now a has no parent, so it is the
    // chain's one entry.
    touch->setTarget(t.a);
    EXPECT_FALSE(touch->isTouching(t.panel.get()));
    EXPECT_EQ(touch->bubbleChain()->size(), 1u);
}

TEST(Touch, WithoutTargetItTouchesNothingAndSendsNothing)
{
    auto touch = base::make<Touch>(0, 1, 2, TouchPhase::MOVED, nullptr);
    EXPECT_TRUE(touch->bubbleChain()->empty());
    EXPECT_EQ(touch->tapCount(), 0);
    // NaN stands for a timestamp that has not been set.
    EXPECT_TRUE(base::isNaN(touch->timestamp()));
    EXPECT_EQ(touch->pressure(), 1);
    EXPECT_EQ(touch->width(), 1);
    auto event = base::make<TouchEvent>(TouchEvent::TOUCH, listOf({touch}));
    touch->dispatchEvent(*event); // nothing to reach, nothing to break
    EXPECT_EQ(event->target(), nullptr);
}

TEST(Touch, TextAndClone)
{
    Tree t;
    auto touch = base::make<Touch>(1, 10.5, 20, TouchPhase::BEGAN, t.a);
    EXPECT_EQ(touch->toString(), "Touch 1: globalX=10.5, globalY=20, phase=began");
    touch->setPosition(11, 21);
    touch->setTapCount(2);
    touch->setTimestamp(0.5);
    touch->setPressure(0.3);
    touch->setSize(4, 5);
    auto copy = touch->clone();
    EXPECT_NE(copy, touch);
    EXPECT_EQ(copy->toString(), touch->toString());
    // The copy carries the previous position too, not just the current one at 11.
    EXPECT_EQ(copy->previousGlobalX(), 10.5);
    EXPECT_EQ(copy->tapCount(), 2);
    EXPECT_EQ(copy->timestamp(), 0.5);
    EXPECT_EQ(copy->pressure(), 0.3);
    EXPECT_EQ(copy->height(), 5);
    EXPECT_EQ(copy->target(), t.a);
    // The clone has its own chain object, although it lists the same display objects, so
    // retargeting one touch leaves the other's chain alone.
    EXPECT_NE(copy->bubbleChain(), touch->bubbleChain());
    EXPECT_TRUE(copy->isTouching(t.panel.get()));
}

TEST(TouchEvent, FindingTouchesOnAnObject)
{
    Tree t;
    auto onA = base::make<Touch>(0, 0, 0, TouchPhase::ENDED, t.a);
    auto onB = base::make<Touch>(1, 0, 0, TouchPhase::MOVED, t.b);
    auto onC = base::make<Touch>(2, 0, 0, TouchPhase::HOVER, t.c);
    onA->setTimestamp(2);
    onB->setTimestamp(3);
    TouchEvent event(TouchEvent::TOUCH, listOf({onA, onB, onC}), true, false);
    EXPECT_EQ(event.timestamp(), 3); // the unset timestamp of onC counts for nothing
    EXPECT_TRUE(event.shiftKey());
    EXPECT_FALSE(event.ctrlKey());
    EXPECT_TRUE(event.bubbles());
    EXPECT_EQ(event.data().length(), 3u);

    EXPECT_EQ(event.getTouch(t.panel.get()), onA); // the first in the event's order
    EXPECT_EQ(event.getTouch(t.panel.get(), TouchPhase::MOVED), onB);
    EXPECT_EQ(event.getTouch(t.c.get(), TouchPhase::MOVED), nullptr);
    EXPECT_EQ(event.getTouches(t.stage.get()).size(), 3u);

    TouchEvent::TouchList result;
    // Empty braces mean any phase. This overload appends to the list it is given, which is why the
    // touch on c follows the two on the panel.
    event.getTouches(t.panel.get(), {}, result);
    event.getTouches(t.c.get(), TouchPhase::HOVER, result);
    EXPECT_EQ(result, (TouchEvent::TouchList{onA, onB, onC})); // accumulates

    EXPECT_FALSE(event.interactsWith(t.a.get())); // only an ended touch
    EXPECT_TRUE(event.interactsWith(t.c.get()));  // a hovering pointer
    // The touch on a has ended, but the one on b is still moving and b lies inside the panel.
    EXPECT_TRUE(event.interactsWith(t.panel.get()));
    EXPECT_FALSE(event.interactsWith(nullptr));

    // With no touches there is no latest timestamp, and the event reports -1.
    EXPECT_EQ(TouchEvent(TouchEvent::TOUCH, listOf({})).timestamp(), -1);
}

TEST(TouchEvent, EachObjectHearsAStepOnceAndAStopEndsLaterChains)
{
    Tree t;
    Log log;
    for (const std::shared_ptr<DisplayObject>& o : {std::shared_ptr<DisplayObject>(t.a), std::shared_ptr<DisplayObject>(t.b),
                                                    std::shared_ptr<DisplayObject>(t.panel), std::shared_ptr<DisplayObject>(t.stage)}) {
        logTouches(o, log);
    }
    auto onA = base::make<Touch>(0, 0, 0, TouchPhase::BEGAN, t.a);
    auto onB = base::make<Touch>(1, 0, 0, TouchPhase::MOVED, t.b);
    auto event = base::make<TouchEvent>(TouchEvent::TOUCH, listOf({onA, onB}));
    onA->dispatchEvent(*event);
    onB->dispatchEvent(*event);
    // The walk from a reaches the panel and the stage, so the walk from b finds them already
    // visited and adds just b. Both log "began" because onA comes first in the event's list.
    EXPECT_EQ(log, (Log{"a:began", "panel:began", "?:began", "b:moved"}));
    EXPECT_EQ(event->target(), nullptr); // restored after each walk

    // A stop on the panel: the later chain still reaches b, the first unvisited object with
    // listeners, and ends there.
    log.clear();
    t.panel->addEventListener(TouchEvent::TOUCH, Listener([](Event* e) { e->stopPropagation(); }));
    // A new event starts with no visited objects. The touches are reused, and a hears the step
    // again, so the memory of visits belongs to the event.
    auto second = base::make<TouchEvent>(TouchEvent::TOUCH, listOf({onA, onB}));
    onA->dispatchEvent(*second);
    onB->dispatchEvent(*second);
    EXPECT_EQ(log, (Log{"a:began", "panel:began", "b:moved"}));
}
