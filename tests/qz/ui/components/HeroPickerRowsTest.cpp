// The hero picker row: selection through its list, the initial selection a record asks for, the
// state text's order, the hero that cannot be wished for, the head's details, and guide step 7 on
// the first row.
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using qz::game::handlers::GameHandle;
using qz::ui::displays::guide::GuideManager;
using ::testing::Contains;
using ::testing::ElementsAre;

// The line-up manager as the row asks it: which heroes are substitutes.
class SubTeam : public qz::game::dataCenter::managers::ITeamDataManager {
public:
    // The ids that isInSubTeam answers true for; the state text test fills the set before the
    // manager goes into the data center.
    std::set<std::int32_t> subs;
    void updateMemberData(const qz::game::dataCenter::managers::Rec<qz::net::data::player::TeamMember>&) override {}
    void onShowTeam(const qz::game::dataCenter::managers::Rec<qz::net::data::player::TeamData>&) override {}
    void onRearrangeTeam(const qz::game::dataCenter::managers::Rec<qz::net::data::player::RearrangeTeamRes>&) override
    {
    }
    void onUpdataSubTeam(const qz::game::dataCenter::managers::Rec<qz::net::data::player::FormationData>&) override {}
    void onActivityFormationSucc(std::int32_t) override {}
    void updateMemberByRoleData(const qz::game::dataCenter::managers::Rec<qz::net::data::player::RoleData>&) override {}
    // No hero is reported as being in the line-up, so a row's 已出战 cannot come from this call; the
    // tests steer it through the record's inTeam field.
    std::vector<std::int32_t> getRoleIdInTeam() override { return {}; }
    bool isInSubTeam(std::int32_t roleId) override { return subs.count(roleId) > 0; }
    std::string getMemberName(std::int32_t) const override { return ""; }
    bool hasPlayer(std::int32_t) const override { return false; }
    void requestShowTeam(std::int32_t, std::int32_t) override {}
};

// Stands in for the page around the list. It is a display object as well as a GuideViewCalls, so
// that a row inside it has an ancestor that can take the guide call.
class RoleSelectPage : public engine::display::Sprite, public qz::ui::data::GuideViewCalls {
public:
    int guideViews = 0;
    void showGuideView() override { ++guideViews; }
};

class HeroPickerRowsTest : public ListRowsTest {
protected:
    // Builds a record from defaults and lays the given fields over them one by one. A nested
    // object is replaced whole, and nothing is kept in step: hero with role_id 10000006 still has
    // a content that says 10000005.
    base::Value hero(const char* json = "{}") const
    {
        base::Value r = base::Json::parse(R"({"role_id": 10000005, "poolid": 0, "name": "苍岚", "price": 3000,
            "level": 12, "quality": 2, "inTeam": 0, "content": {"role_id": 10000005, "level": 12}})");
        // An atlas is a live object and cannot be written in the JSON text, so it is set after the
        // parse. Overrides come later and would win over it.
        r.set("atlas", holder->getAtlas("ui_selectlist"));
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
    // Names the region a part shows, looked up in the same atlas that hero() puts into the
    // records.
    std::string picker(const engine::display::DisplayObject* part) const
    {
        return regionOf(part, holder->getAtlas("ui_selectlist"));
    }
};

TEST_F(HeroPickerRowsTest, TheRowSelectsThenClearsAndTheHeadOpensDetails)
{
    auto l = list<SelectRoleListRender>({hero(), hero(R"({"role_id": 10000006})")});
    auto& r = row<SelectRoleListRender>(*l, 0);
    EXPECT_EQ(picker(r.bg().get()), "list_bg");
    tap(*r.nameTxt());
    EXPECT_EQ(l->selectedIndex(), 0);
    EXPECT_EQ(picker(r.bg().get()), "list_select");
    EXPECT_TRUE(r.check()->selected());
    // The same tap is a toggle: on the selected row it takes the index from 0 back to -1 and the
    // background back to list_bg.
    tap(*r.nameTxt());
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_EQ(picker(r.bg().get()), "list_bg");

    // The head keeps its tap to itself. Details open for role 10000005 at level 12, and the index
    // stays -1, so looking at a hero does not pick it.
    tap(*r.cell());
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_THAT(memberPopUps(), ElementsAre("RoleInfoPanel role 10000005 level 12, no atlas, type 0"));
}

TEST_F(HeroPickerRowsTest, ARecordAsksForItsSelectionOneFrameLater)
{
    auto l = list<SelectRoleListRender>({hero(R"({"selected": true})"), hero()});
    auto& asked = row<SelectRoleListRender>(*l, 0);
    auto& plain = row<SelectRoleListRender>(*l, 1);
    // The record's request takes effect a frame after the rows are built, so the checks below hold
    // only once this frame has run.
    step();
    EXPECT_TRUE(asked.isSelected());
    EXPECT_EQ(picker(asked.bg().get()), "list_select");
    EXPECT_FALSE(plain.isSelected());
    EXPECT_EQ(l->selectedIndex(), 0) << "the list's selection too, which its page's OK reads";
}

TEST_F(HeroPickerRowsTest, TheStateTextTakesTheFirstThatHolds)
{
    auto team = std::make_shared<SubTeam>();
    team->subs = {10000006, 10000007};
    // Set before the list is built, so that the rows already find the substitutes when they work
    // out their state text.
    GameHandle::getInstance().data()->teamData = team;
    auto l = list<SelectRoleListRender>(
        {hero(R"({"inTeam": 1, "enableXuYuan": false})"), hero(R"({"inTeam": 1})"), hero(R"({"role_id": 10000006})"),
         hero(R"({"role_id": 10000007, "inTeam": 1})"), hero(R"({"enableXuYuan": true})")},
        1000);
    // Rows 0 and 3 each meet two conditions and so fix the order. Row 0 has inTeam 1 but may not
    // be wished for, and the refusal wins; row 3 is a substitute with inTeam 1, and 已出战 wins over
    // 守护. Row 4 meets none and stays empty.
    const std::string states[] = {"无法许愿", "已出战", "守护", "已出战", ""};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row<SelectRoleListRender>(*l, i).stateTxt()->text(), states[i]) << i;

    // The hero that cannot be wished for keeps its state and tells why; the list keeps its pick, none
    // and then another hero's, so that the page's OK never reads the refused hero.
    auto& refused = row<SelectRoleListRender>(*l, 0);
    tap(*refused.nameTxt());
    EXPECT_FALSE(refused.isSelected());
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_THAT(ui->lines(), Contains("showSystemNotice 不能对该队员许愿哦~"));
    auto& wishable = row<SelectRoleListRender>(*l, 4);
    tap(*wishable.nameTxt());
    EXPECT_EQ(l->selectedIndex(), 4);
    EXPECT_TRUE(wishable.isSelected());
    tap(*refused.nameTxt());
    EXPECT_EQ(l->selectedIndex(), 4) << "a refused tap leaves the list's pick where it was";
    EXPECT_TRUE(wishable.isSelected());
    EXPECT_FALSE(refused.isSelected());
}

TEST_F(HeroPickerRowsTest, TheFirstRowShowsStep7AndTheLineUpPickerMovesOn)
{
    // The guide stands at step 7 before the rows exist, so the first row can show it as it is
    // drawn.
    guideAt(7);
    auto page = base::make<RoleSelectPage>();
    stage->addChild(page);
    auto l = base::make<QzList>();
    l->setItemRendererType(QzList::RendererClass::of<SelectRoleListRender>());
    l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array({hero(), hero()})));
    l->setSize(640, 700);
    page->addChild(l);
    step();
    step();
    auto& guide = GuideManager::getInstance();
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 7);
    auto& r = row<SelectRoleListRender>(*l, 0);
    // The mark is placed from the background's right edge, 95 scaled units to the left of it.
    EXPECT_DOUBLE_EQ(guide.shown()->x, r.bg()->width() - 95 * qz::common::Constants::uiScale());
    // Finishing the step does the row's work in two parts: the row is selected at once, index 0,
    // while the page's call is looked for only after the wait.
    guide.finishOneGuide(7);
    EXPECT_EQ(l->selectedIndex(), 0);
    wait(200);
    EXPECT_EQ(page->guideViews, 1);

    // Moved before the finish: nothing acts.
    guideAt(7);
    // Giving the row index 0 again makes it show step 7 a second time, which the next part needs.
    r.setIndex(0);
    step();
    ASSERT_TRUE(guide.shown());
    // At index 2 the row is no longer the first, so the finish must not reach the page for it. The
    // count stays 1 even after 300, a longer wait than the 200 that was enough above.
    r.setIndex(2);
    guide.finishOneGuide(7);
    wait(300);
    EXPECT_EQ(page->guideViews, 1);
}

TEST_F(HeroPickerRowsTest, WithoutABackgroundTheRowIs600UnitsOfItsScale)
{
    // Made alone, without list or record, so there is no background to measure. The width follows
    // the row's own scale, 600 * 0.5 = 300, while the expected height has no factor of 0.5 in it.
    auto r = base::make<SelectRoleListRender>();
    r->setScale(0.5);
    EXPECT_DOUBLE_EQ(r->width(), 300);
    EXPECT_DOUBLE_EQ(r->height(), 160 * qz::common::Constants::uiScale());
}

} // namespace
} // namespace ui_test
