#pragma once
// The main loop: one per run, on the main thread.
//
// Each turn waits on its sources (file descriptors and the wake-up for `post`) until the earliest
// deadline (the next frame or timer), never spinning; then, in order: delivers what arrived on the
// file descriptors, runs the poll hooks, runs the tasks posted from other threads, runs the due
// timers, and, when a frame is due, calls the frame handlers with the time elapsed since the last
// frame. Each delivery (one fd callback, hook, task, timer or frame handler) is a boundary: what it
// throws is traced and the loop carries on with the next.
//
// The loop owns its timers, its posted tasks and the running runtime timers; it does not own the
// file descriptors registered with it. Everything except `post` and `quit` is for the main thread.
#include "base/Callback.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class Clock;
class TimerQueue;

class Loop {
public:
    // Interest in, and readiness of, a file descriptor.
    enum IoEvents : unsigned { Readable = 1, Writable = 2, Hangup = 4, Error = 8 };
    using SourceId = std::uint32_t;
    // Called with the descriptor and what it is ready for (IoEvents bits).
    using FdCallback = base::Callback<void(int fd, unsigned events)>;
    // Called once per turn, after the descriptors; for input sources that cannot give a descriptor.
    using PollHook = base::Callback<void()>;
    // Called once per frame with the milliseconds elapsed since the previous frame.
    using FrameHandler = base::Callback<void(double elapsedMs)>;

    // The run's loop, made on a real clock at first use.
    static Loop& instance();
    // Ends the current loop (its timers, posted tasks, sources and subscribers go with it) and
    // makes a fresh one on `clock` (a real one when null). The application calls it once before
    // the run to choose its clock; tests call it to start clean. No other thread may be using the
    // loop meanwhile.
    static Loop& reset(std::shared_ptr<Clock> clock = nullptr);

    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    Clock& clock() const;
    const std::shared_ptr<Clock>& sharedClock() const;
    // The timers, for `Timer`, `setTimeout` and `setInterval`.
    const std::shared_ptr<TimerQueue>& timers() const;

    // File descriptors. A source whose callback's object is gone is dropped; a descriptor closed
    // while registered is reported once with Error and dropped.
    SourceId addSource(int fd, unsigned interest, FdCallback callback);
    void setSourceInterest(SourceId id, unsigned interest);
    void removeSource(SourceId id);

    void addPollHook(PollHook hook);
    void removePollHook(const PollHook& hook);

    // Frames are due only while someone handles them; the first one a frame period after the
    // first handler is added.
    void addFrameHandler(FrameHandler handler);
    void removeFrameHandler(const FrameHandler& handler);
    double frameRate() const;
    // Frames per second, kept within 0.01 to 1000; not-a-number is ignored. Default 60.
    void setFrameRate(double fps);

    // Queues `task` for the next turn and wakes the loop. Safe from any thread.
    void post(std::function<void()> task);
    // Tasks posted and not yet run. Safe from any thread.
    std::size_t pendingPosts() const;

    // Runs turns until `quit`. A `quit` made while not running ends the next `run` at once.
    void run();
    // Ends `run` after the current turn. Safe from any thread.
    void quit();
    // One turn, waiting at most `maxWaitMs` (negative: as long as it takes) for something to do.
    // With a manual clock the wait is for descriptors and posted tasks only, in real time.
    void runOnce(double maxWaitMs = -1);
    // Manual clock only (IllegalOperationError otherwise): moves the clock forward by `ms`, stopping
    // at each deadline on the way to run everything due in time order.
    void step(double ms);
    // Manual clock only: steps `n` frame periods.
    void runFrames(int n);

    // Traces the exception being handled as uncaught in `where` ("a timer"); an error the player
    // was told of (base::Error::told) only as the end of `where`. Call it only from inside a catch
    // block.
    static void reportUncaught(std::string_view where) noexcept;

private:
    explicit Loop(std::shared_ptr<Clock> clock);
    void turn(double maxWaitMs);

    struct State;
    std::unique_ptr<State> s_;
};

} // namespace platform
