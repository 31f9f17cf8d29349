// The prize icon over the content's cell atlases and tables: what each id shows, the currency
// tiers by count, the count badge, the caption and the size.
#include "qz/ui/components/GameCellsFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/core/Constants_Welcome.h"
#include "engine/text/TextField.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::qiandao::ItemIcon;

using QianDaoItemIconTest = CellContentTest;

// The frame, plate and picture of a currency icon's cell (its top three parts).
std::vector<std::string> currencyParts(const ItemIcon& icon)
{
    // The yinbi cell is taken if there is one, else the yuanbao cell. An icon with neither fails
    // the cast below and gives an empty list.
    const auto& cell = icon.yinbiCell() ? icon.yinbiCell() : icon.yuanbaoCell();
    const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(cell.get());
    if (!container) return {};
    const auto parts = partNames(*container);
    // Parts run from bottom to top, so the last three are the top ones. The minimum keeps the
    // start inside the vector: five parts begin at index 2, two parts are returned whole.
    return std::vector<std::string>(parts.end() - std::min<std::ptrdiff_t>(3, std::ptrdiff_t(parts.size())),
                                    parts.end());
}

TEST_F(QianDaoItemIconTest, CurrencyPictureFollowsTheCount)
{
    struct Case {
        std::int32_t id;
        std::int32_t count;
        std::string picture;
    };
    // Each upper bound belongs to the lower tier: 300000 yinbi is still the small picture and
    // 300001 the next. The steps are 300000 and 1000000 for -2, and 100, 300 and 1000 for -3. A
    // count of 0 shows the lowest tier.
    const Case cases[] = {
        {-2, 300000, "yinbi_s"}, {-2, 300001, "yinbi"},   {-2, 1000000, "yinbi"},   {-2, 1000001, "yinbi_b"},
        {-2, 0, "yinbi_s"},      {-3, 100, "yuanbao_l"},  {-3, 101, "yuanbao"},     {-3, 300, "yuanbao"},
        {-3, 301, "yuanbao_b"},  {-3, 1000, "yuanbao_b"}, {-3, 1001, "yuanbao_la"}, {-3, 0, "yuanbao_l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " x " + std::to_string(c.count));
        auto icon = base::make<ItemIcon>(c.id, -1, nullptr, nullptr, c.count);
        EXPECT_EQ(currencyParts(*icon), (std::vector<std::string>{"head_5", "icon_item", c.picture}));
        // The whole cell is one child of the icon, which is why currencyParts looks inside the
        // cell and not at the icon's own children.
        EXPECT_EQ(icon->numChildren(), 1);
        EXPECT_EQ(icon->itemid(), c.id);
        icon->dispose();
    }
}

TEST_F(QianDaoItemIconTest, EveryKindShowsItsParts)
{
    struct Case {
        std::int32_t id;
        std::vector<std::string> parts; // from the bottom
    };
    // The even fragment works the same way: 13000002 + 9,000,000 = 22000002, whose front ends
    // "_1". Its frame and picture are those of that equipment, and only the mask on top marks it
    // as a fragment.
    const Case cases[] = {
        {22000001, {"head_3", "icon_item", "ItemSmallIcon:22000001"}},
        // A fragment stands for equipment id + 9,000,000: odd, so its front ends "_2".
        {13000001, {"head_3", "equip_3_2", "ItemSmallIcon:22000001", "mask_suipian"}},
        {13000002, {"head_1", "equip_1_1", "ItemSmallIcon:22000002", "mask_suipian"}},
        {27000001, {"head_5", "icon_item", "StoneIcon:27000001"}},
        {26000001, {"head_5", "icon_item", "SpiritIcon:26000001"}},
        {25000001, {"head_5", "icon_item", "ItemSmallIcon:25000001"}},
        {23000002, {"head_5", "icon_item", "ItemSmallIcon:23000002"}},
        {99000000, {"head_5", "icon_item", "ItemSmallIcon:99000000"}}, // no kind
        // Without a "ZhuangBei" record: the neutral frame and plate, no overlay.
        {22999999, {"head_5", "icon_item", "ItemSmallIcon:22999999"}},
        {13999999, {"head_5", "icon_item", "ItemSmallIcon:22999999"}},
        {0, {}},
        {-1, {}},
        {-4, {}}, // a skill picture without an atlas
        {-5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto icon = base::make<ItemIcon>(c.id, -1, nullptr, nullptr, 0);
        EXPECT_EQ(partNames(*icon), c.parts);
        // The size holds for the ids that show no parts too, so a row of icons keeps its spacing
        // whatever the ids are.
        EXPECT_DOUBLE_EQ(icon->width(), 105);
        EXPECT_DOUBLE_EQ(icon->height(), 105);
        // Every icon but a spirit draws as one batch.
        EXPECT_EQ(icon->isFlattened(), !c.parts.empty() && c.id != 26000001);
        icon->dispose();
    }
}

TEST_F(QianDaoItemIconTest, SkillsAndSoulsShowTheirOwnCells)
{
    auto skill = base::make<ItemIcon>(21000001, -1);
    ASSERT_EQ(skill->numChildren(), 1);
    const auto skillIcon = std::dynamic_pointer_cast<qz::ui::components::SkillIcon>(skill->getChildAt(0));
    ASSERT_TRUE(skillIcon);
    // A skill id reaches its cell unchanged, unlike a soul id, which is shifted to the hero's.
    EXPECT_EQ(skillIcon->skillId(), 21000001);

    // A soul shows the hero 1,000,000 lower, whether the hero has a record or not.
    for (const auto& [soul, hero] : {std::pair{11000005, 10000005}, std::pair{11000123, 10000123}}) {
        auto icon = base::make<ItemIcon>(soul, -1);
        ASSERT_EQ(icon->numChildren(), 1);
        const auto head = std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(icon->getChildAt(0));
        ASSERT_TRUE(head);
        EXPECT_EQ(head->roleId(), hero);
    }
}

TEST_F(QianDaoItemIconTest, SkillPictureOfTheCallersAtlasStandsCentredOnTheSlot)
{
    const auto atlas = holder->getAtlas("ui_icon");
    // The texture is looked up in the caller's atlas under the name in "icon". Both are needed
    // here, since a skill picture without an atlas shows nothing at all.
    auto icon = base::make<ItemIcon>(ItemIcon::TYPE_SKILL, -1, atlas, base::Value::object({{"icon", "yinbi_s"}}), 0);
    EXPECT_EQ(partNames(*icon), (std::vector<std::string>{"head_5", "icon_item", "yinbi_s"}));
    const double s = Constants::uiScale();
    // Child 1 is the "icon_item" plate, second from the bottom in the list of parts above; the
    // picture is placed relative to it.
    const auto slot = icon->getChildAt(1);
    const auto& picture = icon->skillCell();
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(slot->x(), 3 * s);
    // Half of the space left over is added to the plate's own offset: a plate at 3 that is 100
    // wide puts a picture of 60 at 3 + 20 = 23.
    EXPECT_DOUBLE_EQ(picture->x(), slot->x() + (slot->width() - picture->width()) / 2);
    EXPECT_DOUBLE_EQ(picture->y(), slot->y() + (slot->height() - picture->height()) / 2);
    for (std::int32_t i = 0; i < icon->numChildren(); ++i) EXPECT_FALSE(icon->getChildAt(i)->touchable()) << i;
}

TEST_F(QianDaoItemIconTest, SpiritPictureIsCentredAtFiftyNineUnits)
{
    auto icon = base::make<ItemIcon>(26000001, -1);
    const auto picture = icon->iconLayer();
    ASSERT_TRUE(picture);
    const double s = Constants::uiScale();
    // The position itself is 59 units, with no half width taken off as for the skill picture.
    EXPECT_DOUBLE_EQ(picture->x(), 59 * s);
    EXPECT_DOUBLE_EQ(picture->y(), 59 * s);
    EXPECT_FALSE(icon->isFlattened());
    // For other kinds a badge leaves the icon flattened, so the spirit is checked again after both
    // a badge and a caption.
    icon->drawNumbg(3);
    icon->setText("忍道");
    EXPECT_FALSE(icon->isFlattened());
}

TEST_F(QianDaoItemIconTest, BadgeCountsInTenThousandsAndMeasuresItsDigits)
{
    struct Case {
        std::int32_t count;
        std::string text;
        double digits; // badge width: 20 + digits × 15 s (+ 20 s for "万")
        bool wan;
    };
    // Full digits run up to 9999. From 10000 the count is divided by ten thousand and rounded
    // down, so 15000 reads "1万" and 25000 reads "2万".
    const Case cases[] = {
        {9999, "9999", 4, false},  {10000, "1万", 1, true}, {15000, "1万", 1, true},
        {123456, "12万", 2, true}, {25000, "2万", 1, true}, {100, "100", 3, false},
    };
    const double s = Constants::uiScale();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto icon = base::make<ItemIcon>(24000001, -1);
        icon->drawNumbg(c.count);
        ASSERT_TRUE(icon->numBg());
        ASSERT_TRUE(icon->numtf());
        // The leading 20 is not scaled, while the digits and the "万" are. At scale 1 "9999" takes
        // 20 + 60 = 80 and "12万" takes 20 + 30 + 20 = 70.
        const double width = std::max(20 + 15 * c.digits * s + (c.wan ? 20 * s : 0), 31 * s);
        EXPECT_EQ(icon->numtf()->text(), c.text);
        EXPECT_DOUBLE_EQ(icon->numBg()->width(), width);
        // The right edge is fixed at 105 units, so a longer number grows to the left: at scale 1 a
        // badge of 80 starts at 25.
        EXPECT_DOUBLE_EQ(icon->numBg()->x() + icon->numBg()->width(), 105 * s);
        EXPECT_DOUBLE_EQ(icon->numBg()->y(), 5 * s);
        EXPECT_DOUBLE_EQ(icon->numBg()->height(), 25 * s);
        EXPECT_DOUBLE_EQ(icon->numtf()->x(), icon->numBg()->x());
        EXPECT_EQ(icon->numtf()->color(), 0xFFFFFEU);
        // The badge is added after the icon was first drawn, and the icon must still end up as one
        // batch.
        EXPECT_TRUE(icon->isFlattened());
        icon->dispose();
    }
}

TEST_F(QianDaoItemIconTest, BadgeIsAtLeastThirtyOneUnitsWideAndDrawnOnce)
{
    auto& ratio = engine::core::Constants_Welcome::RationScreenMin;
    const double kept = ratio;
    // Scale 2 is needed to reach the minimum: one digit takes 20 + 15 × 2 = 50, less than 31 × 2 =
    // 62. At scale 1 it takes 35, already above 31.
    ratio = 2;
    auto icon = base::make<ItemIcon>(24000001, -1);
    icon->drawNumbg(5);
    ASSERT_TRUE(icon->numBg());
    EXPECT_DOUBLE_EQ(icon->numBg()->width(), 62);
    EXPECT_DOUBLE_EQ(icon->width(), 105); // the children's uiScale is not the icon's
    // The ratio is shared by the whole program, so it goes back before anything else is built with
    // it.
    ratio = kept;

    const auto first = icon->numBg();
    icon->drawNumbg(12);
    std::int32_t badges = 0;
    std::int32_t texts = 0;
    for (std::int32_t i = 0; i < icon->numChildren(); ++i) {
        const auto child = icon->getChildAt(i);
        // A child counts if it is the present badge or the first one. The same object counts once,
        // while a first badge left behind under a new one would make two.
        badges += child == icon->numBg() || child == first;
        texts += dynamic_cast<engine::text::TextField*>(child.get()) != nullptr;
    }
    EXPECT_EQ(badges, 1);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(icon->numtf()->text(), "12");
}

TEST_F(QianDaoItemIconTest, CaptionStandsCentredUnderThePicture)
{
    auto icon = base::make<ItemIcon>(24000001, -1);
    // Moving a caption that does not exist must neither fail nor create one.
    icon->setTextPosY(40); // nothing yet
    EXPECT_FALSE(icon->caption());
    icon->setText("回血药");
    const double s = Constants::uiScale();
    ASSERT_TRUE(icon->caption());
    EXPECT_DOUBLE_EQ(icon->caption()->x(), (105 * s - icon->caption()->width()) / 2);
    EXPECT_DOUBLE_EQ(icon->caption()->y(), 80 * s);
    icon->setText("二");
    EXPECT_EQ(icon->caption()->text(), "二");
    icon->setTextPosY(40);
    // The given y is taken as it is, without the scale that the default of 80 units gets.
    EXPECT_DOUBLE_EQ(icon->caption()->y(), 40);
    icon->dispose();
    EXPECT_EQ(icon->numChildren(), 0);
}

} // namespace
} // namespace ui_test
