#pragma once
// A display object with an ordered list of children: index 0 is drawn first and lies at the back.
// It keeps the parent links consistent, sends "added"/"removed" and the to-stage and from-stage
// notifications, broadcasts events through its subtree, and composes its bounds, hit test and
// drawing from its children's.
//
// Ownership: holds its children (shared_ptr) and sets and clears their parent links; a child is
// in the list of at most one container. Operations that hand a child over take it by value.
// Listeners may change the tree while a notification runs: an object removed and released
// meanwhile stays valid until the operation that notified it ends.
//
// Only subclasses are made.
#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::display {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    std::int32_t numChildren() const { return std::int32_t(mChildren.size()); }

    // Adds at the end; returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // index 0 to numChildren; a child of another container leaves it first. RangeError "Invalid
    // child index" for other indices; ArgumentError for this container or one of its ancestors.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index);
    // Removes the object when it is a child; does nothing otherwise. Returns the object.
    std::shared_ptr<DisplayObject> removeChild(std::shared_ptr<DisplayObject> child, bool dispose = false);
    // index 0 to numChildren - 1, else RangeError "Invalid child index". Returns the child.
    std::shared_ptr<DisplayObject> removeChildAt(std::int32_t index, bool dispose = false);
    // Removes the first child as long as there are children; disposes them unless told not to.
    void removeAllChildren(bool dispose = true);
    // Removes the children from beginIndex to endIndex (both included); an end below 0 or past
    // the last child means the last child.
    void removeChildren(std::int32_t beginIndex = 0, std::int32_t endIndex = -1, bool dispose = false);
    // index 0 to numChildren - 1, else RangeError "Invalid child index".
    std::shared_ptr<DisplayObject> getChildAt(std::int32_t index) const;
    // The first child with that name; a null name finds the first child without one.
    std::shared_ptr<DisplayObject> getChildByName(std::optional<std::string_view> name) const;
    // The child's index, or -1.
    std::int32_t getChildIndex(const DisplayObject* child) const;
    // Moves a child to an index of the list without it; past the end means the end, a negative
    // index counts from the end. ArgumentError "Not a child of this container" for strangers.
    void setChildIndex(const DisplayObject* child, std::int32_t index);
    void swapChildren(const DisplayObject* child1, const DisplayObject* child2);
    void swapChildrenAt(std::int32_t index1, std::int32_t index2);
    // Sorts by the comparison (negative: the first comes first). A comparison that changes this
    // container's children is refused with IllegalOperationError and the order stays as it was.
    void sortChildren(const std::function<double(DisplayObject*, DisplayObject*)>& compare);
    // True for this container and its descendants.
    bool contains(const DisplayObject* object) const;

    // Dispatches a non-bubbling event on every object of the subtree that listens for its type,
    // in pre-order. Receivers are fixed before the first dispatch. Bubbling events raise
    // ArgumentError.
    void broadcastEvent(events::Event* event);
    void broadcastEventWith(std::string_view type, const base::Value& data = nullptr);

    // Disposes every child, last to first (they stay listed), then this container.
    void dispose() override;
    base::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const base::Point& localPoint, bool forTouch = false) override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // Whether the children draw as one batch group of the render support (RenderSupport::
    // beginBatchGroup): parts of one texture in different children draw together, parts that
    // overlap keep their order. For children side by side, such as the rows of a list. Off unless set.
    bool batchesAcrossChildren() const { return mBatchesAcrossChildren; }
    void setBatchesAcrossChildren(bool value) { mBatchesAcrossChildren = value; }

protected:
    DisplayObjectContainer();

private:
    static void collectListeners(const std::shared_ptr<DisplayObject>& object, std::string_view type,
                                 std::vector<std::shared_ptr<DisplayObject>>& listeners);
    static void notifyStage(DisplayObject& child, const char* type);

    std::vector<std::shared_ptr<DisplayObject>> mChildren;
    std::uint32_t mChildrenVersion = 0; // changes with every change of the list
    bool mBatchesAcrossChildren = false;
};

} // namespace engine::display
