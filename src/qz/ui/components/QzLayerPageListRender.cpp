/*
 * Keeps one page cell's built or stripped state and decides which touches on it are taps. The list
 * calls createUIWidthData and removeDisExceptData as pages come and go, and _isCreate makes
 * repeated calls harmless. Whole-cell touches and button touches share one touch id, scrolled mark
 * and start point, which a scroll of the owner or leaving the stage resets wholly or in part.
 */
#include "qz/ui/components/QzLayerPageListRender.h"

#include "base/Numbers.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Debug.h"
#include "qz/ui/components/TapRule.h"

#include <string>

namespace qz::ui::components {

using engine::events::Event;
using engine::events::TouchEvent;

QzLayerPageListRender::QzLayerPageListRender(bool canTouch)
    : _ownerWidth(base::NaN), _ownerHeight(base::NaN), _canTouch(canTouch)
{
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &QzLayerPageListRender::removedFromStageHandler));
    if (canTouch) addEventListener(TouchEvent::TOUCH, Listener(this, &QzLayerPageListRender::touchEventHandle));
}

QzLayerPageListRender::~QzLayerPageListRender()
{
    // Covers a cell destroyed without dispose, so that its listener does not stay on an owner that
    // lives on.
    stopListeningToOwner();
}

void QzLayerPageListRender::setOwnerWidth(double value)
{
    _ownerWidth = value;
    setWidth(value);
}

void QzLayerPageListRender::setOwnerHeight(double value)
{
    _ownerHeight = value;
    setHeight(value);
}

void QzLayerPageListRender::stopListeningToOwner()
{
    // The owner is held weakly; once it is gone there is nothing left to unregister from.
    if (auto old = _owner.lock())
        old->removeEventListener(Event::SCROLL, Listener(this, &QzLayerPageListRender::owner_scrollHandler));
}

void QzLayerPageListRender::setOwner(const std::shared_ptr<kit::controls::ScrollContainer>& value)
{
    // Setting the same owner again must not add a second scroll listener. Null is accepted and
    // leaves the cell without an owner.
    if (value == _owner.lock()) return;
    stopListeningToOwner();
    _owner = value;
    if (value) value->addEventListener(Event::SCROLL, Listener(this, &QzLayerPageListRender::owner_scrollHandler));
    invalidate(INVALIDATION_FLAG_DATA);
}

void QzLayerPageListRender::createUIWidthData()
{
    if (_isCreate) return;
    qz::common::Debug::qzTrace("创建" + std::to_string(_index), qz::common::Debug::NORMAL_LEVEL);
    // Set before initUI, so a call that comes back here during the build returns at once instead
    // of building twice.
    _isCreate = true;
    initUI();
}

void QzLayerPageListRender::removeDisExceptData()
{
    if (!_isCreate) return;
    qz::common::Debug::qzTrace("移除" + std::to_string(_index), qz::common::Debug::NORMAL_LEVEL);
    // Clearing the mark lets the next createUIWidthData run initUI again.
    _isCreate = false;
}

void QzLayerPageListRender::owner_scrollHandler()
{
    // A scroll ends the touch being followed, so a swipe that moves the list does not count as a
    // tap on the cell.
    touchPointID = -1;
    hasScrolled = true;
    _touchBeginPoint.reset();
}

void QzLayerPageListRender::removedFromStageHandler()
{
    touchPointID = -1;
}

void QzLayerPageListRender::touchEventHandle(Event* touchEvent)
{
    auto* event = dynamic_cast<TouchEvent*>(touchEvent);
    const auto* onStage = stage();
    if (!event || !onStage) return;
    // The begin point is dropped after onTouch (which may read it), as the rule does.
    std::optional<base::Point> begin = _touchBeginPoint;
    const bool tap = TapRule::follow(*event, *onStage, touchPointID, hasScrolled, begin, TapRule::CELL);
    if (tap) onTouch(event);
    // Written back after onTouch, so the outcome of TapRule::follow replaces whatever onTouch left
    // in the member.
    _touchBeginPoint = begin;
}

bool QzLayerPageListRender::buttonTap(Event* touchEvent)
{
    auto* event = dynamic_cast<TouchEvent*>(touchEvent);
    const auto* onStage = stage();
    // Without a touch event or a stage the answer is false and the touch state stays as it was.
    // Here the rule works on the member itself, so the start point is already updated when the
    // caller acts on a tap.
    return event && onStage &&
           TapRule::follow(*event, *onStage, touchPointID, hasScrolled, _touchBeginPoint, TapRule::BUTTON);
}

void QzLayerPageListRender::dispose()
{
    // The owner outlives its cells' disposal now and then (a screen disposes a cell it took out):
    // its "scroll" must not reach a disposed cell.
    stopListeningToOwner();
    _owner.reset();
    QZKitControl::dispose();
}

} // namespace qz::ui::components
