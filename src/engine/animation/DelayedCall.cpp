#include "engine/animation/DelayedCall.h"

#include "base/Numbers.h"
#include "engine/events/Event.h"

#include <utility>

namespace engine::animation {

namespace {

const DelayedCall::Args& noArgs()
{
    static const DelayedCall::Args none;
    return none;
}

} // namespace

DelayedCall::DelayedCall(Call call, double delay, Args args)
{
    reset(std::move(call), delay, std::move(args));
}

DelayedCall& DelayedCall::reset(Call call, double delay, Args args)
{
    mCurrentTime = 0;
    mTotalTime = base::maxNum(delay, 0.0001);
    mCall = std::move(call);
    mArgs = args.empty() ? nullptr : std::make_shared<const Args>(std::move(args));
    mRepeatCount = 1;
    return *this;
}

void DelayedCall::advanceTime(double time)
{
    // Each turn is one period reached; the time left over carries into the next turn.
    for (;;) {
        const double previousTime = mCurrentTime;
        mCurrentTime = base::minNum(mTotalTime, mCurrentTime + time);
        if (!(previousTime < mTotalTime && mCurrentTime >= mTotalTime)) return;

        // Copies: the callback may reset this call or release what it was made with.
        const Call call = mCall;
        const std::shared_ptr<const Args> args = mArgs;
        call(args ? *args : noArgs());

        if (mRepeatCount == 0 || mRepeatCount > 1) {
            if (mRepeatCount > 0) mRepeatCount -= 1;
            mCurrentTime = 0;
            time = (previousTime + time) - mTotalTime;
            continue;
        }
        dispatchEventWith(events::Event::REMOVE_FROM_JUGGLER);
        return;
    }
}

} // namespace engine::animation
