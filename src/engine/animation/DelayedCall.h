#pragma once
// Calls a callback once a delay has passed, optionally again and again; a juggler advances it.
// After its last call it dispatches "removeFromJuggler" so that its juggler drops it, and stays at
// its end until `reset`.
//
// One large step runs every period it covers, in a loop: a call repeating every 0.0001 s fires
// once per period after a long pause, without growing the stack.
#include "base/Callback.h"
#include "base/Value.h"
#include "engine/animation/IAnimatable.h"
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::animation {

class DelayedCall : public events::EventDispatcher, public IAnimatable {
public:
    using Args = std::vector<base::Value>;
    // Takes the stored arguments, or fewer parameters.
    using Call = base::Callback<void(const Args&)>;

    DelayedCall(Call call, double delay, Args args = {});

    // Starts over: waits `delay` seconds (at least 0.0001) and then calls once.
    DelayedCall& reset(Call call, double delay, Args args = {});

    void advanceTime(double time) override;

    // The last period has run (repeat count 1 and the end reached).
    bool isComplete() const { return mRepeatCount == 1 && mCurrentTime >= mTotalTime; }
    double totalTime() const { return mTotalTime; }
    double currentTime() const { return mCurrentTime; }
    // Calls still to come, this one included; 0 repeats without end.
    std::int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(std::int32_t value) { mRepeatCount = value; }

private:
    double mCurrentTime = 0;
    double mTotalTime = 0;
    Call mCall;
    std::shared_ptr<const Args> mArgs; // null when there are none
    std::int32_t mRepeatCount = 1;
};

} // namespace engine::animation
