/*
 * Keeps the members' isSelected flags and _selectedIndex in step from both sides: a selection made
 * on the group is written to the toggles, and a toggle's own "change" returns through
 * item_changeHandler. Selection changes go through setSelectedIndex, the one place that dispatches
 * the group's "change". While it writes to the toggles, _ignoreChanges mutes the handler, so the
 * echoes start no further selection.
 */
#include "kit/core/ToggleGroup.h"

#include "base/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "engine/utils/ScopeExit.h"
#include "kit/core/IGroupedToggle.h"
#include "kit/core/IToggle.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kit::core {

using engine::events::Event;

ToggleGroup::ToggleGroup() = default;

ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::setIsSelectionRequired(bool value)
{
    if (_isSelectionRequired == value) return;
    _isSelectionRequired = value;
    // The check for an empty group matters, as index 0 would throw there. Switching the rule off
    // leaves the selection alone.
    if (_isSelectionRequired && _selectedIndex < 0 && !_items.empty()) setSelectedIndex(0);
}

void ToggleGroup::setSelectedIndex(std::int32_t index)
{
    const std::int32_t n = std::int32_t(_items.size());
    // With 3 toggles, -1 to 2 pass; in an empty group only -1 does.
    if (index < -1 || index >= n) {
        throw base::RangeError("Index " + std::to_string(index) + " is out of range " + std::to_string(n) +
                               " for ToggleGroup.");
    }
    const std::int32_t old = _selectedIndex;
    // Stored before the toggles are written, so a listener on a toggle already reads the new
    // index.
    _selectedIndex = index;
    {
        // The group's own writes come back as the toggles' "change": not to be handled.
        const bool wasIgnoring = std::exchange(_ignoreChanges, true);
        // Puts back the earlier value, not false: a nested call from a toggle's listener must not
        // end the mute of the outer call. It also runs when a toggle throws.
        engine::utils::ScopeExit restore([&] { _ignoreChanges = wasIgnoring; });
        const std::vector<std::shared_ptr<IToggle>> items = _items; // a listener may change the group
        for (std::size_t i = 0; i < items.size(); ++i) items[i]->setIsSelected(std::int32_t(i) == index);
    }
    if (index != old) dispatchEventWith(Event::CHANGE);
}

std::shared_ptr<IToggle> ToggleGroup::selectedItem() const
{
    // The upper bound counts during removals, where _items shrinks before the index is corrected.
    if (_selectedIndex < 0 || std::size_t(_selectedIndex) >= _items.size()) return nullptr;
    return _items[std::size_t(_selectedIndex)];
}

void ToggleGroup::setSelectedItem(const std::shared_ptr<IToggle>& item)
{
    setSelectedIndex(indexOf(item.get()));
}

void ToggleGroup::addItem(const std::shared_ptr<IToggle>& item)
{
    if (!item) throw base::ArgumentError("IToggle passed to ToggleGroup addItem() must not be null.");
    if (indexOf(item.get()) >= 0) throw base::IllegalOperationError("Cannot add an item to a ToggleGroup more than once.");
    // Must come before the selection, since setSelectedItem looks the toggle up in _items.
    _items.push_back(item);
    // Before the group listens: the toggle's own "change" from this write does not reach it.
    if (_selectedIndex < 0 && _isSelectionRequired) {
        setSelectedItem(item);
    } else {
        item->setIsSelected(false);
    }
    item->displayObject().addEventListener(Event::CHANGE, Listener(this, &ToggleGroup::item_changeHandler));
    if (auto grouped = std::dynamic_pointer_cast<IGroupedToggle>(item)) grouped->setToggleGroup(sharedAs<ToggleGroup>());
}

void ToggleGroup::removeItem(const std::shared_ptr<IToggle>& item)
{
    const std::int32_t index = indexOf(item.get());
    if (index < 0) return;
    // This copy keeps the toggle alive after the erase, as stopListening still needs it.
    const std::shared_ptr<IToggle> leaving = _items[std::size_t(index)];
    _items.erase(_items.begin() + index);
    stopListening(*leaving);

    const std::int32_t n = std::int32_t(_items.size());
    // With A, B, C and C selected at 2, removing A gives index 1, which is still C.
    if (index < _selectedIndex) {
        // The selected toggle moved down one place: the index follows it.
        setSelectedIndex(_selectedIndex - 1);
    } else if (index == _selectedIndex) {
        if (_isSelectionRequired && n > 0) {
            // Another toggle becomes the selection, even at the same index: a change.
            _selectedIndex = -1;
            // With three toggles and index 2 leaving, n is 2 and min(2, 1) picks the new last one;
            // with index 1 leaving, the former third toggle is picked.
            setSelectedIndex(std::min(index, n - 1));
        } else {
            setSelectedIndex(-1);
        }
    }
}

void ToggleGroup::removeAllItems()
{
    const std::vector<std::shared_ptr<IToggle>> items = std::move(_items);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _items.clear();
    for (const auto& item : items) stopListening(*item);
    setSelectedIndex(-1);
}

bool ToggleGroup::hasItem(const IToggle* item) const
{
    return indexOf(item) >= 0;
}

void ToggleGroup::item_changeHandler(Event* event)
{
    if (_ignoreChanges || !event) return;
    const auto* target = event->currentTarget();
    std::int32_t index = -1;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // The cast brings both pointers to the same base type, so that they compare as the same
        // object.
        if (static_cast<const engine::events::EventDispatcher*>(&_items[i]->displayObject()) == target) {
            index = std::int32_t(i);
            break;
        }
    }
    if (index < 0) return;
    // With a required selection at 1, switching that toggle off still lands here:
    // setSelectedIndex(1) switches it on again, and the group sends no "change" because the index
    // is the same.
    if (_items[std::size_t(index)]->isSelected() || (_isSelectionRequired && index == _selectedIndex)) {
        setSelectedIndex(index);
    } else {
        setSelectedIndex(-1);
    }
}

std::int32_t ToggleGroup::indexOf(const IToggle* item) const
{
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].get() == item) return std::int32_t(i);
    }
    return -1;
}

void ToggleGroup::stopListening(IToggle& item)
{
    // Names the same object and method as the listener registered in addItem, which is how the two
    // are matched.
    item.displayObject().removeEventListener(Event::CHANGE, Listener(this, &ToggleGroup::item_changeHandler));
    if (auto* grouped = dynamic_cast<IGroupedToggle*>(&item)) grouped->setToggleGroup(nullptr);
}

} // namespace kit::core
