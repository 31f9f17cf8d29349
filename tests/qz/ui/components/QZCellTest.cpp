// The cell base: its layers from a record, the caption, the count badge (silver in ten-thousands)
// and its size, which is its frame's.
#include "qz/ui/components/QZCell.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/fonts/FontSize.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using engine::display::Quad;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::components::QZCell;
using Layers = QZCell::Layers;

class QZCellTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        // Set by hand, as no shell runs in these tests.
        Constants::RatioDPI = 1; // a 326-dpi device, as the shell measures it
        putContentAtlas(tmp / "storage", "ui_icon");
        icons = onStage("icons", {"ui_icon"});
        settle();
        // The atlas can be fetched only after settle() has let the load finish. The tests below
        // read frame and badge sizes that depend on this content.
        qz::common::GameUIAtlases::inst().atlas_icon = icons->getAtlas("ui_icon");
        ASSERT_TRUE(qz::common::GameUIAtlases::inst().atlas_icon);
    }

    // A usual record: the frame is given by name and the picture as a ready object. The tests
    // count on a frame of 110 around the 100 picture.
    static std::shared_ptr<Layers> framed(std::string type = "")
    {
        auto layers = std::make_shared<Layers>();
        layers->bg = std::string("head_1");
        layers->icon = std::shared_ptr<engine::display::DisplayObject>(base::make<Quad>(100, 100, 0x4060A0));
        layers->type = std::move(type);
        return layers;
    }

    // The default argument is evaluated at each call, so cells don't share a record. The cell is
    // not put on the stage, so what the tests read was laid out by the setters themselves.
    std::shared_ptr<QZCell> cell(std::shared_ptr<Layers> layers = framed())
    {
        auto c = base::make<QZCell>();
        c->setData(std::move(layers));
        return c;
    }

    std::shared_ptr<Probe> icons;
};

TEST_F(QZCellTest, SilverCountsInTenThousands)
{
    struct Case {
        std::string type;
        std::int32_t count;
        std::string label;
    };
    // Only the "YinBi" type is shortened, and by whole division: 25000 / 10000 gives 2, while 9999
    // gives 0 and still shows the unit. Other types, the empty one included, show the full number.
    for (const Case& c : {Case{"YinBi", 25000, "2万"}, Case{"YinBi", 9999, "0万"}, Case{"YuanBao", 25000, "25000"},
                          Case{"", 25000, "25000"}}) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.count));
        auto counted = cell(framed(c.type));
        counted->setCount(c.count);
        ASSERT_TRUE(counted->badgeText());
        EXPECT_EQ(counted->badgeText()->text(), c.label);
    }
}

TEST_F(QZCellTest, TheBadgeSitsAtTheFramesCornerAndFollowsTheNumber)
{
    auto c = cell();
    c->setCount(7);
    const auto badge = c->badge();
    // The badge is as wide as its number plus 5, while its height stays 30. Its right edge lies on
    // the frame's at 110, and the text field starts 30 to the left of it.
    const double small = QZUtil::getTextWidth("7", qz::ui::fonts::FontSize::LITTLE_SMALL(), false) + 5;
    EXPECT_DOUBLE_EQ(badge->width(), small);
    EXPECT_DOUBLE_EQ(badge->height(), 30);
    EXPECT_DOUBLE_EQ(badge->x(), 110 - small);
    EXPECT_DOUBLE_EQ(c->badgeText()->x(), badge->x() - 30);
    EXPECT_EQ(c->badgeText()->color(), 0xFFFFFEu);

    // A longer number widens the same badge object, which then has to move left to keep its right
    // edge at 110.
    c->setCount(123456);
    EXPECT_EQ(c->badge(), badge);
    EXPECT_EQ(c->badgeText()->text(), "123456");
    EXPECT_GT(badge->width(), small);
    EXPECT_DOUBLE_EQ(badge->x(), 110 - badge->width());
}

TEST_F(QZCellTest, TheCaptionLiesCentredUnderTheFrameInTheColourOfItsMaking)
{
    auto c = cell();
    c->setTextColor(0x00FF00);
    c->setText("一个很长很长很长很长很长的名字");
    const auto caption = c->caption();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->color(), 0x00FF00u);
    // The caption is 150 wide, more than the frame, so centring it gives -20.
    EXPECT_DOUBLE_EQ(caption->x(), (110 - 150) * 0.5);
    EXPECT_DOUBLE_EQ(caption->y(), 110 + 4.0);
    EXPECT_DOUBLE_EQ(c->width(), 110) << "the caption does not widen the cell";
    EXPECT_DOUBLE_EQ(c->height(), 110);
    // The colour is read when the caption is first made. Later texts go into the same field, so a
    // colour set afterwards has no effect on it.
    c->setTextColor(0xFF0000);
    c->setText("苦无");
    EXPECT_EQ(caption->color(), 0x00FF00u) << "a caption keeps its colour";
    EXPECT_EQ(caption->text(), "苦无");
}

TEST_F(QZCellTest, LayersStackInTheirOrderAndTheSameRecordChangesNothing)
{
    auto layers = framed();
    layers->keyingType = base::make<Quad>(20, 20, 0xFF0000);
    auto c = cell(layers);
    ASSERT_TRUE(c->background());
    EXPECT_EQ(c->getChildAt(0).get(), c->background().get());
    EXPECT_EQ(c->getChildAt(1), c->iconLayer());
    EXPECT_EQ(c->getChildAt(2), layers->keyingType);
    EXPECT_DOUBLE_EQ(c->iconLayer()->x(), 4);
    EXPECT_DOUBLE_EQ(layers->keyingType->x(), 4);

    // An extra child on top serves as a marker: if the same record were applied again, its layers
    // would be added above it.
    auto top = base::make<Quad>(5, 5);
    c->addChild(top);
    c->setData(layers);
    EXPECT_EQ(c->getChildAt(c->numChildren() - 1), top) << "nothing restacked";

    // The two names fail with different outcomes: the background keeps its earlier image, while
    // the front, which never had one, stays null.
    auto unnamed = std::make_shared<Layers>();
    unnamed->bg = std::string("no_such_frame");
    unnamed->front = std::string("plate"); // the embedded atlas "ICON" has no such plate
    c->setData(unnamed);
    EXPECT_TRUE(c->background()) << "a missing name leaves the layer as it was";
    EXPECT_FALSE(c->front());
}

TEST_F(QZCellTest, MarksNeedAPicture)
{
    // Of three layers only the frame is added, since both masks wait for an icon in the record.
    auto noIcon = std::make_shared<Layers>();
    noIcon->bg = std::string("head_2");
    noIcon->mask = base::make<Quad>(10, 10);
    noIcon->keyingMask = base::make<Quad>(10, 10);
    auto c = cell(noIcon);
    EXPECT_EQ(c->numChildren(), 1);

    auto withIcon = framed();
    auto again = cell(withIcon);
    // The cell already shows a picture from the first record, yet the mask is still left out: what
    // counts is the icon in the record being set, not the one on display.
    auto maskOnly = std::make_shared<Layers>();
    maskOnly->mask = base::make<Quad>(10, 10);
    again->setData(maskOnly);
    EXPECT_EQ(maskOnly->mask->parent(), nullptr) << "the record itself gives no picture";
}

TEST_F(QZCellTest, WithoutFrameTheCaptionAndBadgeLayOutAgainstNothing)
{
    // No record is set, so the frame counts as 0 x 0: the caption lands at (0 - 150) / 2 = -75 and
    // 0 + 4, and the badge ends at 0.
    auto bare = base::make<QZCell>();
    EXPECT_DOUBLE_EQ(bare->width(), 0);
    bare->setText("名字");
    bare->setCount(3);
    EXPECT_DOUBLE_EQ(bare->caption()->x(), -75);
    EXPECT_DOUBLE_EQ(bare->caption()->y(), 4);
    EXPECT_DOUBLE_EQ(bare->badge()->x(), -bare->badge()->width());
}

TEST_F(QZCellTest, ACountWithoutItsBadgePictureShowsTheNumberAlone)
{
    putAtlas("ui_nobadge", {{"head_1", 100}});
    auto other = onStage("other", {"ui_nobadge"});
    settle();
    // Two ways to have no badge picture: an atlas without the region, and no atlas at all. Both
    // must end in the same trace and a plain number.
    for (const auto& atlas : {other->getAtlas("ui_nobadge"), std::shared_ptr<engine::textures::TextureAtlas>()}) {
        SCOPED_TRACE(atlas ? "no bg_point" : "no icon atlas");
        // Made before the atlas is swapped, so in the second round the atlas of the first is still
        // in place.
        auto c = cell();
        qz::common::GameUIAtlases::inst().atlas_icon = atlas;
        // Cleared after the cell is made, so the expected trace can come only from setCount().
        traces.clear();
        c->setCount(7);
        EXPECT_FALSE(c->badge());
        ASSERT_TRUE(c->badgeText());
        EXPECT_EQ(c->badgeText()->text(), "7");
        EXPECT_TRUE(traced("A count without its badge: no \"bg_point\" in the icon atlas"));
    }
}

TEST_F(QZCellTest, DisposeReleasesItsLayers)
{
    auto c = cell();
    c->setText("a");
    c->setCount(1);
    // Held here because background() is null after dispose(), and the frame's parent is still to
    // be checked.
    const auto frame = c->background();
    c->dispose();
    EXPECT_FALSE(c->background());
    EXPECT_FALSE(c->caption());
    EXPECT_FALSE(c->badge());
    EXPECT_FALSE(c->data());
    EXPECT_EQ(frame->parent(), nullptr);
}

} // namespace
} // namespace ui_test
