/*
 * Implements event state and the pool that recycles events between dispatches. Each target is
 * stored as a pointer with its object's lifetime token, and both change together so that a getter
 * can tell when the object is gone. A pooled event loses its targets and data on return, and is
 * fully reset when taken out again.
 */
#include "engine/events/Event.h"

#include "engine/events/EventDispatcher.h"
#include "engine/utils/FormatString.h"

#include <vector>

namespace engine::events {

namespace {
// The pool has no lock, so its users must not run on several threads at once.
std::vector<std::shared_ptr<Event>>& eventPool()
{
    static std::vector<std::shared_ptr<Event>> pool;
    return pool;
}

void link(EventDispatcher*& ptr, std::shared_ptr<base::LifetimeToken>& token, EventDispatcher* target)
{
    if (!target) {
        ptr = nullptr;
        token.reset();
        return;
    }
    // The token is compared too, since a new object may occupy the address of one that is gone.
    if (ptr == target && token == target->lifetimeToken()) return;
    ptr = target;
    token = target->lifetimeToken();
}
} // namespace

Event::Event(std::string type, bool bubbles, base::Value data)
    : mType(std::move(type)), mBubbles(bubbles), mData(std::move(data))
{
}

Event::~Event() = default;

std::string Event::toString() const
{
    return utils::formatString("[{0} type=\"{1}\" bubbles={2}]", className(), mType, mBubbles);
}

void Event::setTarget(EventDispatcher* target)
{
    link(mTarget, mTargetToken, target);
}

void Event::setCurrentTarget(EventDispatcher* target)
{
    link(mCurrentTarget, mCurrentTargetToken, target);
}

Event* Event::reset(std::string_view type, bool bubbles, base::Value data)
{
    mType.assign(type);
    mBubbles = bubbles;
    mData = std::move(data);
    setTarget(nullptr);
    setCurrentTarget(nullptr);
    mStopsPropagation = mStopsImmediatePropagation = false;
    return this;
}

std::shared_ptr<Event> Event::fromPool(std::string_view type, bool bubbles, base::Value data)
{
    auto& pool = eventPool();
    if (pool.empty()) return base::make<Event>(std::string(type), bubbles, std::move(data));
    std::shared_ptr<Event> event = std::move(pool.back());
    pool.pop_back();
    // Also clears the stop flags, which the return to the pool leaves as they were.
    event->reset(type, bubbles, std::move(data));
    return event;
}

// Each event must be returned only once per use; a second return would let two later dispatches
// share it.
void Event::toPool(std::shared_ptr<Event> event)
{
    if (!event) return;
    event->setCurrentTarget(nullptr);
    event->setTarget(nullptr);
    // Lets go of the data now, so that a waiting event does not keep it alive.
    event->mData = base::Value();
    eventPool().push_back(std::move(event));
}

std::size_t Event::poolSize()
{
    return eventPool().size();
}

} // namespace engine::events
