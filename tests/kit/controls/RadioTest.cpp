// Radio buttons: joining and leaving the default group with the stage, groups set by code,
// tapping, and disposal.
#include "kit/controls/Radio.h"

#include "ButtonFixtures.h"
#include "base/Error.h"
#include "engine/events/Event.h"
#include "kit/core/ToggleGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::events::Event;
using engine::events::TouchPhase;
using kit::controls::Radio;
using Listener = engine::events::EventDispatcher::Listener;
using kit::core::ToggleGroup;
using testing_buttons::quad;

namespace {

// The default group is shared by the whole program and outlives a test. It is emptied before and
// after each one, so that radios left in it cannot change who is first, and thus selected, in the
// next.
class Radios : public testing_buttons::ControlStage {
protected:
    Radios() { Radio::defaultRadioGroup()->removeAllItems(); }
    ~Radios() override { Radio::defaultRadioGroup()->removeAllItems(); }

    // A 50 x 30 radio at (x, 0), not yet on the stage.
    std::shared_ptr<Radio> makeRadio(double x, const std::string& name)
    {
        // The listener logs under the given name, so that the order of changes across several
        // radios can be compared in one list.
        auto radio = base::make<Radio>();
        radio->setDefaultSkin(quad(50, 30));
        radio->setX(x);
        radio->addEventListener(Event::CHANGE, Listener(radio, [this, name] { log.push_back(name + " change"); }));
        return radio;
    }
    // Press and release each get their own step, so that the radio handles the press before the
    // release arrives.
    void tap(double x, double y)
    {
        touch(0, TouchPhase::BEGAN, x, y);
        step();
        touch(0, TouchPhase::ENDED, x, y);
        step();
    }
    static std::shared_ptr<ToggleGroup> defaultGroup() { return Radio::defaultRadioGroup(); }

    std::vector<std::string> log;
};

} // namespace

TEST_F(Radios, RadiosOnTheStageShareTheDefaultGroupAndATapMovesTheSelection)
{
    auto a = makeRadio(0, "a"), b = makeRadio(100, "b");
    EXPECT_EQ(a->toggleGroup(), nullptr) << "off stage, no group";
    stage->addChild(a);
    stage->addChild(b);
    frame();
    EXPECT_EQ(a->toggleGroup(), defaultGroup());
    EXPECT_EQ(b->toggleGroup(), defaultGroup());
    EXPECT_TRUE(a->isSelected()) << "the first one added is selected";
    EXPECT_FALSE(b->isSelected());

    defaultGroup()->addEventListener(Event::CHANGE, Listener(a, [this] { log.push_back("group change"); }));
    // Joining the group selected "a" and may have logged it; the log is cleared so that it holds
    // the tap alone. The tap at 120 falls on "b", which covers 100 to 150. The new radio changes
    // first, then the old one is deselected, and the group reports last, when both are settled.
    log.clear();
    tap(120, 10);
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(log, (std::vector<std::string>{"b change", "a change", "group change"}));

    // Tapping the selected radio: the group selects it again.
    tap(120, 10);
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(defaultGroup()->selectedIndex(), 1);

    // Without a required selection the second tap clears it.
    defaultGroup()->setIsSelectionRequired(false);
    tap(120, 10);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(defaultGroup()->selectedIndex(), -1);
    // Put back because the group is shared: the other tests count on the first radio being
    // selected on joining.
    defaultGroup()->setIsSelectionRequired(true);
}

TEST_F(Radios, AGroupSetByCodeIsKept)
{
    auto own = base::make<ToggleGroup>();
    auto a = makeRadio(0, "a"), b = makeRadio(100, "b");
    // Set before the radios join the stage, so that joining finds a group already there and does
    // not replace it with the default one.
    a->setToggleGroup(own);
    b->setToggleGroup(own);
    stage->addChild(a);
    stage->addChild(b);
    EXPECT_FALSE(defaultGroup()->hasItem(a.get()));
    EXPECT_EQ(a->toggleGroup(), own);

    b->removeFromParent();
    EXPECT_EQ(b->toggleGroup(), own) << "leaving the stage keeps a group set by code";
    EXPECT_TRUE(own->hasItem(b.get()));
}

TEST_F(Radios, MembershipFollowsTheStage)
{
    auto a = makeRadio(0, "a");
    stage->addChild(a);
    ASSERT_EQ(a->toggleGroup(), defaultGroup());

    a->removeFromParent();
    EXPECT_EQ(a->toggleGroup(), nullptr) << "a radio of the default group leaves it with the stage";
    EXPECT_FALSE(defaultGroup()->hasItem(a.get()));
    // Null has two meanings: off the stage it leaves the radio without a group, on the stage it
    // puts it into the default group, as shown further down.
    a->setToggleGroup(nullptr);
    EXPECT_EQ(a->toggleGroup(), nullptr) << "none off stage stays none";

    stage->addChild(a);
    auto own = base::make<ToggleGroup>();
    // A radio is in one group at a time, so the setter has to take it out of the old group as well
    // as add it to the new one.
    a->setToggleGroup(own);
    EXPECT_TRUE(own->hasItem(a.get()));
    EXPECT_FALSE(defaultGroup()->hasItem(a.get())) << "moved, not copied";

    a->setToggleGroup(nullptr);
    EXPECT_EQ(a->toggleGroup(), defaultGroup()) << "none on the stage means the default group";
    EXPECT_FALSE(own->hasItem(a.get()));
    EXPECT_TRUE(defaultGroup()->hasItem(a.get()));

    // Asking again for what it already has changes nothing.
    a->setToggleGroup(nullptr);
    EXPECT_TRUE(defaultGroup()->hasItem(a.get()));
    // As the only member of a group that requires a selection, the radio is selected; leaving and
    // joining again by mistake could disturb that.
    EXPECT_TRUE(a->isSelected());

    // A group that takes the radio in from its own side becomes its group.
    own->addItem(a);
    EXPECT_EQ(a->toggleGroup(), own);
    EXPECT_FALSE(defaultGroup()->hasItem(a.get()));
    // A group that lets it go while it is on the stage hands it back to the default group.
    own->removeItem(a);
    EXPECT_EQ(a->toggleGroup(), defaultGroup());
}

TEST_F(Radios, IsToggleCannotBeSet)
{
    auto a = makeRadio(0, "a");
    EXPECT_TRUE(a->isToggle());
    // Even true, which would change nothing, is refused: the setter throws whatever the value.
    for (bool value : {true, false}) {
        try {
            a->setIsToggle(value);
            FAIL() << "accepted";
        } catch (const base::IllegalOperationError& e) {
            EXPECT_EQ(e.message(), "Radio isToggle must always be true.");
        }
    }
    EXPECT_TRUE(a->isToggle());
}

TEST_F(Radios, DisposingARadioTakesOnlyThatRadioOutOfItsGroup)
{
    auto a = makeRadio(0, "a"), b = makeRadio(100, "b"), c = makeRadio(200, "c");
    for (const auto& r : {a, b, c}) stage->addChild(r);
    auto own = base::make<ToggleGroup>();
    auto d = makeRadio(300, "d");
    d->setToggleGroup(own);
    stage->addChild(d);
    frame();
    // The selection is moved off "a", which got it by joining first. If the group lost its
    // selection and fell back to the first radio, the checks below would notice.
    tap(220, 10);
    ASSERT_TRUE(c->isSelected());

    // "b" stands before "c" in the group, so its removal shifts "c" from index 2 to 1. The
    // selection has to follow the radio, not the number.
    b->removeFromParent(true);
    EXPECT_FALSE(defaultGroup()->hasItem(b.get()));
    EXPECT_EQ(b->toggleGroup(), nullptr);
    EXPECT_TRUE(defaultGroup()->hasItem(a.get()));
    EXPECT_TRUE(defaultGroup()->hasItem(c.get()));
    EXPECT_TRUE(c->isSelected()) << "the others keep their selection";
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(defaultGroup()->selectedItem(), c);

    // "d" is on the same stage but in its own group, so its disposal must look to that group and
    // not to the default one.
    d->removeFromParent(true);
    EXPECT_FALSE(own->hasItem(d.get()));
    EXPECT_TRUE(defaultGroup()->hasItem(a.get())) << "another group's disposal leaves the default group alone";
}

TEST_F(Radios, DisposalDisposesTheDefaultSkinsOnceEvenWhenOneObjectFillsBoth)
{
    auto a = makeRadio(0, "a");
    auto shared = quad(50, 30);
    auto down = quad(50, 30);
    a->setDefaultSkin(shared);
    // One object fills the default, default selected and down slots. Disposal covers the first two
    // and must count the object once; `down` sits only in the selected down slot and is left
    // alone.
    a->setDefaultSelectedSkin(shared);
    a->setDownSkin(shared);
    a->setSelectedDownSkin(down);
    stage->addChild(a);
    frame();
    // The only radio in the group is selected on joining, so the current skin comes from the
    // default selected slot.
    ASSERT_TRUE(a->isSelected());
    ASSERT_EQ(a->currentSkin(), shared);

    a->removeFromParent(true);
    EXPECT_EQ(shared->disposals, 1);
    EXPECT_EQ(shared->parent(), nullptr);
    EXPECT_EQ(a->defaultSkin(), nullptr);
    EXPECT_EQ(a->defaultSelectedSkin(), nullptr);
    EXPECT_EQ(down->disposals, 0) << "skins that sit only in other slots are the caller's";
    // The first disposal emptied both default slots, so a second one finds nothing left to dispose
    // and the count stays at 1.
    a->dispose();
    EXPECT_EQ(shared->disposals, 1);
}
