// Measuring a row with its label, icon and accessory, and placing them: accessory positions,
// both layout orders, a gap of +Infinity, manual positions, explicit sizes and the label's width
// limit. Labels are the stand-in's (6 per character, 10 high).
#include "kit/controls/renderers/DefaultListItemRenderer.h"

#include "RendererFixtures.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "engine/display/DisplayObject.h"
#include "kit/core/ITextRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using base::Value;
using engine::display::DisplayObject;
using kit::controls::Button;
using kit::controls::renderers::BaseDefaultItemRenderer;
using testing_buttons::CountedQuad;
using testing_buttons::quad;

namespace {

class ItemRendererLayout : public testing_renderers::RendererStage {
protected:
    ItemRendererLayout()
    {
        stage->addChild(row);
        row->setOwner(owner);
    }
    // Shows an item with the label, the icon and the accessory given (null: none) and validates.
    void show(const char* label, const std::shared_ptr<CountedQuad>& iconObject,
              const std::shared_ptr<CountedQuad>& accessoryObject)
    {
        Value item = Value::object({{"label", label}});
        if (iconObject) item.set("icon", Value(iconObject));
        if (accessoryObject) item.set("accessory", Value(accessoryObject));
        row->setData(item);
        frame();
        frame(); // the icon chosen while the data is taken shows at the next validation
    }
    DisplayObject& text() { return row->labelTextRenderer()->displayObject(); }
    void paddings(double all)
    {
        row->setPaddingTop(all);
        row->setPaddingRight(all);
        row->setPaddingBottom(all);
        row->setPaddingLeft(all);
    }

    std::shared_ptr<CountedQuad> icon = quad(10, 10);
    std::shared_ptr<CountedQuad> accessory = quad(20, 12);
};

} // namespace

TEST_F(ItemRendererLayout, IconLabelAndAccessoryFollowEachOtherFromTheLeft)
{
    paddings(5);
    row->setGap(4);
    row->setHorizontalAlign(Button::HORIZONTAL_ALIGN_LEFT);
    show("A", icon, accessory);
    // 6 of text, 10 of icon, 20 of accessory, two gaps and two paddings.
    EXPECT_EQ(row->width(), 6 + 10 + 4 + 20 + 4 + 5 + 5);
    EXPECT_EQ(row->height(), 12 + 5 + 5);
    EXPECT_EQ(icon->x(), 5);
    EXPECT_EQ(text().x(), 19);
    EXPECT_EQ(accessory->x(), 29);
    EXPECT_EQ(icon->y(), 6);
    EXPECT_EQ(text().y(), 6);
    EXPECT_EQ(accessory->y(), 5);
}

TEST_F(ItemRendererLayout, AnInfiniteAccessoryGapPushesTheAccessoryToTheEdge)
{
    row->setPaddingLeft(5);
    row->setPaddingRight(7);
    row->setGap(9);
    row->setAccessoryGap(base::Infinity);
    show("A", icon, accessory);
    // The accessory's gap in the measurement is the smallest of both side paddings and the gap.
    EXPECT_EQ(row->width(), 5 + 10 + 9 + 6 + 5 + 20 + 7);

    for (const char* align : {Button::HORIZONTAL_ALIGN_LEFT, Button::HORIZONTAL_ALIGN_CENTER,
                              Button::HORIZONTAL_ALIGN_RIGHT}) {
        SCOPED_TRACE(align);
        row->setHorizontalAlign(align);
        row->setWidth(200);
        frame();
        EXPECT_EQ(accessory->x(), 200 - 7 - 20);
        EXPECT_EQ(icon->x(), 5);
        EXPECT_EQ(text().x(), 5 + 10 + 9);
    }
}

TEST_F(ItemRendererLayout, LabelAccessoryIconPlacesTheAccessoryFirst)
{
    paddings(5);
    row->setGap(4);
    row->setAccessoryGap(2);
    row->setHorizontalAlign(Button::HORIZONTAL_ALIGN_LEFT);
    row->setLayoutOrder(BaseDefaultItemRenderer::LAYOUT_ORDER_LABEL_ACCESSORY_ICON);
    show("A", icon, accessory);
    EXPECT_EQ(row->width(), 6 + 20 + 2 + 10 + 4 + 5 + 5);
    EXPECT_EQ(icon->x(), 5);
    EXPECT_EQ(text().x(), 19);
    EXPECT_EQ(accessory->x(), 27);

    // The other order puts the icon next to the label and the accessory outside both.
    row->setLayoutOrder(BaseDefaultItemRenderer::LAYOUT_ORDER_LABEL_ICON_ACCESSORY);
    frame();
    EXPECT_EQ(icon->x(), 5);
    EXPECT_EQ(text().x(), 19);
    EXPECT_EQ(accessory->x(), 27);
    row->setIconPosition(Button::ICON_POSITION_RIGHT);
    frame();
    EXPECT_EQ(text().x(), 5);
    EXPECT_EQ(icon->x(), 15);
    EXPECT_EQ(accessory->x(), 27);
}

TEST_F(ItemRendererLayout, AccessoryOnEachSideOfALabel)
{
    row->setGap(4);
    row->setSize(100, 60);
    const struct {
        const char* position;
        double labelX, labelY, accessoryX, accessoryY;
    } cases[] = {
        {"right", 32, 25, 48, 24},
        {"left", 56, 25, 32, 24},
        {"top", 44, 33, 40, 17},
        {"bottom", 44, 17, 40, 31},
        {"manual", 44, 25, 3, -2}, // at the paddings (0, 0) plus the offsets
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const bool manual = c.position == std::string(BaseDefaultItemRenderer::ACCESSORY_POSITION_MANUAL);
        row->setAccessoryPosition(c.position);
        row->setAccessoryOffsetX(manual ? 3 : 0);
        row->setAccessoryOffsetY(manual ? -2 : 0);
        show("AB", nullptr, accessory);
        EXPECT_EQ(text().x(), c.labelX);
        EXPECT_EQ(text().y(), c.labelY);
        EXPECT_EQ(accessory->x(), c.accessoryX);
        EXPECT_EQ(accessory->y(), c.accessoryY);
    }
}

TEST_F(ItemRendererLayout, ATopIconAddsItsHeightAndOnlyWidensWhenWider)
{
    row->setGap(3);
    row->setIconPosition(Button::ICON_POSITION_TOP);
    auto narrow = quad(8, 16);
    show("AB", narrow, nullptr);
    EXPECT_EQ(row->width(), 12);
    EXPECT_EQ(row->height(), 10 + 16 + 3);

    auto wide = quad(20, 16);
    show("AB", wide, nullptr);
    EXPECT_EQ(row->width(), 20);
}

TEST_F(ItemRendererLayout, WithoutALabelTheRowMeasuresItsSkinNotItsIconOrAccessory)
{
    show("", icon, accessory);
    EXPECT_EQ(row->width(), 0);
    EXPECT_EQ(row->height(), 0);

    row->setDefaultSkin(quad(50, 30));
    show("", icon, nullptr);
    EXPECT_EQ(row->width(), 50);
    EXPECT_EQ(row->height(), 30);
    // Placed alone: the icon in the middle, the accessory beside it when there is one.
    EXPECT_EQ(icon->x(), 20);
    EXPECT_EQ(icon->y(), 10);
}

TEST_F(ItemRendererLayout, AnExplicitWidthMeasuresOnlyTheHeight)
{
    row->setWidth(100);
    show("A", icon, accessory);
    EXPECT_EQ(row->width(), 100);
    EXPECT_EQ(row->height(), 12);
}

TEST_F(ItemRendererLayout, AManualAccessoryMovesNothingElse)
{
    paddings(4);
    row->setGap(2);
    row->setAccessoryPosition(BaseDefaultItemRenderer::ACCESSORY_POSITION_MANUAL);
    row->setAccessoryOffsetX(7);
    row->setAccessoryOffsetY(3);
    row->setSize(100, 40);
    show("A", icon, accessory);
    EXPECT_EQ(accessory->x(), 4 + 7);
    EXPECT_EQ(accessory->y(), 4 + 3);
    // Icon and label centred together as in a button without accessory.
    EXPECT_EQ(icon->x(), 4 + (92 - 18) / 2.0);
    EXPECT_EQ(text().x(), icon->x() + 12);
}

TEST_F(ItemRendererLayout, TheLabelGetsTheRoomIconAndAccessoryLeave)
{
    paddings(10);
    row->setGap(8);
    row->setWidth(200);
    show("A", quad(32, 10), quad(20, 10));
    EXPECT_EQ(row->labelTextRenderer()->maxWidth(), 200 - (8 + 32) - (8 + 20) - 10 - 10);

    // An infinite gap sends things apart but takes only the smaller side padding of room.
    row->setGap(base::Infinity);
    frame();
    EXPECT_EQ(row->labelTextRenderer()->maxWidth(), 200 - (10 + 32) - (10 + 20) - 10 - 10);
}
