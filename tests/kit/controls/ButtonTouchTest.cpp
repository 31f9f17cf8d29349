// Buttons under the finger: taps, slide-offs, several fingers, hovering pointers and disabled
// buttons, through the engine's touch processor.
#include "kit/controls/Button.h"

#include "ButtonFixtures.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using kit::controls::Button;
using testing_buttons::quad;

namespace {

// A 100 x 40 button at (100, 100) whose states, "triggered" and "change" are logged in order.
class ButtonTouches : public testing_buttons::ControlStage {
protected:
    // The button and the log are initialised at their declarations, so both exist when this body
    // runs. The closing frame gives the button its size from the skin, which the touches need in
    // order to hit it.
    ButtonTouches()
    {
        button->setDefaultSkin(quad(100, 40));
        button->setX(100);
        button->setY(100);
        stage->addChild(button);
        button->addEventListener(Event::TRIGGERED, [this] {
            // State and selection are read while the event is being dispatched, so the entry shows
            // what a listener would see: the state after the release and the selection before a
            // toggle flips it.
            log.push_back("triggered in " + button->currentState() + (button->isSelected() ? " selected" : ""));
        });
        button->addEventListener(Event::CHANGE, [this] { log.push_back("change"); });
        frame();
    }
    // Runs one frame of touches and notes the state when it changed.
    void run()
    {
        step();
        // The comparison is with the last entry of any kind, not the last state. After "triggered
        // in up" the state "up" is therefore added, while a second frame in "down" adds nothing.
        if (log.empty() || log.back() != button->currentState()) log.push_back(button->currentState());
    }
    // Press and release go into separate frames, so the "down" between them is noted.
    void tap(double x, double y)
    {
        touch(0, TouchPhase::BEGAN, x, y);
        run();
        touch(0, TouchPhase::ENDED, x, y);
        run();
    }

    std::shared_ptr<Button> button = base::make<Button>();
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

// The point (150, 120) lies within the button, which spans 100 to 200 across and 100 to 140 down.
TEST_F(ButtonTouches, ATapInsideGoesDownThenUpAndTriggersOnce)
{
    tap(150, 120);
    EXPECT_EQ(log, (Log{"down", "triggered in up", "up"}));
    EXPECT_FALSE(button->isSelected());
}

// "triggered" comes before the selection flips and "change" after it, so the listener sees the old
// value: not selected on the first tap, selected on the second.
TEST_F(ButtonTouches, AToggleFlipsItsSelectionAfterTriggered)
{
    button->setIsToggle(true);
    tap(150, 120);
    EXPECT_EQ(log, (Log{"down", "triggered in up", "change", "up"}));
    EXPECT_TRUE(button->isSelected());
    log.clear();
    tap(150, 120);
    EXPECT_EQ(log, (Log{"down", "triggered in up selected", "change", "up"}));
    EXPECT_FALSE(button->isSelected());
}

TEST_F(ButtonTouches, SlidingOffCancelsTheTap)
{
    struct Case {
        bool keepDown;
        Log expected;
    };
    // Without keepDownStateOnRollOut the slide shows "up" at once. With it the button stays in
    // "down", and the unchanged state adds no second entry.
    for (const Case& c : {Case{false, {"down", "up"}}, Case{true, {"down"}}}) {
        SCOPED_TRACE(c.keepDown ? "keepDownStateOnRollOut" : "plain");
        button->keepDownStateOnRollOut = c.keepDown;
        log.clear();
        touch(0, TouchPhase::BEGAN, 150, 120);
        run();
        touch(0, TouchPhase::MOVED, 400, 400);
        run();
        EXPECT_EQ(log, c.expected);
        touch(0, TouchPhase::ENDED, 400, 400);
        run();
        EXPECT_EQ(button->currentState(), Button::STATE_UP) << "the release outside gives up";
        for (const std::string& entry : log) EXPECT_EQ(entry.find("triggered"), std::string::npos);
    }
    // Sliding back inside before the release still counts.
    log.clear();
    button->keepDownStateOnRollOut = false;
    // Press and slide are handled in one frame, so the brief "down" goes unlogged and the first
    // entry is "up".
    touch(0, TouchPhase::BEGAN, 150, 120);
    touch(0, TouchPhase::MOVED, 400, 400);
    run();
    touch(0, TouchPhase::MOVED, 160, 120);
    run();
    touch(0, TouchPhase::ENDED, 160, 120);
    run();
    EXPECT_EQ(log, (Log{"up", "down", "triggered in up", "up"}));
}

// The tap counts by the touch area, not by the visible bounds. Around the centre (310, 310) the
// area runs from 288 to 332 both ways, so (292, 330) and (291, 331) lie in it although the skin
// covers only 300 to 320.
TEST_F(ButtonTouches, AReleaseInTheTouchAreaOutsideTheBoundsTriggers)
{
    // A 20 x 20 button at (300, 300) that takes touches on 44 x 44 around its centre.
    auto small = base::make<Button>();
    small->setMinTouchWidth(44);
    small->setMinTouchHeight(44);
    small->setDefaultSkin(quad(20, 20));
    small->setX(300);
    small->setY(300);
    stage->addChild(small);
    frame();
    int triggered = 0;
    small->addEventListener(Event::TRIGGERED, [&] { ++triggered; });
    touch(0, TouchPhase::BEGAN, 292, 330);
    step();
    EXPECT_EQ(small->currentState(), Button::STATE_DOWN);
    touch(0, TouchPhase::ENDED, 291, 331);
    step();
    EXPECT_EQ(triggered, 1);
    // Just outside the touch area: no tap.
    touch(0, TouchPhase::BEGAN, 292, 330);
    // At x = 287 the release is one unit left of the area's edge at 288.
    touch(0, TouchPhase::ENDED, 287, 330);
    step();
    EXPECT_EQ(triggered, 1);
}

// The button follows the finger that pressed it first. A second finger's release neither changes
// the state nor triggers, and the first can still finish its tap.
TEST_F(ButtonTouches, OnlyTheFirstFingerIsTracked)
{
    touch(0, TouchPhase::BEGAN, 150, 120);
    touch(1, TouchPhase::BEGAN, 160, 120);
    run();
    touch(1, TouchPhase::ENDED, 160, 120);
    run();
    EXPECT_EQ(log, (Log{"down"})) << "the second finger's release does nothing";
    touch(0, TouchPhase::ENDED, 150, 120);
    run();
    EXPECT_EQ(log, (Log{"down", "triggered in up", "up"}));
}

TEST_F(ButtonTouches, ATrackedTouchMissingFromAnEventShowsUpButStaysTracked)
{
    touch(0, TouchPhase::BEGAN, 150, 120);
    run();
    // An event that carries another touch on the button but not the tracked one.
    auto stranger = base::make<Touch>(7, 150, 120, TouchPhase::MOVED, button);
    auto event = base::make<TouchEvent>(TouchEvent::TOUCH,
                                        std::make_shared<const TouchEvent::TouchList>(TouchEvent::TouchList{stranger}));
    // The event goes straight to the button, past the touch processor, and run() is not called, so
    // the passing "up" is checked here and does not enter the log.
    button->dispatchEvent(event.get());
    EXPECT_EQ(button->currentState(), Button::STATE_UP);
    touch(0, TouchPhase::ENDED, 150, 120);
    run();
    EXPECT_EQ(log, (Log{"down", "triggered in up", "up"})) << "the original finger still completes the tap";
}

TEST_F(ButtonTouches, AHoveringPointerShowsHoverAndAReleaseReturnsToHoverUnlessCovered)
{
    touch(0, TouchPhase::HOVER, 150, 120);
    run();
    touch(0, TouchPhase::BEGAN, 150, 120);
    run();
    touch(0, TouchPhase::ENDED, 150, 120);
    run();
    // The pointer is still over the button on release, so the state is already "hover" when
    // "triggered" is dispatched.
    EXPECT_EQ(log, (Log{"hover", "down", "triggered in hover", "hover"}));

    // Something laid over the button while the finger is down: the release ends in "up".
    log.clear();
    touch(0, TouchPhase::BEGAN, 150, 120);
    run();
    // The cover sits at the origin and was added last, so it lies over (150, 120). The release
    // still triggers, since it falls within the button's bounds, but the button no longer counts
    // as hovered.
    auto cover = quad(300, 300);
    stage->addChild(cover);
    touch(0, TouchPhase::ENDED, 150, 120);
    run();
    EXPECT_EQ(log, (Log{"down", "triggered in up", "up"}));
}

TEST_F(ButtonTouches, ADisabledButtonIgnoresTouches)
{
    button->setIsEnabled(false);
    log.clear();
    tap(150, 120);
    touch(0, TouchPhase::HOVER, 150, 120);
    run();
    // Three frames run, and the unchanged state is logged once.
    EXPECT_EQ(log, (Log{"disabled"}));
}

TEST_F(ButtonTouches, DisablingOrLeavingTheStageMidTapForgetsTheFinger)
{
    touch(0, TouchPhase::BEGAN, 150, 120);
    run();
    // No frame runs between disabling and enabling, so the finger must be forgotten in the setter
    // itself; otherwise the release below would complete the tap.
    button->setIsEnabled(false);
    button->setIsEnabled(true);
    touch(0, TouchPhase::ENDED, 150, 120);
    run();
    for (const std::string& entry : log) EXPECT_EQ(entry.find("triggered"), std::string::npos);

    touch(1, TouchPhase::BEGAN, 150, 120);
    run();
    button->removeFromParent();
    EXPECT_EQ(button->currentState(), Button::STATE_UP);
    stage->addChild(button);
    // A new finger is tracked from scratch.
    log.clear();
    // This tap uses finger 0, while finger 1 was down when the button left. If finger 1 were still
    // tracked, the new press would be ignored.
    tap(150, 120);
    EXPECT_EQ(log, (Log{"down", "triggered in up", "up"}));
}

// The nested tap runs to its end inside the first button's dispatch of "triggered". Both buttons
// must end up selected: the inner one from its own tap, the outer one because its toggle comes
// after the listeners return and must not be upset by what they did.
TEST_F(ButtonTouches, ATriggeredListenerMayTapAnotherButton)
{
    auto other = base::make<Button>();
    other->setDefaultSkin(quad(50, 50));
    other->setIsToggle(true);
    stage->addChild(other);
    frame();
    // The listener sends the other button a whole tap of its own while this one is releasing.
    button->setIsToggle(true);
    button->addEventListener(Event::TRIGGERED, [&] {
        for (const char* phase : {TouchPhase::BEGAN, TouchPhase::ENDED}) {
            auto t = base::make<Touch>(5, 10, 10, phase, other);
            auto event = base::make<TouchEvent>(TouchEvent::TOUCH,
                                                std::make_shared<const TouchEvent::TouchList>(TouchEvent::TouchList{t}));
            other->dispatchEvent(event.get());
        }
    });
    tap(150, 120);
    EXPECT_TRUE(other->isSelected());
    EXPECT_TRUE(button->isSelected());
}
