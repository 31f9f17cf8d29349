// The game-object cells over the content build's atlases, tables and pictures: what each item id,
// equipment, skill, rubbing and head shows, their badges and marks, and what the data centre's
// line-up and bags change.
#include "GameCellsFixture.h"

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using engine::display::Image;
using qz::common::Constants;
using namespace qz::ui::components;

using GameCellsTest = CellContentTest;

// Compares the children from the bottom up, so a wrong stacking order fails just as a wrong
// picture does. The icons are never put on the stage: the constructor alone must have built the
// parts.
TEST_F(GameCellsTest, ItemIcon2ShowsEveryKindFromItsTable)
{
    // An empty name means that itemName() holds no value. That is a different thing from an icon
    // without parts: the rubbing 28000003 draws four parts and still has no name.
    struct Case {
        std::int32_t id;
        std::vector<std::string> parts; // from the bottom
        std::optional<std::string> name;
    };
    // The id asked for and the id of the picture can differ. Soul 11000005 and hero 10000005 share
    // the face 52000005, fragment 13000001 borrows the picture of equipment 22000001 under a mask,
    // and pack 23000002 shows picture 23000001.
    const Case cases[] = {
        {-1, {"head_5", "icon_item", "yuanbao_l"}, "元宝"},
        {-2, {"head_5", "icon_item", "yinbi_s"}, "银币"},
        {10000005, {"head_2", "role_head_20", "FaceIcon:52000005"}, "苍岚"},
        {11000005, {"head_2", "role_head_20", "FaceIcon:52000005", "icon_soul"}, "苍岚 灵魂"},
        {13000001, {"head_3", "equip_3_2", "ItemSmallIcon:22000001", "mask_suipian"}, "苦无碎片"},
        {13000002, {"head_1", "equip_1_1", "ItemSmallIcon:22000002", "mask_suipian"}, "铁甲碎片"},
        {22000001, {"head_3", "equip_3_2", "ItemSmallIcon:22000001"}, "苦无"},
        {21000001, {"head_2", "SkillSmallIcon:21000001"}, "火遁"},
        {23000002, {"head_5", "icon_item", "ItemSmallIcon:23000001"}, "豪华礼包"},
        {25000001, {"head_5", "icon_item", "ItemSmallIcon:25000001"}, "改名卡"},
        {24000001, {"head_5", "icon_item", "ItemSmallIcon:24000001"}, "回血药"},
        {27000001, {"head_5", "icon_item", "StoneIcon:27000001"}, "攻击石"},
        {28000003, {"head_3", "SkillSmallIcon:21000001", "keying_mask", "keying_aoe_icon"}, std::nullopt},
        {14000003,
         {"head_3", "SkillSmallIcon:21000001", "keying_mask", "keying_aoe_icon", "mask_suipian"},
         std::nullopt},
        {22999999, {}, std::nullopt}, // no record
        {29000003, {}, std::nullopt}, // an enchantment: no row
        {99000000, {}, std::nullopt}, // no kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto icon = base::make<ItemIcon2>(c.id, -1);
        EXPECT_EQ(partNames(*icon), c.parts);
        EXPECT_EQ(icon->itemName(), c.name);
        // Holds for the last three cases too, which have no children, so the width cannot come
        // from the pictures. The 110 belongs to the 640x960 screen of SetUp; on another screen it
        // is multiplied by uiScale().
        EXPECT_DOUBLE_EQ(icon->width(), 110);
        icon->dispose();
    }
}

// The parts are reached by child index, so this test depends on the stacking order that the test
// above pins down.
TEST_F(GameCellsTest, ItemIcon2TouchesLandOnFramePlateAndMarksNotOnThePicture)
{
    auto soul = base::make<ItemIcon2>(11000005, -1);
    std::vector<bool> touchable;
    for (std::int32_t i = 0; i < soul->numChildren(); ++i) touchable.push_back(soul->getChildAt(i)->touchable());
    // In order from the bottom: frame, plate, face picture, soul mark.
    EXPECT_EQ(touchable, (std::vector<bool>{true, true, false, true}));
    const auto mark = soul->getChildAt(3);
    EXPECT_DOUBLE_EQ(mark->x(), 5);
    // The mark is placed by its bottom edge, so the sum is 100 whatever the height of its picture.
    EXPECT_DOUBLE_EQ(mark->y() + mark->height(), 100);

    // Children 2 and 3 of this rubbing are keying_mask and keying_aoe_icon. Unlike the soul mark,
    // they let touches through.
    auto rubbing = base::make<ItemIcon2>(28000003, -1);
    EXPECT_FALSE(rubbing->getChildAt(2)->touchable());
    EXPECT_FALSE(rubbing->getChildAt(3)->touchable());
}

// Silver is divided by ten thousand and the remainder dropped: 25000 reads "2万" and 120000 reads
// "12万". Other items show the plain count.
TEST_F(GameCellsTest, ItemIcon2BadgeCountsSilverInTenThousandsAndPicksTheCurrencyTier)
{
    struct Case {
        std::int32_t id, count;
        std::string label; // "" no badge
        std::string picture;
    };
    // The picture depends on the count as well: silver still has yinbi_s at 120000 and has yinbi_b
    // at 2000000, gold changes between 5 and 500. The cases do not fix the exact limits. Equipment
    // keeps its picture.
    for (const Case& c :
         {Case{-2, 9999, "", "yinbi_s"}, Case{-2, 25000, "2万", "yinbi_s"}, Case{-2, 120000, "12万", "yinbi_s"},
          Case{-2, 2000000, "200万", "yinbi_b"}, Case{-1, 5, "5", "yuanbao_l"}, Case{-1, 500, "500", "yuanbao_b"},
          Case{22000001, 3, "3", "ItemSmallIcon:22000001"}}) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.count));
        auto icon = base::make<ItemIcon2>(c.id, -1);
        icon->drawNumbg(c.count);
        // The count is remembered even when no badge is drawn, as for 9999 silver.
        EXPECT_EQ(icon->count(), c.count);
        EXPECT_EQ(partName(icon->iconLayer().get()), c.picture);
        EXPECT_EQ(icon->countText() ? icon->countText()->text() : std::string(), c.label);
        // Without this the checks below would go through a null badge in the 9999 silver case.
        if (!icon->countBadge()) continue;
        // The badge is aligned by its right edge, so a wider badge grows to the left and the sum
        // stays 110.
        EXPECT_DOUBLE_EQ(icon->countBadge()->x() + icon->countBadge()->width(), 110);
        EXPECT_DOUBLE_EQ(icon->countBadge()->height(), 25);
        EXPECT_DOUBLE_EQ(icon->countText()->y(), -5);
    }
    // 50000 creates a badge, while 10 alone would create none. Comparing the pointers shows that
    // the second call leaves the same object in place and does not build a new one.
    auto silver = base::make<ItemIcon2>(-2, -1);
    silver->drawNumbg(50000);
    const auto badge = silver->countBadge();
    silver->drawNumbg(10);
    EXPECT_EQ(silver->countBadge(), badge) << "silver under ten thousand keeps the earlier badge";
    silver->setTextColor(0xFFFFFE);
    silver->setText(*silver->itemName());
    // The caption hangs a design gap below the cell, and that gap depends on Constants::RatioDPI,
    // which SetUp sets to 1 before any cell is built.
    EXPECT_DOUBLE_EQ(silver->caption()->y(), 109);
    // A caption box of 120 centred on a cell of 110 starts at -5 and overhangs by 5 on both sides.
    EXPECT_DOUBLE_EQ(silver->caption()->x(), (110 - 120) * 0.5);
    EXPECT_EQ(silver->caption()->color(), 0xFFFFFEu);
}

TEST_F(GameCellsTest, ItemIcon2CountWithoutItsBadgePictureShowsTheNumberAlone)
{
    // This atlas has the single region head_5, so both "bg_point" and the frame head_3 of
    // equipment 22000001 are absent from it. The count has to appear all the same.
    putAtlas("ui_nobadge", {{"head_5", 110}});
    auto other = onStage("other", {"ui_nobadge"});
    settle();
    // Replaces the icon atlas in the shared GameUIAtlases instance, which outlives this test. The
    // next test gets the full atlas back because SetUp calls useCellAtlases.
    qz::common::GameUIAtlases::inst().atlas_icon = other->getAtlas("ui_nobadge");
    auto icon = base::make<ItemIcon2>(22000001, -1);
    icon->drawNumbg(3);
    EXPECT_FALSE(icon->countBadge());
    // Has to stop the test here, since the next line reads through the pointer.
    ASSERT_TRUE(icon->countText());
    EXPECT_EQ(icon->countText()->text(), "3");
    EXPECT_TRUE(traced("A count without its badge: no \"bg_point\" in the icon atlas"));
}

// The second digit counts even when the first one differs: 14000003 is looked up in the same table
// as 24000001, and has no record there.
TEST_F(GameCellsTest, ItemIconTakesItsTableFromTheSecondDigit)
{
    struct Case {
        std::int32_t id;
        std::vector<std::string> parts;
    };
    // Silver has yinbi_b here without any count, where ItemIcon2 starts with yinbi_s. The "ICON:"
    // prefix says that the plate comes from the atlas named ICON and not from the four shared
    // ones.
    const Case cases[] = {
        {25000001, {"head_bg", "ICON:icon_item", "ItemSmallIcon:25000001"}}, // TeShu
        {24000001, {"head_bg", "ICON:icon_item", "ItemSmallIcon:24000001"}}, // FuZhu
        {23000001, {"head_bg", "ICON:icon_item", "ItemSmallIcon:23000001"}}, // LiBao
        {-2, {"head_5", "ICON:icon_item", "yinbi_b"}},
        {-1, {}},
        {23999999, {}}, // no record
        {14000003, {}}, // a rubbing fragment looks in FuZhu and finds nothing
        {13000001, {}}, // equipment fragments are not drawn
        {27000001, {}}, // a gem: the second digit names no table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto icon = base::make<ItemIcon>(c.id, -1);
        EXPECT_EQ(partNames(*icon), c.parts);
        // An icon that found nothing to draw still reports 105, so a layout can reserve its place.
        EXPECT_DOUBLE_EQ(icon->width(), 105);
    }
    // A soul is drawn by a nested RoleHeadCell for the hero: 11000005 becomes role 10000005 with
    // the soul mark on. It is built with 0, not -1 as in the cases above, because a RoleHeadCell
    // made with -1 stays empty.
    auto soul = base::make<ItemIcon>(11000005, 0);
    ASSERT_EQ(soul->numChildren(), 1);
    const auto head = std::dynamic_pointer_cast<RoleHeadCell>(soul->getChildAt(0));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->roleId(), 10000005);
    EXPECT_TRUE(head->soulIcon());
    // The frame belongs to the nested head, so the outer icon has no background of its own.
    EXPECT_FALSE(soul->background());

    auto cell = base::make<ItemCell>(22000001, -1);
    const auto parts = partNames(*cell);
    // Guards the end() - 3 below, which would be undefined on a shorter list.
    ASSERT_GE(parts.size(), 3u);
    // Checks the top three parts and leaves open what lies beneath. Here icon_item has no "ICON:"
    // prefix: ItemCell takes it from the shared icon atlas, unlike ItemIcon.
    EXPECT_EQ(std::vector<std::string>(parts.end() - 3, parts.end()),
              (std::vector<std::string>{"head_3", "icon_item", "ItemSmallIcon:22000001"}));
    auto gem = base::make<ItemCell>(27000001, -1);
    EXPECT_EQ(partName(gem->getChildAt(gem->numChildren() - 3).get()), "head_5");
}

TEST_F(GameCellsTest, ItemIconWidthIgnoresTheScreenScale)
{
    // A second measure after SetUp changes the screen, so that uiScale() can tell the two classes
    // apart: ItemIcon keeps 105, ItemIcon2 multiplies its 110.
    measure(750, 1334);
    auto icon = base::make<ItemIcon>(25000001, -1);
    EXPECT_DOUBLE_EQ(icon->width(), 105);
    icon->setScale(2);
    // The icon's own scale does count: 105 * 2 = 210.
    EXPECT_DOUBLE_EQ(icon->width(), 210);
    auto icon2 = base::make<ItemIcon2>(-1, -1);
    EXPECT_DOUBLE_EQ(icon2->width(), 110 * Constants::uiScale());
}

// A lower grade number is the better one, and five advance levels take one off: item 22000001
// starts at 3, stays there at level 4, reaches 2 at level 5 and 1 at level 10.
TEST_F(GameCellsTest, EquipIconGradeFollowsAdvanceLevels)
{
    struct Case {
        std::int32_t id, advance;
        bool full;
        std::string frame, backing;
    };
    // The first number of the backing follows the grade as the frame does, while the last belongs
    // to the item: it stays 2 for 22000001 at every level and is 1 for 22000002. The full flag
    // lifts the grade by one, here from 3 to 2 at level 0.
    for (const Case& c :
         {Case{22000001, 0, false, "head_3", "equip_3_2"}, Case{22000001, 4, false, "head_3", "equip_3_2"},
          Case{22000001, 5, false, "head_2", "equip_2_2"}, Case{22000001, 10, false, "head_1", "equip_1_2"},
          Case{22000001, 0, true, "head_2", "equip_2_2"}, Case{22000002, 0, false, "head_1", "equip_1_1"}}) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.advance));
        // No uid is passed, so the advance level comes from the argument alone and the test needs
        // no game handle or bag.
        auto icon = base::make<EquipIcon>(c.id, -1, false, std::nullopt, c.full, c.advance);
        EXPECT_EQ(partNames(*icon),
                  (std::vector<std::string>{c.frame, c.backing, "ItemSmallIcon:" + std::to_string(c.id)}));
    }
    auto none = base::make<EquipIcon>(22999999, -1);
    EXPECT_EQ(none->numChildren(), 0);
    EXPECT_DOUBLE_EQ(none->width(), 105);
    none->setAdvanceLv(5, 22000001);
    none->setGoldBg();
    EXPECT_EQ(none->numChildren(), 0) << "nothing happens on an icon without a frame";
}

TEST_F(GameCellsTest, EquipIconMarksComeFromTheBag)
{
    // The handle has to come first, because store writes into the data centre that the handle
    // owns.
    startHandle("01");
    // The three entries share one item id and differ in uid, so the marks must be found by uid.
    // "late" opens only its fourth recast line and has no fumoId.
    store<qz::net::data::player::EquipBagData>("EquipBagData", R"({"equips": [
        {"uid": "late", "itemid": 22000001, "recasts": [{"open": 0}, {"open": 0}, {"open": 0}, {"open": 1}]},
        {"uid": "open", "itemid": 22000001, "recasts": [{"open": 0}, {"open": 1}], "fumoId": 29000003},
        {"uid": "advanced", "itemid": 22000001, "advanceLevel": 5, "recasts": [{"open": 1}], "fumoId": 29000003}]})");

    auto late = base::make<EquipIcon>(22000001, -1, false, std::string("late"));
    EXPECT_FALSE(late->recastMark()) << "only the first three recast lines count";
    EXPECT_FALSE(late->enchantCorner());

    auto open = base::make<EquipIcon>(22000001, -1, false, std::string("open"));
    EXPECT_EQ(partNames(*open), (std::vector<std::string>{"head_3", "equip_3_2", "ItemSmallIcon:22000001",
                                                          "icon_chongzhu", "corner_bg_3", "icon_3"}));
    const auto corner = open->enchantCorner();
    // With scaleX at -1 the corner is mirrored about its origin, so from x = 110 it reaches
    // leftwards into the cell.
    EXPECT_DOUBLE_EQ(corner->x(), 110);
    EXPECT_DOUBLE_EQ(corner->scaleX(), -1);
    // The mark is set from the right by its own width: one 20 wide would start at 113 - 27 = 86.
    EXPECT_DOUBLE_EQ(open->enchantMark()->x(), 113 - 1.35 * open->enchantMark()->width());

    // The bag's advance level redraws frame and backing under the marks; the corner keeps the
    // constructor's grade.
    auto advanced = base::make<EquipIcon>(22000001, -1, false, std::string("advanced"));
    EXPECT_EQ(partNames(*advanced), (std::vector<std::string>{"head_2", "equip_2_2", "ItemSmallIcon:22000001",
                                                              "icon_chongzhu", "corner_bg_3", "icon_3"}));

    // Holding the old frame in a variable lets its parent be checked after the icon has replaced
    // it.
    const auto oldFrame = open->frame();
    // Ten levels take grade 3 to 1, counted from the item and not from the current look. Here the
    // corner is redrawn along with the frame, from corner_bg_3 to corner_bg_1, while icon_3 stays,
    // as it belongs to the enchantment.
    open->setAdvanceLv(10, 22000001);
    EXPECT_EQ(oldFrame->parent(), nullptr) << "the replaced frame is gone";
    EXPECT_EQ(open->background(), open->frame());
    const auto names = partNames(*open);
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"icon_chongzhu", "corner_bg_1", "icon_3"}));
    // The check of the last three names would miss old parts left underneath, so the whole list is
    // searched for them.
    EXPECT_EQ(std::count(names.begin(), names.end(), "corner_bg_3"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "head_3"), 0);

    const auto plainFrame = open->frame();
    open->setGoldBg();
    EXPECT_EQ(partName(open->getChildAt(0).get()), "head_gold");
    EXPECT_EQ(plainFrame->parent(), nullptr) << "the gold frame replaces the grade's";
    const auto gold = partNames(*open);
    // rfind with position 0 tests for a prefix, so this counts frames of any grade, the gold one
    // included.
    EXPECT_EQ(std::count_if(gold.begin(), gold.end(), [](const std::string& n) { return n.rfind("head_", 0) == 0; }), 1)
        << "one frame after the gold one";
    EXPECT_EQ(std::vector<std::string>(gold.end() - 3, gold.end()),
              (std::vector<std::string>{"icon_chongzhu", "corner_bg_1", "icon_3"}))
        << "the marks stay over the gold frame";

    // The uid is that of the entry with an open recast line, so the missing mark below is due to
    // the fragment flag and not to missing data.
    auto fragment = base::make<EquipIcon>(22000001, -1, true, std::string("open"));
    EXPECT_EQ(partNames(*fragment).back(), "mask_suipian");
    EXPECT_DOUBLE_EQ(fragment->fragmentMask()->x(), 1);
    EXPECT_FALSE(fragment->recastMark()) << "a fragment never reads the bag";
    auto unnamed = base::make<EquipIcon>(22000001, -1, false, std::string(""));
    EXPECT_EQ(unnamed->numChildren(), 3);
}

TEST_F(GameCellsTest, FumoIconIsItsPictureOnAnInvisibleFrame)
{
    auto fumo = base::make<FumoIcon>(29000003, -1);
    EXPECT_EQ(partNames(*fumo), (std::vector<std::string>{"head_4", "ItemSmallIcon:29000003"}));
    // The frame is transparent but still a child, which is why partNames lists head_4 above.
    EXPECT_DOUBLE_EQ(fumo->background()->alpha(), 0);
    EXPECT_EQ(base::make<FumoIcon>(29999999, -1)->numChildren(), 0);
}

// Follows one slot through filling, changing, reset and scaling. The steps build on each other, so
// moving one changes what the later checks see.
TEST_F(GameCellsTest, EquipCellSlot)
{
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    auto slot = base::make<EquipCell>();
    // Without a background the width is a default of 105 times the screen ratio; once head_5 is
    // set, its 110 is used instead.
    EXPECT_DOUBLE_EQ(slot->width(), Constants::RationScreenMax * 105);
    slot->setBackground(icons->getTexture("head_5"));
    slot->setLabel(icons->getTexture("icon_hp"));
    slot->setMask(icons->getTexture("keying_mask"));
    EXPECT_DOUBLE_EQ(slot->width(), 110);
    // The mask is centred over the label as if 100 wide, then moved 2 to the left. For a label 60
    // wide at x = 25 that gives 25 - 20 - 2 = 3.
    EXPECT_DOUBLE_EQ(slot->mask()->x(), slot->label()->x() + (slot->label()->width() - 100) * 0.5 - 2);

    auto piece = base::make<EquipIcon>(22000001, -1);
    slot->setIcon(piece);
    // The background leaves the display list, but the slot keeps hold of it, and reset below
    // relies on that.
    EXPECT_EQ(slot->background()->parent(), nullptr) << "the picture hides the slot background";
    slot->setText("苦无");
    slot->setLevel(12, 3);
    slot->setJingLian(2, 3);
    EXPECT_EQ(partName(slot->refineCorner().get()), "icon_right_down_2_3");
    EXPECT_DOUBLE_EQ(slot->refineCorner()->x() + slot->refineCorner()->width(), 110);
    EXPECT_DOUBLE_EQ(slot->levelCorner()->y() + slot->levelCorner()->height(), 110);
    EXPECT_EQ(slot->levelText()->text(), "12");
    // A new grade brings a new corner picture. The number must sit directly above it, or the
    // corner would cover it.
    slot->setLevel(13, 2);
    EXPECT_EQ(slot->getChildIndex(slot->levelText().get()), slot->getChildIndex(slot->levelCorner().get()) + 1);
    // Refine level 0 removes the badge and does not draw a zero.
    slot->setJingLian(0, 3);
    EXPECT_FALSE(slot->refineCorner());

    slot->reset();
    EXPECT_EQ(slot->getChildAt(0).get(), slot->background().get()) << "reset brings the background back at the bottom";
    EXPECT_TRUE(slot->mask()->parent()) << "reset keeps the mask";
    EXPECT_FALSE(slot->icon());
    EXPECT_EQ(slot->nameText()->text(), "");

    slot->setMask(nullptr);
    EXPECT_FALSE(slot->mask());
    // Level and name are set again after the reset, so that the scaling below has pictures and
    // text to act on.
    slot->setLevel(1, 1);
    slot->setText("铁甲");
    // Kept as a reference because the label may already have a scale other than 1.
    const double labelScale = slot->label()->scale();
    slot->setScale(1);
    EXPECT_DOUBLE_EQ(slot->label()->scale(), labelScale) << "the same scale changes nothing";
    slot->setScale(2);
    EXPECT_DOUBLE_EQ(slot->scale(), 2);
    // The label's own scale doubles inside a cell that is doubled as well, so on screen it grows
    // fourfold, while the text grows twofold with the cell.
    EXPECT_DOUBLE_EQ(slot->label()->scale(), 2 * labelScale) << "pictures are scaled twice";
    EXPECT_DOUBLE_EQ(slot->nameText()->scale(), 1) << "text keeps its size relative to the cell";
}

// What measures an equipment picture or slot (its bounds, which touches and layouts read) is the
// size it gives, where it stands and at its scale, not the empty box of a control never sized.
TEST_F(GameCellsTest, EquipmentPicturesAndSlotsBoundTheirSize)
{
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    auto slot = base::make<EquipCell>();
    slot->setBackground(icons->getTexture("head_5"));
    const std::vector<std::pair<std::string, std::shared_ptr<kit::core::KitControl>>> pictures{
        {"equipment", base::make<EquipIcon>(22000001, -1)},
        {"equipment without a record", base::make<EquipIcon>(22999999, -1)},
        {"enchantment", base::make<FumoIcon>(29000003, -1)},
        {"slot", slot},
        {"empty slot", base::make<EquipCell>()}};
    auto holder = base::make<engine::display::Sprite>();
    for (const auto& [what, picture] : pictures) {
        SCOPED_TRACE(what);
        holder->addChild(picture);
        picture->setX(30);
        picture->setY(40);
        const double w = picture->width(), h = picture->height();
        // A width of 0 would let the width comparisons below pass without proving anything.
        ASSERT_GT(w, 0);
        const auto inHolder = picture->getBounds(holder.get());
        EXPECT_DOUBLE_EQ(inHolder.x, 30);
        EXPECT_DOUBLE_EQ(inHolder.y, 40);
        EXPECT_DOUBLE_EQ(inHolder.width, w);
        EXPECT_DOUBLE_EQ(inHolder.height, h);
        // Measured in its own space, the picture has neither position nor scale, so this is its
        // bare width.
        const auto own = picture->getBounds(picture.get());
        EXPECT_DOUBLE_EQ(own.width, w);
        picture->setScaleX(2);
        EXPECT_DOUBLE_EQ(picture->getBounds(holder.get()).width, 2 * w) << "its scale widens it";
        picture->removeFromParent();
    }
}

// A practice level above 9 shows the badge for 9: level 12 gives icon_right_down_9. The last
// number of the name comes from the icon and not from the second argument: 5 is passed both times,
// and SkillIcon ends in 2, SkillIcon2 "B" in 3.
TEST_F(GameCellsTest, SkillIconsCapTheirPracticeBadge)
{
    auto plain = base::make<SkillIcon>(21000001, -1);
    EXPECT_EQ(partNames(*plain), (std::vector<std::string>{"head_2", "SkillSmallIcon:21000001"}));
    EXPECT_EQ(plain->skillName(), "火遁");
    EXPECT_EQ(plain->skillAptitude(), 2);
    plain->setXiuLian(12, 5);
    EXPECT_EQ(partName(plain->xiulianImg().get()), "icon_right_down_9_2");
    EXPECT_DOUBLE_EQ(plain->xiulianImg()->x() + plain->xiulianImg()->width(), 110);
    plain->setXiuLian(0, 1);
    EXPECT_FALSE(plain->xiulianImg());

    // The letter sets the grade in place of the skill's own aptitude: B is 2 and D is 4, as the
    // frames head_2 and head_4 show.
    auto lettered = base::make<SkillIcon2>(21000001, -1, 1, "B");
    lettered->setXiuLian(12, 5);
    EXPECT_EQ(partName(lettered->xiulianImg().get()), "icon_right_down_9_3");
    EXPECT_EQ(partNames(*lettered), (std::vector<std::string>{"head_2", "SkillSmallIcon:21000001", "icon_skill_apt_2",
                                                              "icon_fruitType_1", "icon_right_down_9_3"}));
    const auto apt = lettered->getChildAt(2);
    EXPECT_DOUBLE_EQ(apt->x(), 110 - apt->width());
    EXPECT_DOUBLE_EQ(apt->y(), -2);
    EXPECT_EQ(partNames(*base::make<SkillIcon2>(21000001, -1, 1, "D")),
              (std::vector<std::string>{"head_4", "SkillSmallIcon:21000001"}))
        << "grade 4 has no aptitude marks";
    EXPECT_EQ(partNames(*base::make<SkillIcon2>(21000001, -1, 1, "Z")),
              (std::vector<std::string>{"SkillSmallIcon:21000001"}))
        << "another letter is grade 0: no frame, no marks";
    EXPECT_EQ(base::make<SkillIcon>(21999999, -1)->numChildren(), 0);
    EXPECT_EQ(base::make<SkillIcon>(21999999, -1)->skillAptitude(), 0);

    plain->addKeyingIcon();
    EXPECT_EQ(partName(plain->keyingIcon().get()), "keying_icon");
    plain->setGoldBg();
    EXPECT_EQ(partNames(*plain).front(), "head_gold");
    EXPECT_EQ(plain->background(), plain->getChildAt(0));
    plain->setScale(0.8);
    EXPECT_DOUBLE_EQ(plain->background()->scale(), 0.8);
    EXPECT_DOUBLE_EQ(plain->keyingIcon()->scale(), 1) << "marks keep their scale";
    // After setScale(0.8) the width is still 105, unlike ItemIcon, whose width follows its scale.
    EXPECT_DOUBLE_EQ(plain->width(), 105);
}

TEST_F(GameCellsTest, RubbingIconsShowTheirKindAndFragmentMarks)
{
    // The fragment flag and the side are left to their defaults: no fragment mask, and the kind
    // mark against the right edge.
    auto right = base::make<TaBenIcon>(21000001, -1, 1, "C", "BSKHURT");
    EXPECT_EQ(partNames(*right),
              (std::vector<std::string>{"head_3", "SkillSmallIcon:21000001", "keying_mask", "keying_violent_icon"}));
    EXPECT_DOUBLE_EQ(right->typeIcon()->x(), 110 - right->typeIcon()->width());
    EXPECT_DOUBLE_EQ(right->typeIcon()->y(), 0);
    EXPECT_FALSE(right->fragmentIcon());

    auto left = base::make<TaBenIcon>(21000001, -1, 1, "A", "VOLLEY", true, "left");
    EXPECT_EQ(partNames(*left), (std::vector<std::string>{"head_1", "SkillSmallIcon:21000001", "keying_mask",
                                                          "keying_aoe_icon", "mask_suipian"}));
    EXPECT_DOUBLE_EQ(left->typeIcon()->x(), 0);
    EXPECT_DOUBLE_EQ(left->fragmentIcon()->x(), left->keyingMask()->x());

    const auto same = left->data();
    const auto count = left->numChildren();
    // Giving the icon the record it already shows must not add a second set of parts on top of the
    // first.
    left->setData(same);
    EXPECT_EQ(left->numChildren(), count) << "the same record builds once";
    left->dispose();
    // dispose also drops the icon's own references to its parts, not just the children.
    EXPECT_FALSE(left->keyingMask());
}

TEST_F(GameCellsTest, HeroHeadsTurnGoldWhereTheyAscended)
{
    // Taken by reference, because the heads read the page from this root: assigning pageIndex to a
    // copy would change nothing for them.
    auto& root = startHandle("01");
    store<qz::net::data::player::TeamRes>("teamRes",
                                          R"({"team": {"members": [{"role": {"role_id": 10000005, "isRealm": 1}},
                                          {"role": {"role_id": 10000006, "isRealm": 0}}]}})");
    struct Case {
        std::string page;
        std::int32_t hero;
        std::string frame;
    };
    // The same ascended hero is gold on pages "01" and "02" but has its plain frame on "03", so
    // the page decides whether the team record counts. Hero 10000006 is in the team too, with
    // isRealm 0, and stays plain.
    for (const Case& c : {Case{"01", 10000005, "head_gold"}, Case{"02", 10000005, "head_gold"},
                          Case{"03", 10000005, "head_2"}, Case{"01", 10000006, "head_4"}}) {
        SCOPED_TRACE(c.page + " " + std::to_string(c.hero));
        // Set before the head is built, as the frame is chosen in the constructor.
        root.pageIndex = c.page;
        auto head = base::make<RoleHeadCell>(c.hero, 0);
        EXPECT_EQ(partNames(*head).front(), c.frame);
    }
    // The team still has this hero at isRealm 0, so the gold frame on page "05" can only come from
    // the bag record, where it is 2.
    store<qz::net::data::player::RoleBagData>("RoleBagData", R"({"roles": [{"role_id": 10000006, "isRealm": 2}]})");
    root.pageIndex = "05";
    auto bagged = base::make<RoleHeadCell>(10000006, 0, true);
    EXPECT_EQ(partNames(*bagged),
              (std::vector<std::string>{"head_gold", "role_head_4_10", "FaceIcon:52000006", "icon_soul"}));
    EXPECT_DOUBLE_EQ(bagged->soulIcon()->mx(), 1);
    EXPECT_DOUBLE_EQ(bagged->soulIcon()->y() + bagged->soulIcon()->height(), 100);
    EXPECT_DOUBLE_EQ(bagged->soulIcon()->scale(), 0.7);
}

TEST_F(GameCellsTest, EmptyHeadsAndMonsterAndPortraitHeads)
{
    auto empty = base::make<RoleHeadCell>(-1, -1);
    EXPECT_EQ(empty->numChildren(), 0);
    EXPECT_TRUE(empty->dat().isUndefined());
    EXPECT_EQ(empty->roleId(), -1);
    EXPECT_EQ(empty->posIndex(), -1);
    EXPECT_EQ(empty->headStats(), 0);
    EXPECT_DOUBLE_EQ(empty->width(), 105);
    // There is no frame to replace, so the call must leave the cell empty and not add a gold one.
    empty->setGoldBg();
    EXPECT_EQ(empty->numChildren(), 0);
    // An empty cell can still be given a background by hand; the two null arguments leave the
    // other layers out.
    empty->backBgImage(cellPictures::icon("head_1", false), nullptr, nullptr);
    EXPECT_EQ(partNames(*empty), (std::vector<std::string>{"head_1"}));
    EXPECT_EQ(base::make<RoleHeadCell>(10000005, -1)->numChildren(), 0) << "pool -1 builds an empty cell";

    auto hero = base::make<RoleHeadCell>(10000005, 0);
    EXPECT_EQ(hero->dat().get("name").toString(), "苍岚");
    hero->setGoldBg();
    EXPECT_EQ(partNames(*hero), (std::vector<std::string>{"head_gold", "role_head_2_20", "FaceIcon:52000005"}));
    EXPECT_DOUBLE_EQ(hero->width(), 105);

    // The boss level picks the plate, role_head_4_1 at level 0 and role_head_1_1 at level 3, while
    // the frame stays head_bg.
    EXPECT_EQ(partNames(*base::make<MobHeadCell>(60000001, 0, 0)),
              (std::vector<std::string>{"head_bg", "role_head_4_1", "FaceIcon:52000005"}));
    EXPECT_EQ(partNames(*base::make<MobHeadCell>(60000001, 0, 3))[1], "role_head_1_1");
    EXPECT_EQ(base::make<MobHeadCell>(60999999, 0, 0)->numChildren(), 0);
    auto face = base::make<FaceCell>(52000006, 0);
    EXPECT_EQ(partNames(*face), (std::vector<std::string>{"head_bg", "FaceIcon:52000006"}));
    EXPECT_FALSE(face->front());
}

} // namespace
} // namespace ui_test
