#pragma once
// The one millisecond clock read by the loop, the engine, timers and `getTimer`.
namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started; never goes backwards.
    virtual double now() const = 0;
    // True when time moves only when told to (tests and stepped headless runs): the loop then
    // never sleeps waiting for a deadline, since waiting would not bring it closer.
    virtual bool isManual() const { return false; }
};

} // namespace platform
