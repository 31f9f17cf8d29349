/*
 * Turns the touch phases of a list row into at most one tap, and holds back the disposal of parts
 * that a closed strip has dropped. A press sets the touch id and start point, a sideways move
 * clears both, and an end counts only while the id still matches.
 */
#include "qz/ui/displays/family/FamilyRowTap.h"

#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"

#include <cmath>

namespace qz::ui::displays::family {

using engine::events::TouchPhase;

engine::display::DisplayObject* FamilyRowTap::follow(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches) return nullptr;
    auto* row = dynamic_cast<engine::display::DisplayObject*>(touches->currentTarget());
    if (!row) return nullptr;
    if (const auto began = touches->getTouch(row, TouchPhase::BEGAN)) {
        _touchPosId = began->id();
        _beginPoint = base::Point(began->globalX(), began->globalY());
        return nullptr;
    }
    if (const auto moved = touches->getTouch(row, TouchPhase::MOVED)) {
        // Measured from the start of the press, not from the last move: from x 100, 110 is still a
        // tap and 111 cancels. Moving back cannot revive it, since the start point is gone.
        if (_beginPoint && std::abs(_beginPoint->x - moved->globalX()) > MAX_SIDEWAYS) {
            _touchPosId = CANCELLED;
            _beginPoint.reset();
        }
        return nullptr;
    }
    const auto ended = touches->getTouch(row, TouchPhase::ENDED);
    if (!ended || ended->id() != _touchPosId) return nullptr;
    _touchPosId = CANCELLED;
    _beginPoint.reset();
    return row;
}

void FamilyStripParts::closeOne(std::shared_ptr<engine::display::DisplayObject> part)
{
    part->removeFromParent(false);
    _closed.push_back(std::move(part));
}

void FamilyStripParts::disposeClosed()
{
    // Disposing may not add to the list; taken out first all the same.
    auto closed = std::move(_closed);
    _closed.clear();
    for (const auto& part : closed) part->dispose();
}

} // namespace qz::ui::displays::family
