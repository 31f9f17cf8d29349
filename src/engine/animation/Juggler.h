#pragma once
// Advances a list of animatables once per call: tweens, delayed calls, nested jugglers and
// anything else added to it. The engine owns the default juggler and advances it every frame.
//
// Adding, removing and purging from inside an object's advanceTime are allowed: removal leaves
// an empty slot that the next advance squeezes out, so an object added during an advance is first
// advanced by the next one, and an object removed before its turn is not advanced. An object
// removed and released during an advance stays valid until its own advanceTime returns.
//
// Ownership: holds its animatables. Objects that are engine event dispatchers are dropped when
// they dispatch "removeFromJuggler"; a completed tween's next tween is then added.
#include "base/Object.h"
#include "base/Value.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/IAnimatable.h"
#include "engine/events/EventDispatcher.h"

#include <memory>
#include <vector>

namespace engine::events {
class Event;
}

namespace engine::animation {

class Juggler : public base::Object, public IAnimatable {
public:
    Juggler();
    ~Juggler() override;

    // Appends an object; null, or an object already present, is ignored.
    void add(std::shared_ptr<IAnimatable> object);
    bool contains(const IAnimatable* object) const;
    // The objects held (what is still to be advanced).
    std::size_t size() const;
    // Drops an object; null, or an object not present, is ignored.
    void remove(IAnimatable* object);
    // Drops every tween of that target; null is ignored.
    void removeTweens(const base::Object* target);
    // Drops everything.
    void purge();

    // Calls `call` with the arguments after `delay` seconds; null for an empty call.
    std::shared_ptr<DelayedCall> delayCall(DelayedCall::Call call, double delay, DelayedCall::Args args = {});
    // Runs a pooled tween of the target over `time` seconds. Each field of `properties`, in
    // order, either sets the tween's own property of that name ("delay", "transition",
    // "onComplete", "nextTween", ...; see Tween::properties) or animates the target's property of
    // that name to the field's number. ArgumentError "Invalid property: " + name for a name
    // neither has; the tween is then dropped.
    void tween(std::shared_ptr<base::Object> target, double time, const base::Value& properties);

    void advanceTime(double time) override;

    // The sum of all time steps, also those taken while empty.
    double elapsedTime() const { return mElapsedTime; }

private:
    void onRemove(events::Event* event);
    void onPooledTweenComplete(events::Event* event);

    std::vector<std::shared_ptr<IAnimatable>> mObjects; // empty slots until the next advance
    double mElapsedTime = 0;
    const events::EventDispatcher::Listener mOnRemove;
    const events::EventDispatcher::Listener mOnPooledTweenComplete;
};

} // namespace engine::animation
