// The member list "0101" and its fusion tab on the interface root over the real data managers and
// the stand-in's answers: the tabs by the switches, the bags asked for, the deliveries, the
// remembered tab; the fusion panel's recipes and paging; the cell's slots, look and taps; the
// material pop-up's marks, confirmation and request.
#include "qz/ui/displays/team/GrowthPagesFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/components/listRender/SoulListRender.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/skill/SkillInfoPanel.h"
#include "qz/ui/displays/team/DisciplePage.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"
#include "qz/ui/displays/team/RongHeCellRender.h"
#include "qz/ui/displays/team/RongHePanel.h"
#include "qz/ui/displays/team/RonghePopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::components::QzList;
using qz::ui::displays::team::DisciplePage;
using qz::ui::displays::team::RongHeCellRender;
using qz::ui::displays::team::RongHePanel;
using qz::ui::displays::team::RonghePopWindow;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Tests choose the starting point by what they store: after storeBags() the page finds its bags
// and fills itself, without it the page has to ask. The switches and the table caches are static
// and outlive a test, so TearDown puts them back.
class DisciplePageTest : public GrowthPagesFixture {
protected:
    void SetUp() override
    {
        GrowthPagesFixture::SetUp();
        for (const char* atlas : {"ui_disciple", "ui_tab", "ui2_ronghe", "ui2_ronghe_pop", "ui_popupwindow"})
            putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"Role", "Fuse", "Skill", "ZhuangBei"}) putContentTable(tmp / "storage", table);
        putContentPictures(tmp / "storage"); // the heads and icons, so that they have a size to tap
        // The ids come once as a number and once as text, and both count as enabled. They add the
        // recipes 1 and 7 to the built-in 3, 12 and 20.
        data().gameConfig = base::Json::parse(R"({"fuseMembers": [10000003, "10000006"]})");
        roles().disciplePageSelectIndex = 0;
        // Both switches on gives four tabs, which selectTab(page, 3) in panel() relies on to reach
        // the fusion tab.
        switches(true, true);
    }
    void TearDown() override
    {
        closeAll();
        switches(false, false);
        // One pop-up test turns this switch on. Resetting it here also covers a test that stops
        // early at an ASSERT.
        qz::common::SwitchConfig::values().openSkillXL = false;
        roles().disciplePageSelectIndex = 0;
        // The tables were read from this test's own storage, so the cached copies must not reach
        // the next test.
        qz::common::dat::DatTool::clearCaches();
        GrowthPagesFixture::TearDown();
    }
    static void switches(bool rongHe, bool realm)
    {
        qz::common::SwitchConfig::values().openRongHe = rongHe;
        qz::common::SwitchConfig::values().openRealm = realm;
    }
    // The stand-in's three bags, stored as their replies store them.
    void storeBags()
    {
        answer(8, 1);
        answer(6, 1);
        answer(5, 1);
        run();
    }
    std::shared_ptr<DisciplePage> list()
    {
        go("0101");
        run(5);
        return shown<DisciplePage>();
    }
    void selectTab(const DisciplePage& page, std::int32_t index) { tapTab(*page.tabPanel(), index); }
    // The page on the fusion tab, its panel built.
    std::shared_ptr<RongHePanel> panel()
    {
        // The bags come first, because the tabs do not change the page's content until the member
        // bag is there.
        storeBags();
        auto page = list();
        // Without a page there is no panel, and the callers stop at their ASSERT on the null
        // result.
        if (!page) return nullptr;
        selectTab(*page, 3);
        run(10);
        return page->ronghePanel();
    }
    static std::vector<std::int32_t> ranks(const RongHePanel& panel)
    {
        std::vector<std::int32_t> out;
        // getHeadListData works the rows out at each call, so a changed gameConfig shows here
        // without another panel being built.
        for (const auto& row : panel.getHeadListData()->data().elements()) out.push_back(row.get("rank").toInt());
        return out;
    }
    static std::shared_ptr<RongHeCellRender> cell(const RongHePanel& panel, std::size_t i)
    {
        // at() throws when there is no such cell, and the cast gives null for a cell of another
        // type.
        return std::dynamic_pointer_cast<RongHeCellRender>(panel.pages()->cells().at(i));
    }
    // A cell of its own on the stage for the recipe {roles, skills, equips} over the stored bags.
    std::shared_ptr<RongHeCellRender> ownCell(const char* recipe)
    {
        const auto owner = panel(); // the stored bags, and the panel's atlas
        base::Value row = base::Json::parse(recipe);
        // The recipes passed in leave the target out. It is the same for each cell made here, a
        // role the player does not own.
        row.set("targetId", 10010038);
        const auto rows = qz::ui::data::ManagerSupport::collection(base::Value::array({row}));
        const auto bag = qz::ui::components::listRender::SelectRoleListRender::bagOf(
            qz::ui::data::ManagerSupport::storedValue("RoleBagData"));
        // The recipe goes through the same manager call with the stored bags that turns rows into
        // cell data, so the cell gets resolved materials instead of bare ids. The single row makes
        // the result sit at index 0.
        base::Value item = roles().getRongHeLayerData(rows, bag, data().skillData, data().equipData).at(0);
        item.set("roleBagData", base::Value(bag));
        item.set("poolId", owner ? owner->poolId() : 0); // its pictures load with the panel's
        auto made =
            base::make<RongHeCellRender>(owner ? owner->atlas() : nullptr, 400 * qz::common::Constants::uiScale(), 0);
        made->setData("", item);
        // The cell lies on the stage above the panel whose atlas it borrows. Nothing here takes it
        // off again, so the calling test removes it.
        stage->addChild(made);
        run(20);
        return made;
    }
    // The notice's OK acts as the touch begins and closes it: the point is taken once.
    void pressOk(const qz::ui::displays::pop::NoticePopWindow& notice)
    {
        // The bounds are measured once before the touch, because the notice is already closing
        // when the "ended" step needs the same point.
        const auto bounds = notice.okButton()->getBounds(stage.get());
        step("began", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        step("ended", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        run();
    }
    // A tap in the middle of an 88-unit slot (its pictures give it no bounds of their own here), off
    // the target head over the slots' corners.
    void tapSlot(const engine::display::DisplayObject& slot)
    {
        clearNotices();
        const auto bounds = slot.getBounds(stage.get());
        // Bounds are in stage pixels and the slot size in design units, so half of 88 is scaled:
        // at a scale of 1.5 the tap lands 66 pixels in from the corner.
        const double half = 44 * qz::common::Constants::uiScale();
        step("began", bounds.x + half, bounds.y + half);
        step("ended", bounds.x + half, bounds.y + half);
        run();
    }
    template <class T>
    static std::shared_ptr<T> lastOpen()
    {
        const auto all = open<T>();
        // back() on an empty vector is undefined, so nothing open is reported as null.
        return all.empty() ? nullptr : all.back();
    }
};

// --- the page -------------------------------------------------------------------------------

TEST_F(DisciplePageTest, TheTabsFollowTheSwitches)
{
    // The member bag must be stored, or the taps below would move only the highlight.
    storeBags();
    struct Case {
        bool rongHe, realm;
        std::vector<std::string> tabs;
    };
    // The first case shows that the realm switch alone does nothing: its tab appears only when the
    // fusion switch is on too. The cases give two, three and four tabs, so the tab count names the
    // case in a failure.
    for (const Case& c : {Case{false, true, {"txt_disciple", "txt_soul"}},
                          Case{true, false, {"txt_disciple", "txt_soul", "txt_ronghe"}},
                          Case{true, true, {"txt_disciple", "txt_realm", "txt_soul", "txt_ronghe"}}}) {
        SCOPED_TRACE(c.tabs.size());
        switches(c.rongHe, c.realm);
        // Leaving for another page makes list() build the tabs again under the new switches.
        go("01");
        auto page = list();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->tabs(), c.tabs);
        EXPECT_EQ(page->tabPanel()->dataProvider()->length(), c.tabs.size());
        selectTab(*page, 1);
        // Index 1 is the realm tab only when all four are offered, otherwise it is the souls tab.
        // The expected row type therefore follows the label, not the index.
        const auto rows = c.tabs[1] == "txt_soul"
                              ? QzList::RendererClass::of<qz::ui::components::listRender::SoulListRender>()
                              : QzList::RendererClass::of<qz::ui::components::listRender::RealmListRender>();
        EXPECT_TRUE(page->list()->itemRendererType() == rows);
        EXPECT_EQ(roles().disciplePageSelectIndex, 1);
        selectTab(*page, 0);
        EXPECT_TRUE(page->list()->itemRendererType() ==
                    QzList::RendererClass::of<qz::ui::components::listRender::DiscipleListRender>());
    }
}

TEST_F(DisciplePageTest, AFirstVisitAsksForTheThreeBagsAndTabsWaitForTheMembers)
{
    // No bag is stored in this test, so opening the page has to send all three requests.
    const std::size_t from = traces.size();
    auto page = list();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), Contains("8/1 {}"));
    EXPECT_THAT(bodies(from), Contains("6/1 {}"));
    EXPECT_THAT(bodies(from), Contains("5/1 {}"));
    selectTab(*page, 2);
    EXPECT_EQ(page->tabPanel()->selectIndex(), 2) << "the highlight moves";
    EXPECT_EQ(roles().disciplePageSelectIndex, 0) << "nothing remembered";
    EXPECT_FALSE(page->list()->dataProvider());
    EXPECT_FALSE(page->title());
    // Only the members are answered. The skills and the equipment are still outstanding, yet the
    // souls tab fills, so the list does not wait for them.
    answer(8, 1);
    run(5);
    ASSERT_TRUE(page->list()->dataProvider()) << "the bag shows the highlighted tab";
    EXPECT_TRUE(page->list()->itemRendererType() ==
                QzList::RendererClass::of<qz::ui::components::listRender::SoulListRender>());
    EXPECT_TRUE(page->title());
}

TEST_F(DisciplePageTest, ANewBagRefreshesTheListUnderOneHeadingOrRebuildsThePanel)
{
    storeBags();
    auto page = list();
    ASSERT_TRUE(page);
    const auto heading = page->title();
    ASSERT_TRUE(heading);
    // Holding the old collection keeps it alive, so a new one cannot be given the same address and
    // the comparison below stays meaningful.
    const auto rows = page->list()->dataProvider();
    // The same answer comes a second time. Its content is equal, so the checks compare object
    // identity and not rows.
    answer(8, 1);
    run(5);
    EXPECT_NE(page->list()->dataProvider(), rows);
    EXPECT_FALSE(heading->parent()) << "the old heading is gone";
    int headings = 0;
    for (int i = 0; i < page->numChildren(); ++i) headings += page->getChildAt(i) == page->title() ? 1 : 0;
    EXPECT_EQ(headings, 1);

    // The fusion tab replaces the list: the list is hidden, the heading dropped and the panel put
    // in their place.
    selectTab(*page, 3);
    const auto first = page->ronghePanel();
    ASSERT_TRUE(first);
    EXPECT_FALSE(page->list()->visible());
    EXPECT_FALSE(page->title());
    // On this tab a new bag builds another panel, so a pointer to the panel taken earlier is out
    // of date after any member reply.
    answer(8, 1);
    run(5);
    EXPECT_NE(page->ronghePanel(), first);
    EXPECT_TRUE(page->ronghePanel());
    EXPECT_FALSE(first->parent());
}

TEST_F(DisciplePageTest, TheRememberedTabComesBackAndACachedPageAsksForAMissingBag)
{
    storeBags();
    auto page = list();
    selectTab(*page, 3);
    EXPECT_EQ(roles().disciplePageSelectIndex, 3);
    go("01");
    page = list();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tabPanel()->selectIndex(), 3);
    EXPECT_TRUE(page->ronghePanel());
    EXPECT_FALSE(page->list()->visible());
    EXPECT_FALSE(page->title());

    // Only the member bag is emptied. The other two stay stored, so the cached page must ask for
    // 8/1 and nothing else.
    data().saveClintData("RoleBagData", nullptr);
    const std::size_t from = traces.size();
    page->createFromCache();
    EXPECT_THAT(bodies(from), ElementsAre("8/1 {}"));
}

TEST_F(DisciplePageTest, ARememberedTabPastThoseOfferedOpensTheFirst)
{
    storeBags();
    // With the fusion switch off there is no tab at index 3, so the remembered value points past
    // the end. The page falls back to 0 and writes that back to the manager as well.
    switches(false, false);
    roles().disciplePageSelectIndex = 3;
    auto page = list();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tabPanel()->selectIndex(), 0);
    EXPECT_EQ(roles().disciplePageSelectIndex, 0);
    EXPECT_TRUE(page->list()->visible());
    page->selectTargetRongHeRole(2); // another tab: nothing
    EXPECT_FALSE(page->ronghePanel());
}

// --- the panel ------------------------------------------------------------------------------

TEST_F(DisciplePageTest, RecipesOfEnabledTargetsByAscendingIdOneRowEach)
{
    // 10010038 also in the built-in list; "10000006" as text; 10000005's recipe enabled by nobody.
    data().gameConfig = base::Json::parse(R"({"fuseMembers": [10000003, "10000006", 10010038]})");
    const auto made = panel();
    ASSERT_TRUE(made);
    // The configuration adds 1 and 7 to the built-in 3, 12 and 20. A target named in both places
    // still gives one row.
    EXPECT_THAT(ranks(*made), ElementsAre(1, 3, 7, 12, 20));
    EXPECT_EQ(made->pages()->cells().size(), 5u);
    EXPECT_EQ(made->headList()->dataProvider()->length(), 5u);
    EXPECT_EQ(made->steps()->text(), RongHePanel::STEPS);
    // The rows carry a rank and a pool id that the table does not have. The cached record is
    // shared by whoever reads the table, so these must be set on copies.
    const base::Value cached = qz::common::dat::DatTool::getDatObj("Fuse", "Fuse");
    EXPECT_TRUE(cached.get("12").get("rank").isUndefined()) << "the table's record stays as read";
    EXPECT_TRUE(cached.get("12").get("poolid").isUndefined());

    data().gameConfig = base::Json::parse(R"({"fuseMembers": "10000003"})");
    EXPECT_THAT(ranks(*made), ElementsAre(3, 12, 20)) << "no array: the built-in targets only";
}

TEST_F(DisciplePageTest, TheStripAndThePagesKeepInStep)
{
    const auto made = panel();
    ASSERT_TRUE(made);
    ASSERT_EQ(made->pages()->cells().size(), 5u);
    const auto strip = made->headList();
    const double u = qz::common::Constants::uiScale();
    // Going to the last page and then one back moves the strip in both directions.
    for (const std::int32_t page : {4, 3}) {
        made->list_scrollHandler(page); // the paged list's report of a swipe to that page
        run(1);
        // A head is 110 units wide with a gap of 5, so page 4 has its head from 460 to 570 units.
        // The two checks ask for both edges to be inside the strip, with one pixel of tolerance.
        const double left = page * (110 + 5) * u;
        EXPECT_LE(strip->horizontalScrollPosition(), left + 1) << page;
        EXPECT_GE(strip->horizontalScrollPosition() + strip->width(), left + 110 * u - 1)
            << page << ": in view at once";
    }

    // Back at the start the second head is in view again, so that it has a renderer to tap.
    made->list_scrollHandler(0);
    run(1);
    const auto second = strip->getRenderByIndex(1);
    ASSERT_TRUE(second);
    tap(*second); // the head reaches the page on the stage, which turns the pages
    run(40);
    EXPECT_EQ(made->pages()->horizontalPageIndex(), 1);
}

TEST_F(DisciplePageTest, ANarrowerPanelShiftsEveryCellByHalfTheDifference)
{
    storeBags();
    const double W = qz::common::Constants::StageWidth;
    // The panels are built directly, without the page, so that the width is the only difference
    // between them: 100 less gives a shift of 50.
    auto wide = base::make<RongHePanel>(nullptr, data().skillData, data().equipData, W, 700);
    auto narrow = base::make<RongHePanel>(nullptr, data().skillData, data().equipData, W - 100, 700);
    stage->addChild(wide);
    stage->addChild(narrow);
    run(10);
    ASSERT_FALSE(wide->pages()->cells().empty());
    ASSERT_FALSE(narrow->pages()->cells().empty());
    EXPECT_DOUBLE_EQ(cell(*wide, 0)->centerSkin()->x() - cell(*narrow, 0)->centerSkin()->x(), 50);
    EXPECT_DOUBLE_EQ(cell(*wide, 0)->button()->x() - cell(*narrow, 0)->button()->x(), 50);
    // Both were put on the stage by hand and have no page that would take them off.
    wide->removeFromParent(true);
    narrow->removeFromParent(true);
}

// --- the cell -------------------------------------------------------------------------------

TEST_F(DisciplePageTest, SlotsHoldMembersSkillsAndPiecesThenLocks)
{
    // Three members, two skills and one piece fill slots 0 to 5, and the remaining two of the
    // eight become locks.
    const auto made =
        ownCell(R"({"roles": "1001,1002,10000001", "skills": "21010004,21030003", "equips": "22010031"})");
    const auto& slots = made->slots();
    ASSERT_EQ(slots.size(), 8u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(slots[i])) << i;
    for (std::size_t i = 3; i < 5; ++i)
        EXPECT_TRUE(std::dynamic_pointer_cast<qz::ui::components::SkillIcon>(slots[i])) << i;
    EXPECT_TRUE(std::dynamic_pointer_cast<qz::ui::components::EquipIcon>(slots[5]));
    for (std::size_t i = 6; i < 8; ++i) EXPECT_TRUE(std::dynamic_pointer_cast<engine::display::Image>(slots[i])) << i;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(slots[i]->x(), made->positions()[i].x) << i;
        EXPECT_DOUBLE_EQ(slots[i]->y(), made->positions()[i].y) << i;
    }
    // Slot 0 lies above slot 2, and slot 2 lies to the right of slot 6, which fixes both the
    // starting point and the direction of the ring.
    EXPECT_LT(made->positions()[0].y, made->positions()[2].y) << "the top first, then clockwise";
    EXPECT_GT(made->positions()[2].x, made->positions()[6].x);
    // Only the materials count for this. The target itself is missing and still does not stop the
    // fusion.
    EXPECT_TRUE(made->hasEnoughCaiLiao());
    // The icon name is a C string, so its characters are compared and not the pointers.
    EXPECT_STREQ(made->buttonIcon(), "btn_ronghe1");
    EXPECT_TRUE(made->targetMask()) << "the target is not owned";
    EXPECT_EQ(made->targetName()->text(), "须佐");
    made->removeFromParent(true);

    // Nine materials: the ninth, which the player lacks, counts for nothing.
    const auto nine = ownCell(R"({"roles": "1001,1002,10000001,10000002", "skills": "21010004,21030003",
        "equips": "22010031,22010021,22099999"})");
    // Four members, two skills and three pieces make nine, but the cell stops at eight slots. The
    // check for enough materials stops there too, so 22099999 is never missed.
    EXPECT_EQ(nine->slots().size(), 8u);
    EXPECT_TRUE(nine->hasEnoughCaiLiao());
    EXPECT_STREQ(nine->buttonIcon(), "btn_ronghe1");
    nine->removeFromParent(true);
}

TEST_F(DisciplePageTest, AMissingSkillMasksItAndTheButtonOnlySaysSo)
{
    const auto made = panel();
    ASSERT_TRUE(made);
    // Cells follow the ascending recipe ids, so index 0 is recipe 1 and index 1 is recipe 3.
    const auto owned = cell(*made, 0); // recipe 1: everything owned but its target
    EXPECT_TRUE(owned->hasEnoughCaiLiao());
    EXPECT_STREQ(owned->buttonIcon(), "btn_ronghe1");
    EXPECT_TRUE(owned->targetMask());

    const auto lacking = cell(*made, 1); // recipe 3: skill 21050002 not owned
    EXPECT_FALSE(lacking->hasEnoughCaiLiao());
    EXPECT_STREQ(lacking->buttonIcon(), "btn_ronghe3");
    // The button stays enabled when something is lacking, because the tap has to arrive for the
    // notice to be shown.
    EXPECT_TRUE(lacking->button()->isEnabled());
    // The tap goes to a point on the stage, so the pages must first be turned to this cell and
    // come to rest.
    made->selectTargetRongHeRole(1);
    run(40);
    clearNotices();
    tap(*lacking->button());
    EXPECT_TRUE(noticeShown(RongHeCellRender::NOT_ENOUGH));
    EXPECT_THAT(open<RonghePopWindow>(), IsEmpty());

    // The first cell has to be turned back into view before its own button can be tapped.
    made->selectTargetRongHeRole(0);
    run(40);
    tap(*owned->button());
    EXPECT_EQ(open<RonghePopWindow>().size(), 1u);
}

TEST_F(DisciplePageTest, TapsOpenTheTargetAndEachMaterial)
{
    const auto made = ownCell(R"({"roles": "1001,1003", "skills": "21010004", "equips": "22010031"})");
    // The slots are 0 and 1 for the members, 2 for the skill, 3 for the piece, and locks from 4
    // on. The taps below use these indices.
    EXPECT_FALSE(made->hasEnoughCaiLiao()) << "1003 is only a soul";

    tap(*made->targetCell());
    auto info = lastOpen<qz::ui::displays::team::RoleInfoPanel>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->role()->role_id, 10010038);
    EXPECT_EQ(info->type(), 1);
    closeAll();
    stage->addChild(made); // back over the pop-ups' layer

    tapSlot(*made->slots()[1]);
    info = lastOpen<qz::ui::displays::team::RoleInfoPanel>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->role()->role_id, 1003);
    EXPECT_EQ(info->role()->level, 1) << "the placeholder record";
    // The player has no member record for 1003, so the figures cannot come from the bag.
    EXPECT_EQ(info->role()->total_attr->hp, 1100) << "the table's attributes";
    EXPECT_EQ(info->role()->total_attr->atk, 160);
    closeAll();
    stage->addChild(made); // back over the pop-ups' layer

    tapSlot(*made->slots()[2]);
    const auto skill = lastOpen<qz::ui::displays::skill::SkillInfoPanel>();
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->index(), 101);
    EXPECT_EQ(skill->title(), "忍术信息");
    EXPECT_TRUE(skill->biguan().isNullish());
    EXPECT_TRUE(skill->isMe());
    EXPECT_TRUE(skill->showTaBen());
    EXPECT_EQ(skill->skill()->itemid, 21010004);
    closeAll();
    stage->addChild(made); // back over the pop-ups' layer

    tapSlot(*made->slots()[3]);
    const auto equip = lastOpen<qz::ui::displays::equip::EquipInfoPanel>();
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->type(), 3);
    EXPECT_EQ(equip->title(), "装备信息");
    EXPECT_EQ(equip->equip()->itemid, 22010031);
    closeAll();
    stage->addChild(made); // back over the pop-ups' layer

    tapSlot(*made->slots()[5]); // a lock
    // The whole pop-up list is checked, so a window of any type opened by a lock would fail the
    // test.
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
    made->removeFromParent(true);
}

// --- the material pop-up --------------------------------------------------------------------

class RonghePopWindowTest : public DisciplePageTest {
protected:
    // `extra` is put in before the closing brace, so it must begin with a comma. A key that
    // repeats an earlier one replaces it, which is how a test empties "equipsInfo".
    std::shared_ptr<RonghePopWindow> window(const char* extra = "")
    {
        auto skill = base::make<qz::net::data::player::SkillData>();
        // The uid and the item id differ on purpose of the check: the request must name the owned
        // copy "sk-3" and not the kind 21010004.
        skill->fromObject(base::Json::parse(R"({"uid": "sk-3", "itemid": 21010004, "level": 2})"));
        auto equip = base::make<qz::net::data::player::EquipData>();
        equip->fromObject(base::Json::parse(R"({"uid": "eq-3", "itemid": 22010031, "strength": 5})"));
        base::Value popData =
            base::Json::parse(std::string(R"({"targetId": 10010038, "roles": [1001, 1002, 10000001, 10000002],
            "rolesInfo": [{"name": "A", "level": 30}, {"name": "B", "level": 1}],
            "skillsInfo": [{"name": "C", "level": 2}], "equipsInfo": [{"name": "D", "level": 5}])") +
                              extra + "}");
        // The records are live objects and not JSON text, so they are added after the parsing.
        popData.set("skills", base::Value::array({base::Value(skill)}));
        popData.set("equips", base::Value::array({base::Value(equip)}));
        // The pop-up is opened directly with the data the cell would hand over, so no panel or
        // stored bag is needed.
        const auto made = std::dynamic_pointer_cast<RonghePopWindow>(
            qz::ui::data::Screens::popUp("RonghePopWindow", base::Value::array({popData})));
        run(5);
        return made;
    }
};

TEST_F(RonghePopWindowTest, FourHeadsThreeToARowAndOneMarkAtATime)
{
    const auto pop = window();
    ASSERT_TRUE(pop);
    ASSERT_EQ(pop->items().size(), 4u);
    const double u = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(pop->items()[1]->y(), pop->items()[0]->y());
    EXPECT_DOUBLE_EQ(pop->items()[2]->y(), pop->items()[0]->y());
    // The fourth head starts the second row: it has the x of the first and stands 130 units lower.
    EXPECT_DOUBLE_EQ(pop->items()[3]->x(), pop->items()[0]->x());
    EXPECT_NEAR(pop->items()[3]->y() - pop->items()[0]->y(), 130 * u, 1e-9);

    const auto& marks = pop->marks();
    // The marks work as one toggle group: a tap on another head moves the mark, a tap on the
    // marked one clears it. Alpha 1 shows a mark and 0 hides it.
    tap(*marks[0]);
    EXPECT_EQ(pop->selection(), marks[0]);
    EXPECT_EQ(marks[0]->alpha(), 1);
    tap(*marks[2]);
    EXPECT_EQ(pop->selection(), marks[2]);
    EXPECT_EQ(marks[0]->alpha(), 0);
    tap(*marks[2]);
    EXPECT_FALSE(pop->selection());
    EXPECT_EQ(marks[2]->alpha(), 0);
    clearNotices();
    // The mark has just been cleared, so the button answers with the notice and does not ask for
    // confirmation.
    tap(*pop->rongHeBtn());
    run();
    EXPECT_TRUE(noticeShown(RonghePopWindow::NONE_PICKED));
    EXPECT_THAT(open<qz::ui::displays::pop::NoticePopWindow>(), IsEmpty());
}

TEST_F(RonghePopWindowTest, ConfirmingSendsTheFusionOnce)
{
    // The second pass has the switch on, which adds an empty "consumedTuoBens" list to the request
    // and changes nothing else in it.
    for (const bool seals : {false, true}) {
        SCOPED_TRACE(seals);
        qz::common::SwitchConfig::values().openSkillXL = seals;
        const auto pop = window();
        ASSERT_TRUE(pop);
        // The text joins level and name of the roles, then the skills, then the pieces with
        // commas, and closes with a question mark.
        EXPECT_EQ(pop->confirmText(), "您确定消耗30级的A,1级的B,2级的C,5级的D?");
        // The marks run parallel to "roles", so mark 1 picks 1002, which the request sends as
        // "chuanchengId".
        tap(*pop->marks()[1]);
        tap(*pop->rongHeBtn());
        tap(*pop->rongHeBtn());
        run();
        const auto notices = open<qz::ui::displays::pop::NoticePopWindow>();
        ASSERT_EQ(notices.size(), 1u) << "a second tap opens nothing";
        EXPECT_EQ(notices[0]->desc()->text(), pop->confirmText());
        // The mark is taken once the confirmation is open, so only what its OK sends is counted.
        const std::size_t from = traces.size();
        pressOk(*notices[0]);
        run();
        EXPECT_FALSE(pop->warningPop());
        const std::string body =
            seals
                ? R"(3/18 {"targetId":10010038,"chuanchengId":1002,"consumedSkills":["sk-3"],"consumedEquips":["eq-3"],"consumedTuoBens":[]})"
                : R"(3/18 {"targetId":10010038,"chuanchengId":1002,"consumedSkills":["sk-3"],"consumedEquips":["eq-3"]})";
        EXPECT_THAT(bodies(from), ElementsAre(body));
        // The request does not list the four roles that are used up. The manager keeps them, along
        // with the skills and the pieces.
        EXPECT_THAT(roles().rongheRoles, ElementsAre(1001, 1002, 10000001, 10000002));
        EXPECT_EQ(roles().rongheSkills.size(), 1u);
        EXPECT_EQ(roles().rongheEquips.size(), 1u);
        // The window has to go before the second pass, which again expects exactly one
        // confirmation.
        closeAll();
    }
}

TEST_F(RonghePopWindowTest, WithoutPiecesTheTextEndsWithAComma)
{
    // Only the descriptions are emptied, and the piece itself is still in "equips". The text is
    // built from the descriptions, and its question mark comes with the last piece, so here it
    // stops after the skill's comma.
    const auto pop = window(R"(, "equipsInfo": [])");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->confirmText(), "您确定消耗30级的A,1级的B,2级的C,");
}

TEST_F(RonghePopWindowTest, TheReplyClosesThePopUpAndShowsTheNewMember)
{
    storeBags();
    go("0101");
    const auto pop = window();
    ASSERT_TRUE(pop);
    // The reply is delivered without a request before it, so this covers the handling of the reply
    // alone.
    answer(3, 18);
    // The run is long because the pop-up has to close and the page of the new member has to open
    // within it.
    run(120);
    EXPECT_THAT(open<RonghePopWindow>(), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "06010105");
}

} // namespace
} // namespace ui_test
