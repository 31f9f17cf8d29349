// Buttons: which skin, icon and label properties each state shows, selection, enabling, the label
// renderer, and what disposal touches.
#include "kit/controls/Button.h"

#include "ButtonFixtures.h"
#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/events/Event.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::display::DisplayObject;
using engine::events::Event;
using kit::controls::Button;
using kit::core::PropertyProxy;
using testing_buttons::CountedQuad;
using testing_buttons::LabelStandIn;
using testing_buttons::quad;

namespace {

// Buttons under test are built without a size or state of their own, so each test sets what it
// needs. Setters mostly mark the button invalid, and the visible outcome (currentSkin,
// currentIcon, the label renderer) is read after frame() has run a validation.
class ButtonLooks : public testing_buttons::ControlStage {
protected:
    // The button is on the stage before the caller configures it, so the next frame() validates it
    // together with everything set in between. The stage holds it as well as the returned pointer,
    // so it stays there until a test removes it.
    std::shared_ptr<Button> addButton()
    {
        auto button = base::make<Button>();
        stage->addChild(button);
        return button;
    }
    static LabelStandIn& labelOf(Button& button)
    {
        auto* label = dynamic_cast<LabelStandIn*>(button.labelTextRenderer().get());
        EXPECT_NE(label, nullptr);
        return *label;
    }
};

// The slot names of the skin, icon and label-properties tables, in one order.
const std::vector<std::string> kSlots = {"default",       "defaultSelected", "up",         "down",
                                         "hover",         "disabled",        "selectedUp", "selectedDown",
                                         "selectedHover", "selectedDisabled"};

std::string slotProperty(const std::string& slot, const char* kind)
{
    return slot + kind; // "selectedDown" + "Skin"
}

// One row drives three lookups at once: each filled slot gets a skin, an icon and a text colour,
// and the same slot is expected to win for all three.
struct LookCase {
    const char* what;
    std::vector<std::string> filled; // slots holding an object
    const char* state;
    bool selected;
    const char* expected; // the slot whose object shows; "" for none
};

// Together the rows pin down the lookup order. Unselected, it is the state's own slot and then
// "default". Selected, it is the state's selected slot, then "defaultSelected", then "default".
// With "default", "down" and "up" filled, a selected button in "down" therefore shows "default",
// passing over the filled "down".
const LookCase kLookCases[] = {
    {"unselected hover falls back to the default", {"default", "up", "down"}, "hover", false, "default"},
    {"unselected down shows its own", {"default", "down", "selectedDown"}, "down", false, "down"},
    {"selected down shows its own",
     {"default", "down", "defaultSelected", "selectedDown"},
     "down",
     true,
     "selectedDown"},
    {"selected falls back to the selected default",
     {"default", "down", "defaultSelected"},
     "down",
     true,
     "defaultSelected"},
    {"selected never reads the unselected table", {"default", "down", "up"}, "down", true, "default"},
    {"disabled shows its own", {"default", "disabled"}, "disabled", false, "disabled"},
    {"selected disabled shows its own",
     {"default", "disabled", "selectedDisabled"},
     "disabled",
     true,
     "selectedDisabled"},
    {"nothing filled shows nothing", {}, "up", true, ""},
};

} // namespace

// Each row gets a new button, because a slot filled for one row would change the fallback of the
// next.
TEST_F(ButtonLooks, EachStateShowsItsSlotOrTheFallbackForSkinsIconsAndLabelProperties)
{
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(c.what);
        auto button = addButton();
        button->setLabel("ok");
        std::map<std::string, std::shared_ptr<DisplayObject>> skins, icons;
        // The counter goes up before each use, so the first filled slot gets 0x101 and the second
        // 0x102. The colours differ from each other and from the 0xFFFFFF expected when nothing is
        // filled, so a colour identifies its slot.
        std::uint32_t color = 0x100;
        std::map<std::string, std::uint32_t> colors;
        for (const std::string& slot : c.filled) {
            skins[slot] = quad(10, 10);
            icons[slot] = quad(4, 4);
            colors[slot] = ++color;
            // Skins and icons through the named properties, as property bags set them.
            base::PropertyTable::find(*button, slotProperty(slot, "Skin"))->write(*button, base::Value(skins[slot]));
            base::PropertyTable::find(*button, slotProperty(slot, "Icon"))->write(*button, base::Value(icons[slot]));
        }
        // Label properties through their accessors.
        const std::map<std::string, void (Button::*)(const base::Value&)> setters = {
            {"default", &Button::setDefaultLabelProperties},
            {"defaultSelected", &Button::setDefaultSelectedLabelProperties},
            {"up", &Button::setUpLabelProperties},
            {"down", &Button::setDownLabelProperties},
            {"hover", &Button::setHoverLabelProperties},
            {"disabled", &Button::setDisabledLabelProperties},
            {"selectedUp", &Button::setSelectedUpLabelProperties},
            {"selectedDown", &Button::setSelectedDownLabelProperties},
            {"selectedHover", &Button::setSelectedHoverLabelProperties},
            {"selectedDisabled", &Button::setSelectedDisabledLabelProperties},
        };
        // Only the filled slots are touched. Reading an unfilled one through its getter would
        // leave an empty bag there, and that bag would then win over the default and break the
        // fallback rows.
        for (const std::string& slot : c.filled) {
            (button.get()->*setters.at(slot))(base::Value::object({{"textColor", double(colors[slot])}}));
        }
        // "disabled" is reached by disabling the button, the way it comes about in use; the other
        // states are set directly. Building a std::string makes this a comparison of characters
        // rather than of pointers.
        if (std::string(c.state) == Button::STATE_DISABLED) {
            button->setIsEnabled(false);
        } else {
            button->setCurrentState(c.state);
        }
        // State and selection are both in place before the single frame below, so one validation
        // sees the final combination and no intermediate look is shown first.
        button->setIsSelected(c.selected);
        frame();

        const std::string expected = c.expected;
        EXPECT_EQ(button->currentSkin(), expected.empty() ? nullptr : skins[expected]);
        EXPECT_EQ(button->currentIcon(), expected.empty() ? nullptr : icons[expected]);
        EXPECT_EQ(labelOf(*button).textColor(), expected.empty() ? 0xFFFFFFu : colors[expected]);
        // In the row without filled slots there is no object to look up, so the order of the
        // children is checked only when something shows. With skin, label and icon present, the
        // skin is at index 0 and the icon at the last index.
        if (!expected.empty()) {
            EXPECT_EQ(button->getChildIndex(skins[expected].get()), 0) << "the skin lies below everything";
            EXPECT_EQ(button->getChildIndex(icons[expected].get()), button->numChildren() - 1) << "the icon on top";
        }
        // A filled slot that lost the lookup must not have been added as a child either. For
        // "default" and "down" filled with "down" expected, this checks the default skin.
        for (const auto& [slot, skin] : skins) {
            if (slot != expected) {
                EXPECT_EQ(skin->parent(), nullptr) << slot << " skin is not shown";
            }
        }
        // Removing and disposing the button leaves the stage clear for the next row.
        button->removeFromParent(true);
    }
}

// A skin that is swapped out still belongs to its slot and may be shown again when the state
// returns, so the button may detach it but must not dispose it.
TEST_F(ButtonLooks, AStateChangeSwapsTheSkinWithoutDisposingTheOldOne)
{
    auto button = addButton();
    auto up = quad(50, 20), down = quad(50, 20);
    button->setDefaultSkin(up);
    button->setDownSkin(down);
    frame();
    EXPECT_EQ(button->currentSkin(), up);

    // Setting the state only marks the button; the swap of children happens in the frame that
    // follows.
    button->setCurrentState(Button::STATE_DOWN);
    frame();
    EXPECT_EQ(button->currentSkin(), down);
    EXPECT_EQ(up->parent(), nullptr);
    EXPECT_EQ(up->disposals, 0);

    // Replacing the object of the shown slot: the old one leaves at the next validation, undisposed.
    auto other = quad(50, 20);
    button->setDownSkin(other);
    EXPECT_EQ(down->parent(), button.get()) << "assigning does not touch the display list";
    frame();
    EXPECT_EQ(down->parent(), nullptr);
    EXPECT_EQ(down->disposals, 0);
    EXPECT_EQ(button->currentSkin(), other);
}

TEST_F(ButtonLooks, AssigningTheObjectAlreadyInTheSlotDoesNotInvalidate)
{
    auto button = addButton();
    auto skin = quad(10, 10);
    button->setUpSkin(skin);
    frame();
    // The baseline has to be valid, or a flag left over from setUpSkin above would be mistaken for
    // one raised by the repeated assignment.
    ASSERT_FALSE(button->isInvalid());
    button->setUpSkin(skin);
    button->setIsToggle(true);
    EXPECT_FALSE(button->isInvalid()) << "same skin, and isToggle, invalidate nothing";
    EXPECT_EQ(button->upSkin(), skin);
    EXPECT_EQ(button->hoverSkin(), nullptr) << "getters read the slot without fallback";
}

// Each case applies the same lambda twice with a validation in between: the first call has to
// raise the flag, the second has to leave the button valid.
TEST_F(ButtonLooks, APropertySetterInvalidatesItsFlagOnAChangeOnly)
{
    struct Case {
        const char* name;
        std::function<void(Button&)> set;
        const char* flag;
    };
    // The values must differ from a new button's defaults. A case that set the default would
    // change nothing, and the first check would fail.
    const std::vector<Case> cases{
        {"gap", [](Button& b) { b.setGap(7); }, Button::INVALIDATION_FLAG_STYLES},
        {"paddingLeft", [](Button& b) { b.setPaddingLeft(3); }, Button::INVALIDATION_FLAG_STYLES},
        {"horizontalAlign", [](Button& b) { b.setHorizontalAlign(Button::HORIZONTAL_ALIGN_LEFT); },
         Button::INVALIDATION_FLAG_STYLES},
        {"iconOffsetY", [](Button& b) { b.setIconOffsetY(-2); }, Button::INVALIDATION_FLAG_STYLES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = addButton();
        frame();
        ASSERT_FALSE(button->isInvalid());
        c.set(*button);
        EXPECT_TRUE(button->isInvalid(c.flag));
        // Validation clears the flag from the first call, so anything invalid after the second
        // call comes from that call alone.
        frame();
        c.set(*button);
        EXPECT_FALSE(button->isInvalid()) << "the same value again";
    }
}

// The skin hook takes over from the skin table, while icon and label properties still come from
// their own slots. The down skin in the table is filled on purpose, to show that it is passed
// over.
TEST_F(ButtonLooks, HooksReplaceTheirTableOnly)
{
    auto button = addButton();
    button->setLabel("ok");
    auto tableSkin = quad(10, 10), hookSkin = quad(12, 12), icon = quad(4, 4);
    button->setDownSkin(tableSkin);
    button->setDownIcon(icon);
    button->setDownLabelProperties(base::Value::object({{"textColor", 0x123456}}));
    std::vector<std::string> calls;
    button->setStateToSkinFunction(Button::StateToDisplayObjectFunction(
        [&](Button* b, const std::string& state, const std::shared_ptr<DisplayObject>& old) {
            // The text records the state asked for, whether a skin was already showing, and
            // whether the hook was handed a different button. The exact comparison further down
            // thus fails on a wrong argument as well as on a wrong number of calls.
            calls.push_back(state + (old ? " old" : " none") + (b == button.get() ? "" : " stranger"));
            return std::shared_ptr<DisplayObject>(hookSkin);
        }));
    button->setCurrentState(Button::STATE_DOWN);
    frame();
    EXPECT_EQ(button->currentSkin(), hookSkin);
    EXPECT_EQ(tableSkin->parent(), nullptr);
    EXPECT_EQ(button->currentIcon(), icon);
    EXPECT_EQ(labelOf(*button).textColor(), 0x123456u);

    button->setCurrentState(Button::STATE_UP);
    frame();
    // One call per validation: no skin is showing before the first frame, hence "down none", and
    // the hook's own skin is passed back as the old one in the second, hence "up old".
    EXPECT_EQ(calls, (std::vector<std::string>{"down none", "up old"}));

    // The button is in "up" already and no state change follows, so the new colour can only appear
    // if setting the hook itself leads to a new validation.
    button->setStateToLabelPropertiesFunction(Button::StateToPropertiesFunction([](Button*, const std::string& state) {
        return state == Button::STATE_UP ? base::Value::object({{"textColor", 0xABCDEF}}) : base::Value(nullptr);
    }));
    frame();
    EXPECT_EQ(labelOf(*button).textColor(), 0xABCDEFu);
}

// A label-properties slot is a live bag rather than a plain value: it comes into being on the
// first read, its presence decides the fallback, and writes into it reach the button for as long
// as it sits in the slot.
TEST_F(ButtonLooks, LabelPropertySlotsFillOnReadAndBagsInvalidateTheButton)
{
    auto button = addButton();
    button->setLabel("ok");
    button->setDefaultLabelProperties(
        base::Value::object({{"textColor", 0x111111}, {"noSuchProperty", 1}, {"fontStyle", "x"}}));
    // Reading the down slot leaves an empty bag there: "down" no longer falls back to the default.
    std::shared_ptr<PropertyProxy> down = button->downLabelProperties();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(button->downLabelProperties(), down) << "the same bag on the next read";
    frame();
    EXPECT_EQ(labelOf(*button).textColor(), 0x111111u) << "unknown and read-only names are skipped";

    // The count of writes is compared as well as the colour, because writing 0x111111 again would
    // leave the colour looking untouched.
    const int writesBefore = labelOf(*button).colorWrites;
    button->setCurrentState(Button::STATE_DOWN);
    frame();
    EXPECT_EQ(labelOf(*button).colorWrites, writesBefore) << "the empty bag applies nothing, and resets nothing";
    EXPECT_EQ(labelOf(*button).textColor(), 0x111111u);

    // Writing into a bag invalidates the button's styles.
    down->set("textColor", 0x222222);
    EXPECT_TRUE(button->isInvalid(Button::INVALIDATION_FLAG_STYLES));
    frame();
    EXPECT_EQ(labelOf(*button).textColor(), 0x222222u);

    // Null stores an empty bag; the replaced bag no longer reaches the button.
    button->setDownLabelProperties(nullptr);
    ASSERT_NE(button->downLabelProperties(), nullptr);
    EXPECT_TRUE(button->downLabelProperties()->names().empty());
    // Storing null may have invalidated the button. This frame clears that, so the write into the
    // old bag is the only thing left that could invalidate it.
    frame();
    down->set("textColor", 0x333333);
    EXPECT_FALSE(button->isInvalid());

    // A bag given as it is stays that bag.
    auto bag = base::make<PropertyProxy>();
    // The pointer comparison shows that the bag is stored itself rather than copied, so the caller
    // can go on changing the button through it.
    button->setUpLabelProperties(base::Value(bag));
    EXPECT_EQ(button->upLabelProperties(), bag);
}

// A refused name must leave the state as it was: the button starts in "up" and is still there
// after the exception.
TEST_F(ButtonLooks, CurrentStateRefusesNamesOutsideTheStateList)
{
    auto button = addButton();
    try {
        button->setCurrentState("pressed");
        // Reached only when no exception was thrown, so silent acceptance counts as a failure too.
        FAIL() << "accepted";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.message(), "Invalid state: pressed.");
    }
    EXPECT_EQ(button->currentState(), Button::STATE_UP);
    EXPECT_EQ(button->stateNames(), (std::vector<std::string>{"up", "down", "hover", "disabled"}));
}

// Selection set by code works without isToggle. The setter dispatches the event itself, so the
// count is checked with no frame in between.
TEST_F(ButtonLooks, SelectionDispatchesChangeOnlyWhenItChanges)
{
    auto button = addButton();
    int changes = 0;
    button->addEventListener(Event::CHANGE, [&] { ++changes; });
    frame();
    // A new button is unselected, so this assigns the value it already has.
    button->setIsSelected(false);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(button->isInvalid());
    button->setIsSelected(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(button->isInvalid(Button::INVALIDATION_FLAG_SELECTED));
    button->setIsSelected(true);
    EXPECT_EQ(changes, 1);
}

// State and touchability follow isEnabled at once; no frame is run between the setter and the
// checks.
TEST_F(ButtonLooks, EnablingAndDisablingMoveBetweenDisabledAndUp)
{
    auto button = addButton();
    button->setIsEnabled(false);
    EXPECT_EQ(button->currentState(), Button::STATE_DISABLED);
    EXPECT_FALSE(button->touchable());
    button->setIsEnabled(true);
    EXPECT_EQ(button->currentState(), Button::STATE_UP);
    EXPECT_TRUE(button->touchable());

    // A state set by code while disabled survives enabling.
    button->setIsEnabled(false);
    // Enabling moves the button to "up" only from "disabled". Here the state is already "down"
    // when the button is enabled, so it stays.
    button->setCurrentState(Button::STATE_DOWN);
    button->setIsEnabled(true);
    EXPECT_EQ(button->currentState(), Button::STATE_DOWN);

    // Leaving the stage ends in "up", or "disabled" for a disabled button.
    button->removeFromParent();
    EXPECT_EQ(button->currentState(), Button::STATE_UP);
    stage->addChild(button);
    button->setIsEnabled(false);
    button->removeFromParent();
    EXPECT_EQ(button->currentState(), Button::STATE_DISABLED);
}

TEST_F(ButtonLooks, AnEmptyOrMissingLabelHidesTheRendererWithoutRemovingIt)
{
    auto button = addButton();
    button->setLabel("go");
    frame();
    // Holding the pointer keeps this renderer alive, so the comparison in the loop shows that the
    // very same object was kept.
    auto renderer = button->labelTextRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->displayObject().visible());
    EXPECT_TRUE(renderer->nameList()->contains(Button::DEFAULT_CHILD_NAME_LABEL));
    EXPECT_EQ(renderer->text(), "go");

    // The empty string and the missing value run one after the other on the same button; both must
    // end with an invisible renderer whose text is "".
    for (const std::optional<std::string>& label : {std::optional<std::string>(""), std::optional<std::string>()}) {
        button->setLabel(label);
        frame();
        EXPECT_EQ(button->labelTextRenderer(), renderer);
        EXPECT_FALSE(renderer->displayObject().visible());
        EXPECT_EQ(renderer->text(), "");
    }
}

TEST_F(ButtonLooks, ANewLabelFactoryDisposesTheOldRendererAndPutsTheNewOneOnTop)
{
    auto button = addButton();
    button->setLabel("go");
    button->setDefaultSkin(quad(40, 20));
    button->setDefaultIcon(quad(8, 8));
    frame();
    // This reference keeps the old renderer alive past its replacement, so its parent can still be
    // asked for afterwards.
    auto old = button->labelTextRenderer();
    int made = 0;
    button->setLabelFactory(Button::TextRendererFactory([&made] {
        ++made;
        return std::shared_ptr<kit::core::ITextRenderer>(base::make<LabelStandIn>());
    }));
    frame();
    EXPECT_EQ(made, 1);
    auto renderer = button->labelTextRenderer();
    ASSERT_NE(renderer, old);
    EXPECT_EQ(old->displayObject().parent(), nullptr);
    // The new renderer goes to the last index, above both skin and icon, rather than into the
    // place of the old one.
    EXPECT_EQ(button->getChildIndex(&renderer->displayObject()), button->numChildren() - 1);
    EXPECT_EQ(renderer->text(), "go");
}

// With no factory to make a renderer, a label is no error: validation goes through and the width
// of 40 comes from the skin alone.
TEST_F(ButtonLooks, WithoutAnyTextRendererTheButtonShowsNoLabel)
{
    kit::core::KitControl::setDefaultTextRendererFactory({});
    auto button = addButton();
    button->setLabel("go");
    button->setDefaultSkin(quad(40, 20));
    frame();
    EXPECT_EQ(button->labelTextRenderer(), nullptr);
    EXPECT_EQ(button->width(), 40);
}

// Disposal follows the display list, not the slots. In "up" and unselected the button shows the
// default skin and icon, so those are disposed once each, while the skin kept for other looks is
// left to its owner.
TEST_F(ButtonLooks, DisposalDisposesTheChildrenShownButNotTheSlotsAlone)
{
    auto button = addButton();
    auto shown = quad(20, 20), spare = quad(20, 20), icon = quad(5, 5);
    button->setDefaultSkin(shown);
    button->setDownSkin(spare);
    button->setDefaultSelectedSkin(spare); // one object in two slots
    button->setDefaultIcon(icon);
    // Reading the slot creates the bag, and this reference lets it outlive the button's disposal.
    auto bag = button->upLabelProperties();
    frame();
    button->removeFromParent(true);
    EXPECT_EQ(shown->disposals, 1);
    EXPECT_EQ(icon->disposals, 1);
    EXPECT_EQ(spare->disposals, 0);
    bag->set("textColor", 1); // the bag no longer calls the disposed button
    EXPECT_FALSE(button->isInvalid());
    button->dispose(); // twice is harmless
}

TEST_F(ButtonLooks, AutoFlattenKeepsTheButtonFlattenedAcrossValidations)
{
    auto button = addButton();
    button->setDefaultSkin(quad(20, 20));
    button->setAutoFlatten(true);
    // The setter flattens at once; the check after the frame shows that validation, which may
    // change the children, leaves the button flattened.
    EXPECT_TRUE(button->isFlattened());
    frame();
    EXPECT_TRUE(button->isFlattened());
    button->setAutoFlatten(false);
    EXPECT_FALSE(button->isFlattened());
}
