/*
 * Passes tasks to the installed poster or, without one, keeps them in a first-in, first-out queue
 * that runPending drains.
 */
#include "platform/PostToLoop.h"

#include <deque>
#include <utility>

namespace platform {
namespace {

struct State {
    PostToLoop::Poster poster;
    std::deque<PostToLoop::Task> queue;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void PostToLoop::setPoster(Poster poster)
{
    state().poster = std::move(poster);
}

void PostToLoop::post(Task task)
{
    if (!task)
        return;
    if (state().poster)
        state().poster(std::move(task));
    else
        state().queue.push_back(std::move(task));
}

size_t PostToLoop::runPending()
{
    size_t ran = 0;
    auto& q = state().queue;
    while (!q.empty()) {
        // Taken out of the queue before it runs, so a task that throws is not run again by the
        // next call.
        Task t = std::move(q.front());
        q.pop_front();
        t();
        ++ran;
    }
    return ran;
}

size_t PostToLoop::pendingCount()
{
    return state().queue.size();
}

} // namespace platform
