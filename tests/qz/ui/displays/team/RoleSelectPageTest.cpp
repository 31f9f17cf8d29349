// The member picker "0203" over the real hero, team and guide managers: who is left out for a
// line-up slot and a substitute slot, the empty prompt, OK with and without a row for both kinds
// of slot, the order and a delivery's order, the filter's aptitudes, and guide steps 8 and 9.
#include "qz/ui/data/MemberPickerFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/team/RoleSelectPage.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::guide::GuideManager;
using qz::ui::displays::team::RoleSelectPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests store a bag and a line-up first, then open the page, which reads both to decide whom
// to list. What OK does is read from the log of messages and page changes, with mark() called just
// before the step of interest.
class RoleSelectPageTest : public MemberPickerTest<RoleSelectPage> {
protected:
    // The stored line-up: `members` in slots 0.., `substitutes` in the substitute line-up.
    void lineUp(std::vector<std::int32_t> members, std::vector<std::int32_t> substitutes = {})
    {
        base::Value list = base::Value::array();
        // The position in `members` is the slot number, so {a, b} puts a in slot 0 and b in slot
        // 1.
        for (std::size_t i = 0; i < members.size(); ++i)
            list.push(base::Value::object({{"teamMember", std::int32_t(i)},
                                           {"role", base::Value::object({{"role_id", members[i]}, {"level", 10}})}}));
        base::Value states = base::Value::array();
        // Substitutes come first and the rest is filled with 1 up to eight entries: {10010003}
        // becomes 10010003 followed by seven 1s.
        for (const auto id : substitutes) states.push(id);
        while (states.length() < 8) states.push(1);
        auto team = base::make<player::TeamRes>();
        ASSERT_TRUE(team->fromObject(
            base::Value::object({{"team", base::Value::object({{"members", list}})},
                                 {"formation", base::Value::object({{"open", 1}, {"formStates", states}})}})));
        data()->saveClintData("teamRes", base::Value(team));
    }
    RoleSelectPage& open() { return MemberPickerTest::open("RoleSelectPage"); }
};

TEST_F(RoleSelectPageTest, ALineUpSlotLeavesOutTheLineUpAndASubstituteSlotTheSubstitutesToo)
{
    stock({{10010001, 5}, {10010002, 7}, {10010003, 9}, {10010004, 3}});
    lineUp({10010001}, {10010003});
    open();
    // The substitute 10010003 is still offered for a line-up slot; just 10010001, already in the
    // line-up, is left out.
    EXPECT_THAT(shownIds(), ElementsAre("10010002", "10010003", "10010004"));
    EXPECT_FALSE(page->promptText()->visible());
    // The page adds its pool id and atlas to each entry, since the rows get nothing but this data
    // to draw themselves from.
    const base::Value first = page->list()->dataProvider()->data().at(0);
    EXPECT_EQ(first.get("poolid").toInt(), page->poolId());
    EXPECT_FALSE(first.get("atlas").isNullish());
    page->removeFromParent(true);

    // The flag is set before the page opens because the list is made during opening. Both 10010001
    // and 10010003 drop out now.
    team().isSubTeam = true;
    open();
    EXPECT_THAT(shownIds(), ElementsAre("10010002", "10010004"));
}

TEST_F(RoleSelectPageTest, EveryMemberInTheLineUpShowsThePrompt)
{
    stock({{10010001, 5}, {10010002, 7}});
    lineUp({10010002, 10010001});
    open();
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_TRUE(page->promptText()->visible());
    EXPECT_EQ(page->promptText()->text(), "没有多余空闲队员");
}

TEST_F(RoleSelectPageTest, NoStoredBagAsksForIt)
{
    mark();
    open();
    EXPECT_THAT(sent(), Contains("8/1"));
    EXPECT_THAT(shownIds(), IsEmpty());
    // The bag arriving later fills the page already open, so the player doesn't have to open it
    // again.
    page->setData("RoleBagData", base::Value(stock({{10010004, 2}})));
    EXPECT_THAT(shownIds(), ElementsAre("10010004"));
}

TEST_F(RoleSelectPageTest, ABagHandedBeforeTheBuildIsKeptAndShownByIt)
{
    const auto made = qz::ui::data::Screens::make("RoleSelectPage", base::Value::array());
    page = std::dynamic_pointer_cast<RoleSelectPage>(made);
    ASSERT_TRUE(page);
    auto b = base::make<player::RoleBagData>();
    b->roles.array.push_back(hero(10010002, 4));
    page->setData("RoleBagData", base::Value(b)); // threw: the atlas was not declared yet
    // Joining the stage is what builds the page. The bag handed in before that must have been
    // stored, as nobody delivers it a second time.
    stage->addChild(page);
    settle();
    EXPECT_THAT(shownIds(), ElementsAre("10010002"));
}

TEST_F(RoleSelectPageTest, OkFillsTheMarkedSlotOrSendsNothingAndAlwaysGoesBackToTheTeam)
{
    stock({{10010001, 5}, {10010002, 7}});
    lineUp({10010003});
    struct Case {
        const char* name;
        bool subTeam;
        bool select;
        std::vector<std::string> sent;
    } cases[] = {
        {"a line-up slot without a row", false, false, {}},
        {"a substitute slot without a row", true, false, {}},
        {"a line-up slot", false, true, {R"(9/2 {"teamMember":2,"role":10010002})"}},
        {"a substitute slot", true, true, {R"(9/10 {"formationIndex":5,"roleId":10010002})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both positions are set in all four cases, with different numbers, so the message shows
        // which was used: 2 as `teamMember` in 9/2, 5 as `formationIndex` in 9/10.
        role().selectRolePos = 2;
        team().isSubTeam = c.subTeam;
        team().subTeamPos = 5;
        open();
        // Rows count from 0, so row 1 is the second member, 10010002.
        if (c.select) tap(row(1));
        mark();
        tap(page->okBtn());
        EXPECT_EQ(sentWithBodies(), c.sent);
        EXPECT_THAT(log(), Contains("swapPage 02"));
        // The flag is cleared even when nothing was sent. Left on, it would make the next visit
        // for a line-up slot act as one for a substitute.
        EXPECT_FALSE(team().isSubTeam);
        page->removeFromParent(true);
    }
}

TEST_F(RoleSelectPageTest, TwoOrderPressesGiveTheFirstOrderBackAndADeliveryListsUnreversed)
{
    // Member 10010001 is there twice, at levels 5 and 2, to test the tie: with equal quality the
    // lower level comes first, so the first entry is the one at level 2.
    stock({{10010003, 9}, {10010001, 5}, {10010002, 7}, {10010001, 2}});
    open();
    const std::vector<std::string> ascending = {"10010001", "10010001", "10010002", "10010003"};
    EXPECT_EQ(shownIds(), ascending) << "by quality, then level";
    EXPECT_EQ(page->list()->dataProvider()->data().at(0).get("level").toInt(), 2);
    tap(page->rankBtn());
    EXPECT_TRUE(page->isOrder());
    EXPECT_THAT(shownIds(), ElementsAre("10010003", "10010002", "10010001", "10010001"));
    tap(page->rankBtn());
    EXPECT_EQ(shownIds(), ascending);

    tap(page->rankBtn());
    page->setData("RoleBagData", data()->getDataByType("RoleBagData"));
    EXPECT_TRUE(page->isOrder()) << "kept across the delivery";
    EXPECT_EQ(shownIds(), ascending) << "the delivery lists with the flag off";
    // The flag was still on, so this press turns it off and the list stays ascending: the first
    // press after a delivery changes nothing on screen.
    tap(page->rankBtn());
    EXPECT_FALSE(page->isOrder());
    EXPECT_EQ(shownIds(), ascending);
}

TEST_F(RoleSelectPageTest, AFilterWithoutTheFirstAptitudeHidesItsMembers)
{
    stock({{10010001, 5}, {10010002, 7}, {10010004, 3}});
    // The filter is kept outside the page and has to be set before it opens. The first digit is
    // the first aptitude, and 0 hides it, which takes out 10010001.
    qz::ui::data::ListRank::edit(0, "0111", false);
    open();
    EXPECT_THAT(shownIds(), ElementsAre("10010002", "10010004"));
}

TEST_F(RoleSelectPageTest, GuideStepEightOnOkPutsTheMemberInSlotOneAndHandsNineToTheBottomBar)
{
    stock({{10010001, 5}, {10010003, 9}});
    // Slot 2 is marked on purpose: the guide must fill slot 1 whatever was marked, and the message
    // below tells the two apart.
    role().selectRolePos = 2;
    auto& guide = GuideManager::getInstance();
    guide.onUserData();
    // Steps 0 to 7 are finished in order so that step 8 is the next one due when the page opens.
    for (std::int32_t step = 0; step < 8; ++step) guide.finishOneGuide(step);
    // The guide's next step belongs to the bottom bar, so one has to be on the board for the
    // hand-over to reach it and be logged.
    onBoard("BottomView");
    open();
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 8);
    const auto b = page->okBtn()->getBounds(stage.get());
    const double u = qz::common::Constants::uiScale();
    // The arrow points 10 scaled units left of the button's centre, so the expected x grows with
    // the interface scale.
    EXPECT_NEAR(guide.shown()->x, b.x + b.width / 2 - 10 * u, 1);
    EXPECT_NEAR(guide.shown()->y, b.y + b.height / 2, 1);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 0.4);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);

    tap(row(1));
    mark();
    // Finishing the step does the work of OK by itself, with the row selected before it, so no tap
    // on the button follows.
    guide.finishOneGuide(8);
    EXPECT_THAT(sentWithBodies(), Contains(R"(9/2 {"teamMember":1,"role":10010003})")) << "slot 1, not the slot marked";
    EXPECT_THAT(log(), Contains("swapPage 02"));
    // The page is removed and the test's pointer dropped before the delay has run out. The call to
    // the bottom bar comes between 150 and 250 ms later, so whatever waits for it must not depend
    // on the page.
    page->removeFromParent(true);
    page.reset();
    pass(150);
    EXPECT_THAT(log(), ::testing::Not(Contains("BottomView.showGuideView")));
    pass(100);
    EXPECT_THAT(log(), Contains("BottomView.showGuideView")) << "the hand-over outlives the page";
}

} // namespace
} // namespace ui_test
