#pragma once
// Hands work to the main loop, to run between frames: how platform objects deliver notifications
// that the runtime sends later rather than inside the call that caused them (a texture's
// "textureReady", a context's creation).
//
// The loop installs its poster at start-up. Until one is installed, tasks wait in a queue of this
// class that runPending() empties; tests call it where the loop would run.
#include <cstddef>
#include <functional>

namespace platform {

class PostToLoop {
public:
    using Task = std::function<void()>;
    using Poster = std::function<void(Task)>;

    // An empty poster restores the built-in queue.
    static void setPoster(Poster poster);
    static void post(Task task);
    // Runs the queued tasks, including any they post, and returns how many ran.
    static size_t runPending();
    static size_t pendingCount();
};

} // namespace platform
