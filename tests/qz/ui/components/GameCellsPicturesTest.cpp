// The game-object cells drawn through the headless GL backend on the two picture screens
// (PictureFixture.h) over the patterned backdrop, from the content build's atlases, tables and
// per-id pictures, each compared with tests/qz/ui/components/golden/NAME_WxH.png:
//
// game_cells: five columns of icons, from the left:
// 1. item icons with white captions: gold (a yellow "元宝" block, badge "500"), silver (a small grey
//    block, badge "12万"), the hero 苍岚 (purple rim, a light blue "苍" face), her soul (badge "3",
//    the purple "魂" mark at the bottom left), the fragment of 苦无 (blue rim, orange "刀" under the
//    "碎片" mask, badge "12");
// 2. a gift pack (the red "礼" picture, badge "2"), 改名卡 (blue "卡"), the gem 攻击石 (white "石"),
//    the rubbing "C"/"VOLLEY" (blue rim, red "火" under the pale seal mask, the "群" badge at its top
//    left), its fragment (the same under the "碎片" mask); the two rubbings are captioned "拓本";
// 3. the simple item icon of 改名卡 and of silver (the "银币" block), the item cell of 苦无 (blue
//    rim), equipment 苦无 captioned "苦无" in white, with the recast mark "铸" at the top left and
//    the blue enchantment corner with "3" at the top right, the same advanced (purple corner) and
//    turned gold;
// 4. skill 火遁 (purple rim, captioned "火遁" in white) with the practice badge "9" at the bottom
//    right, the same on the gold frame with the "强" mark over its top left, SkillIcon2 "B" with the
//    small green "果" mark at the top right, the rubbing "BSKHURT" with "狂" at the top left, the enchantment 狼牙 (its violet
//    "魔" picture, the frame invisible);
// 5. the hero head 苍岚 (purple rim), 赤炎 on the gold frame (ascended in the bag), the portrait
//    52000006 and the monster 山贼 at boss levels 0 and 3 on the dark head background.
//
// equip_cell: two equipment slots: the left one as the line-up fills it, 苦无 on the slot (its
//    background hidden under the picture), the name under it, the level "12" on a blue corner at
//    the bottom left and the refine badge "2" at the bottom right; the right one empty: the white
//    slot frame, the red "血" label and the pale mask over it.
//
// body_cards: three tall cards, their name and aptitude ("资质N") pictures at the top left:
//    equipment 风刃 advanced to grade 2 (violet background, the orange "刃" picture over the top),
//    the skill 雷切 (dark red background, blue "雷"), the hero 疾风 (blue background, the tall "疾风"
//    figure, the purple "魂" mark below "资质1").
//
// loot_cards: three cards: face down (the dark red back with "?"), mid-turn (narrowed, still the
//    back, no caption yet), and turned as the pick (the gold highlight with the yellow "元宝" and the
//    red caption "元宝 x100").
#include "GameCellsFixture.h"
#include "qz/ui/PictureFixture.h"

#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "platform/bitmap/BitmapData.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZLootChipCell.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"

#include <algorithm>
#include <cstdint>

namespace ui_test {
namespace {

using qz::common::Constants;
using namespace qz::ui::components;

class GameCellsPicturesTest : public UiPictureTest {
protected:
    // The content in use, the game handle with its data centre, and a holder of the shared atlases.
    void prepare()
    {
        // The device's density as the game root measures it at start (a 326-dpi phone): a cell's
        // caption lies its design gap below the cell, a gap of no number without it.
        qz::common::Constants::RatioDPI = 1;
        putCellContent(tmp / "storage");
        holder = base::make<Probe>("atlases", std::vector<std::string>{"ui_icon", "ui_role_head", "ui_equip_icon",
                                                                       "ui_icon_jinglian", "ui3_lootchip"});
        stage->addChild(holder);
        run(20);
        useCellAtlases(*holder);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        qz::game::handlers::GameHandle::getInstance().init(game, 0);
    }

    template <class R>
    void store(const char* key, const char* json)
    {
        auto record = base::make<R>();
        record->fromObject(base::Json::parse(json));
        qz::game::handlers::GameHandle::getInstance().data()->saveClintData(key, base::Value(record));
    }

    void run(int turns)
    {
        for (int i = 0; i < turns; ++i) loop->runOnce(0);
    }

    // Places `cell` at design units (mx, my) on the stage.
    template <class T>
    std::shared_ptr<T> put(std::shared_ptr<T> cell, double mx, double my)
    {
        cell->setMx(mx);
        cell->setMy(my);
        stage->addChild(cell);
        return cell;
    }

    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::display::Sprite> game;
};

TEST_F(GameCellsPicturesTest, EveryIconAndHeadKind)
{
    onEachScreen("components", "game_cells", [this](const Screen&) {
        prepare();
        store<qz::net::data::player::EquipBagData>(
            "EquipBagData",
            R"({"equips": [{"uid": "a", "itemid": 22000001, "recasts": [{"open": 1}], "fumoId": 29000003}]})");
        store<qz::net::data::player::RoleBagData>("RoleBagData", R"({"roles": [{"role_id": 10000006, "isRealm": 1}]})");
        const double col = 124, row = 180, left = 12, top = 20;
        const auto at = [&](int c, int r) { return std::pair<double, double>{left + c * col, top + r * row}; };
        const auto captioned = [&](std::shared_ptr<ItemIcon2> icon, int c, int r, std::int32_t count) {
            if (count > 0) icon->drawNumbg(count);
            icon->setTextColor(0xFFFFFE);
            icon->setText(icon->itemName().value_or("拓本"));
            put(icon, at(c, r).first, at(c, r).second);
        };
        const std::int32_t firstRow[] = {-1, -2, 10000005, 11000005, 13000001};
        const std::int32_t counts[] = {500, 120000, 0, 3, 12};
        for (int i = 0; i < 5; ++i) captioned(base::make<ItemIcon2>(firstRow[i], 0), 0, i, counts[i]);
        const std::int32_t secondRow[] = {23000001, 25000001, 27000001, 28000003, 14000003};
        for (int i = 0; i < 5; ++i) captioned(base::make<ItemIcon2>(secondRow[i], 0), 1, i, i == 0 ? 2 : 0);

        put(base::make<ItemIcon>(25000001, 0), at(2, 0).first, at(2, 0).second);
        put(base::make<ItemIcon>(-2, 0), at(2, 1).first, at(2, 1).second);
        put(base::make<ItemCell>(22000001, 0), at(2, 2).first, at(2, 2).second);
        auto owned = put(base::make<EquipIcon>(22000001, 0, false, std::string("a")), at(2, 3).first, at(2, 3).second);
        owned->setTextColor(0xFFFFFE); // white over the dark backdrop, as the item icons' captions
        owned->setText("苦无");
        auto advanced =
            put(base::make<EquipIcon>(22000001, 0, false, std::string("a")), at(2, 4).first, at(2, 4).second);
        advanced->setAdvanceLv(5, 22000001);
        advanced->setGoldBg();

        auto skill = put(base::make<SkillIcon>(21000001, 0), at(3, 0).first, at(3, 0).second);
        skill->setXiuLian(12, 5);
        skill->setTextColor(0xFFFFFE);
        skill->setText("火遁");
        auto gold = put(base::make<SkillIcon>(21000001, 0), at(3, 1).first, at(3, 1).second);
        gold->setGoldBg();
        gold->addKeyingIcon();
        put(base::make<SkillIcon2>(21000001, 0, 1, "B"), at(3, 2).first, at(3, 2).second);
        put(base::make<TaBenIcon>(21000001, 0, 1, "C", "BSKHURT", false, "left"), at(3, 3).first, at(3, 3).second);
        put(base::make<FumoIcon>(29000003, 0), at(3, 4).first, at(3, 4).second);

        put(base::make<RoleHeadCell>(10000005, 0), at(4, 0).first, at(4, 0).second);
        put(base::make<RoleHeadCell>(10000006, 0, true), at(4, 1).first, at(4, 1).second);
        put(base::make<FaceCell>(52000006, 0), at(4, 2).first, at(4, 2).second);
        put(base::make<MobHeadCell>(60000001, 0, 0), at(4, 3).first, at(4, 3).second);
        put(base::make<MobHeadCell>(60000001, 0, 3), at(4, 4).first, at(4, 4).second);
        run(60);
        stage->advanceTime(1.0 / 60);
        // The owned equipment's caption reads on the backdrop: its box holds light glyph pixels
        // (the golden's tolerance alone would let a caption lost in the dark pass).
        ASSERT_TRUE(owned->caption());
        EXPECT_EQ(owned->caption()->text(), "苦无");
        const auto& caption = *owned->caption();
        const base::Point corner = caption.localToGlobal(base::Point(0, 0));
        const base::Rectangle box(corner.x, corner.y, caption.width() * owned->scaleX(),
                                  caption.height() * owned->scaleY());
        const platform::BitmapData picture = shot();
        int light = 0;
        for (int y = std::max(0, int(box.y)); y < std::min(picture.height(), int(box.y + box.height)); ++y) {
            for (int x = std::max(0, int(box.x)); x < std::min(picture.width(), int(box.x + box.width)); ++x) {
                const std::uint32_t c = picture.getPixel32(x, y);
                light += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 200;
            }
        }
        EXPECT_GT(light, 20) << "light pixels in the caption's box " << box.x << "," << box.y << " " << box.width << "x"
                             << box.height;
    });
}

TEST_F(GameCellsPicturesTest, EquipmentSlotsFilledInTheLineUpOrder)
{
    onEachScreen("components", "equip_cell", [this](const Screen&) {
        prepare();
        const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
        for (int i = 0; i < 2; ++i) {
            auto slot = put(base::make<EquipCell>(), 100 + i * 200, 200);
            slot->setBackground(icons->getTexture("head_5"));
            slot->setLabel(icons->getTexture("icon_hp"));
            slot->setMask(icons->getTexture("keying_mask"));
            if (i == 1) continue;
            slot->reset();
            slot->setIcon(base::make<EquipIcon>(22000001, 0));
            slot->setText("苦无");
            slot->setLevel(12, 3);
            slot->setJingLian(2, 3);
        }
        run(40);
        stage->advanceTime(1.0 / 60);
    });
}

TEST_F(GameCellsPicturesTest, BodyCards)
{
    onEachScreen("components", "body_cards", [this](const Screen&) {
        prepare();
        auto row = base::make<engine::display::Sprite>();
        stage->addChild(row);
        const std::shared_ptr<BodyCell> cards[] = {base::make<EquipBodyCell>(22000003, 5),
                                                   base::make<SkillBodyCell>(21000002),
                                                   base::make<RoleBodyCell>(10000001, true)};
        for (int i = 0; i < 3; ++i) {
            cards[i]->setScale(0.55);
            cards[i]->setMx(12 + i * 208);
            cards[i]->setMy(150);
            row->addChild(cards[i]);
        }
        for (int i = 0; i < 4; ++i) {
            stage->advanceTime(1.0 / 60);
            run(30);
        }
    });
}

TEST_F(GameCellsPicturesTest, LootCardsDownMidTurnAndUp)
{
    onEachScreen("components", "loot_cards", [this](const Screen&) {
        prepare();
        const auto atlas = holder->getAtlas("ui3_lootchip");
        std::shared_ptr<QZLootChipCell> cards[3];
        for (int i = 0; i < 3; ++i) {
            cards[i] = put(base::make<QZLootChipCell>(atlas, 0), 40 + i * 200, 300);
            cards[i]->setText("");
        }
        const auto prize = [] {
            auto p = std::make_shared<QZCell::Layers>();
            p->icon = std::shared_ptr<engine::display::DisplayObject>(cellPictures::icon("yuanbao", false));
            return p;
        };
        cards[2]->setData(prize(), "元宝 x100", true);
        juggler->advanceTime(0.6); // the pick has turned
        cards[1]->setData(prize(), "元宝", false);
        juggler->advanceTime(0.15); // the middle card is half way to edge-on
        stage->advanceTime(1.0 / 60);
    });
}

} // namespace
} // namespace ui_test
