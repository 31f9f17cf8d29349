/*
 * Runs the main loop on ppoll, with an eventfd as the means of waking it. run, runOnce and step
 * all end up in turn, which rebuilds the poll array from the registered sources, waits, and then
 * makes its deliveries; a turn cannot be started from inside another. post and quit change their
 * shared state first and then write to the eventfd, so a waiting turn returns and sees the change.
 * With a manual clock, step moves the time from one deadline to the next and runs a turn at each.
 */
#include "platform/Loop.h"

#include "base/Error.h"
#include "base/Trace.h"
#include "platform/CallbackList.h"
#include "platform/Clock.h"
#include "platform/ManualClock.h"
#include "platform/RealClock.h"
#include "platform/TimerQueue.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// More turns than this at one instant of a stepped clock means a zero-delay chain that never ends.
constexpr int kMaxTurnsAtOneInstant = 10000;

// Guards creating and replacing the instance; the atomic pointer mirrors `gInstance` so that later
// calls to instance() need no lock.
std::mutex gInstanceMutex;
std::unique_ptr<Loop> gInstance;
std::atomic<Loop*> gInstancePtr{nullptr};

short toPoll(unsigned interest)
{
    short e = 0;
    if (interest & Loop::Readable) e |= POLLIN;
    if (interest & Loop::Writable) e |= POLLOUT;
    return e;
}

unsigned fromPoll(short revents)
{
    unsigned e = 0;
    if (revents & (POLLIN | POLLPRI)) e |= Loop::Readable;
    if (revents & POLLOUT) e |= Loop::Writable;
    // poll reports hang-ups and errors whatever was asked for, so even a source with no interest
    // set can be called with these bits.
    if (revents & POLLHUP) e |= Loop::Hangup;
    if (revents & (POLLERR | POLLNVAL)) e |= Loop::Error;
    return e;
}

} // namespace

struct Loop::State {
    struct Source {
        int fd;
        unsigned interest;
        FdCallback callback;
    };

    std::shared_ptr<Clock> clock;
    std::shared_ptr<TimerQueue> timers;

    int wakeFd = -1;
    std::mutex postMutex;
    std::vector<std::function<void()>> posted;  // filled by any thread, under postMutex
    std::vector<std::function<void()>> running; // the batch being run, main thread only
    std::atomic<bool> quit{false};

    // Ordered by id, and ids count upwards, so ready sources are served in the order they were
    // registered.
    std::map<SourceId, Source> sources;
    // Starts at 1 because 0 fills the wake-up descriptor's place in `pollIds`.
    SourceId nextSource = 1;
    std::vector<pollfd> pollFds; // scratch, reused every turn
    // Parallel to `pollFds`: the same index names the same source.
    std::vector<SourceId> pollIds;

    CallbackList<void()> hooks;
    CallbackList<void(double)> frames;
    double frameRate = 60.0;
    double period = 1000.0 / 60.0;
    double lastFrame = 0.0;
    double nextFrame = 0.0;

    bool inTurn = false;

    std::optional<double> nextDeadline() const
    {
        std::optional<double> d = timers->nextDeadline();
        // A frame counts as a deadline only while someone handles frames; otherwise an idle loop
        // would wake for nothing.
        if (!frames.empty() && (!d || nextFrame < *d)) d = nextFrame;
        return d;
    }

    void wake() const
    {
        // An eventfd adds up what is written, so several wakes before the next read end one wait
        // together.
        const std::uint64_t one = 1;
        // Fails only when the counter is full, which already means "wake up".
        [[maybe_unused]] ssize_t n = ::write(wakeFd, &one, sizeof one);
    }
};

Loop& Loop::instance()
{
    if (Loop* l = gInstancePtr.load(std::memory_order_acquire)) return *l;
    std::lock_guard lock(gInstanceMutex);
    // Checked again under the lock, as another thread may have made the loop since the first look.
    if (!gInstance) {
        gInstance.reset(new Loop(std::make_shared<RealClock>()));
        // The release store pairs with the acquire load above: a thread that sees the pointer also
        // sees a fully built loop.
        gInstancePtr.store(gInstance.get(), std::memory_order_release);
    }
    return *gInstance;
}

Loop& Loop::reset(std::shared_ptr<Clock> clock)
{
    std::unique_ptr<Loop> old;
    {
        std::lock_guard lock(gInstanceMutex);
        old = std::move(gInstance);
        gInstancePtr.store(nullptr, std::memory_order_release);
    }
    // Outside the lock: what the old loop held may reach for the loop while it goes, and then finds
    // a fresh one with nothing in it.
    old.reset();
    if (!clock) clock = std::make_shared<RealClock>();
    std::lock_guard lock(gInstanceMutex);
    // Also replaces a loop that instance() may have made while the old one was being destroyed.
    gInstance.reset(new Loop(std::move(clock)));
    gInstancePtr.store(gInstance.get(), std::memory_order_release);
    return *gInstance;
}

Loop::Loop(std::shared_ptr<Clock> clock) : s_(std::make_unique<State>())
{
    s_->clock = std::move(clock);
    s_->timers = std::make_shared<TimerQueue>(s_->clock);
    // Non-blocking, so neither the write in wake nor the read in turn can stall its thread.
    s_->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (s_->wakeFd < 0) throw base::Error("The loop could not make its wake-up descriptor.");
}

Loop::~Loop()
{
    // Drop what may call back into the loop before the rest goes.
    s_->timers.reset();
    s_->sources.clear();
    {
        std::lock_guard lock(s_->postMutex);
        s_->posted.clear();
    }
    ::close(s_->wakeFd);
}

Clock& Loop::clock() const
{
    return *s_->clock;
}
const std::shared_ptr<Clock>& Loop::sharedClock() const
{
    return s_->clock;
}
const std::shared_ptr<TimerQueue>& Loop::timers() const
{
    return s_->timers;
}

Loop::SourceId Loop::addSource(int fd, unsigned interest, FdCallback callback)
{
    if (fd < 0) throw base::ArgumentError("The file descriptor is not valid.");
    if (!callback) throw base::TypeError("Parameter callback must be non-null.", 2007);
    SourceId id = s_->nextSource++;
    s_->sources.emplace(id, State::Source{fd, interest, std::move(callback)});
    return id;
}

void Loop::setSourceInterest(SourceId id, unsigned interest)
{
    if (auto it = s_->sources.find(id); it != s_->sources.end()) it->second.interest = interest;
}

void Loop::removeSource(SourceId id)
{
    s_->sources.erase(id);
}

void Loop::addPollHook(PollHook hook)
{
    s_->hooks.add(std::move(hook));
}
void Loop::removePollHook(const PollHook& hook)
{
    s_->hooks.remove(hook);
}

void Loop::addFrameHandler(FrameHandler handler)
{
    const bool first = s_->frames.empty();
    // Timing starts afresh with the first handler, so its first elapsed time does not include the
    // spell without any.
    if (s_->frames.add(std::move(handler)) && first) {
        s_->lastFrame = s_->clock->now();
        s_->nextFrame = s_->lastFrame + s_->period;
    }
}

void Loop::removeFrameHandler(const FrameHandler& handler)
{
    s_->frames.remove(handler);
}

double Loop::frameRate() const
{
    return s_->frameRate;
}

void Loop::setFrameRate(double fps)
{
    // std::clamp would let a NaN through, and every later frame time would become NaN with it.
    if (std::isnan(fps)) return;
    // For example, 0 becomes 0.01, a period of 100000 ms, and 5000 becomes 1000, a period of 1 ms.
    s_->frameRate = std::clamp(fps, 0.01, 1000.0);
    s_->period = 1000.0 / s_->frameRate;
    // Counted from the last frame, so a higher rate can make the next frame due at once.
    s_->nextFrame = s_->lastFrame + s_->period;
}

void Loop::post(std::function<void()> task)
{
    if (!task) return;
    {
        std::lock_guard lock(s_->postMutex);
        s_->posted.push_back(std::move(task));
    }
    // Must follow the push: woken earlier, the loop could drain the wake-up, find no task and go
    // back to waiting.
    s_->wake();
}

std::size_t Loop::pendingPosts() const
{
    std::lock_guard lock(s_->postMutex);
    return s_->posted.size();
}

// exchange reads and clears the request in one step, so a quit ends one run and does not linger
// for the next.
void Loop::run()
{
    while (!s_->quit.exchange(false)) turn(-1);
}

void Loop::quit()
{
    // Set before waking, so that the turn which wakes up is followed by a check that sees it.
    s_->quit = true;
    s_->wake();
}

void Loop::runOnce(double maxWaitMs)
{
    turn(maxWaitMs);
}

void Loop::step(double ms)
{
    auto* manual = dynamic_cast<ManualClock*>(s_->clock.get());
    if (!manual) throw base::IllegalOperationError("Stepping the loop needs the manual clock.");
    // A bad amount counts as 0, which still runs whatever is due now.
    if (!std::isfinite(ms) || ms < 0.0) ms = 0.0;
    const double target = manual->now() + ms;
    double instant = manual->now();
    int turnsAtInstant = 0;
    for (;;) {
        std::optional<double> due = s_->nextDeadline();
        // A deadline exactly at the target is still run. Stepping 50 from 0 with timers at 20 and
        // 50 gives turns at 20 and 50, then the closing turn at 50.
        if (!due || *due > target) break;
        // An overdue deadline does not move the clock, so its turn counts towards the limit at
        // this instant.
        manual->advanceTo(*due);
        if (manual->now() != instant) {
            instant = manual->now();
            turnsAtInstant = 0;
        } else if (++turnsAtInstant > kMaxTurnsAtOneInstant) {
            base::trace("[platform] zero-delay timers keep rescheduling at one instant; moving the clock on");
            break;
        }
        turn(0);
    }
    manual->advanceTo(target);
    // Runs even when no deadline was met, so descriptors, hooks and posted tasks get a turn in
    // every step.
    turn(0);
}

void Loop::runFrames(int n)
{
    // The period is read anew for each step, so a handler that changes the frame rate affects the
    // frames after it.
    for (int i = 0; i < n; ++i) step(s_->period);
}

void Loop::turn(double maxWaitMs)
{
    State& s = *s_;
    if (s.inTurn) throw base::IllegalOperationError("The loop is already running a turn.");
    s.inTurn = true;
    // Clears the flag however the turn ends; left set by an exception, it would refuse every later
    // turn.
    struct EndTurn {
        bool& flag;
        ~EndTurn() { flag = false; }
    } endTurn{s.inTurn};

    s.timers->beginTurn();

    // How long to wait.
    const double now = s.clock->now();
    const std::optional<double> due = s.nextDeadline();
    double waitMs;
    if (s.clock->isManual()) {
        // Waiting does not move a manual clock, so a deadline still ahead cannot shorten the wait.
        waitMs = due && *due <= now ? 0.0 : maxWaitMs;
    } else {
        // Here -1 means no limit. With a deadline 12 ms away, a maximum of 5 gives 5 and a
        // negative maximum leaves 12; with no deadline, a maximum of 5 gives 5.
        waitMs = due ? std::max(0.0, *due - now) : -1.0;
        if (maxWaitMs >= 0.0 && (waitMs < 0.0 || maxWaitMs < waitMs)) waitMs = maxWaitMs;
    }

    // Wait on the wake-up descriptor and the sources.
    s.pollFds.clear();
    s.pollIds.clear();
    // Always at index 0; the delivery loop below therefore starts at 1.
    s.pollFds.push_back(pollfd{s.wakeFd, POLLIN, 0});
    s.pollIds.push_back(0);
    for (const auto& [id, src] : s.sources) {
        s.pollFds.push_back(pollfd{src.fd, toPoll(src.interest), 0});
        s.pollIds.push_back(id);
    }
    timespec ts{};
    if (waitMs >= 0.0) {
        // 1500.25 ms becomes 1 s and 500250000 ns. The nanoseconds are kept below a full second,
        // since ppoll rejects larger values, and the cap on seconds keeps the conversion in range.
        const double sec = std::floor(waitMs / 1000.0);
        ts.tv_sec = static_cast<time_t>(std::min(sec, 1e9));
        ts.tv_nsec = static_cast<long>(std::clamp((waitMs - sec * 1000.0) * 1e6, 0.0, 999999999.0));
    }
    int ready = ::ppoll(s.pollFds.data(), s.pollFds.size(), waitMs >= 0.0 ? &ts : nullptr, nullptr);
    if (ready < 0) {
        // A signal is an ordinary way for the wait to end; the turn goes on with no descriptor
        // ready.
        if (errno != EINTR) base::trace(std::string("[platform] waiting failed: ") + std::strerror(errno));
        for (pollfd& p : s.pollFds) p.revents = 0;
    }

    if (s.pollFds[0].revents & POLLIN) {
        std::uint64_t count;
        // Resets the counter to zero; otherwise the next wait would return at once.
        [[maybe_unused]] ssize_t n = ::read(s.wakeFd, &count, sizeof count);
    }

    // What arrived on the descriptors.
    for (std::size_t i = 1; i < s.pollFds.size(); ++i) {
        const short revents = s.pollFds[i].revents;
        if (revents == 0) continue;
        // Looked up by id, because callbacks may add or remove sources while this loop runs.
        auto it = s.sources.find(s.pollIds[i]);
        if (it == s.sources.end()) continue; // removed by an earlier callback in this turn
        const int fd = it->second.fd;
        // Copied, since the callback may remove its own source and so destroy the stored one
        // during the call.
        FdCallback callback = it->second.callback;
        if (!callback.alive()) {
            s.sources.erase(it);
            continue;
        }
        if (revents & POLLNVAL) {
            // Closed without being removed: waiting on it again would return at once, forever.
            s.sources.erase(it);
            base::trace("[platform] file descriptor " + std::to_string(fd) + " was closed while registered; dropped");
        }
        try {
            callback(fd, fromPoll(revents));
        } catch (...) {
            reportUncaught("a file descriptor callback");
        }
    }

    // Poll hooks.
    if (auto hooks = s.hooks.snapshot()) {
        for (const PollHook& hook : *hooks) {
            if (!hook.alive()) continue;
            try {
                hook();
            } catch (...) {
                reportUncaught("a poll hook");
            }
        }
        s.hooks.sweep();
    }

    // Tasks posted from other threads.
    {
        std::lock_guard lock(s.postMutex);
        // Only the swap is done under the lock, so a task can post without deadlock. What it posts
        // lands in the emptied `posted` and waits for the next turn, which its wake-up starts
        // promptly.
        s.running.swap(s.posted);
    }
    for (std::size_t i = 0; i < s.running.size(); ++i) {
        try {
            s.running[i]();
        } catch (...) {
            reportUncaught("a posted task");
        }
    }
    s.running.clear();

    // Timers.
    s.timers->runDue();

    // The frame.
    if (!s.frames.empty()) {
        // Read again, because the wait and the deliveries above took time.
        const double t = s.clock->now();
        if (t >= s.nextFrame) {
            const double elapsed = t - s.lastFrame;
            s.lastFrame = t;
            s.nextFrame += s.period;
            // With a period of 20 and a frame due at 100, running at 105 sets the next to 120,
            // which keeps the rhythm; running at 130 finds 120 already past and sets 150.
            if (s.nextFrame <= t) s.nextFrame = t + s.period; // no burst of frames after a stall
            auto handlers = s.frames.snapshot();
            for (const FrameHandler& h : *handlers) {
                if (!h.alive()) continue;
                try {
                    h(elapsed);
                } catch (...) {
                    reportUncaught("a frame handler");
                }
            }
            s.frames.sweep();
        }
    }
}

void Loop::reportUncaught(std::string_view where) noexcept
{
    try {
        std::string message;
        try {
            // Rethrows the exception being handled to sort it by type; with none in progress this
            // would end the program.
            throw;
        } catch (const base::Error& e) {
            if (e.told()) {
                // Already traced where it happened, and shown to the player.
                base::trace("[platform] " + std::string(where) + " stopped on a failure the player was told of");
                return;
            }
            message = e.toString();
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
            message = "an exception of unknown type";
        }
        base::trace("[platform] uncaught in " + std::string(where) + ": " + message);
    } catch (...) {
        // Tracing failed (out of memory): nothing more can be said.
    }
}

} // namespace platform
