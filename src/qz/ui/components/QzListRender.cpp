/*
 * Drives a row through two flows. A record reaches applyData either straight from setData or, when
 * it came before initialisation, from the added-to-stage handler. A touch passes through
 * touchPointID, hasScrolled and _touchBeginPoint: BEGAN sets all three, and a scroll, a removal
 * from the stage or a sideways drag spoils them, so that ENDED no longer counts as a tap. The link
 * to the owner is undone in one place, used on a change of owner, on disposal and on destruction.
 */
#include "qz/ui/components/QzListRender.h"

#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/List.h"

#include <cmath>

namespace qz::ui::components {

using engine::events::Event;
using engine::events::TouchEvent;
using engine::events::TouchPhase;

QzListRender::QzListRender(bool canTouch) : _canTouch(canTouch)
{
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &QzListRender::removedFromStageHandler));
    if (canTouch) addEventListener(TouchEvent::TOUCH, Listener(this, &QzListRender::touchEventHandle));
}

QzListRender::~QzListRender()
{
    stopListeningToOwner();
}

void QzListRender::setData(const base::Value& value)
{
    // A null is stored but not shown, so the row keeps its last look until the next record.
    _data = value;
    if (isInitialized() && !_data.isNullish()) applyData();
}

void QzListRender::initialize_addedToStageHandler(engine::events::Event* event)
{
    // Read before the base call, which may initialise the row. A row put back on the stage was
    // initialised already, so its record is not applied a second time.
    const bool wasInitialized = isInitialized();
    QZKitControl::initialize_addedToStageHandler(event);
    if (!wasInitialized && isInitialized() && !_data.isNullish()) applyData();
}

std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> QzListRender::owner() const
{
    return _owner.lock();
}

std::shared_ptr<kit::controls::List> QzListRender::ownerList() const
{
    return std::dynamic_pointer_cast<kit::controls::List>(_owner.lock());
}

void QzListRender::stopListeningToOwner()
{
    // An owner that is already gone needs no removal. The listener is built from the same object
    // and method as in setOwner, so that it names the one added there.
    if (auto old = _owner.lock()) {
        old->displayObject().removeEventListener(Event::SCROLL, Listener(this, &QzListRender::owner_scrollHandler));
    }
}

void QzListRender::setOwner(std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> value)
{
    // Setting the same owner again must not add a second scroll listener.
    if (value == _owner.lock()) return;
    // Has to run while _owner still holds the old list.
    stopListeningToOwner();
    _owner = value;
    if (value)
        value->displayObject().addEventListener(Event::SCROLL, Listener(this, &QzListRender::owner_scrollHandler));
    invalidate(INVALIDATION_FLAG_DATA);
}

void QzListRender::owner_scrollHandler()
{
    touchPointID = -1;
    hasScrolled = true;
}

void QzListRender::removedFromStageHandler()
{
    touchPointID = -1;
}

void QzListRender::touchEventHandle(Event* touchEvent)
{
    auto* event = dynamic_cast<TouchEvent*>(touchEvent);
    const auto* onStage = stage();
    if (!event || !onStage) return;
    const auto touch = event->getTouch(onStage);
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        touchPointID = touch->id();
        hasScrolled = false;
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
        return;
    }
    // Only x is measured. From a start at 100, a move to 111 cancels the tap for good, even if the
    // finger returns to 102. Ending at 109 is a tap; ending at 110 is not, as the check below
    // wants less than 10.
    if (touch->phase() == TouchPhase::MOVED && _touchBeginPoint &&
        std::abs(_touchBeginPoint->x - touch->globalX()) > 10) {
        touchPointID = -1;
        _touchBeginPoint.reset();
    }
    if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        // Cleared before onTouch runs, so one touch gives one tap at most.
        touchPointID = -1;
        if (!hasScrolled && _touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) < 10) {
            event->stopPropagation();
            onTouch(event);
            // A member is written after onTouch returns, so the row must outlive that call.
            _touchBeginPoint.reset();
        }
    }
}

void QzListRender::dispose()
{
    stopListeningToOwner();
    _data = nullptr;
    _owner.reset();
    QZKitControl::dispose();
}

} // namespace qz::ui::components
