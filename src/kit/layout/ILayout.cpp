/*
 * Holds the checked item access, the null error and the "change" event that layouts share.
 */
#include "kit/layout/ILayout.h"

#include "base/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"

#include <string>

namespace kit::layout {

engine::display::DisplayObject& ILayout::itemAt(const LayoutItems& items, std::int32_t index)
{
    // The bounds test comes before the null test, which reads the vector. Index 3 of three items
    // gives "The index 3 is out of range 3."
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw base::RangeError(
            "The index " + std::to_string(index) + " is out of range " + std::to_string(items.size()) + ".", 1125);
    if (!items[static_cast<std::size_t>(index)]) throwNullItem();
    return *items[static_cast<std::size_t>(index)];
}

void ILayout::throwNullItem()
{
    throw base::TypeError("Cannot access a property or method of a null object reference.", 1009);
}

void ILayout::dispatchChange()
{
    dispatchEventWith(engine::events::Event::CHANGE);
}

} // namespace kit::layout
