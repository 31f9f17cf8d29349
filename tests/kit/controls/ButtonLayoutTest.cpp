// Buttons measuring themselves and placing their icon and label: every icon position, the
// alignments, gaps (+Infinity included), paddings, offsets and the skin's natural size.
//
// Fixture: a 20 x 20 icon and the label "abcd", which the stand-in measures 24 x 10 with its
// baseline 8 below its top.
#include "kit/controls/Button.h"

#include "ButtonFixtures.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kit::controls::Button;
using testing_buttons::CountedQuad;
using testing_buttons::quad;

namespace {

class ButtonLayout : public testing_buttons::ControlStage {
protected:
    std::shared_ptr<Button> makeButton(double paddings = 5, double gap = 4)
    {
        auto button = base::make<Button>();
        button->setLabel("abcd");
        button->setDefaultIcon(icon);
        button->setPaddingTop(paddings);
        button->setPaddingRight(paddings);
        button->setPaddingBottom(paddings);
        button->setPaddingLeft(paddings);
        button->setGap(gap);
        stage->addChild(button);
        return button;
    }
    static engine::display::DisplayObject& label(Button& button) { return button.labelTextRenderer()->displayObject(); }

    std::shared_ptr<CountedQuad> icon = quad(20, 20);
};

struct PlaceCase {
    const char* position;
    const char* horizontalAlign;
    const char* verticalAlign;
    double gap;
    double iconX, iconY, labelX, labelY;
};

// A 100 x 50 button with paddings of 5: the content box is 90 x 40 from (5, 5). Alone and centred,
// the label sits at (38, 20).
const PlaceCase kPlaceCases[] = {
    // The pair is centred: the label moves half the icon and gap away from the icon's side.
    {"left", "center", "middle", 4, 26, 15, 50, 20},
    {"right", "center", "middle", 4, 54, 15, 26, 20},
    {"top", "center", "middle", 4, 40, 8, 38, 32},
    {"bottom", "center", "middle", 4, 40, 22, 38, 8},
    // Aligned to a side, the icon starts (or ends) at the padding.
    {"left", "left", "middle", 4, 5, 15, 29, 20},
    {"right", "right", "middle", 4, 75, 15, 47, 20},
    {"top", "center", "top", 4, 40, 5, 38, 29},
    {"bottom", "center", "bottom", 4, 40, 25, 38, 11},
    // Across the axis, the icon follows the other alignment.
    {"left", "center", "top", 4, 26, 5, 50, 5},
    {"top", "right", "middle", 4, 75, 8, 71, 32},
    // The icon's bottom on the label's baseline (20 + 8).
    {"leftBaseline", "center", "middle", 4, 26, 8, 50, 20},
    {"rightBaseline", "center", "middle", 4, 54, 8, 26, 20},
    // +Infinity: opposite sides.
    {"left", "center", "middle", base::Infinity, 5, 15, 71, 20},
    {"right", "center", "middle", base::Infinity, 75, 15, 5, 20},
    {"top", "center", "middle", base::Infinity, 40, 5, 38, 35},
    {"bottom", "center", "middle", base::Infinity, 40, 25, 38, 5},
    // Unknown positions leave the icon where it was along the axis and centre it across.
    {"sideways", "center", "middle", 4, 40, 0, 38, 20},
};

} // namespace

TEST_F(ButtonLayout, IconAndLabelArePlacedByPositionAlignmentAndGap)
{
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(std::string(c.position) + " " + c.horizontalAlign + " " + c.verticalAlign + " gap " +
                     std::to_string(c.gap));
        icon = quad(20, 20);
        auto button = makeButton(5, c.gap);
        button->setSize(100, 50);
        button->setIconPosition(c.position);
        button->setHorizontalAlign(c.horizontalAlign);
        button->setVerticalAlign(c.verticalAlign);
        frame();
        EXPECT_DOUBLE_EQ(icon->x(), c.iconX);
        EXPECT_DOUBLE_EQ(icon->y(), c.iconY);
        EXPECT_DOUBLE_EQ(label(*button).x(), c.labelX);
        EXPECT_DOUBLE_EQ(label(*button).y(), c.labelY);
        button->removeFromParent(true);
    }
}

TEST_F(ButtonLayout, OffsetsAreAddedAfterPlacingAndManualPutsTheIconAtThePaddings)
{
    auto button = makeButton();
    button->setSize(100, 50);
    button->setIconOffsetX(3);
    button->setIconOffsetY(4);
    button->setLabelOffsetX(-1);
    button->setLabelOffsetY(2);
    frame();
    EXPECT_EQ(icon->x(), 26 + 3);
    EXPECT_EQ(icon->y(), 15 + 4);
    EXPECT_EQ(label(*button).x(), 50 - 1);
    EXPECT_EQ(label(*button).y(), 20 + 2);

    button->setIconPosition(Button::ICON_POSITION_MANUAL);
    frame();
    EXPECT_EQ(icon->x(), 5 + 3);
    EXPECT_EQ(icon->y(), 5 + 4);
    EXPECT_EQ(label(*button).x(), 38 - 1) << "the label is placed alone";
    EXPECT_EQ(label(*button).y(), 20 + 2);

    // A second validation does not add the offsets again.
    button->setLabel("abcd ");
    button->setLabel("abcd");
    frame();
    EXPECT_EQ(icon->x(), 5 + 3);
}

TEST_F(ButtonLayout, AnIconOrALabelAloneIsPlacedByTheAlignments)
{
    auto iconOnly = makeButton();
    iconOnly->setLabel(std::nullopt);
    iconOnly->setSize(100, 50);
    iconOnly->setHorizontalAlign(Button::HORIZONTAL_ALIGN_RIGHT);
    iconOnly->setVerticalAlign(Button::VERTICAL_ALIGN_BOTTOM);
    frame();
    EXPECT_EQ(icon->x(), 75);
    EXPECT_EQ(icon->y(), 25);

    auto labelOnly = makeButton();
    labelOnly->setDefaultIcon(nullptr);
    labelOnly->setSize(100, 50);
    labelOnly->setHorizontalAlign(Button::HORIZONTAL_ALIGN_LEFT);
    labelOnly->setVerticalAlign(Button::VERTICAL_ALIGN_TOP);
    frame();
    EXPECT_EQ(label(*labelOnly).x(), 5);
    EXPECT_EQ(label(*labelOnly).y(), 5);
}

struct MeasureCase {
    const char* what;
    const char* position;
    double gap;
    double paddingLeft, paddingRight;
    double width, height;
};

TEST_F(ButtonLayout, WithoutAnExplicitSizeTheButtonMeasuresItsContent)
{
    const MeasureCase cases[] = {
        {"side by side: icon + gap + text", "left", 4, 5, 5, 20 + 4 + 24 + 10, 20 + 10},
        {"rightBaseline counts as side by side", "rightBaseline", 4, 5, 5, 58, 30},
        {"stacked: the wider of the two, heights added", "top", 4, 5, 5, 24 + 10, 20 + 4 + 10 + 10},
        {"bottom likewise", "bottom", 4, 5, 5, 34, 44},
        {"manual: the larger of the two both ways", "manual", 4, 5, 5, 34, 30},
        {"+Infinity counts as the smaller padding", "left", base::Infinity, 5, 7, 20 + 5 + 24 + 12, 30},
        {"+Infinity stacked: the smaller vertical padding", "top", base::Infinity, 5, 5, 34, 20 + 5 + 10 + 10},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.what);
        icon = quad(20, 20);
        auto button = makeButton(5, c.gap);
        button->setPaddingLeft(c.paddingLeft);
        button->setPaddingRight(c.paddingRight);
        button->setIconPosition(c.position);
        frame();
        EXPECT_DOUBLE_EQ(button->width(), c.width);
        EXPECT_DOUBLE_EQ(button->height(), c.height);
        button->removeFromParent(true);
    }
}

TEST_F(ButtonLayout, TheSkinsNaturalSizeIsTheSmallestMeasuredSize)
{
    auto skin = quad(100, 40);
    auto button = base::make<Button>();
    button->setDefaultSkin(skin);
    stage->addChild(button);
    frame();
    EXPECT_EQ(button->width(), 100) << "no icon and no label: the skin's size";
    EXPECT_EQ(button->height(), 40);

    button->setLabel("0123456789"); // 60 + paddings 0
    frame();
    EXPECT_EQ(button->width(), 100) << "content narrower than the skin";

    button->setPaddingLeft(10);
    button->setPaddingRight(10);
    button->setLabel("01234567890123456789"); // 120 + 20
    frame();
    EXPECT_EQ(button->width(), 140);
    EXPECT_EQ(skin->width(), 140) << "the skin is stretched to the button";

    // A larger skin of another state does not raise the recorded natural size.
    auto big = quad(300, 90);
    button->setDownSkin(big);
    button->setLabel("x");
    button->setCurrentState(Button::STATE_DOWN);
    frame();
    EXPECT_EQ(button->width(), 100);
    EXPECT_EQ(button->height(), 40);
    EXPECT_EQ(big->width(), 100);
}

TEST_F(ButtonLayout, AnExplicitWidthLimitsTheLabelAndOnlyTheHeightIsMeasured)
{
    auto button = makeButton();
    button->setWidth(80);
    frame();
    EXPECT_EQ(button->width(), 80);
    EXPECT_EQ(button->height(), 30);
    EXPECT_EQ(button->labelTextRenderer()->maxWidth(), 80 - 10 - 20 - 4);

    // Stacked, the icon takes no width from the label; unlimited without an explicit width.
    button->setIconPosition(Button::ICON_POSITION_TOP);
    frame();
    EXPECT_EQ(button->labelTextRenderer()->maxWidth(), 80 - 10);
    button->setWidth(base::NaN);
    button->setMaxWidth(200);
    frame();
    EXPECT_EQ(button->width(), 34);
    EXPECT_EQ(button->labelTextRenderer()->maxWidth(), 34 - 10) << "laid out at its measured width";
}

TEST_F(ButtonLayout, ANothingButtonIsLeftAtTheFoundationsSize)
{
    auto button = base::make<Button>();
    stage->addChild(button);
    frame();
    EXPECT_TRUE(base::isNaN(button->width()));
    auto skin = quad(30, 30);
    button->setDefaultSkin(skin);
    frame();
    EXPECT_EQ(button->width(), 30);
    EXPECT_EQ(skin->width(), 30);
}
