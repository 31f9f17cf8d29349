#include "engine/display/DisplayObjectContainer.h"

#include "base/Error.h"
#include "engine/core/RenderSupport.h"
#include "engine/events/Event.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/utils/ScopeExit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine::display {

namespace {

using events::Event;

// The receivers of the broadcasts in progress; each broadcast owns the tail it appended.
std::vector<std::shared_ptr<DisplayObject>>& broadcastListeners()
{
    static std::vector<std::shared_ptr<DisplayObject>> list;
    return list;
}

[[noreturn]] void invalidIndex()
{
    throw base::RangeError("Invalid child index");
}

// A strong reference to an object for the length of an operation whose listeners may release it;
// an object not held by a shared_ptr gets one that owns nothing.
std::shared_ptr<DisplayObject> hold(DisplayObject* o)
{
    if (auto s = o->sharedAs<DisplayObject>()) return s;
    return std::shared_ptr<DisplayObject>(std::shared_ptr<void>(), o);
}

// Merge sort, stable, which stays within the list whatever the comparison answers.
void mergeSort(std::vector<std::shared_ptr<DisplayObject>>& items,
               const std::function<double(DisplayObject*, DisplayObject*)>& compare)
{
    const std::size_t n = items.size();
    std::vector<std::shared_ptr<DisplayObject>> buffer(n);
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                // The second goes first only when the comparison says so (positive).
                if (compare(items[i].get(), items[j].get()) > 0) {
                    buffer[k++] = items[j++];
                } else {
                    buffer[k++] = items[i++];
                }
            }
            while (i < mid) buffer[k++] = items[i++];
            while (j < hi) buffer[k++] = items[j++];
        }
        items.swap(buffer);
    }
}

} // namespace

DisplayObjectContainer::DisplayObjectContainer()
{
    mIsContainer = true;
}

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children held elsewhere outlive this container: their parent links must not dangle.
    for (const auto& child : mChildren) {
        if (child && child->mParent == this) child->mParent = nullptr;
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    const std::int32_t index = numChildren();
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  std::int32_t index)
{
    if (!child) throw base::TypeError("Parameter child must be non-null.", 2007);
    const std::int32_t n = numChildren();
    if (index < 0 || index > n) invalidIndex();
    for (const DisplayObject* a = this; a; a = a->mParent) {
        if (a == child.get()) {
            throw base::ArgumentError(
                "An object cannot be added as a child to itself or one of its children (or children's children, etc.)");
        }
    }
    const auto self = hold(this); // listeners below may release this container

    child->removeFromParent();
    if (child->mParent) {
        // A removal listener put the child into another container.
        throw base::IllegalOperationError("The child was added elsewhere while leaving its parent");
    }
    child->setParent(this); // refuses a tree that listeners turned into a cycle; nothing is listed yet
    // Appends when the index was the end before the removal; listeners may have shortened the
    // list meanwhile, so an index past the end appends too.
    if (index == n || std::size_t(index) >= mChildren.size()) {
        mChildren.push_back(child);
    } else {
        mChildren.insert(mChildren.begin() + index, child);
    }
    ++mChildrenVersion;

    child->dispatchEventWith(Event::ADDED, true);
    if (stage()) notifyStage(*child, Event::ADDED_TO_STAGE);
    return child;
}

void DisplayObjectContainer::notifyStage(DisplayObject& child, const char* type)
{
    if (child.mIsContainer) {
        static_cast<DisplayObjectContainer&>(child).broadcastEventWith(type);
    } else {
        child.dispatchEventWith(type, false);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(std::shared_ptr<DisplayObject> child, bool dispose)
{
    const std::int32_t index = getChildIndex(child.get());
    if (index != -1) removeChildAt(index, dispose);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(std::int32_t index, bool dispose)
{
    if (index < 0 || index >= numChildren()) invalidIndex();
    const auto self = hold(this);
    std::shared_ptr<DisplayObject> child = mChildren[std::size_t(index)];

    // Still listed and linked here, so "removed" bubbles through this container.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage()) notifyStage(*child, Event::REMOVED_FROM_STAGE);

    // Listeners may have moved the child: only this container's link is cleared, and the child
    // is looked up again.
    if (child->mParent == this) child->mParent = nullptr;
    const auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it != mChildren.end()) {
        mChildren.erase(it);
        ++mChildrenVersion;
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeAllChildren(bool dispose)
{
    const auto self = hold(this);
    while (!mChildren.empty()) removeChildAt(0, dispose);
}

void DisplayObjectContainer::removeChildren(std::int32_t beginIndex, std::int32_t endIndex, bool dispose)
{
    const auto self = hold(this);
    const std::int32_t n = numChildren();
    if (endIndex < 0 || endIndex >= n) endIndex = n - 1;
    for (std::int64_t i = beginIndex; i <= endIndex; ++i) removeChildAt(beginIndex, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(std::int32_t index) const
{
    if (index < 0 || index >= numChildren()) invalidIndex();
    return mChildren[std::size_t(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::optional<std::string_view> name) const
{
    for (const auto& child : mChildren) {
        const auto& childName = child->name();
        if (name ? (childName && *childName == *name) : !childName) return child;
    }
    return nullptr;
}

std::int32_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        if (mChildren[i].get() == child) return std::int32_t(i);
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, std::int32_t index)
{
    const std::int32_t old = getChildIndex(child);
    if (old == -1) throw base::ArgumentError("Not a child of this container");
    std::shared_ptr<DisplayObject> moving = std::move(mChildren[std::size_t(old)]);
    mChildren.erase(mChildren.begin() + old);
    const std::int64_t m = std::int64_t(mChildren.size());
    std::int64_t at = index;
    if (at < 0) at = std::max<std::int64_t>(0, m + at);
    if (at > m) at = m;
    mChildren.insert(mChildren.begin() + at, std::move(moving));
    ++mChildrenVersion;
}

void DisplayObjectContainer::swapChildren(const DisplayObject* child1, const DisplayObject* child2)
{
    const std::int32_t index1 = getChildIndex(child1);
    const std::int32_t index2 = getChildIndex(child2);
    if (index1 == -1 || index2 == -1) throw base::ArgumentError("Not a child of this container");
    swapChildrenAt(index1, index2);
}

void DisplayObjectContainer::swapChildrenAt(std::int32_t index1, std::int32_t index2)
{
    const std::int32_t n = numChildren();
    if (index1 < 0 || index1 >= n || index2 < 0 || index2 >= n) invalidIndex();
    std::swap(mChildren[std::size_t(index1)], mChildren[std::size_t(index2)]);
    ++mChildrenVersion;
}

void DisplayObjectContainer::sortChildren(const std::function<double(DisplayObject*, DisplayObject*)>& compare)
{
    // Sorted on a copy, so a throwing comparison leaves the order as it was.
    std::vector<std::shared_ptr<DisplayObject>> sorted = mChildren;
    const std::uint32_t version = mChildrenVersion;
    mergeSort(sorted, compare);
    if (version != mChildrenVersion) {
        throw base::IllegalOperationError("The children changed while they were being sorted");
    }
    mChildren.swap(sorted);
    ++mChildrenVersion;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    for (const DisplayObject* o = object; o; o = o->mParent) {
        if (o == this) return true;
    }
    return false;
}

void DisplayObjectContainer::collectListeners(const std::shared_ptr<DisplayObject>& object, std::string_view type,
                                              std::vector<std::shared_ptr<DisplayObject>>& listeners)
{
    // Pre-order: the object, then each child's subtree in index order.
    if (object->hasEventListener(type)) listeners.push_back(object);
    if (!object->mIsContainer) return;
    for (const auto& child : static_cast<DisplayObjectContainer*>(object.get())->mChildren) {
        collectListeners(child, type, listeners);
    }
}

void DisplayObjectContainer::broadcastEvent(events::Event* event)
{
    if (event->bubbles()) throw base::ArgumentError("Broadcast of bubbling events is prohibited");

    auto& listeners = broadcastListeners();
    const std::size_t start = listeners.size();
    utils::ScopeExit cut([&] {
        auto& list = broadcastListeners();
        list.erase(list.begin() + std::ptrdiff_t(start), list.end());
    });
    collectListeners(hold(this), event->type(), listeners);
    const std::size_t end = listeners.size();

    // Receivers are fixed now; the list holds them, so objects released meanwhile stay valid.
    // Nested broadcasts append past `end` and may move the list, so it is indexed afresh each time.
    for (std::size_t i = start; i < end; ++i) {
        DisplayObject* receiver = broadcastListeners()[i].get();
        receiver->dispatchEvent(event);
    }
}

void DisplayObjectContainer::broadcastEventWith(std::string_view type, const base::Value& data)
{
    std::shared_ptr<Event> event = Event::fromPool(type, false, data);
    utils::ScopeExit giveBack([&] { Event::toPool(std::move(event)); });
    broadcastEvent(event.get());
}

void DisplayObjectContainer::dispose()
{
    // A copy: a child's dispose may change the list.
    const std::vector<std::shared_ptr<DisplayObject>> children = mChildren;
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->dispose();
    DisplayObject::dispose();
}

base::Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const
{
    const std::size_t n = mChildren.size();
    if (n == 0) {
        const base::Point origin = getTransformationMatrix(targetSpace).transformPoint({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    if (n == 1) return mChildren[0]->getBounds(targetSpace);

    const double big = std::numeric_limits<double>::max();
    double minX = big, maxX = -big, minY = big, maxY = -big;
    for (const auto& child : mChildren) {
        const base::Rectangle r = child->getBounds(targetSpace);
        minX = minX < r.x ? minX : r.x;
        maxX = maxX > r.right() ? maxX : r.right();
        minY = minY < r.y ? minY : r.y;
        maxY = maxY > r.bottom() ? maxY : r.bottom();
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

DisplayObject* DisplayObjectContainer::hitTest(const base::Point& localPoint, bool forTouch)
{
    if (forTouch && (!visible() || !touchable())) return nullptr;
    for (std::size_t i = mChildren.size(); i-- > 0;) {
        if (i >= mChildren.size()) continue; // a hit test changed the list
        DisplayObject* child = mChildren[i].get();
        const base::Point p = getTransformationMatrix(child).transformPoint(localPoint);
        if (DisplayObject* target = child->hitTest(p, forTouch)) return target;
    }
    return nullptr;
}

void DisplayObjectContainer::render(core::RenderSupport& support, double parentAlpha)
{
    const double alpha = parentAlpha * this->alpha();
    const std::string previousBlendMode = support.blendMode();
    // A frame that ends by an error leaves the group open; the next frame drops it.
    const bool group = mBatchesAcrossChildren;
    if (group) support.beginBatchGroup();
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        const std::shared_ptr<DisplayObject> child = mChildren[i]; // drawing may change the list
        if (!child->hasVisibleArea()) continue;
        support.pushMatrix();
        support.transformMatrix(*child);
        support.setBlendMode(child->blendMode());
        if (const auto filter = child->filter()) { // held: drawing may replace it
            filter->render(*child, support, alpha);
        } else {
            child->render(support, alpha);
        }
        support.setBlendMode(previousBlendMode);
        support.popMatrix();
    }
    if (group) support.endBatchGroup();
}

} // namespace engine::display
