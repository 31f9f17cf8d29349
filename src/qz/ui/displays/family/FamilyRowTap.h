#pragma once
// What the guild pages whose rows open a button strip share (the join page, the member list): the
// tap rule of their rows in a scroll container, and the parts of a closed strip kept until the
// touch that closed it has been dispatched.
//
// The tap rule: a press that moves more than 10 stage pixels sideways is no tap; vertical moves
// never cancel it, however far the list scrolls. Every row's "touch" goes to one rule of the page:
//
//   void Page::onListHandler(engine::events::Event* event)
//   {
//       auto* row = _tap.follow(event);          // the row the tap ended on, or null
//       if (!row) return;
//       ...                                      // close every strip, open the row's
//   }
//
// A closed strip: a tap on a strip button ends on its row too, and the row's handler rebuilds the
// strip while the button's touch is still being dispatched. So the row takes the old parts off
// (FamilyStripParts::close) and they are disposed only on the next frame (disposeClosed, queued by
// the page) or with the row, never under the button's own handler.
#include "base/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}

namespace qz::ui::displays::family {

class FamilyRowTap {
public:
    // The sideways distance, in stage pixels, past which a press is no tap.
    static constexpr double MAX_SIDEWAYS = 10;
    // The touch id of a press cancelled by a move (or of none yet).
    static constexpr std::int32_t CANCELLED = -2;

    // Follows one "touch" event of a row (its current target): the row when the event ends a tap
    // on it, else null.
    engine::display::DisplayObject* follow(engine::events::Event* event);

    std::int32_t touchPosId() const { return _touchPosId; }
    // Where the pending press began (stage pixels); none when none is pending or it was cancelled.
    const std::optional<base::Point>& beginPoint() const { return _beginPoint; }

private:
    std::int32_t _touchPosId = CANCELLED;
    std::optional<base::Point> _beginPoint;
};

class FamilyStripParts {
public:
    FamilyStripParts() = default;
    FamilyStripParts(const FamilyStripParts&) = delete;
    FamilyStripParts& operator=(const FamilyStripParts&) = delete;
    ~FamilyStripParts() { disposeClosed(); }

    // Takes the part off its parent undisposed and keeps it for disposeClosed; clears the
    // reference. Nothing for a null part.
    template <class T>
    void close(std::shared_ptr<T>& part)
    {
        if (!part) return;
        closeOne(std::move(part));
        part.reset();
    }
    // Disposes the parts closed so far.
    void disposeClosed();
    std::size_t closedCount() const { return _closed.size(); }

private:
    void closeOne(std::shared_ptr<engine::display::DisplayObject> part);

    std::vector<std::shared_ptr<engine::display::DisplayObject>> _closed;
};

} // namespace qz::ui::displays::family
