#pragma once
// The content of a scroll container: a control that holds the container's children, lets an
// optional layout place them in the order in which they were inserted, and takes the laid-out
// content's size as its own.
//
// `items` follows the children as they are added and removed (at the index each one took); a
// later change of drawing order (setChildIndex, swapChildrenAt, sortChildren) does not reorder
// it. Each change of children, of a control child's size outside a layout pass, of the layout's
// settings, of the layout itself or of the visible bounds measures the view port again at its
// next validation. It draws every child; it does not cull or recycle.
//
// Ownership: holds its children; refers to its layout (shared, not disposed with it).
#include "kit/controls/supportClasses/IViewPort.h"
#include "kit/core/KitControl.h"
#include "kit/layout/ILayout.h"

#include <memory>

namespace engine::events {
class Event;
}

namespace kit::controls::supportClasses {

class LayoutViewPort : public kit::core::KitControl, public IViewPort {
public:
    LayoutViewPort();
    ~LayoutViewPort() override;

    double visibleWidth() const override { return _visibleWidth; }
    // NaN is accepted (the natural width).
    void setVisibleWidth(double value) override;
    double minVisibleWidth() const override { return _minVisibleWidth; }
    // NaN is refused with ArgumentError "minVisibleWidth cannot be NaN"; likewise the other bounds.
    void setMinVisibleWidth(double value) override;
    double maxVisibleWidth() const override { return _maxVisibleWidth; }
    void setMaxVisibleWidth(double value) override;
    double visibleHeight() const override { return _visibleHeight; }
    void setVisibleHeight(double value) override;
    double minVisibleHeight() const override { return _minVisibleHeight; }
    void setMinVisibleHeight(double value) override;
    double maxVisibleHeight() const override { return _maxVisibleHeight; }
    void setMaxVisibleHeight(double value) override;
    // A tenth of the visible size; NaN until that size is known.
    double horizontalScrollStep() const override { return _visibleWidth / 10; }
    double verticalScrollStep() const override { return _visibleHeight / 10; }
    // Kept for the scroller; they change nothing here.
    double horizontalScrollPosition() const override { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value) override { _horizontalScrollPosition = value; }
    double verticalScrollPosition() const override { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value) override { _verticalScrollPosition = value; }

    const std::shared_ptr<kit::layout::ILayout>& layout() const { return _layout; }
    // A virtual layout is told to place every item.
    void setLayout(std::shared_ptr<kit::layout::ILayout> value);

    // The children in the order of their insertion, as the layout places them.
    const kit::layout::LayoutItems& items() const { return _items; }

    // Stops listening to the layout, then disposes the children.
    void dispose() override;

    // Disambiguation of the members that both bases declare.
    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    void draw() override;

private:
    void addedHandler(engine::events::Event* event);
    void removedHandler(engine::events::Event* event);
    void child_resizeHandler();
    void layout_changeHandler();

    double _minVisibleWidth = 0;
    double _maxVisibleWidth;
    double _visibleWidth;
    double _minVisibleHeight = 0;
    double _maxVisibleHeight;
    double _visibleHeight;
    double _horizontalScrollPosition = 0;
    double _verticalScrollPosition = 0;
    bool _ignoreChildResizing = false;
    kit::layout::LayoutItems _items;
    std::shared_ptr<kit::layout::ILayout> _layout;
};

} // namespace kit::controls::supportClasses
