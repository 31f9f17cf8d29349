/*
 * Checks the event loop: the order of deliveries within a turn, error handling for each callback,
 * frame pacing, descriptor sources and wake-ups. The fixture tests run on a manual clock, where
 * time moves only when a test advances it or asks the loop to step or run frames, so their times
 * can be compared closely. The later tests replace the loop with one on the real clock and use
 * loose bounds and counts of turns. Each of those puts a fresh loop in place at its end, because
 * the loop is shared through a static instance.
 */
#include "platform/Loop.h"

#include "ManualLoop.h"
#include "base/Error.h"
#include "platform/RealClock.h"
#include "platform/TimerQueue.h"
#include "platform/Timers.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using platform::Loop;

namespace {

using LoopTest = ManualLoop;

// A pipe closed at the end of the test.
struct Pipe {
    // -1 means no descriptor. If pipe() fails both ends stay -1 and the destructor closes nothing.
    int r = -1, w = -1;
    Pipe()
    {
        int fds[2];
        if (::pipe(fds) == 0) {
            r = fds[0];
            w = fds[1];
        }
    }
    ~Pipe()
    {
        if (r >= 0) ::close(r);
        if (w >= 0) ::close(w);
    }
    void put(char c) const { ASSERT_EQ(::write(w, &c, 1), 1); }
    // Reads one byte and would block on an empty pipe, so callbacks call it once the loop has
    // reported data. Taking the byte also stops the descriptor from being readable in later turns.
    char take() const
    {
        char c = 0;
        EXPECT_EQ(::read(r, &c, 1), 1);
        return c;
    }
};

double realMs()
{
    using namespace std::chrono;
    // The steady clock never jumps when the system time is changed, so differences between two
    // readings are real waiting times.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

TEST_F(LoopTest, OneTurnDeliversInOrderDescriptorsHooksTasksTimersFrame)
{
    std::vector<std::string> log;
    Pipe p;
    p.put('x');
    loop->addSource(p.r, Loop::Readable, Loop::FdCallback([&](int fd, unsigned ev) {
                        log.push_back("fd");
                        EXPECT_EQ(fd, p.r);
                        EXPECT_TRUE(ev & Loop::Readable);
                        p.take();
                    }));
    loop->addPollHook(Loop::PollHook([&] { log.push_back("hook"); }));
    loop->addFrameHandler(Loop::FrameHandler([&] { log.push_back("frame"); }));
    // The frame handler, timer and task are registered in the reverse of the order expected below,
    // so the log shows the loop's own order and not that of registering.
    platform::setTimeout([&] { log.push_back("timer"); }, 10);
    loop->post([&] { log.push_back("task"); });
    clock->advance(20); // past the timer and the first frame
    loop->runOnce(0);
    EXPECT_EQ(log, (std::vector<std::string>{"fd", "hook", "task", "timer", "frame"}));
}

TEST_F(LoopTest, EachDeliveryIsABoundaryThatTracesAndCarriesOn)
{
    std::vector<std::string> ran;
    Pipe p1, p2;
    p1.put('a');
    p2.put('b');
    // Builds a callback that throws the given message. The pointer is captured by value and refers
    // to a string literal, so it stays valid until the callback runs.
    auto fail = [](const char* what) { return [what] { throw base::TypeError(what); }; };
    // This byte is never taken, so the descriptor stays readable and the callback fails again in
    // the later turn as well.
    loop->addSource(p1.r, Loop::Readable, Loop::FdCallback(fail("fd failed")));
    loop->addSource(p2.r, Loop::Readable, Loop::FdCallback([&] {
                        ran.push_back("fd");
                        p2.take();
                    }));
    loop->addPollHook(Loop::PollHook(fail("hook failed")));
    loop->addPollHook(Loop::PollHook([&] { ran.push_back("hook"); }));
    // Three kinds of throw are covered: the library's errors are traced with their type name, a
    // standard exception with its message, and a thrown int, as in the timer below, as an unknown
    // type.
    loop->post([] { throw std::runtime_error("task failed"); });
    loop->post([&] { ran.push_back("task"); });
    platform::setTimeout([] { throw 42; }, 5);
    platform::setTimeout([&] { ran.push_back("timer"); }, 5);
    loop->addFrameHandler(Loop::FrameHandler(fail("frame failed")));
    loop->addFrameHandler(Loop::FrameHandler([&] { ran.push_back("frame"); }));
    clock->advance(20);
    loop->runOnce(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"fd", "hook", "task", "timer", "frame"}));
    for (const char* message :
         {"TypeError: fd failed", "TypeError: hook failed", "task failed", "unknown type", "TypeError: frame failed"}) {
        EXPECT_TRUE(traced(message)) << message;
    }
    // The loop is still good for the next turn.
    ran.clear();
    loop->runFrames(1);
    // Only the frames are counted, since the poll hook may add its own entries in each turn that
    // runFrames takes.
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "frame"), 1);
}

TEST_F(LoopTest, ATurnInsideATurnIsRefused)
{
    // The inner call throws inside the timer's callback. The loop catches it there like any other
    // callback error, so the test looks for the trace and not for an exception.
    platform::setTimeout([&] { loop->runOnce(0); }, 1);
    loop->step(1);
    EXPECT_TRUE(traced("already running a turn"));
}

TEST_F(LoopTest, SteppingRunsEverythingDueInTimeOrder)
{
    std::vector<std::string> log;
    auto stamp = [&](const char* what) {
        log.push_back(what + std::string("@") + std::to_string(platform::getTimer()));
    };
    loop->addFrameHandler(Loop::FrameHandler([&] { stamp("frame"); }));
    platform::setTimeout([&] { stamp("timer"); }, 25);
    // At 60 frames a second the frames fall at 16.67 and 33.33 ms, which getTimer reports as 16
    // and 33; the next, at 50, lies beyond the step. The clock still ends at exactly 40, although
    // nothing was due then.
    loop->step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@16", "timer@25", "frame@33"}));
    EXPECT_EQ(clock->now(), 40.0);

    // Stepping and running frames need a clock the loop can move, so both throw on a real one.
    Loop::reset(std::make_shared<platform::RealClock>());
    EXPECT_THROW(Loop::instance().step(10), base::IllegalOperationError);
    EXPECT_THROW(Loop::instance().runFrames(1), base::IllegalOperationError);
}

TEST_F(LoopTest, FramesAtTheFrameRateWithElapsedTime)
{
    std::vector<double> elapsed;
    loop->addFrameHandler(Loop::FrameHandler([&](double ms) { elapsed.push_back(ms); }));
    loop->runFrames(3);
    ASSERT_EQ(elapsed.size(), 3u);
    for (double e : elapsed) EXPECT_NEAR(e, 1000.0 / 60.0, 1e-9);
    // Three frames of 16.67 ms each make 50. At 30 frames a second the next two add 33.33 each,
    // which puts the clock at about 116.67.
    EXPECT_NEAR(clock->now(), 50.0, 1e-9);

    elapsed.clear();
    loop->setFrameRate(30);
    loop->runFrames(2);
    EXPECT_EQ(elapsed.size(), 2u);
    EXPECT_NEAR(clock->now(), 50.0 + 2000.0 / 30.0, 1e-9);

    // After a stall: one frame with the whole elapsed time, no burst of catch-up frames.
    elapsed.clear();
    // This covers 30 frame periods at the current rate, yet the first turn delivers one frame and
    // the second none.
    clock->advance(1000);
    loop->runOnce(0);
    loop->runOnce(0);
    ASSERT_EQ(elapsed.size(), 1u);
    EXPECT_NEAR(elapsed[0], 1000.0, 1e-9);

    // The rate is held between 0.01 and 1000, so a rate of 0 cannot lead to an endless frame
    // period.
    loop->setFrameRate(0);
    EXPECT_EQ(loop->frameRate(), 0.01);
    loop->setFrameRate(1e9);
    EXPECT_EQ(loop->frameRate(), 1000.0);
}

TEST_F(LoopTest, FrameHandlersAreListedOnceAndDroppedWithTheirObject)
{
    struct Owner : base::Object {
        int frames = 0;
        void onFrame() { ++frames; }
    };
    auto owner = base::make<Owner>();
    loop->addFrameHandler(Loop::FrameHandler(owner, &Owner::onFrame));
    loop->addFrameHandler(Loop::FrameHandler(owner.get(), &Owner::onFrame)); // the same handler
    loop->runFrames(2);
    // Two frames, not four: the second registration named the same object and method.
    EXPECT_EQ(owner->frames, 2);
    // The handler does not keep its object alive. The next frame passes over it without calling it
    // or tracing an error.
    owner.reset();
    loop->runFrames(1);
    EXPECT_TRUE(traces.empty());
}

TEST_F(LoopTest, DescriptorSources)
{
    Pipe p;
    std::vector<std::string> log;
    Loop::SourceId id = loop->addSource(p.r, Loop::Readable, Loop::FdCallback([&](int, unsigned ev) {
                                            log.push_back(std::to_string(ev));
                                            if (ev & Loop::Readable) p.take();
                                        }));
    // Nothing has been written yet, so the callback must not run.
    loop->runOnce(0);
    EXPECT_TRUE(log.empty());
    p.put('1');
    loop->runOnce(0);
    EXPECT_EQ(log, std::vector<std::string>{std::to_string(Loop::Readable)});

    // No interest: not reported while data waits.
    loop->setSourceInterest(id, 0);
    p.put('2');
    loop->runOnce(0);
    EXPECT_EQ(log.size(), 1u);
    loop->setSourceInterest(id, Loop::Readable);
    loop->runOnce(0);
    EXPECT_EQ(log.size(), 2u);

    // A source removed by an earlier callback in the same turn is not called.
    Pipe q;
    bool qCalled = false;
    // Declared before the first callback, which captures it by reference, and filled in once the
    // second source is added. The callback reads it only during the turn, when it is set.
    Loop::SourceId qId = 0;
    loop->removeSource(id);
    loop->addSource(p.r, Loop::Readable, Loop::FdCallback([&] {
                        p.take();
                        loop->removeSource(qId);
                    }));
    qId = loop->addSource(q.r, Loop::Readable, Loop::FdCallback([&] { qCalled = true; }));
    p.put('3');
    q.put('4');
    // Both descriptors are ready before the turn starts, so q would be called if the loop did not
    // check for removal between deliveries.
    loop->runOnce(0);
    EXPECT_FALSE(qCalled);
}

TEST_F(LoopTest, ADescriptorClosedWhileRegisteredIsReportedOnceAndDropped)
{
    // A bare pair instead of Pipe, because the test closes both ends itself. Pipe's destructor
    // would close the same numbers a second time, and they might belong to something else by then.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[1]);
    std::vector<unsigned> seen;
    loop->addSource(fds[0], Loop::Readable, Loop::FdCallback([&](int, unsigned ev) { seen.push_back(ev); }));
    ::close(fds[0]);
    loop->runOnce(0);
    // The second turn shows that the source was dropped after its one error report; otherwise it
    // would be reported every turn.
    loop->runOnce(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0] & Loop::Error);
    EXPECT_TRUE(traced("closed while registered"));
}

TEST_F(LoopTest, RunUntilQuit)
{
    int ticks = 0;
    platform::setInterval(
        [&] {
            if (++ticks == 3) loop->quit();
        },
        10);
    // On the manual clock nothing waits: step the clock from a posted task each turn.
    std::function<void()> advance = [&] {
        // Each advance equals the interval, so the timer comes due once per advance and the third
        // tick quits the loop.
        clock->advance(10);
        loop->post(advance);
    };
    loop->post(advance);
    loop->run();
    EXPECT_EQ(ticks, 3);
}

// Real clock from here on.

TEST(LoopRealClock, PostFromAnotherThreadWakesAWaitingLoop)
{
    Loop& loop = Loop::reset();
    std::atomic<bool> ran{false};
    const double start = realMs();
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        loop.post([&] { ran = true; });
    });
    // A single turn has to both wake up and run the task. The limit is 10 seconds and the post
    // comes after about 30 ms, so finishing in under 5 shows that the post ended the wait, not the
    // limit.
    loop.runOnce(10000);
    const double waited = realMs() - start;
    other.join();
    EXPECT_TRUE(ran);
    EXPECT_GE(waited, 20.0);
    EXPECT_LT(waited, 5000.0);

    // quit from another thread ends run().
    std::thread quitter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.quit();
    });
    loop.run();
    quitter.join();
    Loop::reset();
}

// The real-clock tests count turns rather than time them: a loop that spun would take thousands of
// turns, whatever the machine's speed. How fast a turn is belongs to the benchmarks.
TEST(LoopRealClock, WaitingForATimerSleepsInsteadOfSpinning)
{
    Loop& loop = Loop::reset();
    bool fired = false;
    // Read the start before setting the timer: a busy machine may pause this thread in between.
    const double start = realMs();
    platform::setTimeout([&] { fired = true; }, 50);
    int turns = 0;
    // The cap on turns keeps a spinning loop from hanging the test.
    while (!fired && turns < 1000) {
        // -1 sets no limit of its own, so the pending timer decides when the wait ends. One extra
        // turn is allowed for waking slightly early.
        loop.runOnce(-1);
        ++turns;
    }
    EXPECT_TRUE(fired);
    EXPECT_LE(turns, 2);
    EXPECT_GE(realMs() - start, 49.0); // never early
    Loop::reset();
}

TEST(LoopRealClock, WithoutFrameHandlersNoFrameWakesTheLoop)
{
    Loop& loop = Loop::reset();
    // Kept in a variable because removing needs the same handler that was added.
    Loop::FrameHandler handler([] {});
    loop.addFrameHandler(handler);
    loop.removeFrameHandler(handler);
    const double start = realMs();
    // With frames still scheduled, the wait would end at the first frame time, well before 60 ms.
    loop.runOnce(60);
    EXPECT_GE(realMs() - start, 55.0); // not cut short at the next frame time
    Loop::reset();
}

TEST(LoopRealClock, FramesOnTheRealClockKeepTheirPace)
{
    // Read before the loop is created, so the time measured cannot leave out part of the first
    // frame period. Ten periods at 100 frames a second take 100 ms, and the check allows 5 ms
    // less.
    const double start = realMs();
    Loop& loop = Loop::reset();
    int frames = 0, turns = 0;
    loop.setFrameRate(100);
    // The hook runs once in each turn, which makes it a counter of turns.
    loop.addPollHook(Loop::PollHook([&] { ++turns; }));
    loop.addFrameHandler(Loop::FrameHandler([&] {
        if (++frames == 10) loop.quit();
    }));
    loop.run();
    EXPECT_EQ(frames, 10);
    EXPECT_GE(realMs() - start, 95.0); // ten frame periods, never fewer
    // Between frames the loop sleeps: a turn per frame, give or take a wake-up a hair early.
    EXPECT_LE(turns, 30);
    Loop::reset();
}
