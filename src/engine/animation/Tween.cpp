/*
 * Steps tweens through their cycles and recycles used ones through a pool shared by the whole
 * program. A reset gives the fresh state, animate then adds properties whose start values are
 * still unread, and advanceTime reads them, writes the shaped values to the target and fires the
 * callbacks. A negative current time means waiting, so delays need no timer of their own.
 * Callbacks, setters and listeners may change the tween during a step, so the step copies what it
 * must keep and rereads the rest from the members.
 */
#include "engine/animation/Tween.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/events/Event.h"

#include <utility>

namespace engine::animation {

// One animated property: where to read and write it, and its start and end values.
struct Tween::Property {
    // Looked up once in animate, so a step need not search for the name again.
    const base::PropertyTable::Entry* entry;
    // NaN until the first step past the delay reads it from the target.
    double startValue;
    double endValue;
};

namespace {

// Built on first use and worked as a stack: the tween returned last is handed out first.
std::vector<std::shared_ptr<Tween>>& pool()
{
    static std::vector<std::shared_ptr<Tween>> tweens;
    return tweens;
}

const Tween::Args& noArgs()
{
    // One shared empty list, so the getters can return a reference even when nothing is stored.
    static const Tween::Args none;
    return none;
}

Tween::Curve curveNamed(std::string_view name)
{
    // An unknown name gives an empty callback; it is refused here, before a caller can store it.
    Tween::Curve curve = Transitions::getTransition(name);
    if (!curve) throw base::ArgumentError("Invalid transiton: " + std::string(name));
    return curve;
}

// Calls a callback with stored arguments. Both are copied first: the callback may replace them
// on the tween, or release the tween.
void callWith(const Tween::Call& stored, const std::shared_ptr<const Tween::Args>& storedArgs)
{
    if (!stored) return;
    const Tween::Call call = stored;
    const std::shared_ptr<const Tween::Args> args = storedArgs;
    call(args ? *args : noArgs());
}

} // namespace

Tween::Tween(std::shared_ptr<base::Object> target, double time, std::string_view transition)
{
    reset(std::move(target), time, transition);
}

Tween::Tween(std::shared_ptr<base::Object> target, double time, Curve transition)
{
    reset(std::move(target), time, std::move(transition));
}

Tween::~Tween() = default;

Tween& Tween::reset(std::shared_ptr<base::Object> target, double time, std::string_view transition)
{
    Curve curve = curveNamed(transition); // refused before anything changes
    resetCommon(std::move(target), time);
    mTransitionFunc = std::move(curve);
    mTransitionName.assign(transition);
    return *this;
}

Tween& Tween::reset(std::shared_ptr<base::Object> target, double time, Curve transition)
{
    // Tested before resetCommon, so a refused curve leaves the tween as it was.
    if (!transition) throw base::ArgumentError("Transition must be either a string or a function");
    resetCommon(std::move(target), time);
    setTransitionFunc(std::move(transition));
    return *this;
}

void Tween::resetCommon(std::shared_ptr<base::Object> target, double time)
{
    mTarget = std::move(target);
    mCurrentTime = 0;
    // The floor keeps the division by the total time in advanceTime away from zero. A time of 0
    // becomes 0.0001, which a step of 0.016 finishes at once.
    mTotalTime = base::maxNum(0.0001, time);
    mDelay = mRepeatDelay = 0;
    mOnStart = mOnUpdate = mOnComplete = nullptr;
    mOnStartArgs = mOnUpdateArgs = mOnCompleteArgs = nullptr;
    mRoundToInt = mReverse = false;
    mRepeatCount = 1;
    // -1 marks that onStart has not been called yet.
    mCurrentCycle = -1;
    mProperties.clear(); // keeps its capacity for the next use
}

void Tween::animate(std::string_view property, double endValue)
{
    if (!mTarget) return;
    const base::PropertyTable::Entry* entry = base::PropertyTable::find(*mTarget, property);
    // Both accessors are needed: advanceTime reads the start value through one and writes each
    // step through the other.
    if (!entry || !entry->getNumber || !entry->setNumber) {
        throw base::ArgumentError("Invalid property: " + std::string(property));
    }
    // NaN marks the start value as unread, so a delayed tween starts from wherever the target is
    // by then. A name given twice makes two entries, and the later one is written last.
    mProperties.push_back(Property{entry, base::NaN, endValue});
}

void Tween::moveTo(double x, double y)
{
    animate("x", x);
    animate("y", y);
}

void Tween::scaleTo(double factor)
{
    animate("scaleX", factor);
    animate("scaleY", factor);
}

void Tween::fadeTo(double alpha)
{
    animate("alpha", alpha);
}

// With a total of 1 s, a repeat count of 2 and a repeat delay of 0.5, a step of 1.8 from 0 takes
// two turns. The first reaches 1, carries 0.8 over and sets the time to -0.5; the second ends at
// 0.3.
void Tween::advanceTime(double time)
{
    // Each turn runs up to the end of one cycle; time beyond it carries into the next turn.
    for (;;) {
        // A finished tween stays finished. A negative repeat count ends like 1 and stays ended too.
        if (time == 0 || (mCurrentTime == mTotalTime && (mRepeatCount == 1 || mRepeatCount < 0))) return;

        const double previousTime = mCurrentTime;
        // Includes any waiting time: at -0.5 of a 1 s tween, 1.5 s remain.
        const double restTime = mTotalTime - mCurrentTime;
        const double carryOverTime = time > restTime ? time - restTime : 0.0;
        mCurrentTime = base::minNum(mTotalTime, mCurrentTime + time);

        if (mCurrentTime <= 0) return; // the delay or a repeat delay is still running

        // The cycle test keeps onStart from firing again at the second cycle, which also begins at
        // or below 0.
        if (mCurrentCycle < 0 && previousTime <= 0 && mCurrentTime > 0) {
            mCurrentCycle = 0;
            callWith(mOnStart, mOnStartArgs);
        }

        const double ratio = mCurrentTime / mTotalTime;
        // Odd cycles run the curve backwards: at ratio 0.25 it is asked for 0.75.
        const bool reversed = mReverse && (mCurrentCycle & 1) == 1;
        const double shaped = mTransitionFunc(reversed ? 1.0 - ratio : ratio);
        // By index: a setter may reset this tween, which empties the list.
        for (std::size_t i = 0; i < mProperties.size() && mTarget; ++i) {
            Property& p = mProperties[i];
            // Read once and then kept, so each repeat covers the same range.
            if (base::isNaN(p.startValue)) p.startValue = p.entry->readNumber(*mTarget);
            // From 10 to 20, a shaped value of 0.3 writes 13, and an overshoot of 1.1 writes 21.
            double value = p.startValue + shaped * (p.endValue - p.startValue);
            if (mRoundToInt) value = base::roundHalfUp(value);
            p.entry->writeNumber(*mTarget, value);
        }

        callWith(mOnUpdate, mOnUpdateArgs);

        // Uses the members again: if a callback has reset the tween, its time is back at 0 and no
        // end is reported.
        if (previousTime < mTotalTime && mCurrentTime >= mTotalTime) {
            if (mRepeatCount == 0 || mRepeatCount > 1) {
                mCurrentTime = -mRepeatDelay;
                mCurrentCycle = std::int32_t(std::uint32_t(mCurrentCycle) + 1u); // wraps like the runtime's int
                // Counts down to 1 for the last cycle; 0 is left alone and so repeats without end.
                if (mRepeatCount > 1) mRepeatCount -= 1;
                callWith(mOnRepeat, mOnRepeatArgs);
            } else {
                // Saved first: listeners of "removeFromJuggler" may reset this tween or pool it.
                const Call onComplete = mOnComplete;
                const std::shared_ptr<const Args> onCompleteArgs = mOnCompleteArgs;
                dispatchEventWith(events::Event::REMOVE_FROM_JUGGLER);
                callWith(onComplete, onCompleteArgs);
            }
        }

        // Time left after the last cycle goes round once more and is dropped by the test at the
        // top, unless a callback has changed the tween.
        if (carryOverTime == 0) return;
        time = carryOverTime;
    }
}

void Tween::setTransition(std::string_view name)
{
    // Throws before either member changes, so name and curve stay a pair.
    Curve curve = curveNamed(name);
    mTransitionName.assign(name);
    mTransitionFunc = std::move(curve);
}

void Tween::setTransitionFunc(Curve curve)
{
    mTransitionName = "custom";
    mTransitionFunc = std::move(curve);
}

void Tween::setDelay(double value)
{
    // Keeps the progress made: at -1 with a delay of 2, a new delay of 3 gives -1 + 2 - 3 = -2.
    mCurrentTime = mCurrentTime + mDelay - value;
    mDelay = value;
}

const Tween::Args& Tween::onStartArgs() const
{
    return mOnStartArgs ? *mOnStartArgs : noArgs();
}

const Tween::Args& Tween::onUpdateArgs() const
{
    return mOnUpdateArgs ? *mOnUpdateArgs : noArgs();
}

const Tween::Args& Tween::onRepeatArgs() const
{
    return mOnRepeatArgs ? *mOnRepeatArgs : noArgs();
}

const Tween::Args& Tween::onCompleteArgs() const
{
    return mOnCompleteArgs ? *mOnCompleteArgs : noArgs();
}

std::shared_ptr<const Tween::Args> Tween::share(Args args)
{
    // Null stands for an empty list and saves the allocation.
    if (args.empty()) return nullptr;
    return std::make_shared<const Args>(std::move(args));
}

std::shared_ptr<Tween> Tween::fromPool(std::shared_ptr<base::Object> target, double time, std::string_view transition)
{
    auto& tweens = pool();
    if (tweens.empty()) return base::make<Tween>(std::move(target), time, transition);
    std::shared_ptr<Tween> tween = tweens.back();
    tween->reset(std::move(target), time, transition); // may refuse the name; the pool stays whole
    tweens.pop_back();
    tween->mInPool = false;
    // What reset keeps belongs to the tween's last user, not to the next one.
    tween->mOnRepeat = nullptr;
    tween->mOnRepeatArgs = nullptr;
    tween->mNextTween = nullptr;
    return tween;
}

void Tween::toPool(std::shared_ptr<Tween> tween)
{
    if (!tween) return;
    if (tween->mInPool) return; // given back twice, it would be handed out twice
    tween->mInPool = true;
    tween->mOnStart = tween->mOnUpdate = tween->mOnRepeat = tween->mOnComplete = nullptr;
    tween->mOnStartArgs = tween->mOnUpdateArgs = tween->mOnRepeatArgs = tween->mOnCompleteArgs = nullptr;
    // A waiting tween must not keep its last target alive.
    tween->mTarget = nullptr;
    tween->mTransitionFunc = nullptr;
    // reset does not touch listeners, so any left here would hear the next user's events.
    tween->removeEventListeners();
    pool().push_back(std::move(tween));
}

std::size_t Tween::poolSize()
{
    return pool().size();
}

const base::PropertyTable& Tween::properties()
{
    using P = base::PropertyTable;
    using T = Tween;
    static const P table({
        P::property<&T::transition, &T::setTransition>("transition"),
        P::property<&T::transitionFunc, &T::setTransitionFunc>("transitionFunc"),
        P::property<&T::delay, &T::setDelay>("delay"),
        P::property<&T::repeatCount, &T::setRepeatCount>("repeatCount"),
        P::property<&T::repeatDelay, &T::setRepeatDelay>("repeatDelay"),
        P::property<&T::reverse, &T::setReverse>("reverse"),
        P::property<&T::roundToInt, &T::setRoundToInt>("roundToInt"),
        P::property<&T::onStart, &T::setOnStart>("onStart"),
        P::property<&T::onUpdate, &T::setOnUpdate>("onUpdate"),
        P::property<&T::onRepeat, &T::setOnRepeat>("onRepeat"),
        P::property<&T::onComplete, &T::setOnComplete>("onComplete"),
        P::property<&T::onStartArgs, &T::setOnStartArgs>("onStartArgs"),
        P::property<&T::onUpdateArgs, &T::setOnUpdateArgs>("onUpdateArgs"),
        P::property<&T::onRepeatArgs, &T::setOnRepeatArgs>("onRepeatArgs"),
        P::property<&T::onCompleteArgs, &T::setOnCompleteArgs>("onCompleteArgs"),
        P::property<&T::nextTween, &T::setNextTween>("nextTween"),
    });
    return table;
}

} // namespace engine::animation
