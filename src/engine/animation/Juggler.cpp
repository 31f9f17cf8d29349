/*
 * Advances a list of shared animatables while their own callbacks may change that list. A null
 * slot stands for a removed object: remove, removeTweens and purge write nulls, size and
 * advanceTime pass over them, and only advanceTime shortens the list. Dispatchers also leave by
 * event: add attaches a listener that leads to onRemove, which empties the slot and may add a
 * follow-up tween. Tweens started by tween carry a second listener that hands them to the pool.
 */
#include "engine/animation/Juggler.h"

#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/animation/Tween.h"
#include "engine/events/Event.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine::animation {

namespace {

// Casts across to an unrelated base, so the object's real type decides; a null object or one that
// is no dispatcher gives null.
events::EventDispatcher* asDispatcher(IAnimatable* object)
{
    return dynamic_cast<events::EventDispatcher*>(object);
}

} // namespace

Juggler::Juggler() : mOnRemove(this, &Juggler::onRemove), mOnPooledTweenComplete(this, &Juggler::onPooledTweenComplete)
{
}

Juggler::~Juggler() = default;

void Juggler::add(std::shared_ptr<IAnimatable> object)
{
    // A second entry for the same object would advance it twice in each pass.
    if (!object || contains(object.get())) return;
    if (auto* dispatcher = asDispatcher(object.get())) {
        dispatcher->addEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
    }
    mObjects.push_back(std::move(object));
}

bool Juggler::contains(const IAnimatable* object) const
{
    if (!object) return false;
    return std::any_of(mObjects.begin(), mObjects.end(), [&](const auto& o) { return o.get() == object; });
}

std::size_t Juggler::size() const
{
    return std::size_t(std::count_if(mObjects.begin(), mObjects.end(), [](const auto& o) { return o != nullptr; }));
}

void Juggler::remove(IAnimatable* object)
{
    if (!object) return;
    if (auto* dispatcher = asDispatcher(object)) {
        dispatcher->removeEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
    }
    auto at = std::find_if(mObjects.begin(), mObjects.end(), [&](const auto& o) { return o.get() == object; });
    // Only the slot is emptied: an advance may be walking the list.
    if (at != mObjects.end()) *at = nullptr;
}

void Juggler::removeTweens(const base::Object* target)
{
    if (!target) return;
    for (std::size_t i = mObjects.size(); i-- > 0;) {
        auto* tween = dynamic_cast<Tween*>(mObjects[i].get());
        if (tween && tween->target().get() == target) {
            // The listener goes first, because emptying the slot may release the last hold on the
            // tween.
            tween->removeEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
            mObjects[i] = nullptr;
        }
    }
}

void Juggler::purge()
{
    for (std::size_t i = mObjects.size(); i-- > 0;) {
        if (auto* dispatcher = asDispatcher(mObjects[i].get())) {
            dispatcher->removeEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnRemove);
        }
        // The vector keeps its size, since an advance in progress still indexes up to the count it
        // started with.
        mObjects[i] = nullptr;
    }
}

std::shared_ptr<DelayedCall> Juggler::delayCall(DelayedCall::Call call, double delay, DelayedCall::Args args)
{
    if (!call) return nullptr;
    auto delayedCall = base::make<DelayedCall>(std::move(call), delay, std::move(args));
    add(delayedCall);
    return delayedCall;
}

void Juggler::tween(std::shared_ptr<base::Object> target, double time, const base::Value& properties)
{
    std::shared_ptr<Tween> tween = Tween::fromPool(target, time, Transitions::LINEAR);
    const base::PropertyTable& own = Tween::properties();
    for (const auto& [name, value] : properties.entries()) {
        // The tween's own table is asked first, so a name that both have sets the tween and does
        // not animate the target.
        if (const auto* entry = own.find(name)) {
            entry->write(*tween, value);
        } else if (target && base::PropertyTable::find(*target, name)) {
            tween->animate(name, value.toNumber());
        } else {
            throw base::ArgumentError("Invalid property: " + name);
        }
    }
    // Registered before add's listener, so the tween is back in the pool when onRemove runs.
    tween->addEventListener(events::Event::REMOVE_FROM_JUGGLER, mOnPooledTweenComplete);
    add(std::move(tween));
}

void Juggler::advanceTime(double time)
{
    const std::size_t numObjects = mObjects.size();
    mElapsedTime += time;
    if (numObjects == 0) return;

    // An object may release this juggler; it lives until the pass ends.
    const std::shared_ptr<base::Object> self = weak_from_this().lock();

    // Objects move down over empty slots as they are reached; objects added meanwhile are
    // appended beyond numObjects and wait for the next advance.
    std::size_t currentIndex = 0;
    std::size_t i = 0;
    for (; i < numObjects; ++i) {
        std::shared_ptr<IAnimatable> object = mObjects[i]; // held through its own advance
        if (!object) continue;
        // The move comes before the call, so that a removal from inside advanceTime finds the
        // object in its new slot. In [A, null, B], B moves to slot 1 and is then advanced.
        if (currentIndex != i) {
            mObjects[currentIndex] = std::move(mObjects[i]);
            mObjects[i] = nullptr;
        }
        object->advanceTime(time);
        // Counts the slot even if the object has just removed itself; the null stays there until
        // the next pass.
        ++currentIndex;
    }

    // If C was added during the pass over [A, null, B], i is 3 and currentIndex is 2, so C moves
    // to slot 2 and the list shrinks from 4 to 3.
    if (currentIndex != i) {
        const std::size_t count = mObjects.size(); // including the objects added meanwhile
        while (i < count) mObjects[currentIndex++] = std::move(mObjects[i++]);
        mObjects.resize(currentIndex);
    }
}

void Juggler::onRemove(events::Event* event)
{
    events::EventDispatcher* target = event->target();
    if (!target) return;
    remove(dynamic_cast<IAnimatable*>(target));
    auto* tween = dynamic_cast<Tween*>(target);
    // A tween taken out before its end brings in no follow-up.
    if (tween && tween->isComplete()) add(tween->nextTween());
}

void Juggler::onPooledTweenComplete(events::Event* event)
{
    events::EventDispatcher* target = event->target();
    if (!target) return;
    // Reached only by tweens that tween started; one passed to add directly does not get this
    // listener.
    Tween::toPool(target->sharedAs<Tween>());
}

} // namespace engine::animation
