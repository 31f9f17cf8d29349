// The default list row taking its label, icon and accessory from items: which field or function
// wins, what wrong kinds give, how loaders and the accessory label are reused or given up when
// the row is recycled, what leaving the list clears, and what disposal releases.
#include "kit/controls/renderers/DefaultListItemRenderer.h"

#include "RendererFixtures.h"
#include "base/Value.h"
#include "engine/display/DisplayObject.h"
#include "kit/core/ITextRenderer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using base::Value;
using kit::controls::renderers::BaseDefaultItemRenderer;
using testing_buttons::LabelStandIn;
using testing_buttons::quad;

namespace {

// Puts one row with an owner on the stage. The tests pass items through show(), then read the
// outcome from the row and from the fixture's list of loaders, which keeps every loader reachable
// after the row has given it up.
class ItemRendererData : public testing_renderers::RendererStage {
protected:
    ItemRendererData()
    {
        stage->addChild(row);
        row->setOwner(owner);
    }
    void show(const Value& item)
    {
        row->setData(item);
        // The item takes effect when the row validates, so a frame has to run before anything is
        // read back.
        frame();
    }
    std::string labelShown() const
    {
        const auto& renderer = row->labelTextRenderer();
        if (!renderer || !renderer->displayObject().visible()) return "<none>";
        return renderer->text();
    }
    bool isChild(const engine::display::DisplayObject* object) const
    {
        return object && object->parent() == row.get();
    }
};

} // namespace

TEST_F(ItemRendererData, LabelsFromItemsOfEveryKind)
{
    const struct {
        const char* what;
        Value item;
        std::string shown;
    } cases[] = {
        {"a plain string is its own label", Value("Kakashi"), "Kakashi"},
        {"the label field", Value::object({{"label", "Gai"}}), "Gai"},
        {"an object without the field shows its text form", Value::object({{"name", "Gai"}}), "[object Object]"},
        {"a number in the label field shows nothing", Value::object({{"label", 42}}), "<none>"},
        {"a number item shows its text form", Value(7), "7"},
        {"a null item with an owner shows an empty label", Value(nullptr), "<none>"},
    };
    // One row goes through the cases in order, so each case also proves that nothing stays from
    // the one before: the null item must remove the "7" of the number item.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.item);
        EXPECT_EQ(labelShown(), c.shown);
    }
}

TEST_F(ItemRendererData, LabelFunctionWinsAndOnlyTextCounts)
{
    row->setLabelFunction(BaseDefaultItemRenderer::ItemFunction([](const Value& item) { return item.get("name"); }));
    show(Value::object({{"label", "field"}, {"name", "function"}}));
    EXPECT_EQ(labelShown(), "function");
    // The function's result is not turned into text: the number 3 gives no label at all, whereas a
    // bare number item shows its text form.
    EXPECT_EQ(row->itemToLabel(Value::object({{"name", 3}})), std::nullopt);

    // Without a field name the item's text form is all that is left.
    row->setLabelFunction({});
    // The function was taken away just before; with the field name gone too, the item's own
    // "label" entry is no longer looked up.
    row->setLabelField(std::nullopt);
    EXPECT_EQ(row->itemToLabel(Value::object({{"label", "field"}})), "[object Object]");
}

TEST_F(ItemRendererData, AnEqualItemChangesNothingAndItemHasLabelOffKeepsTheLabel)
{
    show(Value("Iruka"));
    // The row must be valid here, or the same check after the second setData would prove nothing.
    // The two "Iruka" values are built separately, so they are equal by content.
    EXPECT_FALSE(row->isInvalid());
    row->setData(Value("Iruka"));
    EXPECT_FALSE(row->isInvalid());

    row->setItemHasLabel(false);
    EXPECT_FALSE(row->isInvalid()); // only stored
    row->setLabel("fixed");
    show(Value("Anko"));
    EXPECT_EQ(labelShown(), "fixed");
}

TEST_F(ItemRendererData, AnIconSourceWinsOverAnIconObject)
{
    auto object = quad(16, 16);
    show(Value::object({{"label", "x"}, {"iconSource", "pictures/scroll.png"}, {"icon", Value(object)}}));
    // Stops the test here if no loader was made, since the lines below index into the list.
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_EQ(loaders[0]->source(), Value("pictures/scroll.png"));
    EXPECT_EQ(row->currentIcon(), loaders[0]);
    EXPECT_FALSE(isChild(object.get()));

    // The loader serves the next item that gives a source.
    show(Value::object({{"label", "y"}, {"iconSource", "pictures/kunai.png"}}));
    // Still one loader, now with another source: it was kept and pointed at the new picture.
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_EQ(loaders[0]->source(), Value("pictures/kunai.png"));

    // An item with an icon object gives the loader up.
    show(Value::object({{"label", "z"}, {"icon", Value(object)}}));
    EXPECT_EQ(loaders[0]->disposals, 1);
    EXPECT_EQ(row->iconImage(), nullptr);
    EXPECT_EQ(row->currentIcon(), object);
    EXPECT_TRUE(isChild(object.get()));

    // Something in the icon field that is not a display object is no icon.
    show(Value::object({{"label", "w"}, {"icon", "not a picture"}}));
    EXPECT_EQ(row->currentIcon(), nullptr);
    EXPECT_FALSE(isChild(object.get()));
    // The object came with the item, so the row takes it off its children without disposing it,
    // unlike the loader it made itself.
    EXPECT_EQ(object->disposals, 0);
}

TEST_F(ItemRendererData, AccessoryPrecedenceSourceThenTextThenObject)
{
    auto object = quad(12, 12);
    show(Value::object({{"accessorySource", "a.png"}, {"accessoryLabel", "text"}, {"accessory", Value(object)}}));
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_EQ(row->accessory(), loaders[0]);
    EXPECT_TRUE(isChild(loaders[0].get()));

    show(Value::object({{"accessoryLabel", "text"}, {"accessory", Value(object)}}));
    EXPECT_EQ(loaders[0]->disposals, 1);
    ASSERT_NE(row->accessoryLabel(), nullptr);
    // The accessory is the label renderer's display object, so the two are compared by address.
    EXPECT_EQ(row->accessory().get(), &row->accessoryLabel()->displayObject());
    EXPECT_EQ(row->accessoryLabel()->text(), "text");
    EXPECT_TRUE(row->accessoryLabel()->nameList()->contains(BaseDefaultItemRenderer::DEFAULT_CHILD_NAME_ACCESSORY_LABEL));

    // Accessory text of the wrong kind still shows the accessory label, empty.
    show(Value::object({{"accessoryLabel", 5}}));
    // This differs from the main label, where a number in the field leaves no visible label.
    ASSERT_NE(row->accessoryLabel(), nullptr);
    EXPECT_EQ(row->accessoryLabel()->text(), "");

    show(Value::object({{"accessory", Value(object)}}));
    EXPECT_EQ(row->accessoryLabel(), nullptr);
    EXPECT_EQ(row->accessory(), object);
}

TEST_F(ItemRendererData, RecyclingBetweenASourceAndAnObjectMakesANewLoader)
{
    auto object = quad(12, 12);
    show(Value::object({{"label", "1"}, {"accessorySource", "one.png"}}));
    show(Value::object({{"label", "2"}, {"accessory", Value(object)}}));
    // The item with the object made no loader, so the count stays at one while that loader is
    // already disposed.
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_EQ(loaders[0]->disposals, 1);
    EXPECT_FALSE(isChild(loaders[0].get()));
    EXPECT_EQ(row->accessory(), object);

    show(Value::object({{"label", "3"}, {"accessorySource", "three.png"}}));
    // A disposed loader is not taken up again: the third item gets a second one.
    ASSERT_EQ(loaders.size(), 2u);
    EXPECT_EQ(row->accessory(), loaders[1]);
    EXPECT_FALSE(isChild(object.get()));
    EXPECT_EQ(object->disposals, 0); // the item's object is only taken out
}

TEST_F(ItemRendererData, LeavingTheListClearsLabelIconAndAccessory)
{
    auto icon = quad(10, 10);
    auto accessory = quad(12, 12);
    show(Value::object({{"label", "Shino"}, {"icon", Value(icon)}, {"accessory", Value(accessory)}}));
    // Both must be children first; otherwise their absence after the owner is removed would prove
    // nothing.
    ASSERT_TRUE(isChild(icon.get()));
    ASSERT_TRUE(isChild(accessory.get()));

    row->setOwner(nullptr);
    frame();
    EXPECT_EQ(labelShown(), "<none>");
    EXPECT_EQ(row->currentIcon(), nullptr);
    EXPECT_EQ(row->accessory(), nullptr);
    EXPECT_FALSE(isChild(icon.get()));
    EXPECT_FALSE(isChild(accessory.get()));
    EXPECT_EQ(icon->disposals + accessory->disposals, 0);
}

TEST_F(ItemRendererData, AFinishedOrFailedLoadRemeasuresTheRow)
{
    show(Value::object({{"label", "ab"}, {"iconSource", "a.png"}}));
    // Measured while the picture is still loading. The finished 30 x 20 picture must add exactly
    // its width, and its height of 20 then exceeds the label's 10.
    const double before = row->width();
    loaders[0]->finish(30, 20);
    // Checked before the frame, because validating clears the flag. The frame also makes sure that
    // the flag seen after fail() comes from the failure alone.
    EXPECT_TRUE(row->isInvalid(kit::core::KitControl::INVALIDATION_FLAG_SIZE));
    frame();
    EXPECT_EQ(row->width(), before + 30);
    EXPECT_EQ(row->height(), 20);

    loaders[0]->fail();
    EXPECT_TRUE(row->isInvalid(kit::core::KitControl::INVALIDATION_FLAG_SIZE));
    EXPECT_EQ(row->currentIcon(), loaders[0]); // a failed loader stays as the icon
}

TEST_F(ItemRendererData, AccessoryLabelPropertiesAreCopiedAndFollowed)
{
    row->setAccessoryLabelProperties(Value::object({{"textColor", 0xFF0000}, {"fontStyle", "ignored"}}));
    // Held in a local so that it can still be changed after the row has dropped it for another
    // bag.
    const auto bag = row->accessoryLabelProperties();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->get("textColor"), Value(0xFF0000));

    show(Value::object({{"label", "x"}, {"accessoryLabel", "7"}}));
    auto* label = dynamic_cast<LabelStandIn*>(row->accessoryLabel().get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColor(), 0xFF0000u); // the read-only "fontStyle" was skipped

    // A change in the bag only marks the styles invalid; the label takes the new colour when the
    // next frame validates the row.
    bag->set("textColor", 0x00FF00);
    EXPECT_TRUE(row->isInvalid(kit::core::KitControl::INVALIDATION_FLAG_STYLES));
    frame();
    EXPECT_EQ(label->textColor(), 0x00FF00u);

    // A bag that was replaced no longer restyles the row.
    row->setAccessoryLabelProperties(nullptr);
    // Clears the invalidation caused by the replacement itself, so the check below sees only the
    // effect of changing the old bag.
    frame();
    bag->set("textColor", 0x0000FF);
    EXPECT_FALSE(row->isInvalid());
    // Null properties leave an empty bag, not a null one, and the earlier colour is not carried
    // over.
    EXPECT_EQ(row->accessoryLabelProperties()->names().size(), 0u);
}

TEST_F(ItemRendererData, DisposalReleasesWhatTheRowMadeAndOnlyDetachesTheItemsObjects)
{
    auto icon = quad(10, 10);
    // The item brings its own icon, while the accessory source makes the row create a loader, so
    // both kinds of ownership meet in one disposal.
    show(Value::object({{"label", "x"}, {"icon", Value(icon)}, {"accessorySource", "a.png"}}));
    ASSERT_EQ(loaders.size(), 1u);
    row->dispose();
    EXPECT_EQ(loaders[0]->disposals, 1);
    EXPECT_EQ(row->accessory(), nullptr);
    EXPECT_EQ(icon->disposals, 0);
    EXPECT_FALSE(isChild(icon.get()));
    row->dispose(); // twice is harmless
    // The count stays at one, so the second dispose() did not reach the loader again.
    EXPECT_EQ(loaders[0]->disposals, 1);

    // The disposed row no longer listens to its owner.
    owner->scroll();
}
