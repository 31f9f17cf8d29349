/*
 * Checks the order in which an event dispatcher calls its listeners, how it tells one listener
 * from another, and what happens when the list or the dispatcher changes while an event is being
 * delivered. Most tests register listeners that append to the fixture's log, fire an event, and
 * compare the log with the expected sequence. Listeners bound to an object do not keep it alive,
 * so several tests destroy the object and watch when its registration goes away. The last test
 * covers the events' text form and cloning.
 */
#include "platform/EventDispatcher.h"

#include "base/Error.h"
#include "platform/Event.h"
#include "platform/TimerEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;
using Listener = EventDispatcher::Listener;

namespace {

// Listeners that write their name into a shared log.
class Recorder : public base::Object {
public:
    // The log is borrowed, not owned, so it must outlive every call to the recorder. In these
    // tests it is the fixture's member.
    explicit Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void onEvent(Event&) { log_->push_back(name_); }
    // The added "()" lets the log show which of the two methods was called.
    void onNothing() { log_->push_back(name_ + "()"); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

struct Fixture : ::testing::Test {
    std::shared_ptr<EventDispatcher> d = base::make<EventDispatcher>();
    std::vector<std::string> log;

    Listener logs(const std::string& name)
    {
        // Every call makes a new listener, even for the same name. A test that wants to remove one
        // later must keep the Listener it added, because an equal-looking one does not match.
        return Listener([this, name] { log.push_back(name); });
    }
    void fire(const char* type = "x")
    {
        // A fresh event for each dispatch, so no target or stopped state carries over from the one
        // before.
        Event e(type);
        d->dispatchEvent(e);
    }
};

using EventDispatcherTest = Fixture;

} // namespace

TEST_F(EventDispatcherTest, HigherPriorityFirstThenOrderOfAdding)
{
    struct Case {
        const char* name;
        int priority;
    };
    const Case cases[] = {{"a", 0}, {"b", 5}, {"c", 0}, {"d", -1}, {"e", 5}, {"f", 1000}};
    // The names are added out of priority order: f has 1000, b and e have 5, a and c have 0, and d
    // has -1. Within a priority the earlier one added runs first.
    for (const Case& c : cases) d->addEventListener("x", logs(c.name), false, c.priority);
    fire();
    EXPECT_EQ(log, (std::vector<std::string>{"f", "b", "e", "a", "c", "d"}));
}

TEST_F(EventDispatcherTest, SameListenerAddedTwiceIsKeptOnceWithItsFirstPriority)
{
    auto r = base::make<Recorder>(&log, "r");
    d->addEventListener("x", logs("mid"), false, 5);
    d->addEventListener("x", Listener(r, &Recorder::onEvent), false, 0);
    // Identity is the object plus the method, whether given by shared or raw pointer. Had this
    // call raised the priority to 10, "r" would come before "mid", which has 5; had it added an
    // entry, "r" would appear twice.
    d->addEventListener("x", Listener(r.get(), &Recorder::onEvent), false, 10); // same identity: ignored
    fire();
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "r"}));

    // The same callback in the capture phase is a separate registration, which a plain
    // dispatcher never calls: it has no capture phase.
    d->addEventListener("y", Listener(r, &Recorder::onEvent), true);
    EXPECT_TRUE(d->hasEventListener("y"));
    log.clear();
    fire("y");
    EXPECT_TRUE(log.empty());
    // Removing names the phase.
    d->removeEventListener("y", Listener(r, &Recorder::onEvent));
    EXPECT_TRUE(d->hasEventListener("y"));
    d->removeEventListener("y", Listener(r, &Recorder::onEvent), true);
    EXPECT_FALSE(d->hasEventListener("y"));
    EXPECT_FALSE(d->willTrigger("y"));
}

TEST_F(EventDispatcherTest, AddedDuringDispatchWaitsRemovedDuringDispatchStillRuns)
{
    // Both are kept in variables because the removal inside the callback has to name the very
    // listener that was added.
    Listener late = logs("late");
    Listener second = logs("second");
    // A dispatch works through the list as it stood at the start. In the second pass this callback
    // adds "late" again and removes "second" again, and neither call changes anything.
    d->addEventListener("x", Listener([&] {
                            log.push_back("first");
                            d->addEventListener("x", late);
                            d->removeEventListener("x", second);
                        }));
    d->addEventListener("x", second);
    fire();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    fire();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventDispatcherTest, StopImmediatePropagationStopsTheRestStopPropagationDoesNot)
{
    // Stopping propagation still lets the other listeners on this dispatcher run, so "b" follows.
    // The immediate form ends the pass after "b" itself and "c" is never reached.
    d->addEventListener("x", Listener([&](Event& e) {
                            log.push_back("a");
                            e.stopPropagation();
                        }));
    d->addEventListener("x", Listener([&](Event& e) {
                            log.push_back("b");
                            e.stopImmediatePropagation();
                        }));
    d->addEventListener("x", logs("c"));
    fire();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventDispatcherTest, DeadListenersAreSkippedAndDropped)
{
    auto gone = base::make<Recorder>(&log, "gone");
    d->addEventListener("x", Listener(gone, &Recorder::onEvent));
    d->addEventListener("y", Listener(gone, &Recorder::onEvent));
    // This destroys the recorder although two registrations still refer to it.
    gone.reset();

    // After a dispatch pass.
    EXPECT_TRUE(d->hasEventListener("x"));
    fire("x");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d->hasEventListener("x"));

    // When adding: only the live listener is left to remove.
    Listener live = logs("live");
    // Adding sweeps the dead entry for "y". If it had stayed, the last check would still find a
    // listener after the live one is removed.
    d->addEventListener("y", live);
    d->removeEventListener("y", live);
    EXPECT_FALSE(d->hasEventListener("y"));
}

TEST_F(EventDispatcherTest, ListenerDyingDuringDispatchIsSkippedAndDroppedAfterThePass)
{
    auto victim = base::make<Recorder>(&log, "victim");
    Listener killer([&] { victim.reset(); });
    // Priority 1 makes the killer run before the victim in the same pass.
    d->addEventListener("x", killer, false, 1);
    d->addEventListener("x", Listener(victim, &Recorder::onEvent));
    fire();
    EXPECT_TRUE(log.empty()); // already gone when its turn came
    // With the killer removed the type has no listener left, which shows that the pass itself
    // dropped the victim's entry.
    d->removeEventListener("x", killer);
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST_F(EventDispatcherTest, ListenersMayTakeTheEventOrNothing)
{
    auto r = base::make<Recorder>(&log, "r");
    // Two methods of the same object are two listeners, so both stay and run in the order added.
    d->addEventListener("x", Listener(r, &Recorder::onNothing));
    d->addEventListener("x", Listener(r, &Recorder::onEvent));
    d->addEventListener("x", Listener([&](Event& e) { log.push_back(e.type()); }));
    fire();
    EXPECT_EQ(log, (std::vector<std::string>{"r()", "r", "x"}));
    // An empty listener is refused when it is added, not when an event arrives.
    EXPECT_THROW(d->addEventListener("x", Listener()), base::TypeError);
}

TEST_F(EventDispatcherTest, TargetsDefaultPreventionAndResult)
{
    EventDispatcher* seenTarget = nullptr;
    EventDispatcher* seenCurrent = nullptr;
    int seenPhase = 0;
    d->addEventListener("x", Listener([&](Event& e) {
                            seenTarget = e.target();
                            seenCurrent = e.currentTarget();
                            seenPhase = e.eventPhase();
                            e.preventDefault();
                        }));
    Event plain("x");
    EXPECT_EQ(plain.target(), nullptr);
    EXPECT_TRUE(d->dispatchEvent(plain)); // not cancelable: preventDefault does nothing
    EXPECT_FALSE(plain.isDefaultPrevented());
    EXPECT_EQ(seenTarget, d.get());
    EXPECT_EQ(seenCurrent, d.get());
    EXPECT_EQ(seenPhase, Event::AT_TARGET);

    // The arguments after the type are bubbles and cancelable. Only a cancelable event lets
    // preventDefault take effect, and dispatchEvent then returns false.
    Event cancelable("x", false, true);
    EXPECT_FALSE(d->dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());

    // Being cancelable is not enough for a false result: with no listener to prevent the default,
    // the dispatch returns true.
    Event nobody("none", false, true);
    EXPECT_TRUE(d->dispatchEvent(nobody));

    // The target is a checked reference.
    d.reset();
    EXPECT_EQ(plain.target(), nullptr);
}

TEST_F(EventDispatcherTest, RedispatchingSendsAClone)
{
    auto other = base::make<EventDispatcher>();
    const Event* received = nullptr;
    EventDispatcher* receivedTarget = nullptr;
    bool wasTimerEvent = false;
    // The details are copied out during the callback, because the clone may not exist once the
    // dispatch is over. Afterwards its address is only compared, never followed.
    other->addEventListener("timer", Listener([&](Event& e) {
                                received = &e;
                                receivedTarget = e.target();
                                wasTimerEvent = dynamic_cast<platform::TimerEvent*>(&e) != nullptr;
                            }));
    // The event already has d as its target when it is passed on. The second dispatcher therefore
    // delivers a clone of the same dynamic type with its own target, and the first event keeps d.
    d->addEventListener("timer", Listener([&](Event& e) { other->dispatchEvent(e); }));
    platform::TimerEvent ev(platform::TimerEvent::TIMER);
    d->dispatchEvent(ev);
    EXPECT_NE(received, &ev);
    EXPECT_EQ(receivedTarget, other.get());
    EXPECT_TRUE(wasTimerEvent);
    EXPECT_EQ(ev.target(), d.get());
}

TEST_F(EventDispatcherTest, AThrowingListenerPropagatesAndTheDeadAreStillSwept)
{
    auto gone = base::make<Recorder>(&log, "gone");
    Listener thrower([] { throw std::runtime_error("listener failed"); });
    Listener after = logs("after");
    d->addEventListener("x", Listener(gone, &Recorder::onEvent));
    d->addEventListener("x", thrower);
    d->addEventListener("x", after);
    gone.reset();
    // The exception reaches the caller and ends the pass, so "after" does not run. The dead entry
    // is still swept on the way out.
    EXPECT_THROW(fire(), std::runtime_error);
    EXPECT_TRUE(log.empty());

    d->removeEventListener("x", thrower);
    fire();
    EXPECT_EQ(log, std::vector<std::string>{"after"});
    d->removeEventListener("x", logs("after")); // another lambda: not the same listener
    EXPECT_TRUE(d->hasEventListener("x"));
    d->removeEventListener("x", after); // nothing left: the dead one went with the throwing pass
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST_F(EventDispatcherTest, ListenerMayDropTheLastReferenceToItsDispatcher)
{
    std::weak_ptr<EventDispatcher> weak = d;
    d->addEventListener("x", Listener([&] { d.reset(); }));
    d->addEventListener("x", logs("second")); // still called: the dispatch holds its dispatcher
    Event e("x");
    // The pointer returned by lock() lives until the end of this statement, so the reset inside
    // the first listener does not destroy the dispatcher in mid-pass. The weak pointer expiring
    // afterwards shows that nothing else kept a reference.
    weak.lock()->dispatchEvent(e);
    EXPECT_EQ(log, std::vector<std::string>{"second"});
    EXPECT_TRUE(weak.expired());
}

// Both events print phase 2 without having been dispatched. The timer event prints its own class
// name, and its clone keeps the derived type.
TEST(Event, TextForm)
{
    Event e("complete", true, false);
    EXPECT_EQ(e.toString(), "[Event type=\"complete\" bubbles=true cancelable=false eventPhase=2]");
    platform::TimerEvent t(platform::TimerEvent::TIMER_COMPLETE);
    EXPECT_EQ(t.toString(), "[TimerEvent type=\"timerComplete\" bubbles=false cancelable=false eventPhase=2]");
    auto copy = t.clone();
    EXPECT_EQ(copy->type(), "timerComplete");
    EXPECT_NE(dynamic_cast<platform::TimerEvent*>(copy.get()), nullptr);
}
