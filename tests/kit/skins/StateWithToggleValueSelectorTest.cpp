// Values chosen by a control's state and selection.
#include "kit/skins/StateWithToggleValueSelector.h"

#include "base/Numbers.h"
#include "base/Value.h"
#include "engine/events/Event.h"
#include "kit/core/IToggle.h"
#include "kit/core/KitControl.h"

#include <gtest/gtest.h>

using base::Value;
using kit::skins::StateWithToggleValueSelector;

namespace {

// A plain control that is also a toggle, so the selector can read a selection from it. The flag is
// a public field which the test flips directly, between lookups on the same object.
class Toggle : public kit::core::KitControl, public virtual kit::core::IToggle {
public:
    bool isSelected() const override { return selected; }
    void setIsSelected(bool value) override { selected = value; }
    bool selected = false;
};

} // namespace

TEST(StateWithToggleValueSelector, SelectedTogglesFallBackToTheSelectedDefaultThenTheDefault)
{
    StateWithToggleValueSelector selector;
    selector.defaultValue = "up skin";
    selector.setValueForState("down skin", "down");
    // The third argument files the value in the selected table. Both tables now hold an entry for
    // "down", and the target's selection decides which one is read.
    selector.setValueForState("selected down skin", "down", true);

    auto toggle = base::make<Toggle>();
    auto plain = base::make<kit::core::KitControl>();
    toggle->selected = true;
    EXPECT_EQ(selector.updateValue(toggle.get(), "down"), "selected down skin");
    // The selected table has no "hover" and defaultSelectedValue is unset, so the lookup ends at
    // defaultValue. Once the selected default is set, it wins over defaultValue for the same call.
    EXPECT_EQ(selector.updateValue(toggle.get(), "hover"), "up skin"); // no selected default yet
    selector.defaultSelectedValue = "selected skin";
    EXPECT_EQ(selector.updateValue(toggle.get(), "hover"), "selected skin");

    // The unselected table serves unselected toggles and targets that are not toggles.
    toggle->selected = false;
    EXPECT_EQ(selector.updateValue(toggle.get(), "down"), "down skin");
    EXPECT_EQ(selector.updateValue(plain.get(), "down"), "down skin");
    EXPECT_EQ(selector.updateValue(plain.get(), "up"), "up skin");
    // A null target is accepted and read as not selected, so it gets the unselected "down" value
    // and not a default.
    EXPECT_EQ(selector.updateValue(nullptr, "down"), "down skin");
}

TEST(StateWithToggleValueSelector, StoredValuesThatTestFalseCountAsNone)
{
    StateWithToggleValueSelector selector;
    selector.defaultValue = "default";
    // Each pass overwrites the entry for "down". A stored 0, false or NaN can therefore never be
    // served as a value: the lookup moves on to the default.
    for (const Value& empty : {Value(), Value(nullptr), Value(false), Value(0), Value(base::NaN), Value("")}) {
        selector.setValueForState(empty, "down");
        EXPECT_EQ(selector.updateValue(nullptr, "down"), "default") << empty;
    }
}

TEST(StateWithToggleValueSelector, ClearingReturnsWhatWasThere)
{
    StateWithToggleValueSelector selector;
    selector.setValueForState(7, "up");
    selector.setValueForState(8, "up", true);
    EXPECT_EQ(selector.getValueForState("up"), 7);
    EXPECT_EQ(selector.getValueForState("up", true), 8);
    EXPECT_TRUE(selector.getValueForState("down").isNull());
    // Clearing without the third argument touches only the unselected table and hands back the
    // removed 7. Clearing again finds nothing and returns null.
    EXPECT_EQ(selector.clearValueForState("up"), 7);
    EXPECT_TRUE(selector.getValueForState("up").isNull());
    EXPECT_EQ(selector.getValueForState("up", true), 8); // the other table is untouched
    EXPECT_TRUE(selector.clearValueForState("up").isNull());
}
