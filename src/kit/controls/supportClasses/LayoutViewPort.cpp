/*
 * Keeps a list of children in insertion order and turns it into a content size at validation. The
 * bubbling added and removed events maintain the list; they, the setters and the resize and layout
 * handlers merely mark the control invalid. draw then validates the children, fills bounds shared
 * by all view ports, and either lets the layout place the items or measures the children where
 * they stand.
 */
#include "kit/controls/supportClasses/LayoutViewPort.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/Event.h"
#include "kit/events/KitEventType.h"
#include "kit/layout/IVirtualLayout.h"
#include "kit/layout/LayoutBoundsResult.h"
#include "kit/layout/ViewPortBounds.h"

#include <algorithm>

namespace kit::controls::supportClasses {

namespace {

using engine::display::DisplayObject;
using engine::events::Event;

// One set of scratch records for every view port: measuring allocates nothing.
kit::layout::ViewPortBounds& helperBounds()
{
    static kit::layout::ViewPortBounds bounds;
    return bounds;
}

kit::layout::LayoutBoundsResult& helperResult()
{
    static kit::layout::LayoutBoundsResult result;
    return result;
}

void refuseNaN(double value, const char* message)
{
    if (base::isNaN(value)) throw base::ArgumentError(message);
}

} // namespace

// NaN as the visible size and infinity as the maximum mean that nothing limits the content until a
// scroller sets numbers.
LayoutViewPort::LayoutViewPort()
    : _maxVisibleWidth(base::Infinity), _visibleWidth(base::NaN), _maxVisibleHeight(base::Infinity),
      _visibleHeight(base::NaN)
{
    addEventListener(Event::ADDED, Listener(this, &LayoutViewPort::addedHandler));
    addEventListener(Event::REMOVED, Listener(this, &LayoutViewPort::removedHandler));
}

LayoutViewPort::~LayoutViewPort() = default;

void LayoutViewPort::setVisibleWidth(double value)
{
    // NaN is unequal to itself, so the plain comparison misses a repeated NaN. Without the second
    // test, setting NaN again would invalidate the size although nothing changed.
    if (_visibleWidth == value || (base::isNaN(_visibleWidth) && base::isNaN(value))) return;
    _visibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setVisibleHeight(double value)
{
    if (_visibleHeight == value || (base::isNaN(_visibleHeight) && base::isNaN(value))) return;
    _visibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setMinVisibleWidth(double value)
{
    // A NaN argument fails this comparison and so still reaches the refusal below.
    if (_minVisibleWidth == value) return;
    refuseNaN(value, "minVisibleWidth cannot be NaN");
    _minVisibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setMaxVisibleWidth(double value)
{
    if (_maxVisibleWidth == value) return;
    refuseNaN(value, "maxVisibleWidth cannot be NaN");
    _maxVisibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setMinVisibleHeight(double value)
{
    if (_minVisibleHeight == value) return;
    refuseNaN(value, "minVisibleHeight cannot be NaN");
    _minVisibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setMaxVisibleHeight(double value)
{
    if (_maxVisibleHeight == value) return;
    refuseNaN(value, "maxVisibleHeight cannot be NaN");
    _maxVisibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setLayout(std::shared_ptr<kit::layout::ILayout> value)
{
    if (_layout == value) return;
    if (_layout) _layout->removeEventListener(Event::CHANGE, Listener(this, &LayoutViewPort::layout_changeHandler));
    _layout = std::move(value);
    if (!_layout) return;
    // This view port hands the layout real children for all slots, so a virtual layout must not
    // skip any. The flag is set before the change listener is added, so a change event it may
    // cause does not come back here.
    if (auto* virtualLayout = dynamic_cast<kit::layout::IVirtualLayout*>(_layout.get())) {
        virtualLayout->setUseVirtualLayout(false);
    }
    _layout->addEventListener(Event::CHANGE, Listener(this, &LayoutViewPort::layout_changeHandler));
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::dispose()
{
    if (_layout) _layout->removeEventListener(Event::CHANGE, Listener(this, &LayoutViewPort::layout_changeHandler));
    KitControl::dispose();
}

// The "added" and "removed" of every object of the subtree bubble here; only direct children
// count. A control child is watched for size changes while it is a child, whichever container
// operation added it.
void LayoutViewPort::addedHandler(Event* event)
{
    auto* target = event ? dynamic_cast<DisplayObject*>(event->target()) : nullptr;
    if (!target || target->parent() != this) return;
    const std::int32_t index = getChildIndex(target);
    auto child = getChildAt(index);
    if (dynamic_cast<kit::core::IKitControl*>(target)) {
        child->addEventListener(kit::events::KitEventType::RESIZE,
                                Listener(this, &LayoutViewPort::child_resizeHandler));
    }
    // The position is clamped because the children and _items can differ in number: with two items
    // and a child index of 5, the child goes to the end, at 2.
    const auto at = std::min<std::size_t>(std::size_t(index), _items.size());
    _items.insert(_items.begin() + std::ptrdiff_t(at), std::move(child));
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::removedHandler(Event* event)
{
    auto* target = event ? dynamic_cast<DisplayObject*>(event->target()) : nullptr;
    // This relies on the event arriving while the child still has its parent; the same test drops
    // removals deeper in the subtree.
    if (!target || target->parent() != this) return;
    if (dynamic_cast<kit::core::IKitControl*>(target)) {
        target->removeEventListener(kit::events::KitEventType::RESIZE,
                                    Listener(this, &LayoutViewPort::child_resizeHandler));
    }
    // The search goes by identity, not by child index, because the two orders can differ once
    // children have been reordered.
    const auto it = std::find_if(_items.begin(), _items.end(), [&](const auto& item) { return item.get() == target; });
    if (it != _items.end()) _items.erase(it);
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::child_resizeHandler()
{
    if (_ignoreChildResizing) return;
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::layout_changeHandler()
{
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::draw()
{
    if (!isInvalid(INVALIDATION_FLAG_SIZE) && !isInvalid(INVALIDATION_FLAG_DATA)) return;

    const std::size_t count = _items.size();
    // Children are validated first so that the sizes measured below are current. The second bound
    // keeps the index valid if a validation removes children.
    for (std::size_t i = 0; i < count && i < _items.size(); ++i) {
        if (auto* control = dynamic_cast<kit::core::IKitControl*>(_items[i].get())) control->validate();
    }

    kit::layout::ViewPortBounds& bounds = helperBounds();
    bounds.x = 0;
    bounds.y = 0;
    bounds.explicitWidth = _visibleWidth;
    bounds.explicitHeight = _visibleHeight;
    bounds.minWidth = _minVisibleWidth;
    bounds.minHeight = _minVisibleHeight;
    bounds.maxWidth = _maxVisibleWidth;
    bounds.maxHeight = _maxVisibleHeight;

    if (_layout) {
        kit::layout::LayoutBoundsResult& result = helperResult();
        // The layout may resize children, and their resize events would otherwise invalidate this
        // control again from within its own pass. The flag is reset on both ways out; left set
        // after an exception, it would silence later resizes.
        _ignoreChildResizing = true;
        try {
            _layout->layout(_items, &bounds, &result);
        } catch (...) {
            _ignoreChildResizing = false;
            throw;
        }
        _ignoreChildResizing = false;
        setSizeInternal(result.contentWidth, result.contentHeight, false);
        return;
    }

    // Without a layout the size reaches the furthest right and bottom edges, but not less than the
    // visible size. With a visible width of 200, a child at x 150 that is 100 wide gives 250.
    double w = base::isNaN(bounds.explicitWidth) ? 0 : bounds.explicitWidth;
    double h = base::isNaN(bounds.explicitHeight) ? 0 : bounds.explicitHeight;
    for (const auto& item : _items) {
        if (!item) continue;
        w = std::max(w, item->x() + item->width());
        h = std::max(h, item->y() + item->height());
    }
    // The minimum is applied last and so wins over a smaller maximum: a width of 250 with maximum
    // 220 and minimum 240 becomes 220, then 240.
    const double width = std::max(std::min(w, _maxVisibleWidth), _minVisibleWidth);
    const double height = std::max(std::min(h, _maxVisibleHeight), _minVisibleHeight);
    setSizeInternal(width, height, false);
}

} // namespace kit::controls::supportClasses
