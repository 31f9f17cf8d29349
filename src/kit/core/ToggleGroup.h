#pragma once
// Keeps at most one toggle of a set selected, like a row of radio buttons. When a selection is
// required (the default) the group selects the first toggle added and undoes the deselection of
// the selected one.
//
// The group dispatches "change" (not bubbling) whenever selectedIndex takes a new value, also
// when a removal moves the selected toggle to another index.
//
// Ownership: holds its toggles and listens to each one's "change" until it leaves the group.
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}

namespace kit::core {

class IToggle;

class ToggleGroup : public engine::events::EventDispatcher {
public:
    ToggleGroup();
    ~ToggleGroup() override;

    bool isSelectionRequired() const { return _isSelectionRequired; }
    // Switching it on in a group with toggles and no selection selects the first toggle.
    void setIsSelectionRequired(bool value);

    // -1 or the index of the selected toggle.
    std::int32_t selectedIndex() const { return _selectedIndex; }
    // Selects the toggle at the index and clears the others (also when the index is the current
    // one); -1 clears all. RangeError "Index N is out of range M for ToggleGroup." below -1 or
    // past the last toggle.
    void setSelectedIndex(std::int32_t index);
    // The toggle at selectedIndex; null when none is selected.
    std::shared_ptr<IToggle> selectedItem() const;
    // Selects a member; anything else (null included) clears the selection.
    void setSelectedItem(const std::shared_ptr<IToggle>& item);

    // Appends a toggle: it becomes the selection when one is required and none is selected,
    // else it is deselected. ArgumentError for null, IllegalOperationError for a member.
    void addItem(const std::shared_ptr<IToggle>& item);
    // Takes a member out (its own isSelected is left as it is). The selection stays on the same
    // toggle when another one leaves; when the selected toggle leaves, the toggle that takes its
    // place (or the new last one) is selected if a selection is required, else none is.
    void removeItem(const std::shared_ptr<IToggle>& item);
    // Takes every toggle out and clears the selection; the toggles keep their own isSelected.
    void removeAllItems();
    bool hasItem(const IToggle* item) const;

protected:
    // Each member's "change".
    void item_changeHandler(engine::events::Event* event);

private:
    std::int32_t indexOf(const IToggle* item) const;
    void stopListening(IToggle& item);

    std::vector<std::shared_ptr<IToggle>> _items;
    bool _ignoreChanges = false;
    bool _isSelectionRequired = true;
    std::int32_t _selectedIndex = -1;
};

} // namespace kit::core
