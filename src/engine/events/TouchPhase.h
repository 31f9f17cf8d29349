#pragma once
// The phases of a touch.
namespace engine::events {

class TouchPhase {
public:
    // The pointer is over the screen without pressing (the mouse, or the simulated second finger).
    static constexpr const char* HOVER = "hover";
    // The finger went down in this step.
    static constexpr const char* BEGAN = "began";
    // The finger moved in this step.
    static constexpr const char* MOVED = "moved";
    // The finger is down and did not move in this step.
    static constexpr const char* STATIONARY = "stationary";
    // The finger was lifted in this step, or the touch was cut off by an interruption.
    static constexpr const char* ENDED = "ended";

    TouchPhase() = delete;
};

} // namespace engine::events
