// The list rows drawn through the headless GL backend on the two picture screens over the
// patterned backdrop, each compared with tests/qz/ui/components/golden/NAME_WxH.png:
//
// equip_rows: two bag rows and a fragment row, from the top: 苦无 on the strengthen tab (its blue
//    "刀" icon, "品质" with the badge "资质2" (advanced once), "等级" 12, the "攻" attribute 112,
//    "身价" with the gold mark and 1200, the refine badge "+3", "已装备于苍岚" in black, the orange
//    "镶嵌" and "强化" buttons at the right); 铁甲 on the refine tab (purple rim, "精炼" at the right);
//    the fragment row of 苦无 (the icon under the "碎片" mask, "苦无 碎片", "品质" "资质3", "数量" 3,
//    the orange "合成" button).
// seal_rows: a whole seal (skill name "火遁" above the plate, the rubbing icon with its "群" badge,
//    "火遁拓本", "品质：" with "资质3", "描述：群攻", the value "印 50" and the ticked box at the
//    right), a seal attached to a skill (the "已附" mark in the box's place), and two fragment rows:
//    "差2个可合成" and the "合成" button.
// campaign_rows: a strip of chapter tabs along the top: "第1章" passed (orange tab, brown title),
//    "第2章" reached and selected (the pressed darker tab, yellow title), "第3章" locked (grey tab,
//    dark grey title); below, two mind-art rows: the "攻" kind picture in its dark cell, the
//    name "破军诀", "当前" with the "攻" mark and 315, "等级" 7, "魂力" 30/120 and the "升级" button at the right; then
//    the "血" kind, "长生诀", 80, level 2, 5/20.
// hero_picker_rows: two hero picker rows, the second selected: the head of 苍岚 (purple rim, the
//    light blue "苍" face), "苍岚", "资质2", "已出战" in black, the level 12 and worth 3000; then 疾风
//    (its red "赤" face, green rim) with the bright frame and the filled radio point.
// member_rows: two member rows: the head of 苍岚 (purple rim, "苍" face), "苍岚", "资质2", "已出战",
//    level 12, worth 3000, the orange "传功" and "培养" buttons at the right; then 疾风 (the "赤" face,
//    "资质1", level 60) with "传功" greyed out (the player at level 20).
// realm_rows: two realm rows: the head of 苍岚 (purple rim, "苍" face), "苍岚", "资质2", "已出战",
//    "等级" 12, "境界" "2重", the orange "突破" and "境界" buttons at the right; then 疾风 ("赤" face,
//    "资质1", level 60, "5重") with "突破" and "飞升" in the realm button's place. Below, three
//    material tiles in a row, apart: 苍岚's soul (the soul mark) under the green "使用" mask with the red
//    badge "3"; 疾风's soul with the wider badge "120"; the hero 苍岚 without the soul mark, badge "1".
// soul_rows: two soul rows: 苍岚's souls (the head with the soul mark), "苍岚 魂魄", "资质2", "数量" 12
//    and "加18可招募"; 疾风's, "数量" 30 and the orange "招募" button at the right. Below, a strip of
//    three fusion heads (苍岚, 疾风, 苍岚), then another team's strip: an empty slot's dark plate and
//    疾风's head in the gold frame. At the bottom, three mind-art materials: 苍岚's souls with the
//    badge "3", 疾风's souls with the wide badge "120", and the hero 苍岚 taken (under the green
//    "使用" mask, no badge).
// skill_rows: two skill rows: 火遁 (its red "火" icon with the "强" seal mark at its top right,
//    "资质2", "等级" 9, "身价" 800, "攻 120 攻击" and, 100 units on, "血 30 生命" over its end, the
//    orange "领悟" button); 雷切 (no small picture: the empty gold frame) worn by 苍岚 ("已装备于苍岚"),
//    level 10, "枪 300 单体攻击", the grey "领悟". Below, two skill selection rows, the second selected
//    (its bright frame, the filled point, the seal mark), the first worn ("已装备于苍岚" in red).
// picker_rows: three picker rows, the middle one selected (its bright orange frame and the filled
//    radio point), each with the icon, name, badges, worth and attribute; the first with "已装备给苍岚"
//    in red.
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
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/CanJuanOwnerListRender.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/components/listRender/EquipListRender.h"
#include "qz/ui/components/listRender/EquipSelectListRender.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/components/listRender/HeadStripRow.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/components/listRender/SkillListRender.h"
#include "qz/ui/components/listRender/SkillThinkHeadListRender.h"
#include "qz/ui/components/listRender/SoulListRender.h"
#include "qz/ui/components/listRender/TaBenListRender.h"
#include "qz/ui/components/listRender/WarSelectRender.h"
#include "qz/ui/components/listRender/XinFaHeadListRender.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/pages/PagePlaceholders.h"

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;

class ListRowsPicturesTest : public UiPictureTest {
protected:
    void prepare()
    {
        putCellContent(tmp / "storage");
        putContentAtlas(tmp / "storage", "ui_disciple");
        putContentAtlas(tmp / "storage", "ui_selectlist");
        putContentAtlas(tmp / "storage", "ui_war");
        putContentAtlas(tmp / "storage", "ui_xinfalist");
        putContentAtlas(tmp / "storage", "ui_xinfa");
        for (const char* atlas : {"ui_pk", "ui_skill_canwu", "ui_canjuan_owner"})
            putContentAtlas(tmp / "storage", atlas);
        holder = base::make<Probe>(
            "atlases", std::vector<std::string>{"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian",
                                                "ui_disciple", "ui_selectlist", "ui_war", "ui_xinfalist", "ui_xinfa",
                                                "ui_pk", "ui_skill_canwu", "ui_canjuan_owner"});
        stage->addChild(holder);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        useCellAtlases(*holder);
        auto& screens = qz::ui::common::ScreenAtlases::inst();
        screens.set("EquipPage", holder->getAtlas("ui_disciple"));
        screens.set("SkillPage", holder->getAtlas("ui_disciple"));
        screens.set("EquipSelectPage", holder->getAtlas("ui_selectlist"));
        screens.set("WarPage", holder->getAtlas("ui_war"));
        screens.set("XinFaWindow", holder->getAtlas("ui_xinfalist"));
        screens.set("XinFaUpWindow", holder->getAtlas("ui_xinfa"));
        screens.set("FumoPage", holder->getAtlas("ui_disciple"));
        screens.set("FumoSelectPage", holder->getAtlas("ui_selectlist"));
        screens.set("PkPage", holder->getAtlas("ui_pk"));
        screens.set("SkillThinkPage", holder->getAtlas("ui_skill_canwu"));
        screens.set("CanjuanOwnerListView", holder->getAtlas("ui_canjuan_owner"));
        screens.set("SkillSelectPage", holder->getAtlas("ui_selectlist"));
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::pages::PagePlaceholders::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 20;
    }

    template <class T>
    std::shared_ptr<QzList> show(const std::vector<const char*>& records, double y, double height)
    {
        std::vector<base::Value> items;
        for (const char* r : records) items.push_back(base::Json::parse(r));
        return showRecords<T>(items, y, height);
    }
    template <class T>
    std::shared_ptr<QzList> showRecords(const std::vector<base::Value>& items, double y, double height)
    {
        auto l = base::make<QzList>();
        l->setItemRendererType(QzList::RendererClass::of<T>());
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(items)));
        l->setSize(stage->stageWidth(), height);
        l->setY(y);
        l->scrollerProperties()->set("hasElasticEdges", false);
        stage->addChild(l);
        return l;
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            stage->advanceTime(1.0 / 60);
            juggler->advanceTime(1.0 / 60);
            loop->runOnce(0);
        }
    }

    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::display::Sprite> game;
};

TEST_F(ListRowsPicturesTest, EquipmentRows)
{
    onEachScreen("components", "equip_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        show<EquipListRender>(
            {R"({"name": "苦无", "price": 1200, "level": 12, "equip_id": 22000001, "poolid": 0, "uid": "a", "apt": 3,
                 "advanceLevel": 5, "jingLianLevel": 3, "teamMember": 1, "teamMemberName": "苍岚",
                 "attrType": "attack", "attr": 112, "index": 0})",
             R"({"name": "铁甲", "price": 900, "level": 3, "equip_id": 22000002, "poolid": 0, "uid": "b", "apt": 1,
                 "advanceLevel": 0, "jingLianLevel": 0, "teamMember": -1, "teamMemberName": "",
                 "attrType": "define", "attr": 40, "index": 1})"},
            20 * u, 320 * u);
        show<EquipFragmentListRender>(
            {R"({"id": 13000001, "equip_id": 22000001, "name": "苦无", "count": 3, "leftCount": 0, "apt": 3,
                 "poolid": 0})"},
            360 * u, 170 * u);
        settle();
    });
}

TEST_F(ListRowsPicturesTest, SealRows)
{
    onEachScreen("components", "seal_rows", [this](const Screen&) {
        prepare();
        const double h = qz::common::Constants::RationScreenHeight;
        show<TaBenListRender>(
            {R"({"skillName": "火遁", "name": "火遁拓本", "skill_id": 21000001, "poolid": 0, "apt": "C",
                 "type": "VOLLEY", "desc": "群攻", "skillPos": -1, "uid": "t1", "itemSelected": true})",
             R"({"skillName": "火遁", "name": "火遁拓本", "skill_id": 21000001, "poolid": 0, "apt": "B",
                 "type": "VOLLEY", "desc": "群攻", "skillPos": 2, "uid": "t2"})"},
            10 * h, 370 * h);
        show<TaBenSuiPianListRender>(
            {R"({"skillName": "火遁", "name": "火遁拓本", "skill_id": 21000001, "poolid": 0, "apt": "C",
                 "type": "VOLLEY", "quantity": 3, "itemid": 14000003})",
             R"({"skillName": "火遁", "name": "火遁拓本", "skill_id": 21000001, "poolid": 0, "apt": "D",
                 "type": "VOLLEY", "quantity": 1, "itemid": 14000003})"},
            390 * h, 370 * h);
        settle();
    });
}

TEST_F(ListRowsPicturesTest, CampaignTabsAndMindArtRows)
{
    onEachScreen("components", "campaign_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        auto tabs = show<WarSelectRender>({R"({"title": "第1章", "state": 2})", R"({"title": "第2章", "state": 1})",
                                           R"({"title": "第3章", "state": 3})"},
                                          20 * u, 80 * u);
        tabs->setLayout(base::make<kit::layout::HorizontalLayout>());
        show<XinFaListRender>({R"({"type": 2, "level": 7, "soul": 30, "soulMax": 120, "value": 315, "attr": "atk"})",
                               R"({"type": 0, "level": 2, "soul": 5, "soulMax": 20, "value": 80, "attr": "hp"})"},
                              120 * u, 340 * u);
        settle();
        tabs->setSelectedIndex(1);
        settle();
    });
}

TEST_F(ListRowsPicturesTest, HeroPickerRowsWithOneSelected)
{
    onEachScreen("components", "hero_picker_rows", [this](const Screen&) {
        prepare();
        const double h = qz::common::Constants::RationScreenHeight;
        std::vector<base::Value> heroes = {
            base::Json::parse(R"({"role_id": 10000005, "poolid": 0, "name": "苍岚", "price": 3000, "level": 12,
                                   "quality": 2, "inTeam": 1})"),
            base::Json::parse(R"({"role_id": 10000006, "poolid": 0, "name": "疾风", "price": 5000, "level": 30,
                                   "quality": 1, "inTeam": 0, "selected": true})")};
        for (const auto& hero : heroes) hero.set("atlas", holder->getAtlas("ui_selectlist"));
        auto l = base::make<QzList>();
        l->setItemRendererType(QzList::RendererClass::of<SelectRoleListRender>());
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(heroes)));
        l->setSize(stage->stageWidth(), 400 * h);
        l->setY(20 * h);
        l->scrollerProperties()->set("hasElasticEdges", false);
        stage->addChild(l);
        settle();
        settle();
    });
}

TEST_F(ListRowsPicturesTest, MemberRows)
{
    onEachScreen("components", "member_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        std::vector<base::Value> members = {
            base::Json::parse(R"({"name": "苍岚", "price": 3000, "level": 12, "inTeam": 1, "role_id": 10000005,
                                   "poolid": 0, "quality": 2})"),
            base::Json::parse(R"({"name": "疾风", "price": 5000, "level": 60, "inTeam": 0, "role_id": 10000006,
                                   "poolid": 0, "quality": 1})")};
        for (const auto& m : members) m.set("atlas", holder->getAtlas("ui_disciple"));
        auto l = base::make<QzList>();
        l->setItemRendererType(QzList::RendererClass::of<DiscipleListRender>());
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(members)));
        l->setSize(stage->stageWidth(), 320 * u);
        l->setY(20 * u);
        l->scrollerProperties()->set("hasElasticEdges", false);
        stage->addChild(l);
        settle();
    });
}

TEST_F(ListRowsPicturesTest, RealmRowsAndMaterialTiles)
{
    onEachScreen("components", "realm_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        // The breakthrough page, unseen on the board, with 苍岚's soul in use.
        auto page = qz::ui::data::Screens::make("DiscipleBreakPage");
        page->setVisible(false);
        qz::game::handlers::GameHandle::getInstance().ui()->stageView()->addChild(page);
        qz::ui::data::Screens::calls<qz::ui::data::DiscipleBreakPageCalls>(page)->setUsedSoul("30000005");

        std::vector<base::Value> heroes = {
            base::Json::parse(R"({"name": "苍岚", "cengci": 3, "level": 12, "inTeam": 1, "role_id": 10000005,
                                   "poolid": 0, "quality": 2, "isRealm": 0})"),
            base::Json::parse(R"({"name": "疾风", "cengci": 10, "level": 60, "inTeam": 0, "role_id": 10000006,
                                   "poolid": 0, "quality": 1, "isRealm": 0})")};
        for (const auto& h : heroes) h.set("atlas", holder->getAtlas("ui_disciple"));
        showRecords<RealmListRender>(heroes, 20 * u, 320 * u);
        auto tiles = show<RealmBreakHeadListRender>(
            {R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3, "name": "苍岚", "soul_id": 30000005})",
             R"({"role_id": 10000006, "poolid": 0, "isSoul": true, "count": 120, "name": "疾风", "soul_id": 30000006})",
             R"({"role_id": 10000005, "poolid": 0, "isSoul": false, "count": 1, "name": "苍岚"})"},
            360 * u, 170 * u);
        auto layout = base::make<kit::layout::HorizontalLayout>();
        layout->setGap(40 * u);
        tiles->setLayout(layout);
        settle();
    });
}

TEST_F(ListRowsPicturesTest, SoulRowsHeadStripsAndMaterials)
{
    onEachScreen("components", "soul_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        std::vector<base::Value> souls = {
            base::Json::parse(R"({"name": "苍岚", "count": 12, "has": 0, "leftCount": 18, "role_id": 10000005,
                                   "poolid": 0, "quality": 2, "soul_id": 11000005})"),
            base::Json::parse(R"({"name": "疾风", "count": 30, "has": 0, "leftCount": 0, "role_id": 10000006,
                                   "poolid": 0, "quality": 1, "soul_id": 11000006})")};
        for (const auto& r : souls) r.set("atlas", holder->getAtlas("ui_disciple"));
        showRecords<SoulListRender>(souls, 10 * u, 310 * u);

        auto fusion = show<RongHeHeadListRender>({R"({"targetId": 10000005, "poolid": 0})",
                                                  R"({"targetId": 10000006, "poolid": 0})",
                                                  R"({"targetId": 10000005, "poolid": 0})"},
                                                 330 * u, 120 * u);
        fusion->setLayout(base::make<kit::layout::HorizontalLayout>());
        base::Value slot = base::Value::object({{"bgImage", holder->getAtlas("ui_icon")->getTexture("head_bg")}});
        auto other = showRecords<OtherHeadListRender>(
            {slot, base::Json::parse(R"({"role_id": 10000006, "poolid": 0, "isRealm": 1})")}, 460 * u, 120 * u);
        other->setLayout(base::make<kit::layout::HorizontalLayout>());

        auto tiles = show<XinFaHeadListRender>(
            {R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3, "name": "苍岚"})",
             R"({"role_id": 10000006, "poolid": 0, "isSoul": true, "count": 120, "name": "疾风"})",
             R"({"role_id": 10000005, "poolid": 0, "isSoul": false, "count": -1, "name": "苍岚", "level": 3})"},
            600 * u, 170 * u);
        auto layout = base::make<kit::layout::HorizontalLayout>();
        layout->setGap(40 * u);
        tiles->setLayout(layout);
        settle();
        for (const auto& strip : {fusion, other}) {
            for (int i = 0; i < strip->dataProvider()->length(); ++i) {
                if (auto* head = dynamic_cast<HeadStripRow*>(strip->getRenderByIndex(i).get())) head->flattenHead();
            }
        }
        settle();
    });
}

TEST_F(ListRowsPicturesTest, SkillRowsAndSelectionRows)
{
    onEachScreen("components", "skill_rows", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        show<SkillListRender>(
            {R"({"name": "火遁", "price": 800, "level": 9, "skill_id": 21000001, "poolid": 0, "apt": 2,
                 "teamMember": -1, "teamMemberName": "", "skillType": "attack", "attr": 120, "skillTypeName": "攻击",
                 "dualAttr": 30, "skillDualType": "hp", "skillDualTypeName": "生命", "hasEquipedTaBen": true})",
             R"({"name": "雷切", "price": 2400, "level": 10, "skill_id": 21000002, "poolid": 0, "apt": 1,
                 "teamMember": 1, "teamMemberName": "苍岚", "skillType": "qiang", "attr": 300,
                 "skillTypeName": "单体攻击", "hasEquipedTaBen": false})"},
            10 * u, 310 * u);
        auto l = show<SkillSelectListRender>(
            {R"({"name": "火遁", "price": 800, "level": 9, "skill_id": 21000001, "poolid": 0, "apt": 2,
                 "teamMemberName": "苍岚", "skillType": "attack", "attr": 120, "skillTypeName": "攻击"})",
             R"({"name": "雷切", "price": 2400, "level": 10, "skill_id": 21000002, "poolid": 0, "apt": 1,
                 "teamMemberName": "", "skillType": "qiang", "attr": 300, "skillTypeName": "单体攻击",
                 "hasEquipedTaBen": true})"},
            340 * u, 340 * u);
        settle();
        l->setSelectedIndex(1);
        settle();
    });
}

TEST_F(ListRowsPicturesTest, PickerRowsWithOneSelected)
{
    onEachScreen("components", "picker_rows", [this](const Screen&) {
        prepare();
        const double h = qz::common::Constants::RationScreenHeight;
        auto l = show<EquipSelectListRender>(
            {R"({"equipId": 22000001, "poolid": 0, "advanceLevel": 5, "name": "苦无", "price": 1200, "level": 12,
                 "apt": 3, "jingLianLevel": 2, "teamMemberName": "苍岚", "attrType": "attack", "attr": 112})",
             R"({"equipId": 22000002, "poolid": 0, "advanceLevel": 0, "name": "铁甲", "price": 900, "level": 3,
                 "apt": 1, "jingLianLevel": 0, "teamMemberName": "", "attrType": "define", "attr": 40})",
             R"({"equipId": 22000003, "poolid": 0, "advanceLevel": 0, "name": "风刃", "price": 700, "level": 1,
                 "apt": 3, "jingLianLevel": 0, "teamMemberName": "", "attrType": "hp", "attr": 300})"},
            20 * h, 600 * h);
        settle();
        l->setSelectedIndex(1);
        settle();
    });
}

TEST_F(ListRowsPicturesTest, EnchantmentRows)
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

TEST_F(ListRowsPicturesTest, ArenaRows)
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

TEST_F(ListRowsPicturesTest, OwnerRows)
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

TEST_F(ListRowsPicturesTest, SkillSlots)
{
    onEachScreen("components", "skill_slots", [this](const Screen&) {
        prepare();
        const double u = qz::common::Constants::uiScale();
        auto l = showRecords<SkillThinkHeadListRender>({base::Value(base::make<QZButton>()),
                                                        base::Json::parse(R"({"skill_id": 21000001})"),
                                                        base::Json::parse(R"({"skill_id": 21000001})")},
                                                       40 * u, 160 * u);
        l->setSize(400 * u, 160 * u);
        l->setLayout(base::make<kit::layout::HorizontalLayout>());
        settle();
    });
}

} // namespace
} // namespace ui_test
