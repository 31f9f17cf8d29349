/*
 * Keeps the children that callers add in a layout view port and shows them through an inner
 * scroller, so one control carries two child lists. The plain child calls go to the view port,
 * while the own* calls reach the container's real list. A new layout, new declared content and
 * requested positions wait behind invalidation flags until draw() hands them on to the view port
 * or the scroller. The view port exists from construction but the scroller is made in
 * initialize(), so draw() counts on initialize() having run first.
 */
#include "kit/controls/ScrollContainer.h"

#include "base/Error.h"
#include "kit/controls/Scroller.h"
#include "kit/controls/supportClasses/LayoutViewPort.h"
#include "kit/layout/ILayout.h"
#include "kit/layout/IVirtualLayout.h"

namespace kit::controls {

namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;

} // namespace

// The view port is made here rather than together with the scroller, so children can be added,
// counted and sorted before there is a scroller to show them.
ScrollContainer::ScrollContainer()
    : ScrollerHost(DEFAULT_CHILD_NAME_SCROLLER, false), _viewPort(base::make<supportClasses::LayoutViewPort>())
{
}

ScrollContainer::~ScrollContainer() = default;

// ---- properties

void ScrollContainer::setLayout(std::shared_ptr<kit::layout::ILayout> value)
{
    if (_layout == value) return;
    _layout = std::move(value);
    // The view port gets the layout only in draw(); until then it goes on with the one it had.
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScrollContainer::setDeclaredContent(std::vector<std::shared_ptr<DisplayObject>> value)
{
    // The lists are compared by pointer and in order, so the same objects in another order count
    // as a new list.
    if (value == _declaredContent) return;
    // The old objects sit in the view port only once refreshDeclaredContent() has added them. A
    // list that is replaced before that is dropped without removing or disposing anything.
    if (!_declaredContent.empty() && _declaredContentIsReady) {
        for (const auto& object : _declaredContent) removeChild(object, true);
    }
    _declaredContent = std::move(value);
    // Lets refreshDeclaredContent() add the new list; left true, the new objects would be skipped.
    _declaredContentIsReady = false;
    invalidate(INVALIDATION_FLAG_DECLARED_CONTENT);
}

void ScrollContainer::refreshDeclaredContent()
{
    // Both initialize() and draw() come here. The flag turns the later call into a no-op, so no
    // object is added twice for one list.
    if (_declaredContent.empty() || _declaredContentIsReady) return;
    // This is the class's own addChild, so the objects go into the view port and not beside the
    // scroller.
    for (const auto& object : _declaredContent) addChild(object);
    _declaredContentIsReady = true;
}

// ---- child lists

std::int32_t ScrollContainer::numChildren() const
{
    return _viewPort->numChildren();
}

std::shared_ptr<DisplayObject> ScrollContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    return _viewPort->addChild(std::move(child));
}

std::shared_ptr<DisplayObject> ScrollContainer::addChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index)
{
    return _viewPort->addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> ScrollContainer::removeChild(std::shared_ptr<DisplayObject> child, bool dispose)
{
    return _viewPort->removeChild(std::move(child), dispose);
}

std::shared_ptr<DisplayObject> ScrollContainer::removeChildAt(std::int32_t index, bool dispose)
{
    return _viewPort->removeChildAt(index, dispose);
}

void ScrollContainer::removeChildren(std::int32_t beginIndex, std::int32_t endIndex, bool dispose)
{
    _viewPort->removeChildren(beginIndex, endIndex, dispose);
}

void ScrollContainer::removeAllChildren(bool dispose)
{
    _viewPort->removeAllChildren(dispose);
}

std::shared_ptr<DisplayObject> ScrollContainer::getChildAt(std::int32_t index) const
{
    return _viewPort->getChildAt(index);
}

std::shared_ptr<DisplayObject> ScrollContainer::getChildByName(std::optional<std::string_view> name) const
{
    return _viewPort->getChildByName(name);
}

std::int32_t ScrollContainer::getChildIndex(const DisplayObject* child) const
{
    return _viewPort->getChildIndex(child);
}

void ScrollContainer::setChildIndex(const DisplayObject* child, std::int32_t index)
{
    _viewPort->setChildIndex(child, index);
}

void ScrollContainer::swapChildren(const DisplayObject* child1, const DisplayObject* child2)
{
    _viewPort->swapChildren(child1, child2);
}

void ScrollContainer::swapChildrenAt(std::int32_t index1, std::int32_t index2)
{
    _viewPort->swapChildrenAt(index1, index2);
}

void ScrollContainer::sortChildren(const std::function<double(DisplayObject*, DisplayObject*)>& compare)
{
    _viewPort->sortChildren(compare);
}

std::int32_t ScrollContainer::ownNumChildren() const
{
    // Named in full because this class's numChildren() counts the view port's children instead.
    // The same holds for the other calls below that name DisplayObjectContainer.
    return DisplayObjectContainer::numChildren();
}

std::shared_ptr<DisplayObject> ScrollContainer::ownGetChildAt(std::int32_t index) const
{
    return DisplayObjectContainer::getChildAt(index);
}

std::shared_ptr<DisplayObject> ScrollContainer::ownGetChildByName(std::optional<std::string_view> name) const
{
    return DisplayObjectContainer::getChildByName(name);
}

std::int32_t ScrollContainer::ownGetChildIndex(const DisplayObject* child) const
{
    return DisplayObjectContainer::getChildIndex(child);
}

std::shared_ptr<DisplayObject> ScrollContainer::ownAddChild(std::shared_ptr<DisplayObject> child)
{
    return ownAddChildAt(std::move(child), ownNumChildren());
}

std::shared_ptr<DisplayObject> ScrollContainer::ownAddChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index)
{
    return DisplayObjectContainer::addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> ScrollContainer::ownRemoveChild(std::shared_ptr<DisplayObject> child, bool dispose)
{
    // For a negative index nothing is removed, yet the child is returned either way, so the result
    // does not tell whether it was in the list.
    const std::int32_t index = ownGetChildIndex(child.get());
    if (index >= 0) DisplayObjectContainer::removeChildAt(index, dispose);
    return child;
}

std::shared_ptr<DisplayObject> ScrollContainer::ownRemoveChildAt(std::int32_t index)
{
    // Removes without disposing, so what becomes of the child is up to the caller.
    return DisplayObjectContainer::removeChildAt(index, false);
}

void ScrollContainer::ownSetChildIndex(const std::shared_ptr<DisplayObject>& child, std::int32_t index)
{
    // The child leaves first, so the index counts places in the list without it. Moving A to 2 in
    // A, B, C leaves B, C and then gives B, C, A.
    ownRemoveChild(child, false);
    ownAddChildAt(child, index);
}

void ScrollContainer::ownSwapChildren(const DisplayObject* child1, const DisplayObject* child2)
{
    const std::int32_t index1 = ownGetChildIndex(child1);
    const std::int32_t index2 = ownGetChildIndex(child2);
    // Both lookups are checked before anything moves, so a refused swap leaves the list as it was.
    if (index1 < 0 || index2 < 0) throw base::ArgumentError("Not a child of this container");
    ownSwapChildrenAt(index1, index2);
}

void ScrollContainer::ownSwapChildrenAt(std::int32_t index1, std::int32_t index2)
{
    auto a = ownGetChildAt(index1);
    auto b = ownGetChildAt(index2);
    ownRemoveChild(a, false);
    ownRemoveChild(b, false);
    ownAddChildAt(b, index1);
    ownAddChildAt(a, index2);
}

// ---- life and validation

void ScrollContainer::initialize()
{
    // A scroller that is already there is kept. A new one gets the view port first and is then
    // added behind the last own child, which draws it over the children already present.
    if (!_scroller) {
        makeScroller().setViewPort(_viewPort);
        ownAddChildAt(_scroller, ownNumChildren());
    }
    refreshDeclaredContent();
}

void ScrollContainer::dispose()
{
    // A view port that never went into a scroller has no parent, so disposing the tree would not
    // reach it. One with a parent is left to that parent.
    if (_viewPort && !_viewPort->parent()) _viewPort->dispose();
    KitControl::dispose();
}

void ScrollContainer::draw()
{
    // The flags are read once before any work, so a flag raised by one of the steps below does not
    // change which steps this pass takes.
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool declaredContentInvalid = isInvalid(INVALIDATION_FLAG_DECLARED_CONTENT);

    if (declaredContentInvalid) refreshDeclaredContent();
    if (dataInvalid) {
        // A virtual layout is switched to its plain mode before the view port gets it. This
        // changes the caller's own layout object, so others who share it see the change too. With
        // no layout the cast gives null and the view port is handed null.
        if (auto* virtualLayout = dynamic_cast<kit::layout::IVirtualLayout*>(_layout.get())) {
            virtualLayout->setUseVirtualLayout(false);
        }
        _viewPort->setLayout(_layout);
    }
    if (sizeInvalid || stylesInvalid || stateInvalid) refreshBackgroundSkin();
    if (stylesInvalid) refreshScrollerStyles();
    if (stateInvalid) _scroller->setIsEnabled(isEnabled());
    if (scrollInvalid) {
        _scroller->setVerticalScrollPosition(_verticalScrollPosition);
        _scroller->setHorizontalScrollPosition(_horizontalScrollPosition);
    }
    if (sizeInvalid) sizeScroller({});
    finishDraw(sizeInvalid, stylesInvalid || stateInvalid, {});
    // Comes last, so that a requested page is acted on after the scroller has been given its
    // state, positions and size.
    throwToRequestedPage();
}

} // namespace kit::controls
