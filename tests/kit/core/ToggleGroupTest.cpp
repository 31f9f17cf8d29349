// Toggle groups: one selection at most, kept in step with the toggles.
#include "kit/core/ToggleGroup.h"

#include "base/Error.h"
#include "engine/events/Event.h"
#include "kit/core/IGroupedToggle.h"
#include "kit/core/KitControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::events::Event;
using kit::core::IGroupedToggle;
using kit::core::IToggle;
using kit::core::ToggleGroup;

namespace {

// A selectable control that knows its group, as a radio button does.
class Radio : public kit::core::KitControl, public virtual IGroupedToggle {
public:
    bool isSelected() const override { return selected; }
    void setIsSelected(bool value) override
    {
        if (selected == value) return;
        selected = value;
        dispatchEventWith(Event::CHANGE);
    }
    std::shared_ptr<ToggleGroup> toggleGroup() const override { return group.lock(); }
    void setToggleGroup(const std::shared_ptr<ToggleGroup>& value) override { group = value; }

    bool selected = false;
    std::weak_ptr<ToggleGroup> group;
};

class Toggles : public ::testing::Test {
protected:
    Toggles() : group(base::make<ToggleGroup>())
    {
        group->addEventListener(Event::CHANGE, [this] { ++changes; });
    }

    std::vector<std::shared_ptr<Radio>> add(int n)
    {
        std::vector<std::shared_ptr<Radio>> radios;
        for (int i = 0; i < n; ++i) {
            radios.push_back(base::make<Radio>());
            group->addItem(radios.back());
        }
        return radios;
    }
    // Which toggles are selected, as "100" for the first of three.
    static std::string states(const std::vector<std::shared_ptr<Radio>>& radios)
    {
        std::string s;
        for (const auto& r : radios) s += r->selected ? '1' : '0';
        return s;
    }

    std::shared_ptr<ToggleGroup> group;
    int changes = 0;
};

std::string rangeMessage(ToggleGroup& group, std::int32_t index)
{
    try {
        group.setSelectedIndex(index);
    } catch (const base::RangeError& e) {
        return e.message();
    }
    return "(accepted)";
}

} // namespace

TEST_F(Toggles, TheFirstToggleAddedIsSelectedWhenASelectionIsRequired)
{
    auto preselected = base::make<Radio>();
    preselected->selected = true;
    auto radios = add(2);
    group->addItem(preselected); // deselected on joining
    radios.push_back(preselected);
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(group->selectedItem(), radios[0]);
    EXPECT_EQ(states(radios), "100");
    EXPECT_EQ(changes, 1);
    for (const auto& r : radios) EXPECT_EQ(r->toggleGroup(), group);
}

TEST_F(Toggles, WithoutARequiredSelectionTheUserSelectsAndDeselectsFreely)
{
    group->setIsSelectionRequired(false);
    auto radios = add(3);
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_EQ(changes, 0);

    radios[1]->setIsSelected(true); // the user taps it
    EXPECT_EQ(group->selectedIndex(), 1);
    radios[2]->setIsSelected(true);
    EXPECT_EQ(states(radios), "001");
    EXPECT_EQ(changes, 2);
    radios[2]->setIsSelected(false);
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_EQ(changes, 3);

    group->setIsSelectionRequired(true); // with none selected, the first is taken
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(states(radios), "100");
}

TEST_F(Toggles, DeselectingTheRequiredSelectionIsUndoneSilently)
{
    auto radios = add(3);
    changes = 0;
    radios[0]->setIsSelected(false);
    EXPECT_EQ(states(radios), "100");
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(Toggles, IndexesOutOfRangeAreRefusedWithTheirNumbers)
{
    auto radios = add(3);
    EXPECT_EQ(rangeMessage(*group, 3), "Index 3 is out of range 3 for ToggleGroup.");
    EXPECT_EQ(rangeMessage(*group, -2), "Index -2 is out of range 3 for ToggleGroup.");
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(rangeMessage(*group, -1), "(accepted)"); // also while a selection is required
    EXPECT_EQ(states(radios), "000");

    group->setSelectedIndex(2);
    group->setSelectedItem(base::make<Radio>()); // not a member: clears
    EXPECT_EQ(group->selectedIndex(), -1);
    group->setSelectedItem(nullptr);
    EXPECT_EQ(group->selectedIndex(), -1);

    // Writing the current index again repairs toggles that drifted, without "change".
    group->setSelectedIndex(1);
    radios[2]->selected = true;
    const int before = changes;
    group->setSelectedIndex(1);
    EXPECT_EQ(states(radios), "010");
    EXPECT_EQ(changes, before);
}

TEST_F(Toggles, AddingNullOrAMemberAgainIsRefused)
{
    auto radios = add(2);
    EXPECT_THROW(group->addItem(nullptr), base::ArgumentError);
    EXPECT_THROW(group->addItem(radios[1]), base::IllegalOperationError);
    EXPECT_EQ(states(radios), "10");
    EXPECT_TRUE(group->hasItem(radios[1].get()));
}

TEST_F(Toggles, AfterARemovalTheSelectionNamesTheSameToggleOrAnotherOneSelectedAndShown)
{
    // (selected before, removed, selection required) -> selected toggle after, "change" count.
    const struct {
        int selected;
        int removed;
        bool required;
        int expectedToggle; // index among the original four; -1 for none
        int expectedChanges;
    } cases[] = {
        {1, 0, true, 1, 1},   // one before it leaves: the index follows the toggle
        {1, 3, true, 1, 0},   // one after it leaves: nothing moves
        {1, 1, true, 2, 1},   // the selected one leaves: the one taking its place
        {3, 3, true, 2, 1},   // the last one leaves while selected: the new last
        {1, 1, false, -1, 1}, // no selection required: none
        {3, 3, false, -1, 1},
        {1, 0, false, 1, 1},
    };
    for (const auto& c : cases) {
        group = base::make<ToggleGroup>();
        group->addEventListener(Event::CHANGE, [this] { ++changes; });
        group->setIsSelectionRequired(c.required);
        auto radios = add(4);
        group->setSelectedIndex(c.selected);
        changes = 0;
        group->removeItem(radios[c.removed]);
        EXPECT_EQ(radios[c.removed]->toggleGroup(), nullptr);

        const auto expected = c.expectedToggle < 0 ? nullptr : radios[c.expectedToggle];
        EXPECT_EQ(group->selectedItem(), expected) << c.selected << " " << c.removed << " " << c.required;
        EXPECT_EQ(changes, c.expectedChanges) << c.selected << " " << c.removed << " " << c.required;
        for (const auto& r : radios) {
            if (r == radios[c.removed]) continue;
            EXPECT_EQ(r->selected, r == expected) << c.selected << " " << c.removed << " " << c.required;
        }
    }
}

TEST_F(Toggles, RemovingAStrangerDoesNothingAndRemovingAllLeavesTheTogglesAsTheyAre)
{
    auto radios = add(3);
    group->setSelectedIndex(2);
    changes = 0;
    group->removeItem(base::make<Radio>());
    EXPECT_EQ(changes, 0);

    group->removeAllItems();
    EXPECT_EQ(group->selectedIndex(), -1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(states(radios), "001");
    for (const auto& r : radios) {
        EXPECT_FALSE(group->hasItem(r.get()));
        EXPECT_EQ(r->toggleGroup(), nullptr);
    }
    radios[0]->setIsSelected(true); // no longer listened to
    EXPECT_EQ(group->selectedIndex(), -1);
}

TEST_F(Toggles, TheGroupAndItsTogglesDoNotKeepEachOtherAlive)
{
    std::weak_ptr<ToggleGroup> weakGroup = group;
    auto radios = add(2);
    group.reset();
    EXPECT_TRUE(weakGroup.expired());
    radios[1]->setIsSelected(true); // the group's listener is gone: nothing happens
}
