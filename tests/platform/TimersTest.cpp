/*
 * Runs timeouts, intervals and Timer objects on a clock that moves only when a test moves it, so
 * firing times can be compared as exact numbers. Tests either call loop->step, which moves time
 * and runs what falls due on the way, or clock->advance followed by runOnce, which imitates a loop
 * that has fallen behind. Callbacks record what happened in locals captured by reference, and the
 * expectations read these afterwards. The fixture makes a new loop for each test, so time starts
 * at 0 and ids at 1; tests that walk a table of timer cases call restart to get the same for each
 * row.
 */
#include "platform/Timers.h"

#include "ManualLoop.h"
#include "base/Numbers.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "platform/TimerQueue.h"

#include <string>
#include <vector>

using platform::Event;
using platform::Timer;
using platform::TimerEvent;
using Listener = platform::EventDispatcher::Listener;

namespace {

using TimersTest = ManualLoop;

// Derives from base::Object so that a Callback can be tied to its lifetime. The hits keep the
// argument of each call in order.
class Owner : public base::Object {
public:
    void hit(int n) { hits.push_back(n); }
    std::vector<int> hits;
};

} // namespace

TEST_F(TimersTest, IntervalFiresOnItsCadenceInSmallSteps)
{
    struct Case {
        const char* what;
        // When set, the callback cancels its own interval from inside the first call, while the
        // loop is still running it.
        bool clearsItself;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"keeps going", false, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {"clears itself", true, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        std::vector<int> at;
        // Declared before the interval is set, because the lambda reads it by reference. The first
        // call comes during a later step, when the assignment has been made.
        std::uint32_t id = 0;
        id = platform::setInterval(
            [&] {
                at.push_back(platform::getTimer());
                if (c.clearsItself) platform::clearInterval(id);
            },
            100);
        // 100 steps of 10 ms make 1000 ms, so an interval of 100 falls due on each tenth step and
        // the last tick lands exactly on the end.
        for (int i = 0; i < 100; ++i) loop->step(10);
        EXPECT_EQ(at, c.expected);
    }
}

TEST_F(TimersTest, TimerClassKeepsTheSameCadence)
{
    // Without a repeat count the timer runs on, but its ticks are still counted.
    auto t = base::make<Timer>(100);
    std::vector<int> at;
    t->addEventListener(TimerEvent::TIMER, Listener([&] { at.push_back(platform::getTimer()); }));
    t->start();
    for (int i = 0; i < 100; ++i) loop->step(10);
    EXPECT_EQ(at.size(), 10u);
    EXPECT_EQ(t->currentCount(), 10);
}

TEST_F(TimersTest, AStallGivesOneLateTickThenTheCadenceRestartsFromThen)
{
    std::vector<int> at;
    platform::setInterval([&] { at.push_back(platform::getTimer()); }, 100);
    auto t = base::make<Timer>(100);
    int timerTicks = 0;
    t->addEventListener(TimerEvent::TIMER, Listener([&] { ++timerTicks; }));
    t->start();

    clock->advance(5000); // the loop did not run for five seconds
    loop->runOnce(0);
    // Fifty intervals went by, yet there is one call: missed ticks are not made up.
    EXPECT_EQ(at, std::vector<int>{5000});
    EXPECT_EQ(timerTicks, 1);

    // The next deadline is 5000 + 100. This step stops at 5099, one millisecond short, and the
    // following one reaches it.
    loop->step(99);
    EXPECT_EQ(at.size(), 1u);
    loop->step(1);
    EXPECT_EQ(at, (std::vector<int>{5000, 5100}));
    EXPECT_EQ(timerTicks, 2);
}

TEST_F(TimersTest, ALateTickWithinOneIntervalKeepsTheCadence)
{
    std::vector<int> at;
    platform::setInterval([&] { at.push_back(platform::getTimer()); }, 100);
    // The tick due at 100 runs at 130. Being less than one interval late, it leaves the next
    // deadline at 200 and does not push it to 230, so a step of 70 is enough.
    clock->advance(130);
    loop->runOnce(0);
    loop->step(70);
    EXPECT_EQ(at, (std::vector<int>{130, 200}));
}

TEST_F(TimersTest, DueTimersRunByDeadlineThenOrderOfAdding)
{
    std::string order;
    platform::setTimeout([&] { order += 'a'; }, 30);
    platform::setTimeout([&] { order += 'b'; }, 10);
    platform::setTimeout([&] { order += 'c'; }, 20);
    platform::setTimeout([&] { order += 'd'; }, 10);
    // All four are due in one turn: b and d at 10, c at 20, a at 30. The tie between b and d goes
    // to b, added first.
    clock->advance(50);
    loop->runOnce(0);
    EXPECT_EQ(order, "bdca");
}

TEST_F(TimersTest, ClearingATimerDueInTheSameTurnPreventsIt)
{
    struct Case {
        const char* what;
        double otherDelay;
    };
    // The same deadline, and a later one that is also due by the time the turn runs.
    for (const Case& c : {Case{"same deadline", 50}, Case{"later deadline", 60}}) {
        SCOPED_TRACE(c.what);
        restart();
        // Captured by reference, since the id is known only after the callback that clears it has
        // been set.
        std::uint32_t other = 0;
        bool otherRan = false;
        platform::setTimeout([&] { platform::clearTimeout(other); }, 50);
        other = platform::setTimeout([&] { otherRan = true; }, c.otherDelay);
        // At 100 both deadlines have passed, so both timers belong to the same turn. The clearing
        // one goes first, by an earlier deadline or by being added earlier.
        clock->advance(100);
        loop->runOnce(0);
        // The extra second shows that the cleared timer was dropped and not merely put off.
        loop->step(1000);
        EXPECT_FALSE(otherRan);
    }
}

TEST_F(TimersTest, ZeroDelayTimersAddedDuringATurnWaitForTheNextTurn)
{
    int chain = 0;
    // A named std::function lets the callback schedule itself again. It is captured by reference,
    // so it has to outlive the turns run below.
    std::function<void()> again = [&] {
        ++chain;
        platform::setTimeout(again, 0);
    };
    platform::setTimeout(again, 0);
    // Also when added before the timers run: from a posted task.
    bool fromTask = false;
    loop->post([&] { platform::setTimeout([&] { fromTask = true; }, 0); });

    loop->runOnce(0);
    EXPECT_EQ(chain, 1);
    EXPECT_FALSE(fromTask);
    loop->runOnce(0);
    EXPECT_EQ(chain, 2);
    EXPECT_TRUE(fromTask);
    for (int i = 0; i < 5; ++i) loop->runOnce(0);
    EXPECT_EQ(chain, 7); // one link per turn, never a run-away inside one turn
}

TEST_F(TimersTest, SteppingEndsEvenWhenAZeroDelayIntervalNeverStops)
{
    int ticks = 0;
    platform::setInterval([&] { ++ticks; }, 0);
    loop->step(10);
    EXPECT_GT(ticks, 0);
    // A zero-delay interval is due again as soon as it has run, so a step cannot wait until
    // nothing is due. It still has to end with the clock at its full 10 ms, and it leaves a trace
    // line about the cause.
    EXPECT_EQ(clock->now(), 10.0);
    EXPECT_TRUE(traced("zero-delay"));
}

TEST_F(TimersTest, SetTimeoutPassesItsArguments)
{
    std::string got;
    platform::setTimeout(
        base::Callback<void(int, std::string)>([&](int n, std::string s) { got = std::to_string(n) + s; }), 10, 7,
        std::string(" seven"));
    // A callback may take fewer arguments than given.
    int zeroArgs = 0;
    platform::setTimeout([&] { ++zeroArgs; }, 10, 1, 2.5);
    auto owner = base::make<Owner>();
    // The arguments after the delay go to the callback on each call, so 20 ms of a 10 ms interval
    // give 42 twice.
    platform::setInterval(base::Callback<void(int)>(owner, &Owner::hit), 10, 42);
    loop->step(20);
    EXPECT_EQ(got, "7 seven");
    EXPECT_EQ(zeroArgs, 1);
    EXPECT_EQ(owner->hits, (std::vector<int>{42, 42}));
}

TEST_F(TimersTest, CallsOfAGoneObjectAreDroppedUnrun)
{
    auto owner = base::make<Owner>();
    bool lambdaRan = false;
    platform::setTimeout(base::Callback<void()>(owner, [&] { lambdaRan = true; }), 10);
    platform::setInterval(base::Callback<void(int)>(owner, &Owner::hit), 10, 1);
    EXPECT_EQ(loop->timers()->size(), 2u);
    // The callbacks do not keep their owner alive, so this ends it while both entries are still
    // queued.
    owner.reset();
    loop->step(10);
    EXPECT_FALSE(lambdaRan);
    // The interval is gone as well: an entry whose owner has died is not scheduled again.
    EXPECT_EQ(loop->timers()->size(), 0u);
}

TEST_F(TimersTest, IdsStartAtOneAndAreNeverReused)
{
    auto a = platform::setTimeout([] {}, 10);
    auto b = platform::setInterval([] {}, 10);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    platform::clearTimeout(a);
    platform::clearTimeout(a);    // twice: harmless
    platform::clearInterval(999); // unknown: harmless
    loop->step(20);
    // Id 1 was cleared, but the next timer takes 3. An old id kept somewhere therefore cannot
    // cancel a newer timer.
    auto c = platform::setTimeout([] {}, 10);
    EXPECT_EQ(c, 3u);
    // An empty callback is refused when it is set, not when it would fire.
    EXPECT_THROW(platform::setTimeout(base::Callback<void()>(), 10), base::TypeError);
}

TEST_F(TimersTest, TimerCountsThenCompletesAfterTheLastTick)
{
    auto t = base::make<Timer>(100, 3);
    std::vector<std::string> log;
    auto record = [&](Event& e) {
        // The cast holds because these listeners are added only to a Timer.
        auto* timer = static_cast<Timer*>(e.target());
        log.push_back(e.type() + ":" + std::to_string(timer->currentCount()) + "@" +
                      std::to_string(platform::getTimer()) + (timer->running() ? "" : " stopped"));
    };
    t->addEventListener(TimerEvent::TIMER, Listener(record));
    t->addEventListener(TimerEvent::TIMER_COMPLETE, Listener(record));
    t->start();
    EXPECT_TRUE(t->running());
    loop->step(1000);
    // During the third tick the timer still counts as running; it is stopped by the time the
    // completion event goes out, at the same clock time.
    EXPECT_EQ(log,
              (std::vector<std::string>{"timer:1@100", "timer:2@200", "timer:3@300", "timerComplete:3@300 stopped"}));
    EXPECT_FALSE(t->running());

    // Starting again goes on counting and completes at once; reset starts over.
    log.clear();
    // The count is still 3, so the tick at 1000 + 100 makes it 4, which is past the limit and
    // completes again.
    t->start();
    loop->step(100);
    EXPECT_EQ(log, (std::vector<std::string>{"timer:4@1100", "timerComplete:4@1100 stopped"}));
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
}

TEST_F(TimersTest, RestartingFromTheLastTickSkipsTheCompletion)
{
    auto t = base::make<Timer>(100, 2);
    int completes = 0;
    t->addEventListener(TimerEvent::TIMER, Listener([&] {
                            if (t->currentCount() == 2) {
                                t->reset();
                                t->start();
                            }
                        }));
    t->addEventListener(TimerEvent::TIMER_COMPLETE, Listener([&] { ++completes; }));
    t->start();
    // The ticks come at 100 and 200. The second one restarts the timer from 200, so its next tick
    // would be at 300 and the count is still 0 at 250.
    loop->step(250);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t->running());
    EXPECT_EQ(t->currentCount(), 0);
}

TEST_F(TimersTest, LastTickStopsTheTimerEvenWhenAListenerThrows)
{
    auto t = base::make<Timer>(100, 1);
    t->addEventListener(TimerEvent::TIMER, Listener([] { throw base::Error("tick failed"); }));
    t->start();
    // The error does not escape from the step; its text ends up in the trace, and the tick still
    // counts.
    loop->step(500);
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 1);
    EXPECT_TRUE(traced("tick failed"));
}

TEST_F(TimersTest, DelayAndRepeatCountChanges)
{
    EXPECT_THROW(Timer(-1), base::RangeError);
    EXPECT_THROW(Timer{base::Infinity}, base::RangeError);
    auto t = base::make<Timer>(100);
    // A refused delay leaves the old one in place.
    EXPECT_THROW(t->setDelay(base::NaN), base::RangeError);
    EXPECT_EQ(t->delay(), 100);

    std::vector<int> at;
    t->addEventListener(TimerEvent::TIMER, Listener([&] { at.push_back(platform::getTimer()); }));
    t->start();
    loop->step(150);
    t->setDelay(30); // restarts the interval from now, keeping the count
    // From 150 the new interval gives 180 and 210, and the step ends at 220. The old deadline of
    // 200 no longer applies.
    loop->step(70);
    EXPECT_EQ(at, (std::vector<int>{100, 180, 210}));
    EXPECT_EQ(t->currentCount(), 3);
    t->setRepeatCount(2); // already past it: stops
    EXPECT_FALSE(t->running());
}

TEST_F(TimersTest, TheLoopHoldsARunningTimerUntilItStops)
{
    int ticks = 0;
    std::weak_ptr<Timer> weak;
    {
        auto t = base::make<Timer>(10, 3);
        t->addEventListener(TimerEvent::TIMER, Listener([&] { ++ticks; }));
        t->start();
        // A weak pointer watches the timer without holding it, so once the block ends only the
        // loop can keep it alive.
        weak = t;
    }
    EXPECT_FALSE(weak.expired());
    loop->step(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(weak.expired()); // completed: let go

    // A timer that is not running is not held.
    auto idle = base::make<Timer>(10);
    std::weak_ptr<Timer> idleWeak = idle;
    idle.reset();
    EXPECT_TRUE(idleWeak.expired());
}

TEST_F(TimersTest, GetTimerTruncatesTheClock)
{
    clock->advance(1234.99);
    EXPECT_EQ(platform::getTimer(), 1234);
}
