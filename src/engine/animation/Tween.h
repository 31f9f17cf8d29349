#pragma once
// Moves named numeric properties of an object from their values at the start to end values over
// a time, shaped by an easing curve (see Transitions), with a start delay, repeats, reversal,
// rounding to integers, callbacks and a follow-up tween. A juggler advances it.
//
// The properties are those the target's class registers (base::PropertyTable); their start
// values are read when the delay ends. At the end of its last cycle a tween dispatches
// "removeFromJuggler" (so that its juggler drops it and adds the next tween), then calls
// onComplete. One large step runs through every cycle and repeat delay it covers, in a loop.
//
// Ownership: holds its target, its callbacks' arguments and its next tween.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Transitions.h"
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

class Tween : public events::EventDispatcher, public IAnimatable {
public:
    using Args = std::vector<base::Value>;
    // Takes the stored arguments, or fewer parameters.
    using Call = base::Callback<void(const Args&)>;
    using Curve = Transitions::Curve;

    // The transition is the name of a registered curve or a curve of its own.
    Tween(std::shared_ptr<base::Object> target, double time, std::string_view transition = Transitions::LINEAR);
    Tween(std::shared_ptr<base::Object> target, double time, Curve transition);
    ~Tween() override;

    // Makes the tween new: target and time (at least 0.0001 s) as given, no delay, no repeat, no
    // properties, onStart, onUpdate, onComplete and their arguments cleared. onRepeat, its
    // arguments and the next tween stay. ArgumentError for an unknown transition name or an
    // empty curve.
    Tween& reset(std::shared_ptr<base::Object> target, double time, std::string_view transition = Transitions::LINEAR);
    Tween& reset(std::shared_ptr<base::Object> target, double time, Curve transition);

    // Animates a property of the target to an end value; ignored while the target is null.
    // ArgumentError "Invalid property: " + name when the target has no such property that can
    // be both read and written.
    void animate(std::string_view property, double endValue);
    void moveTo(double x, double y);
    void scaleTo(double factor);
    void fadeTo(double alpha);

    void advanceTime(double time) override;

    // The last cycle has run (repeat count 1 and the end reached).
    bool isComplete() const { return mCurrentTime >= mTotalTime && mRepeatCount == 1; }
    const std::shared_ptr<base::Object>& target() const { return mTarget; }

    // The curve's name, or "custom" for a curve given directly.
    const std::string& transition() const { return mTransitionName; }
    // ArgumentError "Invalid transiton: " + name for a name that is not registered.
    void setTransition(std::string_view name);
    const Curve& transitionFunc() const { return mTransitionFunc; }
    void setTransitionFunc(Curve curve);

    double totalTime() const { return mTotalTime; }
    // Negative while a delay or repeat delay runs.
    double currentTime() const { return mCurrentTime; }
    double delay() const { return mDelay; }
    // Moves the current time by the change, so a delay set before the first step is waited.
    void setDelay(double value);
    // Cycles still to run, this one included; 0 repeats without end.
    std::int32_t repeatCount() const { return mRepeatCount; }
    void setRepeatCount(std::int32_t value) { mRepeatCount = value; }
    double repeatDelay() const { return mRepeatDelay; }
    void setRepeatDelay(double value) { mRepeatDelay = value; }
    // Every second cycle runs backwards.
    bool reverse() const { return mReverse; }
    void setReverse(bool value) { mReverse = value; }
    // Values are written rounded to the nearest integer (halves upward).
    bool roundToInt() const { return mRoundToInt; }
    void setRoundToInt(bool value) { mRoundToInt = value; }

    // Called at the first step after the delay, after every step, at each repeat and at the end.
    const Call& onStart() const { return mOnStart; }
    void setOnStart(Call call) { mOnStart = std::move(call); }
    const Call& onUpdate() const { return mOnUpdate; }
    void setOnUpdate(Call call) { mOnUpdate = std::move(call); }
    const Call& onRepeat() const { return mOnRepeat; }
    void setOnRepeat(Call call) { mOnRepeat = std::move(call); }
    const Call& onComplete() const { return mOnComplete; }
    void setOnComplete(Call call) { mOnComplete = std::move(call); }
    const Args& onStartArgs() const;
    void setOnStartArgs(Args args) { mOnStartArgs = share(std::move(args)); }
    const Args& onUpdateArgs() const;
    void setOnUpdateArgs(Args args) { mOnUpdateArgs = share(std::move(args)); }
    const Args& onRepeatArgs() const;
    void setOnRepeatArgs(Args args) { mOnRepeatArgs = share(std::move(args)); }
    const Args& onCompleteArgs() const;
    void setOnCompleteArgs(Args args) { mOnCompleteArgs = share(std::move(args)); }

    // Added to the juggler when this tween completes.
    const std::shared_ptr<Tween>& nextTween() const { return mNextTween; }
    void setNextTween(std::shared_ptr<Tween> value) { mNextTween = std::move(value); }

    // A tween from the pool reset with these values (its onRepeat, arguments and next tween
    // cleared too, so nothing of its last use survives), or a new one.
    static std::shared_ptr<Tween> fromPool(std::shared_ptr<base::Object> target, double time,
                                           std::string_view transition = Transitions::LINEAR);
    // Returns a tween to the pool: its callbacks, their arguments, its target and curve are
    // cleared and its listeners removed; its next tween and times stay until it is taken again.
    static void toPool(std::shared_ptr<Tween> tween);
    // Tweens waiting in the pool.
    static std::size_t poolSize();

    // The settable names of the juggler's `tween` operation: "transition", "transitionFunc",
    // "delay", "repeatCount", "repeatDelay", "reverse", "roundToInt", "onStart", "onUpdate",
    // "onRepeat", "onComplete", their "...Args", and "nextTween".
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

private:
    struct Property;

    static std::shared_ptr<const Args> share(Args args);
    void resetCommon(std::shared_ptr<base::Object> target, double time);

    std::shared_ptr<base::Object> mTarget;
    Curve mTransitionFunc;
    std::string mTransitionName;
    std::vector<Property> mProperties;
    Call mOnStart;
    Call mOnUpdate;
    Call mOnRepeat;
    Call mOnComplete;
    std::shared_ptr<const Args> mOnStartArgs; // null when there are none, likewise below
    std::shared_ptr<const Args> mOnUpdateArgs;
    std::shared_ptr<const Args> mOnRepeatArgs;
    std::shared_ptr<const Args> mOnCompleteArgs;
    double mTotalTime = 0;
    double mCurrentTime = 0;
    double mDelay = 0;
    bool mRoundToInt = false;
    std::shared_ptr<Tween> mNextTween;
    std::int32_t mRepeatCount = 1;
    double mRepeatDelay = 0;
    bool mReverse = false;
    std::int32_t mCurrentCycle = -1;
    bool mInPool = false;
};

} // namespace engine::animation
