// The equipment bag rows: what a record shows (badges, wearer, buttons by tab and level), what the
// buttons store and where they switch, the icon's detail pop-up, the fragment row's states and
// taps, and the parts kept, replaced and disposed across records.
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/EquipListRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using ::testing::ElementsAre;
using ::testing::StartsWith;

using EquipRowsTest = ListRowsTest;

// A bag record: a grade-3 piece on the strengthen tab, worn by nobody; `json` overrides fields.
base::Value equipRecord(const char* json = "{}")
{
    // The attribute has a fraction and the atlas field is filled on purpose: tests check that the
    // first is cut and the second removed.
    base::Value r = base::Json::parse(R"({"name": "苦无", "price": 1200, "level": 12, "equip_id": 22000001,
        "poolid": -1, "uid": "eq-1", "apt": 3, "advanceLevel": 0, "jingLianLevel": 0, "teamMember": -1,
        "teamMemberName": "", "attrType": "attack", "attr": 112.7, "index": 0, "atlas": "page atlas",
        "content": {"itemid": 22000001, "uid": "eq-1", "strength": 12}})");
    // Overrides go field by field at the top level: {"level": 30} changes the level and leaves the
    // rest, including the strength of 12 inside content.
    base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
    return r;
}

// A fragment record with 3 in hand and 4 still missing; equip_id is the piece it makes, and id is
// the fragment's own.
base::Value fragmentRecord(const char* json = "{}")
{
    base::Value r = base::Json::parse(
        R"({"id": 13000001, "equip_id": 22000001, "name": "苦无", "count": 3, "leftCount": 4, "apt": 3, "poolid": -1})");
    // The same merge as for the bag record, so a test names just the fields that matter to it.
    base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
    return r;
}

TEST_F(EquipRowsTest, ARecordShowsItsBadgesWearerAndTexts)
{
    // What goes in is the record's overrides and the player's level; the rest is what the row must
    // show.
    struct Case {
        const char* json;
        std::int32_t player;
        std::string badge, refine, wearer;
        bool strengthen;
    };
    // Five advance levels improve the grade by one: grade 3 stays at 4 and becomes 2 at 5, and
    // grade 2 becomes 1. Refine level 10 has a badge, while 11 and -1 have none. Team member 0
    // counts as a wearer, -1 does not. A piece at level 30 can be strengthened by a player at 11
    // but not at 10, which fits a limit of three times the player's level: 30 < 33, but not 30 <
    // 30.
    const Case cases[] = {
        {R"({"advanceLevel": 5})", 20, "icon_apt_2", "", "", true},
        {R"({"advanceLevel": 4})", 20, "icon_apt_3", "", "", true},
        {R"({"apt": 2, "advanceLevel": 5, "jingLianLevel": 10})", 20, "icon_apt_1", "dengjie_10", "", true},
        {R"({"jingLianLevel": 11, "teamMember": 0, "teamMemberName": "苍岚"})", 20, "icon_apt_3", "", "已装备于苍岚",
         true},
        {R"({"jingLianLevel": -1, "level": 30})", 10, "icon_apt_3", "", "", false},
        {R"({"level": 30})", 11, "icon_apt_3", "", "", true},
    };
    for (const Case& c : cases) {
        // Names the failing record, as the checks in the loop all share the same lines.
        SCOPED_TRACE(c.json);
        // Set before the list is made, so the row is filled with the player at this level.
        playerAt(c.player);
        auto l = list<EquipListRender>({equipRecord(c.json)});
        auto& r = row<EquipListRender>(*l, 0);
        EXPECT_EQ(partName(r.qualityIcon().get()), c.badge);
        EXPECT_EQ(partName(r.jinglianIcon().get()), c.refine);
        EXPECT_EQ(r.stateTxt()->text(), c.wearer);
        EXPECT_EQ(r.strengthBtn()->isEnabled(), c.strengthen);
        EXPECT_EQ(r.nameTxt()->text(), "苦无");
        EXPECT_EQ(r.priceTxt()->text(), "1200");
        EXPECT_EQ(r.levelLabel()->text(), r.data().get("level").toString());
        // Cut, not rounded: 112.7 gives 112, where rounding would give 113.
        EXPECT_EQ(r.attLabel()->text(), "112");
        EXPECT_EQ(partName(r.attLabel()->icon().get()), "icon_attack");
        EXPECT_EQ(partName(r.priceTxt()->icon().get()), "icon_gold");
        // Disposes this case's rows before the next list is added to the stage.
        l->removeFromParent(true);
    }
}

TEST_F(EquipRowsTest, TheTabChoosesTheButtonsAndTheRefineButtonNeedsGradeAndLevel)
{
    struct Case {
        std::int32_t index, apt, player;
        bool strengthen, inlay, refine, reforge;
    };
    // Tab 0 has the strengthen and inlay buttons and tab 2 the reforge button. On tab 1 the refine
    // button needs both conditions: grade 3 fails even at player level 30, and grade 2 fails at 17
    // and passes at 18. An unknown tab such as 7 shows none of the four.
    const Case cases[] = {
        {0, 3, 20, true, true, false, false},   {1, 3, 30, false, false, false, false},
        {1, 2, 17, false, false, false, false}, {1, 2, 18, false, false, true, false},
        {2, 3, 20, false, false, false, true},  {7, 3, 20, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.index << " grade " << c.apt << " player " << c.player);
        playerAt(c.player);
        auto record = equipRecord();
        record.set("index", c.index);
        record.set("apt", c.apt);
        auto l = list<EquipListRender>({record});
        auto& r = row<EquipListRender>(*l, 0);
        EXPECT_EQ(r.strengthBtn()->visible(), c.strengthen);
        // Visibility follows the tab alone here; whether the player can see and use the button is
        // decided by alpha and the enabled state below.
        EXPECT_EQ(r.xiangQianBtn()->visible(), c.inlay);
        EXPECT_EQ(r.jinglianBtn()->visible(), c.refine);
        EXPECT_EQ(r.duanzaoBtn()->visible(), c.reforge);
        // Gems closed: the inlay button is there but unseen and dead.
        EXPECT_EQ(r.xiangQianBtn()->alpha(), 0);
        EXPECT_FALSE(r.xiangQianBtn()->isEnabled());
        l->removeFromParent(true);
    }
}

TEST_F(EquipRowsTest, EachButtonStoresThePieceWithoutItsAtlasThenSwitchesPage)
{
    struct Case {
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        std::shared_ptr<QZButton> (*button)(const EquipListRender&);
        std::int32_t tab;
        // The manager calls expected between storing the piece and switching the page.
        std::vector<std::string> prepared;
        const char* code;
    };
    // Strengthening switches straight away, while the other three ask the manager for their page's
    // data first.
    const Case cases[] = {
        {[](const EquipListRender& r) { return r.strengthBtn(); }, 0, {}, "02010201"},
        {[](const EquipListRender& r) { return r.jinglianBtn(); },
         1,
         {"EquipDataManager.getJingLianEquipData"},
         "02010204"},
        {[](const EquipListRender& r) { return r.xiangQianBtn(); },
         0,
         {"EquipDataManager.getEquipXiangQianInfo"},
         "0517"},
        {[](const EquipListRender& r) { return r.duanzaoBtn(); }, 2, {"EquipDataManager.getEquipChongZhuData"}, "0600"},
    };
    // High enough for the refine button, which together with grade 2 in the record makes it show
    // on tab 1.
    playerAt(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        qz::common::SwitchConfig::values().openBaoShi = true; // the inlay button answers
        auto record = equipRecord(R"({"apt": 2})");
        record.set("index", c.tab);
        auto l = list<EquipListRender>({record});
        auto& r = row<EquipListRender>(*l, 0);
        // Log lines from making the list come before this mark and are left out.
        const std::size_t before = ui->lines().size();
        tap(*c.button(r));
        std::vector<std::string> expected = {"EquipDataManager.equipOperateFromPage = 0102"};
        const auto log = logFrom(before);
        // Three lines are always expected: the page to return to, the chosen piece and the swap.
        // The prepared calls come on top, so refining needs 4. The test stops here if there are
        // fewer, because the lines are read by index below.
        ASSERT_GE(log.size(), 3u + c.prepared.size());
        EXPECT_EQ(log[0], expected[0]);
        // Matched by its prefix, since the rest of the line is the record as printed.
        EXPECT_THAT(log[1], StartsWith("EquipDataManager.selectEquip = "));
        for (std::size_t i = 0; i < c.prepared.size(); ++i) EXPECT_EQ(log[2 + i], c.prepared[i]);
        // The swap comes after the prepared calls: with one of them it is log[3], with none
        // log[2].
        EXPECT_EQ(log[2 + c.prepared.size()], std::string("swapPage ") + c.code);
        const auto chosen = qz::game::handlers::GameHandle::getInstance().data()->equipData->selectEquip();
        EXPECT_TRUE(chosen == record) << "the row's record itself";
        // The atlas is removed from the record that the manager keeps, so the chosen piece does
        // not carry the page's atlas along.
        EXPECT_TRUE(chosen.get("atlas").isNull());
        // A tap on a button must not also select the row under it.
        EXPECT_EQ(l->selectedIndex(), -1);
        l->removeFromParent(true);
    }
}

TEST_F(EquipRowsTest, TriggeredWithoutAButtonTogglesTheRowAndStrengthens)
{
    // Two rows, and the second is used, so the selected index of 1 shows that the row passes on
    // its own position.
    auto l = list<EquipListRender>({equipRecord(), equipRecord()});
    auto& r = row<EquipListRender>(*l, 1);
    r.onTrigger(nullptr);
    EXPECT_EQ(l->selectedIndex(), 1);
    EXPECT_EQ(root->pageIndex, "02010201");
    // The second call takes the selection back, as a second tap on a row would.
    r.onTrigger(nullptr);
    EXPECT_EQ(l->selectedIndex(), -1);
}

TEST_F(EquipRowsTest, TheIconOpensThePiecesDetailsByTheGemSwitch)
{
    auto l = list<EquipListRender>({equipRecord()});
    auto& r = row<EquipListRender>(*l, 0);
    // With the gem switch off the icon opens the plain equipment panel, as type 1.
    tap(*r.cell());
    EXPECT_THAT(equipPanels(), ElementsAre("equip 22000001 eq-1, type 1, 装备信息"));
    closePopUps();
    // The switch is turned on with the row already made, and the same icon then opens the other
    // panel: it is read at the tap, not when the row is filled.
    qz::common::SwitchConfig::values().openBaoShi = true;
    tap(*r.cell());
    EXPECT_THAT(gemPanels(), ElementsAre("equip 22000001 eq-1, type 4, isMe true, 装备信息"));
    EXPECT_EQ(root->pageIndex, "0102") << "no page switch";
    // The row's name and background do not answer taps.
    closePopUps();
    // Both kinds of panel are checked, so a pop-up would be noticed whichever way the switch
    // stands.
    tap(*r.nameTxt());
    EXPECT_TRUE(gemPanels().empty());
    EXPECT_TRUE(equipPanels().empty());
}

TEST_F(EquipRowsTest, ANewRecordReplacesAndDisposesTheIconAndBadgesAndKeepsTheLayout)
{
    // Refine level 3 gives the row a badge that the later record, at level 0, has to take away.
    auto l = list<EquipListRender>({equipRecord(R"({"jingLianLevel": 3})")});
    auto& r = row<EquipListRender>(*l, 0);
    // References held by the test, to compare identity and to check the parent once the row has
    // moved on.
    const auto icon = r.cell();
    const auto badge = r.qualityIcon();
    const auto refine = r.jinglianIcon();
    const auto name = r.nameTxt();
    const auto strengthen = r.strengthBtn();
    // The baseline for the last check, which would catch parts added a second time.
    const std::int32_t children = r.numChildren();

    r.setData(r.data()); // the same record: nothing happens
    EXPECT_EQ(r.cell(), icon);

    r.setData(nullptr); // kept, nothing shown changes
    EXPECT_EQ(r.cell(), icon);
    EXPECT_EQ(r.nameTxt()->text(), "苦无");

    // A really different record: icon and grade badge are made anew, and the refine badge goes
    // because the default level is 0.
    r.setData(equipRecord(R"({"name": "铁甲", "equip_id": 22000002, "apt": 1})"));
    EXPECT_NE(r.cell(), icon);
    EXPECT_EQ(icon->parent(), nullptr);
    EXPECT_EQ(badge->parent(), nullptr);
    EXPECT_EQ(refine->parent(), nullptr);
    EXPECT_EQ(r.jinglianIcon(), nullptr);
    EXPECT_EQ(partName(r.qualityIcon().get()), "icon_apt_1");
    // Text field and button are the same objects as before, with new contents; replacing them
    // would break references held elsewhere and rebuild the layout for each record.
    EXPECT_EQ(r.nameTxt(), name);
    EXPECT_EQ(r.strengthBtn(), strengthen);
    EXPECT_EQ(r.nameTxt()->text(), "铁甲");
    EXPECT_EQ(r.numChildren(), children - 1) << "one refine badge fewer, nothing else added";
}

TEST_F(EquipRowsTest, WithoutThePageAtlasTheRowLeavesThosePartsOut)
{
    // Stands for a page whose atlas is not there when its rows are made.
    qz::ui::common::ScreenAtlases::inst().set("EquipPage", nullptr);
    auto l = list<EquipListRender>({equipRecord()});
    auto& r = row<EquipListRender>(*l, 0);
    // The grade badge does not depend on the page's atlas, so it is still shown, while the level
    // label loses just its icon.
    EXPECT_EQ(partName(r.qualityIcon().get()), "icon_apt_3");
    EXPECT_EQ(r.levelLabel()->icon(), nullptr);
    // The synthesize button must exist even without its picture, since a complete fragment has no
    // other way to be used in this row.
    auto f = list<EquipFragmentListRender>({fragmentRecord(R"({"leftCount": 0})")});
    EXPECT_TRUE(row<EquipFragmentListRender>(*f, 0).btn());
}

TEST_F(EquipRowsTest, AFragmentRowShowsTheShortfallOrTheSynthesizeButton)
{
    // leftCount decides between the two forms: 4 gives the text "加4可合成" and no button, 0 gives the
    // button and no text.
    auto l = list<EquipFragmentListRender>({fragmentRecord(), fragmentRecord(R"({"leftCount": 0, "apt": 1})")});
    auto& missing = row<EquipFragmentListRender>(*l, 0);
    EXPECT_EQ(missing.stateTxt()->text(), "加4可合成");
    EXPECT_EQ(missing.btn(), nullptr);
    EXPECT_EQ(missing.nameTxt()->text(), "苦无 碎片");
    EXPECT_EQ(missing.countTxt()->text(), "3");
    EXPECT_EQ(partName(missing.qualityIcon().get()), "icon_apt_3");
    // The mask tells a fragment's icon from that of the finished piece, which uses the same
    // equip_id.
    EXPECT_TRUE(missing.cell()->fragmentMask());

    auto& ready = row<EquipFragmentListRender>(*l, 1);
    EXPECT_EQ(ready.stateTxt()->text(), "");
    ASSERT_TRUE(ready.btn());
    EXPECT_EQ(partName(ready.qualityIcon().get()), "icon_apt_1");

    // A record with more missing takes the button away, disposing it.
    const auto button = ready.btn();
    // The change goes back as well: a row that offered the button returns to the text when 2 are
    // missing.
    ready.setData(fragmentRecord(R"({"leftCount": 2})"));
    EXPECT_EQ(ready.btn(), nullptr);
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(ready.stateTxt()->text(), "加2可合成");
}

TEST_F(EquipRowsTest, TheSynthesizeButtonSendsTheFragmentId)
{
    // The client has to be started before the tap, as the button's effect is a request.
    startNetworkClient();
    auto l = list<EquipFragmentListRender>({fragmentRecord(R"({"leftCount": 0})")});
    auto& r = row<EquipFragmentListRender>(*l, 0);
    ASSERT_TRUE(r.btn());
    // Cleared after the row is made, so that the comparison sees what the tap alone has caused.
    traces.clear();
    tap(*r.btn());
    // The fragment's own id is sent, 13000001, and not the 22000001 of the piece it makes.
    EXPECT_THAT(requests(), ElementsAre(R"(sendRequest_5_6:{"fragmentId":13000001})"));
    // The tap stays with the button and does not open the details as the icon would.
    EXPECT_TRUE(equipPanels().empty());
}

TEST_F(EquipRowsTest, AFragmentsIconOpensThePieceItMakes)
{
    auto l = list<EquipFragmentListRender>({fragmentRecord()});
    auto& r = row<EquipFragmentListRender>(*l, 0);
    tap(*r.cell());
    // The panel is opened with equip_id, so it shows the finished piece. The record has no uid,
    // which appears as "-", and the type is 3 where a piece from the bag has 1.
    EXPECT_THAT(equipPanels(), ElementsAre("equip 22000001 -, type 3, 装备信息"));
}

} // namespace
} // namespace ui_test
