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
// read, and forwards position and page requests to the scroller at its next validation.
//
// Ownership: owns the scroller and the view port; holds its skins while they are its children
// (never disposing one that it replaces) and disposes what is still attached when disposed.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::events {
class Event;
}
namespace kit::core {
class PropertyProxy;
}
namespace kit::layout {
class ILayout;
}
namespace kit::controls::supportClasses {
class LayoutViewPort;
}

namespace kit::controls {

class Scroller;

class ScrollContainer : public kit::core::KitControl {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "kit-scroll-container-scroller";
    static constexpr const char* INVALIDATION_FLAG_DECLARED_CONTENT = "declaredContent";

    ScrollContainer();
    ~ScrollContainer() override;

    std::string scrollerName = DEFAULT_CHILD_NAME_SCROLLER;
    // Made when the container first joins the stage.
    const std::shared_ptr<Scroller>& scroller() const { return _scroller; }
    const std::shared_ptr<supportClasses::LayoutViewPort>& viewPort() const { return _viewPort; }

    const std::shared_ptr<kit::layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<kit::layout::ILayout> value);
    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    // Sends "scroll" at once; the scroller follows at the next validation. NaN is refused with
    // ArgumentError "horizontalScrollPosition cannot be NaN." and the old value stays.
    void setHorizontalScrollPosition(double value);
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    std::int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    std::int32_t verticalPageIndex() const { return _verticalPageIndex; }
    const std::vector<std::shared_ptr<DisplayObject>>& declaredContent() const { return _declaredContent; }
    // Replacing shown content removes and disposes every old object still in the view port.
    void setDeclaredContent(std::vector<std::shared_ptr<DisplayObject>> value);
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _backgroundSkin; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> value);
    const std::shared_ptr<DisplayObject>& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> value);
    const std::shared_ptr<DisplayObject>& currentBackgroundSkin() const { return _currentBackgroundSkin; }
    // Settings copied by name onto the scroller; names it does not have are skipped.
    const std::shared_ptr<kit::core::PropertyProxy>& scrollerProperties();
    void setScrollerProperties(const base::Value& value);
    // Forwarded to the scroller once it exists; dropped before. Reads 0 before the scroller exists.
    double scrollerDelayMoveDuration() const;
    void setScrollerDelayMoveDuration(double value);

    // A page request for the next validation; negative indices leave that axis alone.
    void scrollToPageIndex(std::int32_t horizontalPageIndex, std::int32_t verticalPageIndex,
                           double animationDuration = 0);
    void stopScrolling();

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

    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void initialize() override;
    void draw() override;
    // The scroller moved or its limits changed. Subclasses may extend it.
    virtual void scroller_scrollHandler();

private:
    bool autoSizeIfNeeded();
    void refreshBackgroundSkin();
    void refreshScrollerStyles();
    void refreshDeclaredContent();
    void scroll();
    void copyFromScroller();
    void childProperties_onChange();
    void scroller_scrollCompleteHandler();

    std::shared_ptr<Scroller> _scroller;
    std::shared_ptr<supportClasses::LayoutViewPort> _viewPort;
    std::int32_t _scrollToHorizontalPageIndex = -1;
    std::int32_t _scrollToVerticalPageIndex = -1;
    double _scrollToIndexDuration;
    std::shared_ptr<kit::layout::ILayout> _layout;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    std::int32_t _horizontalPageIndex = 0;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    std::int32_t _verticalPageIndex = 0;
    bool _declaredContentIsReady = false;
    std::vector<std::shared_ptr<DisplayObject>> _declaredContent;
    std::shared_ptr<DisplayObject> _currentBackgroundSkin;
    std::shared_ptr<DisplayObject> _backgroundSkin;
    std::shared_ptr<DisplayObject> _backgroundDisabledSkin;
    std::shared_ptr<kit::core::PropertyProxy> _scrollerProperties;
};

} // namespace kit::controls
