/*
 * Picks a value for a state name and a selected flag. Selected and unselected values live in two
 * separate tables searched in order, and the setter, getter and clearer touch just the table that
 * the flag names. The defaults come in only through updateValue, which reads the flag from its
 * target.
 */
#include "kit/skins/StateWithToggleValueSelector.h"

#include "base/Object.h"
#include "kit/core/IToggle.h"

#include <algorithm>

namespace kit::skins {

StateWithToggleValueSelector::StateWithToggleValueSelector() : defaultValue(nullptr), defaultSelectedValue(nullptr) {}

StateWithToggleValueSelector::~StateWithToggleValueSelector() = default;

// The pointer leads into the table itself, so it must be used before the table changes.
const base::Value* StateWithToggleValueSelector::find(const Table& table, std::string_view state)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == state; });
    return it == table.end() ? nullptr : &it->second;
}

// Replacing in place keeps at most one entry per state in each table.
void StateWithToggleValueSelector::setValueForState(base::Value value, std::string_view state, bool isSelected)
{
    Table& table = isSelected ? stateToSelectedValue : stateToValue;
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == state; });
    if (it != table.end()) {
        it->second = std::move(value);
    } else {
        table.emplace_back(std::string(state), std::move(value));
    }
}

// A missing entry gives null; the defaults are not consulted.
base::Value StateWithToggleValueSelector::getValueForState(std::string_view state, bool isSelected) const
{
    const base::Value* v = find(isSelected ? stateToSelectedValue : stateToValue, state);
    return v ? *v : base::Value(nullptr);
}

base::Value StateWithToggleValueSelector::clearValueForState(std::string_view state, bool isSelected)
{
    Table& table = isSelected ? stateToSelectedValue : stateToValue;
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == state; });
    if (it == table.end()) return nullptr;
    // The value has to be moved out first, since erasing destroys the entry.
    base::Value value = std::move(it->second);
    table.erase(it);
    return value;
}

// A selected target tries its selected entry, then defaultSelectedValue, then defaultValue, and
// never the unselected entry for the state. A null target, or one that is no toggle, counts as
// unselected.
base::Value StateWithToggleValueSelector::updateValue(const base::Object* target, std::string_view state,
                                                      const base::Value&) const
{
    base::Value value;
    const auto* toggle = dynamic_cast<const core::IToggle*>(target);
    if (toggle && toggle->isSelected()) {
        if (const base::Value* v = find(stateToSelectedValue, state)) value = *v;
        if (!value.toBool()) value = defaultSelectedValue;
    } else if (const base::Value* v = find(stateToValue, state)) {
        value = *v;
    }
    // The test is toBool, not presence, so a stored value that converts to false also gives way to
    // the default.
    if (!value.toBool()) value = defaultValue;
    return value;
}

} // namespace kit::skins
