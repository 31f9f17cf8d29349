/*
 * Keeps the state of one pointer and the list of objects its events reach. The list is built from
 * the target and its parents whenever the target is set, starting with the target itself, and
 * dispatchEvent hands it to the event. Positions are kept in stage coordinates and converted only
 * when a caller asks for them in the space of an object.
 */
#include "engine/events/Touch.h"

#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/TouchEvent.h"
#include "engine/utils/FormatString.h"

#include <algorithm>
#include <utility>

namespace engine::events {

namespace {

// A strong reference to a display object; one that no shared_ptr holds (a stage kept by value)
// gets a reference that owns nothing, its owner keeps it alive.
std::shared_ptr<EventDispatcher> hold(display::DisplayObject* object)
{
    if (auto strong = object->weak_from_this().lock()) return std::static_pointer_cast<EventDispatcher>(strong);
    // The aliasing constructor over an empty pointer: get() returns the object, but nothing is
    // counted or deleted.
    return std::shared_ptr<EventDispatcher>(std::shared_ptr<void>(), object);
}

base::Point inSpaceOf(const display::DisplayObject& space, double x, double y)
{
    const base::Matrix m = space.base()->getTransformationMatrix(&space);
    return m.transformPoint(base::Point(x, y));
}

} // namespace

// Previous and current position start equal, so a new touch reports no movement. The NaN timestamp
// loses each comparison in TouchEvent's search for the latest one.
Touch::Touch(std::int32_t id, double globalX, double globalY, std::string_view phase,
             std::shared_ptr<display::DisplayObject> target)
    : mID(id), mGlobalX(globalX), mGlobalY(globalY), mPreviousGlobalX(globalX), mPreviousGlobalY(globalY),
      mPhase(phase), mTarget(std::move(target)), mTimestamp(base::NaN)
{
    updateBubbleChain();
}

Touch::~Touch() = default;

base::Point Touch::getLocation(const display::DisplayObject& space) const
{
    return inSpaceOf(space, mGlobalX, mGlobalY);
}

base::Point Touch::getPreviousLocation(const display::DisplayObject& space) const
{
    return inSpaceOf(space, mPreviousGlobalX, mPreviousGlobalY);
}

base::Point Touch::getMovement(const display::DisplayObject& space) const
{
    const base::Point now = getLocation(space);
    const base::Point before = getPreviousLocation(space);
    return base::Point(now.x - before.x, now.y - before.y);
}

bool Touch::isTouching(const display::DisplayObject* object) const
{
    if (!object) return false;
    // The chain holds EventDispatcher pointers, so the object is converted before the addresses
    // are compared. Without a target the chain is empty and the answer is false.
    const EventDispatcher* wanted = object;
    return std::any_of(mBubbleChain->begin(), mBubbleChain->end(),
                       [&](const auto& element) { return element.get() == wanted; });
}

std::string Touch::toString() const
{
    return utils::formatString("Touch {0}: globalX={1}, globalY={2}, phase={3}", mID, mGlobalX, mGlobalY, mPhase);
}

std::shared_ptr<Touch> Touch::clone() const
{
    auto copy = base::make<Touch>(mID, mGlobalX, mGlobalY, mPhase, mTarget);
    // The constructor made the previous position equal to the current one; the real one is put
    // back here, or the copy would report no movement.
    copy->mPreviousGlobalX = mPreviousGlobalX;
    copy->mPreviousGlobalY = mPreviousGlobalY;
    copy->mTapCount = mTapCount;
    copy->mTimestamp = mTimestamp;
    copy->mPressure = mPressure;
    copy->mWidth = mWidth;
    copy->mHeight = mHeight;
    return copy;
}

void Touch::dispatchEvent(TouchEvent& event) const
{
    if (!mTarget) return;
    const std::shared_ptr<const BubbleChain> chain = mBubbleChain; // listeners cannot swap it away
    event.dispatch(*chain);
}

void Touch::setTarget(std::shared_ptr<display::DisplayObject> target)
{
    mTarget = std::move(target);
    updateBubbleChain();
}

void Touch::setPosition(double globalX, double globalY)
{
    // Saved before being overwritten: from (10, 20), setPosition(15, 20) leaves a stage movement
    // of (5, 0), and the same call again leaves (0, 0).
    mPreviousGlobalX = mGlobalX;
    mPreviousGlobalY = mGlobalY;
    mGlobalX = globalX;
    mGlobalY = globalY;
}

void Touch::updateBubbleChain()
{
    // A new list each time, so a dispatch holding the old one is not disturbed.
    auto chain = std::make_shared<BubbleChain>();
    if (mTarget) {
        chain->push_back(mTarget);
        for (display::DisplayObject* p = mTarget->parent(); p; p = p->parent()) chain->push_back(hold(p));
    }
    mBubbleChain = std::move(chain);
}

} // namespace engine::events
