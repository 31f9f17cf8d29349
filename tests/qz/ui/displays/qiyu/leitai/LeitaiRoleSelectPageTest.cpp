// The arena ring's sign-up page "0903" over the real hero, team and guide managers: rows from the
// stored hero bag, the empty prompt, OK with and without a row, sort and its reversal, the filter
// with every grade off, a bag delivered while the page is cached, and guide steps 8 and 9.
#include "qz/ui/data/MemberPickerFixture.h"

#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/ShellLink.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/RankPopWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiRoleSelectPage.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::guide::GuideManager;
using qz::ui::displays::pop::RankPopWindow;
using qz::ui::displays::qiyu::leitai::LeitaiRoleSelectPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the sign-up page as a player would and checks the rows shown, the requests sent and the
// logged page swaps. A test fills the bag with stock() where it needs one, opens the page, then
// taps or delivers data. Calling mark() just before an action limits sent() to what that action
// caused. SetUp installs the shell settings first and then sets server 3 and session "acc-7"
// through current(), and these two values come back in the body of the sign-up request. The page's
// own open() only fixes the screen name for the shared fixture.
class LeitaiRoleSelectPageTest : public MemberPickerTest<LeitaiRoleSelectPage> {
protected:
    void SetUp() override
    {
        MemberPickerTest::SetUp();
        auto shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = qz::common::ShellLink::PLATFORM_SV;
        qz::common::ShellLink::install(shell);
        qz::common::ShellLink::current().setGameServerId(3);
        qz::common::ShellLink::current().setAccountSession("acc-7");
    }
    LeitaiRoleSelectPage& open() { return MemberPickerTest::open("LeitaiRoleSelectPage"); }
};

TEST_F(LeitaiRoleSelectPageTest, RowsComeFromTheRingsMemberListOfTheStoredBag)
{
    const auto bag = stock({{10010001, 5}, {10010003, 9}, {10010002, 7}});
    // Set before the page opens, so that the rows are built with the sub team flag already on.
    team().isSubTeam = true;
    open();
    ASSERT_TRUE(page->list() && page->list()->dataProvider());
    // The expected rows come from the same manager call with the page's own pool id, so the test
    // follows the manager's order instead of spelling one out. The size check below keeps two
    // empty lists from passing as equal.
    const auto expected = role().getRoleInLeitaiData(false, bag, nullptr, page->poolId(), true, false, 0, false);
    EXPECT_EQ(shownIds(), column(expected, "role_id"));
    EXPECT_EQ(shownIds().size(), 3U);
    EXPECT_FALSE(page->promptText()->visible());
    const base::Value first = page->list()->dataProvider()->data().at(0);
    EXPECT_EQ(first.get("poolid").toInt(), page->poolId());
    EXPECT_FALSE(first.get("atlas").isNullish());
    // The row renderers are looked at only after a frame and a settle, since the data provider can
    // be filled before any row is drawn.
    frame();
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<qz::ui::components::listRender::SelectRoleListRender>(
        page->list()->getRenderByIndex(0)))
        << "drawn by the picker's rows";
}

TEST_F(LeitaiRoleSelectPageTest, NoBagAsksForItAndAnEmptyOneShowsThePrompt)
{
    // Nothing is stocked in this test, and the mark comes before open(), so the request made while
    // opening is among those checked.
    mark();
    open();
    EXPECT_THAT(sent(), Contains("8/1"));
    // An empty bag is an answer and not a missing one: the page stops waiting for members and
    // shows the prompt.
    page->setData("RoleBagData", base::Value(base::make<player::RoleBagData>()));
    EXPECT_TRUE(page->promptText()->visible());
    EXPECT_EQ(page->promptText()->text(), "没有多余空闲队员");
    EXPECT_THAT(shownIds(), IsEmpty());
}

TEST_F(LeitaiRoleSelectPageTest, OkSignsTheSelectedMemberUpAndGoesToTheContestHubEitherWay)
{
    stock({{10010001, 5}, {10010003, 9}});
    open();
    auto* hub = dynamic_cast<qz::ui::data::QiYuDataManager*>(data()->qiyuData.get());
    ASSERT_NE(hub, nullptr);

    mark();
    tap(page->okBtn());
    // Without a selected row OK still leaves for page 09 and still names the ring as the hub's
    // view; only the request is left out.
    EXPECT_THAT(sent(), IsEmpty()) << "no row selected: nothing sent";
    EXPECT_THAT(log(), Contains("swapPage 09"));
    EXPECT_EQ(hub->showFirePageType, "leitaiZhanIndex");

    // Cleared so that the last check can pass only if the second OK sets the view again, not on
    // what the first one left.
    hub->showFirePageType.clear();
    tap(row(1));
    // The id is read at the same index as the tapped row, so the expected body follows the list's
    // order, whatever that is.
    const std::string id = shownIds()[1];
    mark();
    touch(page->okBtn(), engine::events::TouchPhase::BEGAN);
    EXPECT_THAT(sent(), IsEmpty()) << "only an ended touch counts";
    touch(page->okBtn(), engine::events::TouchPhase::ENDED);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(40/2 {"serverId":3,"playerId":"acc-7","role_id":)" + id + "}"));
    EXPECT_THAT(log(), Contains("swapPage 09"));
    EXPECT_EQ(hub->showFirePageType, "leitaiZhanIndex");
}

TEST_F(LeitaiRoleSelectPageTest, SortReversesAndAStoreRefillBuildsUnreversed)
{
    stock({{10010001, 5}, {10010003, 9}, {10010002, 7}, {10010004, 1}});
    open();
    const auto shown = shownIds();
    // Each tap flips isOrder and reverses the list, so two taps restore both the flag and the
    // order.
    tap(page->rankBtn());
    EXPECT_TRUE(page->isOrder());
    const auto reversed = shownIds();
    EXPECT_NE(reversed, shown);
    tap(page->rankBtn());
    EXPECT_FALSE(page->isOrder());
    EXPECT_EQ(shownIds(), shown) << "sort twice gives the order shown before";

    tap(page->rankBtn());
    // The refill rebuilds the rows from the same bag without reading the flag, so isOrder stays
    // true over an unreversed list. The next tap turns the flag off and asks for the unreversed
    // order, which is already on show; it takes one more tap to see a reversal.
    page->setData("RoleBagData", data()->getDataByType("RoleBagData"));
    EXPECT_TRUE(page->isOrder()) << "kept across the refill";
    EXPECT_EQ(shownIds(), shown) << "the refill builds with the configured direction";
    tap(page->rankBtn());
    EXPECT_FALSE(page->isOrder());
    EXPECT_EQ(shownIds(), shown) << "the first sort after it leaves the order unchanged";
}

TEST_F(LeitaiRoleSelectPageTest, TheFilterWithEveryGradeOffEmptiesTheList)
{
    stock({{10010001, 5}, {10010003, 9}});
    open();
    tap(page->selectBtn());
    const auto popUps = kit::core::PopUpManager::popUps();
    ASSERT_FALSE(popUps.empty());
    // The filter is the pop-up opened last, so it is taken from the back of the list.
    const auto filter = std::dynamic_pointer_cast<RankPopWindow>(popUps.back());
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->rankType(), 0);
    settle();
    // Without this check an empty set of boxes would skip the loop, and the test would press OK
    // without having turned any grade off.
    ASSERT_FALSE(filter->midChecks().empty());
    for (const auto& box : filter->midChecks()) box->setSelected(false);
    tap(filter->okButton());
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_TRUE(page->promptText()->visible());
}

TEST_F(LeitaiRoleSelectPageTest, ABagDeliveredWhileCachedChangesNothing)
{
    stock({{10010001, 5}, {10010003, 9}});
    open();
    const auto shown = shownIds();
    // Called without the true used in the guide test, so the page leaves the stage but is kept for
    // later. A bag set in that state must not touch the rows, even though it holds a different
    // hero.
    page->removeFromParent();
    auto other = base::make<player::RoleBagData>();
    other->roles.array.push_back(hero(10010004, 3));
    page->setData("RoleBagData", base::Value(other));
    EXPECT_EQ(shownIds(), shown);
}

TEST_F(LeitaiRoleSelectPageTest, GuideStepEightAfterSevenPutsTheMemberInSlotOneAndHandsNineOn)
{
    stock({{10010001, 5}, {10010003, 9}});
    auto& guide = GuideManager::getInstance();
    guide.onUserData();
    // Finishes steps 0 to 6 only, leaving 7 open. The first opening therefore shows no guide, and
    // the page has to be dropped and opened again once 7 is done.
    for (std::int32_t step = 0; step < 7; ++step) guide.finishOneGuide(step);
    open();
    EXPECT_FALSE(guide.shown().has_value()) << "not before step 7 is done";
    page->removeFromParent(true);
    page.reset();

    guide.finishOneGuide(7);
    onBoard("BottomView");
    open();
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 8);
    const auto b = page->okBtn()->getBounds(stage.get());
    const double u = qz::common::Constants::uiScale();
    // The guide points 10 scaled units left of the middle of the OK button, give or take one unit
    // for rounding.
    EXPECT_NEAR(guide.shown()->x, b.x + b.width / 2 - 10 * u, 1);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 0.4);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);

    tap(row(0));
    const std::string id = shownIds()[0];
    mark();
    // Finishing step 8 does the work of the page's button in another way: the selected member goes
    // to team slot 1 by request 9/2, and the page swaps to 02.
    guide.finishOneGuide(8);
    EXPECT_THAT(sentWithBodies(), Contains(R"(9/2 {"teamMember":1,"role":)" + id + "}"));
    EXPECT_THAT(log(), Contains("swapPage 02"));
    page->removeFromParent(true);
    // Drops the test's own reference as well, so the test does not keep the page alive while the
    // hand-over is pending. The call must be absent after 150 and present after 250 in all.
    page.reset();
    pass(150);
    EXPECT_THAT(log(), ::testing::Not(Contains("BottomView.showGuideView")));
    pass(100);
    EXPECT_THAT(log(), Contains("BottomView.showGuideView")) << "the hand-over outlives the page";
}

} // namespace
} // namespace ui_test
