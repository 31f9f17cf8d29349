#pragma once
// A control that holds any display objects, places them with an optional layout and lets the user
// scroll them through an inner scroller.
//
// The children that callers add go into a layout view port, which the scroller shows, clips and
// moves: the child operations of this class (addChild, numChildren, getChildAt, ...) act on the
// view port. The container's own children (background skins, the scroller) are reached through
// the own* operations. The engine itself (rendering, hit tests, broadcasts, contains) walks the
// real tree. Code that holds the container as a plain DisplayObjectContainer reaches the real
// children, not the view port's.
//
// The container keeps copies of the scroller's positions, limits and page indices for callers to
// read, and forwards position and page requests to the scroller at its next validation
// (ScrollerHost). Its scroller's settings bag set to null is replaced by an empty one at once.
//
// Ownership: owns the scroller and the view port; holds its skins while they are its children
// (never disposing one that it replaces) and disposes what is still attached when disposed.
#include "kit/controls/supportClasses/ScrollerHost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kit::layout {
class ILayout;
}
namespace kit::controls::supportClasses {
class LayoutViewPort;
}

namespace kit::controls {

class ScrollContainer : public supportClasses::ScrollerHost {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "kit-scroll-container-scroller";
    static constexpr const char* INVALIDATION_FLAG_DECLARED_CONTENT = "declaredContent";

    ScrollContainer();
    ~ScrollContainer() override;

    const std::shared_ptr<supportClasses::LayoutViewPort>& viewPort() const { return _viewPort; }

    const std::shared_ptr<kit::layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<kit::layout::ILayout> value);
    const std::vector<std::shared_ptr<DisplayObject>>& declaredContent() const { return _declaredContent; }
    // Replacing shown content removes and disposes every old object still in the view port.
    void setDeclaredContent(std::vector<std::shared_ptr<DisplayObject>> value);

    // The public child list: the view port's.
    std::int32_t numChildren() const;
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index);
    std::shared_ptr<DisplayObject> removeChild(std::shared_ptr<DisplayObject> child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(std::int32_t index, bool dispose = false);
    void removeChildren(std::int32_t beginIndex = 0, std::int32_t endIndex = -1, bool dispose = false);
    void removeAllChildren(bool dispose = true);
    std::shared_ptr<DisplayObject> getChildAt(std::int32_t index) const;
    std::shared_ptr<DisplayObject> getChildByName(std::optional<std::string_view> name) const;
    std::int32_t getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, std::int32_t index);
    void swapChildren(const DisplayObject* child1, const DisplayObject* child2);
    void swapChildrenAt(std::int32_t index1, std::int32_t index2);
    void sortChildren(const std::function<double(DisplayObject*, DisplayObject*)>& compare);

    // The container's own children (skins and the scroller).
    std::int32_t ownNumChildren() const;
    std::shared_ptr<DisplayObject> ownGetChildAt(std::int32_t index) const;
    std::shared_ptr<DisplayObject> ownGetChildByName(std::optional<std::string_view> name) const;
    std::int32_t ownGetChildIndex(const DisplayObject* child) const;
    std::shared_ptr<DisplayObject> ownAddChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> ownAddChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index);
    std::shared_ptr<DisplayObject> ownRemoveChild(std::shared_ptr<DisplayObject> child, bool dispose = false);
    std::shared_ptr<DisplayObject> ownRemoveChildAt(std::int32_t index);
    void ownSetChildIndex(const std::shared_ptr<DisplayObject>& child, std::int32_t index);
    // ArgumentError "Not a child of this container" for a stranger.
    void ownSwapChildren(const DisplayObject* child1, const DisplayObject* child2);
    void ownSwapChildrenAt(std::int32_t index1, std::int32_t index2);

    // Also disposes a view port that was never shown.
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void refreshDeclaredContent();

    std::shared_ptr<supportClasses::LayoutViewPort> _viewPort;
    std::shared_ptr<kit::layout::ILayout> _layout;
    bool _declaredContentIsReady = false;
    std::vector<std::shared_ptr<DisplayObject>> _declaredContent;
};

} // namespace kit::controls
