// The enchantment, arena, fragment owner and comprehension rows drawn through the headless GL
// backend on the two picture screens over the patterned backdrop, each compared with
// tests/qz/ui/components/golden/NAME_WxH.png:
//
// enchant_rows: two bag rows, from the top: 虎牙 on the strengthen tab (its red "牙" icon, "等级" 5,
//    the "攻" attribute 88, " 武器效果提升4.5%", "已装备于苍岚" in black, the orange "强化" button at the
//    right); 玄甲 on the forge tab ("等级" 3, the "防" attribute 46, " 衣服效果提升2.8%", "锻造"); then
//    two picker rows, the second selected (the bright orange plate and the filled radio point): 灵珠
//    ("饰品效果提升1.5%", the "血" attribute 120) and 玄甲 worn by 疾风 in red (57, "衣服效果提升2.5%").
// arena_rows: the own row (the orange-rimmed plate, "我", the rank 3 in white at the left, "级" 20,
//    "当前积分：340", "保持此排名每10分钟获得积分6", "+6" and the "刷新" button); an opponent to challenge
//    (雷牙, rank 12, three heads: 苍岚's light blue "苍" face, 赤炎's red "赤" face in the golden
//    frame, and a hero without a portrait; "挑战"); one to strike back at (影丸, one head without a
//    portrait, "反击"); and 月华 without a server, whose heads are portraits on the icon atlas's dark
//    head background and whose button reads "阵容".
// owner_rows: two owners (雷牙, "残卷:3", "级" 30, hero heads, the "抢夺" button; 影丸, "残卷:1",
//    one portrait) and the refresh row's "换一批" button in the middle.
// skill_slots: a strip of slots: the add marker's empty "+" frame, then two slots bearing the
//    "火遁" skill's icon.
#include "GameCellsFixture.h"
#include "qz/ui/PictureFixture.h"

#include "base/Json.h"
#include "engine/display/Sprite.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/CanJuanOwnerListRender.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/components/listRender/SkillThinkHeadListRender.h"

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;

class PageRowsPicturesTest : public UiPictureTest {
protected:
    void prepare()
    {
        putCellContent(tmp / "storage");
        const std::vector<std::pair<std::string, std::string>> pages = {{"FumoPage", "ui_disciple"},
                                                                        {"FumoSelectPage", "ui_selectlist"},
                                                                        {"PkPage", "ui_pk"},
                                                                        {"SkillThinkPage", "ui_skill_canwu"},
                                                                        {"CanjuanOwnerListView", "ui_canjuan_owner"}};
        std::vector<std::string> atlases = {"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian"};
        for (const auto& [page, atlas] : pages) {
            putContentAtlas(tmp / "storage", atlas);
            atlases.push_back(atlas);
        }
        holder = base::make<Probe>("atlases", atlases);
        stage->addChild(holder);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        useCellAtlases(*holder);
        for (const auto& [page, atlas] : pages)
            qz::ui::common::ScreenAtlases::inst().set(page, holder->getAtlas(atlas));
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 20;
    }

    template <class T>
    std::shared_ptr<QzList> showItems(std::vector<base::Value> items, double y, double height, double width = 0)
    {
        auto l = base::make<QzList>();
        l->setItemRendererType(QzList::RendererClass::of<T>());
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(std::move(items))));
        l->setSize(width > 0 ? width : stage->stageWidth(), height);
        l->setY(y);
        l->scrollerProperties()->set("hasElasticEdges", false);
        stage->addChild(l);
        return l;
    }
    template <class T>
    std::shared_ptr<QzList> show(const std::vector<const char*>& records, double y, double height)
    {
        std::vector<base::Value> items;
        for (const char* r : records) items.push_back(base::Json::parse(r));
        return showItems<T>(std::move(items), y, height);
    }

    void settle(double ms = 0)
    {
        for (int i = 0; i < 3; ++i) {
            stage->advanceTime(1.0 / 60);
            juggler->advanceTime(1.0 / 60);
            if (ms > 0) clock->advance(ms);
            loop->runOnce(0);
        }
    }

    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::display::Sprite> game;
};

TEST_F(PageRowsPicturesTest, EnchantmentRows)
{
    onEachScreen("components", "enchant_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        show<FumoListRender>({R"({"name": "虎牙", "level": 5, "equip_id": 29010005, "poolid": 0, "uid": "a",
                                   "teamMember": 1, "teamMemberName": "苍岚", "attrType": "attack", "index": 0})",
                              R"({"name": "玄甲", "level": 3, "equip_id": 29020004, "poolid": 0, "uid": "b",
                                   "teamMember": -1, "teamMemberName": "", "attrType": "define", "index": 1})"},
                             20 * u, 320 * u);
        auto picker = show<FumoSelectListRender>(
            {R"({"FumoId": 29030003, "poolid": 0, "name": "灵珠", "level": 1, "teamMemberName": "",
                 "attrType": "hp", "attr": 120, "rate": 1.5})",
             R"({"FumoId": 29020004, "poolid": 0, "name": "玄甲", "level": 3, "teamMemberName": "疾风",
                 "attrType": "define", "attr": 57.8, "rate": 2.5})"},
            360 * u, 340 * u);
        settle();
        picker->setSelectedIndex(1);
        settle();
    });
}

TEST_F(PageRowsPicturesTest, ArenaRows)
{
    onEachScreen("components", "arena_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        show<PkListRender>(
            {R"({"type": "me", "name": "我", "level": 20, "rank": 3, "exp": 6, "score": 340, "serverid": 1})",
             R"({"type": "attack", "name": "雷牙", "level": 33, "rank": 12, "exp": 25, "serverid": 2,
                 "playerid": 77, "poolid": 0, "faces": [52000005, 52000006, 52000001], "realmArr": [0, 1, 0]})",
             R"({"type": "beatback", "name": "影丸", "level": 28, "rank": 15, "exp": 20, "serverid": 2,
                 "playerid": 78, "poolid": 0, "faces": [52000002]})",
             R"({"type": "show", "name": "月华", "level": 40, "rank": 1, "exp": 50, "serverid": 0,
                 "playerid": 79, "poolid": 0, "faces": [52000005, 52000006]})"},
            10 * u, 640 * u);
        settle();
    });
}

TEST_F(PageRowsPicturesTest, OwnerRows)
{
    onEachScreen("components", "owner_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        show<CanJuanOwnerListRender>(
            {R"({"sid": 2, "pid": 77, "name": "雷牙", "level": 30, "faces": "52000005,52000006,52000001",
                 "canjuanId": 12300001, "canjuan_id": 12300001, "poolid": 0})",
             R"({"sid": 0, "pid": 78, "name": "影丸", "level": 26, "faces": "52000006", "canjuanId": 12100001,
                 "canjuan_id": 0, "poolid": 0})",
             R"({"isBtn": true, "poolid": 0})"},
            20 * u, 560 * u);
        settle();
    });
}

TEST_F(PageRowsPicturesTest, SkillSlots)
{
    onEachScreen("components", "skill_slots", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        auto l = showItems<SkillThinkHeadListRender>({base::Value(base::make<QZButton>()),
                                                      base::Json::parse(R"({"skill_id": 21000001})"),
                                                      base::Json::parse(R"({"skill_id": 21000001})")},
                                                     40 * u, 160 * u, 400 * u);
        l->setLayout(base::make<kit::layout::HorizontalLayout>());
        settle(250);
    });
}

} // namespace
} // namespace ui_test
