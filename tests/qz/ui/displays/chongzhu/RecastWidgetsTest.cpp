// The reforge page's widgets: the material icon with its count (a new icon over or under the text,
// the text kept), the stage bar's bottom-up reveal through its clip rectangle over the base height
// of its first fill refresh (a table of values, a maximum lowered under the value, empty and
// reversed ranges, a bar without fill, a sized bar, the horizontal mode), the skins' validation
// rules, and the reforge record's defaults and its copy of the equipment manager's object.
#include "ChongZhuFixture.h"

#include "base/Error.h"
#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/displays/chongzhu/EquipChongZhuData.h"
#include "qz/ui/displays/chongzhu/Icon.h"
#include "qz/ui/displays/chongzhu/ProgressBar.h"

#include <gtest/gtest.h>

#include <optional>

namespace ui_test {
namespace {

using qz::common::QZUtil;
using qz::ui::displays::chongzhu::EquipChongZhuData;
using qz::ui::displays::chongzhu::Icon;
using qz::ui::displays::chongzhu::ProgressBar;

// The tests share one small packed atlas whose region sizes are known, so expected positions and
// widths can be written as plain numbers.
class RecastWidgetsTest : public ChongZhuTest {
protected:
    void SetUp() override
    {
        ChongZhuTest::SetUp();
        measure(640, 960);
        // A list that is not empty makes loaded() pack this atlas instead of taking a content one.
        // The three bar skins share one size, so swapping them moves nothing, while the two icons
        // differ from the bar and from each other.
        atlas = loaded(
            "ui_testrecast",
            {{"yuanB2", 40, 200}, {"yuanH", 40, 200}, {"yuanL", 40, 200}, {"icon_a", 50, 50}, {"icon_b", 60, 60}});
    }
    // A vertical bar of 0 to 20 with background and fill, on the stage and validated once.
    std::shared_ptr<ProgressBar> bar()
    {
        // The frame here runs the first fill refresh while the bar has no size yet, which fixes
        // its base height at 0. Later frames reveal the bar over its full 200.
        auto b = stageBar(atlas);
        stage->addChild(b);
        frame();
        return b;
    }
    // The rows of the bar that show: [top, bottom) of the clip inside the bar's own height.
    static std::pair<double, double> shown(const ProgressBar& b)
    {
        // A bar without a clip shows its whole height. A clip at y 100 with height 200 on a bar
        // 200 high gives 100 to 200; at y -100 it gives 0 to 100.
        if (!b.clipRect()) return {0, b.height()};
        const double top = std::max(0.0, b.clipRect()->y);
        const double bottom = std::min(b.height(), b.clipRect()->y + b.clipRect()->height);
        // The smaller of the two is taken so that a clip starting below the bar gives an empty
        // range and not a reversed one.
        return {std::min(top, bottom), bottom};
    }
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
};

TEST_F(RecastWidgetsTest, TheIconKeepsItsTextAboveOrBelowANewIcon)
{
    const double u = qz::common::Constants::uiScale();
    auto icon = base::make<Icon>("icon_a", 12, atlas);
    const auto text = icon->countText();
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(text->color(), 0xFFD700u);
    EXPECT_DOUBLE_EQ(text->x(), icon->icon()->width());
    // The text width is cut to a whole number, so the expected value goes through the same
    // conversion; a rounded one could differ by 1.
    EXPECT_DOUBLE_EQ(text->width(), std::int32_t(50 * u + 40 * u));
    EXPECT_EQ(icon->getChildIndex(icon->icon().get()), 0);

    // The old icon is held here so that it can still be asked for its parent after update() has
    // replaced it.
    const auto first = icon->icon();
    icon->update("icon_b", 3);
    EXPECT_EQ(regionOf(icon->icon().get(), atlas), "icon_b");
    EXPECT_EQ(icon->getChildIndex(icon->icon().get()), 1) << "update puts the icon above the text";
    EXPECT_EQ(first->parent(), nullptr);
    // The very same text object must stay, with just its string changed.
    EXPECT_EQ(icon->countText(), text);
    EXPECT_EQ(text->text(), "3");

    icon->setIcon("icon_a");
    EXPECT_EQ(icon->getChildIndex(icon->icon().get()), 0) << "the setter puts it below";
    // Two children, icon and text, show that the replaced icons were taken out and did not pile
    // up.
    EXPECT_EQ(icon->numChildren(), 2);
    EXPECT_EQ(text->text(), "3");
    icon->setText("x9");
    EXPECT_EQ(text->text(), "x9");
    icon->dispose();
    EXPECT_FALSE(icon->icon());
    EXPECT_FALSE(icon->countText());
}

TEST_F(RecastWidgetsTest, TheVerticalBarRevealsItselfFromTheBottom)
{
    // The clip's top is 200 * (1 - value / 20): 5 gives 150 and 10 gives 100. Values outside the
    // range are stored at its nearer end, so 25 becomes 20 and -3 becomes 0.
    const struct {
        double value, stored, top;
    } cases[] = {{0, 0, 200}, {10, 10, 100}, {20, 20, 0}, {25, 20, 0}, {-3, 0, 200}, {5, 5, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto b = bar();
        EXPECT_EQ(b->baseHeight(), 0) << "no size before the first fill refresh";
        b->setValue(c.value);
        frame();
        EXPECT_EQ(b->value(), c.stored);
        ASSERT_TRUE(b->clipRect());
        // The clip keeps the full height of 200 and is just moved down. At value 10 it covers 100
        // to 300, and the part past the bar's bottom has nothing to show.
        EXPECT_EQ(*b->clipRect(), base::Rectangle(0, c.top, 40, 200));
        EXPECT_EQ(shown(*b), std::make_pair(c.top, 200.0)) << "the lower part, background and fill alike";
        EXPECT_EQ(b->currentFill()->height(), 200) << "the fill keeps its size";
        EXPECT_TRUE(b->currentBackground()->visible());
        // Each row gets a new bar, and the old one is removed and disposed so that bars do not
        // gather on the stage.
        b->removeFromParent(true);
    }
}

TEST_F(RecastWidgetsTest, ALoweredMaximumLeavesTheValueAndShowsTheUpperPart)
{
    const auto b = bar();
    // The value is set before the maximum is lowered, because setValue limits it to the range
    // while setMaximum leaves it alone. The clip then starts at 200 * (1 - 15 / 10) = -100.
    b->setValue(15);
    b->setMaximum(10);
    frame();
    EXPECT_EQ(b->value(), 15);
    EXPECT_EQ(b->clipRect()->y, -100) << "p = 1.5";
    EXPECT_EQ(shown(*b), std::make_pair(0.0, 100.0)) << "the upper half";

    b->setMaximum(0);
    frame();
    EXPECT_EQ(shown(*b), std::make_pair(200.0, 200.0)) << "an empty range shows nothing";
    // A minimum of 5 over a maximum of 0 is accepted by the setter; the error comes with the next
    // setValue.
    b->setMinimum(5);
    EXPECT_THROW(
        {
            try {
                b->setValue(3);
            } catch (const base::ArgumentError& e) {
                // The message is checked inside, then the error is thrown on so that EXPECT_THROW
                // can check its type.
                EXPECT_STREQ(e.what(), "minimum should be smaller than maximum.");
                throw;
            }
        },
        base::ArgumentError);
}

TEST_F(RecastWidgetsTest, SkinsChangeOnlyWhenTheyDifferAndDisablingSwapsTheFill)
{
    const auto b = bar();
    // The bar has been validated once in bar(), so a mark seen later must come from the setters
    // under test.
    EXPECT_FALSE(b->isInvalid());
    b->setFillSkin(b->fillSkin());
    b->setBackgroundSkin(b->backgroundSkin());
    EXPECT_FALSE(b->isInvalid()) << "the same skin again invalidates nothing";

    const auto enabledFill = b->fillSkin();
    const auto disabledFill = QZUtil::getImage("yuanL", atlas);
    b->setFillDisabledSkin(disabledFill);
    EXPECT_FALSE(disabledFill->visible()) << "added hidden";
    // The setter does not touch the skins itself; the next frame picks the fill to show.
    b->setIsEnabled(false);
    EXPECT_TRUE(enabledFill->visible()) << "until the next validation";
    frame();
    EXPECT_TRUE(disabledFill->visible());
    EXPECT_FALSE(enabledFill->visible());
    EXPECT_EQ(b->currentFill(), disabledFill);
    EXPECT_EQ(b->baseHeight(), 0) << "the base height is taken once";
}

TEST_F(RecastWidgetsTest, WithoutFillSizedEarlyAndHorizontal)
{
    // Without a fill: the background alone, whole.
    auto plain = base::make<ProgressBar>();
    plain->setDirection(ProgressBar::DIRECTION_VERTICAL);
    plain->setBackgroundSkin(QZUtil::getImage("yuanB2", atlas));
    plain->setMaximum(20);
    plain->setValue(10);
    stage->addChild(plain);
    frame();
    // The clip belongs to the fill's refresh, so a value of 10 out of 20 hides none of the
    // background.
    EXPECT_FALSE(plain->clipRect());
    EXPECT_TRUE(plain->backgroundSkin()->visible());
    EXPECT_EQ(plain->height(), 200);

    // Sized before its first validation: the base height is the bar's, and all of it shows.
    auto sized = base::make<ProgressBar>();
    sized->setDirection(ProgressBar::DIRECTION_VERTICAL);
    sized->setBackgroundSkin(QZUtil::getImage("yuanB2", atlas));
    sized->setFillSkin(QZUtil::getImage("yuanH", atlas));
    // The size has to be set before the first frame, since that frame takes the base height. With
    // the base already at the full 120, value 5 of 20 still leaves the clip's top at 0.
    sized->setSize(40, 120);
    sized->setMaximum(20);
    sized->setValue(5);
    stage->addChild(sized);
    frame();
    EXPECT_EQ(sized->baseHeight(), 120);
    EXPECT_EQ(sized->clipRect()->y, 0);

    // Horizontal: the fill stretched from its own width by p, no clip.
    auto across = base::make<ProgressBar>();
    // No direction is set, so this bar also shows that horizontal is the default.
    across->setBackgroundSkin(QZUtil::getImage("yuanB2", atlas));
    across->setFillSkin(QZUtil::getImage("icon_a", atlas));
    across->setSize(300, 40);
    across->setMaximum(20);
    across->setValue(10);
    stage->addChild(across);
    frame();
    EXPECT_FALSE(across->clipRect());
    // The fill starts at its own width of 50 and gains half of the 250 left, which makes 175.
    EXPECT_DOUBLE_EQ(across->fillSkin()->width(), 50 + 0.5 * (300 - 50));
    EXPECT_DOUBLE_EQ(across->fillSkin()->height(), 40);
}

TEST_F(RecastWidgetsTest, TheReforgeRecordHasEmptyListsAndCopiesTheManagersObject)
{
    const auto fresh = base::make<EquipChongZhuData>();
    EXPECT_TRUE(fresh->stones.empty());
    EXPECT_TRUE(fresh->recasts.empty());
    EXPECT_EQ(fresh->equipName, std::nullopt);
    EXPECT_TRUE(fresh->toValue().get("stones").isArray()) << "an empty array, not null";

    auto manager = base::make<qz::ui::data::EquipDataManager>();
    manager->setSelectEquip(base::Json::parse(R"({"equip_id": 22010002, "name": "铁甲", "apt": 3,
        "advanceLevel": 5, "uid": "eq-9", "teamMember": 2, "memberPos": 1, "level": 7, "attr": 154,
        "attrType": "define", "stones": null, "recasts": [{"type": "atk", "value": 12}]})"));
    // The call fills the manager's `equipChongZhuData` from the selected piece, so it must come
    // after setSelectEquip and before the copy below.
    manager->getEquipChongZhuData();
    auto piece = base::make<EquipChongZhuData>();
    EXPECT_TRUE(piece->fromObject(manager->equipChongZhuData));
    // Some names change on the way: "equip_id" arrives as `equipid`, "apt" as `pinJi` and "level"
    // as `qianhuaLevel`.
    EXPECT_EQ(piece->equipid, 22010002);
    EXPECT_EQ(piece->equipName, "铁甲");
    EXPECT_EQ(piece->pinJi, 2) << "3 less one for five advance levels";
    EXPECT_EQ(piece->uid, "eq-9");
    EXPECT_EQ(piece->teamMember, 2);
    EXPECT_EQ(piece->memberPos, 1);
    EXPECT_EQ(piece->qianhuaLevel, 7);
    EXPECT_EQ(piece->attr, 154);
    EXPECT_EQ(piece->attrType, "define");
    EXPECT_TRUE(piece->stones.empty()) << "null stones stay an empty list";
    ASSERT_EQ(piece->recasts.size(), 1u);
    // The entries of `recasts` stay loose values read by key, so fields other than those of a
    // stage entry pass through unchanged.
    EXPECT_EQ(piece->recasts[0].get("value").toInt(), 12);
}

} // namespace
} // namespace ui_test
