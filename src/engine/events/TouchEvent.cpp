/*
 * Serves listeners from two views of the touches: the queries read the shared list as it is now,
 * while data() and timestamp() rest on a copy taken by takeTouches. dispatch walks one chain and
 * remembers whom it served, so a step can call it once per changed touch. renew starts the next
 * step by clearing that memory and copying the list again.
 */
#include "engine/events/TouchEvent.h"

#include "engine/display/DisplayObject.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchPhase.h"
#include "engine/utils/ScopeExit.h"

#include <algorithm>
#include <utility>

namespace engine::events {

namespace {

} // namespace

TouchEvent::TouchEvent(std::string type, std::shared_ptr<const TouchList> touches, bool shiftKey, bool ctrlKey,
                       bool bubbles)
    : Event(std::move(type), bubbles), mTouches(std::move(touches)), mShiftKey(shiftKey), mCtrlKey(ctrlKey)
{
    takeTouches();
}

TouchEvent::~TouchEvent() = default;

void TouchEvent::takeTouches()
{
    if (mTouches)
        mListed.assign(mTouches->begin(), mTouches->end());
    else
        mListed.clear();
    mListedValue = base::Value();
    mListedValueMade = false;
    // A touch that was not stamped yet has a NaN timestamp; the comparison with it is false, so it
    // is passed over. With no stamped touch the result stays -1.
    mTimestamp = -1;
    for (const auto& t : mListed) {
        if (t->timestamp() > mTimestamp) mTimestamp = t->timestamp();
    }
}

void TouchEvent::renew(bool shiftKey, bool ctrlKey)
{
    reset(type(), bubbles());
    mShiftKey = shiftKey;
    mCtrlKey = ctrlKey;
    // Left in place, these entries would make dispatch skip the objects served in the last step.
    mVisitedObjects.clear();
    takeTouches();
}

void TouchEvent::releaseTouches()
{
    mListed.clear();
    mListedValue = base::Value();
    mListedValueMade = false;
    mVisitedObjects.clear();
}

const base::Value& TouchEvent::data() const
{
    // A flag of its own tells whether the array was made. takeTouches and releaseTouches clear it
    // together with the value, so an old array is not handed out for a new list.
    if (!mListedValueMade) {
        std::vector<base::Value> list;
        list.reserve(mListed.size());
        for (const auto& t : mListed) list.emplace_back(t);
        mListedValue = base::Value::array(std::move(list));
        mListedValueMade = true;
    }
    return mListedValue;
}

void TouchEvent::getTouches(const display::DisplayObject* object, std::string_view phase, TouchList& result) const
{
    if (!mTouches) return;
    for (const auto& t : *mTouches) {
        if (t->isTouching(object) && (phase.empty() || t->phase() == phase)) result.push_back(t);
    }
}

TouchEvent::TouchList TouchEvent::getTouches(const display::DisplayObject* object, std::string_view phase) const
{
    TouchList result;
    getTouches(object, phase, result);
    return result;
}

std::shared_ptr<Touch> TouchEvent::getTouch(const display::DisplayObject* object, std::string_view phase) const
{
    if (!mTouches) return nullptr;
    for (const auto& t : *mTouches) {
        if (t->isTouching(object) && (phase.empty() || t->phase() == phase)) return t;
    }
    return nullptr;
}

bool TouchEvent::interactsWith(const display::DisplayObject* object) const
{
    if (!mTouches) return false;
    for (auto it = mTouches->rbegin(); it != mTouches->rend(); ++it) {
        if ((*it)->isTouching(object) && (*it)->phase() != TouchPhase::ENDED) return true;
    }
    return false;
}

TouchEvent::TouchList TouchEvent::touches() const
{
    return mTouches ? *mTouches : TouchList();
}

void TouchEvent::dispatch(const std::vector<std::shared_ptr<EventDispatcher>>& chain)
{
    if (chain.empty()) return;
    // Without bubbling only the first element, the target, is served.
    const std::size_t count = bubbles() ? chain.size() : 1;

    // The target is the touch's own target for the walk, and what it was before afterwards.
    EventDispatcher* previousTarget = target();
    // Taken while the previous target is known to exist. A listener may destroy that object, and
    // the token then tells the guard below to restore null instead of a dangling pointer.
    std::shared_ptr<base::LifetimeToken> previousToken = previousTarget ? previousTarget->lifetimeToken() : nullptr;
    setTarget(chain[0].get());
    utils::ScopeExit restore([&] { setTarget(previousToken && previousToken->object ? previousTarget : nullptr); });

    for (std::size_t i = 0; i < count; ++i) {
        EventDispatcher* element = chain[i].get();
        // With touches on A and B, both inside C, the first walk serves A and C, and the second
        // serves B and skips C.
        if (std::find(mVisitedObjects.begin(), mVisitedObjects.end(), element) != mVisitedObjects.end()) continue;
        const bool stop = element->invokeEvent(this);
        // Recorded before the stop is acted on, so the object that stopped the event also counts
        // as served.
        mVisitedObjects.push_back(element);
        if (stop) break;
    }
}

} // namespace engine::events
