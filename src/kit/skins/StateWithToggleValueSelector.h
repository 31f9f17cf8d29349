#pragma once
// Which value goes with a state of a control, for a selected or an unselected target: for
// example which skin shows for a pressed, selected button. States are the controls' state names.
//
// A stored value that is empty (undefined, null, false, 0, NaN or "") counts as none, and the
// defaults apply in its place.
#include "base/Value.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {
class Object;
}

namespace kit::skins {

class StateWithToggleValueSelector {
public:
    StateWithToggleValueSelector();
    ~StateWithToggleValueSelector();

    // The value when nothing else applies (null at first).
    base::Value defaultValue;
    // The value for a selected target whose state has no selected value (null at first).
    base::Value defaultSelectedValue;

    // Stores the value for the state, among the selected values when isSelected.
    void setValueForState(base::Value value, std::string_view state, bool isSelected = false);
    // The stored value; null when none is stored.
    base::Value getValueForState(std::string_view state, bool isSelected = false) const;
    // Removes the state and returns the value it held (null when none).
    base::Value clearValueForState(std::string_view state, bool isSelected = false);
    // The value to apply to the target now: for a selected toggle, its state's selected value or
    // else defaultSelectedValue; for anything else, its state's value; failing those,
    // defaultValue. The old value is not used.
    base::Value updateValue(const base::Object* target, std::string_view state, const base::Value& oldValue = nullptr) const;

private:
    using Table = std::vector<std::pair<std::string, base::Value>>;
    static const base::Value* find(const Table& table, std::string_view state);

    Table stateToValue;
    Table stateToSelectedValue;
};

} // namespace kit::skins
