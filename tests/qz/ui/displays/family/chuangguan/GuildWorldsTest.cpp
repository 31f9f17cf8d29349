// The guild screens that only the stand-in's guild worlds open, each on its world's answers and
// reached by taps through the stage: the join-guild page "0507" for a player in no guild
// (guild-none), the line-up order page "0514" in the challenge's line-up phase (guild-lineup), the
// replay page "0515" while the fight runs (guild-fighting) and after it, from the collected
// prize's pop-up (guild-fight-over).
#include "qz/ui/displays/family/FamilyStandInTest.h"

#include "engine/text/TextField.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"
#include "qz/ui/displays/family/FamilyPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using qz::ui::displays::family::FamilyJoinPage;
using qz::ui::displays::family::FamilyPage;
using qz::ui::displays::family::chuangguan::FamilyBuZhenPage;
using qz::ui::displays::family::chuangguan::FamilyChuangGuanPage;
using qz::ui::displays::family::chuangguan::FamilyGuanZhanAndLingJiangPopWindow;
using qz::ui::displays::family::familyFight::FFFightPage;
using tools::standin::Options;

// Each test names its world with enter before it opens a page, because the pages take shape from
// that world's answers. After that it moves by page number or tap and polls with until, fetching
// the shown page again on each poll, since a tap may replace it.
class GuildWorldsTest : public family_test::FamilyStandInTest {
protected:
    // The stand-in on the world, before the fixture world.
    void enter(const std::string& world)
    {
        // The world's directory stands ahead of the default one in the list, so the order of the
        // two carries meaning and must be kept.
        startServer({Options::worldFixtures(world), Options::defaultFixtures()});
        // values() hands out shared switches, so this assignment reaches the pages opened later in
        // the test; it has to come before the first go.
        qz::common::SwitchConfig::values().openFamilyChuangGuan = true;
    }
    // "0513" with the view the world's challenge open answer chose.
    std::shared_ptr<FamilyChuangGuanPage> challenge(const std::function<bool(const FamilyChuangGuanPage&)>& shown)
    {
        // The predicate names the view wanted, for example a baomingType of 2, because "0513" can
        // be on show before the state it is waited for.
        go("0513");
        std::shared_ptr<FamilyChuangGuanPage> page;
        // An ASSERT cannot stand in a function that returns a value, so a time-out is recorded
        // here and the test goes on with the page of the last poll, possibly null. The callers
        // assert on it before they use it.
        EXPECT_TRUE(until([&] {
            page = shownPage<FamilyChuangGuanPage>();
            return page && shown(*page);
        }));
        return page;
    }
    // Serves both ways into "0515": the watch button while the fight runs and the one in the
    // prize's pop-up.
    bool replayShown()
    {
        // The page can be there before its report, so both pointers are tested before the rounds
        // are counted.
        return until([] {
            const auto replay = shownPage<FFFightPage>();
            return replay && replay->fightReport() && replay->fightReport()->rounds.size() == 3;
        });
    }
};

TEST_F(GuildWorldsTest, APlayerInNoGuildJoinsFromTheCreateOrJoinView)
{
    enter("guild-none");
    go("0506");
    std::shared_ptr<FamilyPage> home;
    // The lambda writes to home by reference, so the page that met the condition is still at hand
    // for the checks and the tap below.
    ASSERT_TRUE(until([&] {
        home = shownPage<FamilyPage>();
        return home && home->createOrJoin() && home->createOrJoin()->joinBtn();
    })) << "34/1 answers banghui_id 0";
    EXPECT_FALSE(home->familyContent());
    tap(*home->createOrJoin()->joinBtn());
    // Gives up the test's own reference, so that it does not keep the left page alive while the
    // next one opens.
    home.reset();
    std::shared_ptr<FamilyJoinPage> join;
    ASSERT_TRUE(until([&] {
        join = shownPage<FamilyJoinPage>();
        return join && join->cells().size() == 3;
    })) << "0507 lists the world's guilds without the player's own entry";
    // A guild without a name compares as an empty text and fails here, instead of reading an empty
    // optional.
    EXPECT_EQ(join->cells().front()->dataCell()->name.value_or(""), "砂隐");
}

TEST_F(GuildWorldsTest, TheLeaderOpensTheLineUpOrderInTheLineUpPhase)
{
    enter("guild-lineup");
    go("0506");
    // The guild's content must have arrived before the test moves on to the challenge.
    ASSERT_TRUE(until([] {
        const auto home = shownPage<FamilyPage>();
        return home && home->familyContent();
    })) << "the player leads the fixture world's guild";
    const auto page = challenge([](const FamilyChuangGuanPage& p) { return p.buzhenBtn() != nullptr; });
    ASSERT_TRUE(page) << "34/29 answers status 2";
    EXPECT_EQ(page->buzhenDescTf()->text(), "你可以对报名的队伍进行布阵");
    tap(*page->buzhenBtn());
    ASSERT_TRUE(until([] {
        const auto order = shownPage<FamilyBuZhenPage>();
        return order && order->cells().size() == 5;
    })) << "0514 with the joiners of 34/39";
}

TEST_F(GuildWorldsTest, WhileTheFightRunsTheWatchButtonPlaysTheReplay)
{
    enter("guild-fighting");
    const auto page = challenge([](const FamilyChuangGuanPage& p) { return p.baomingType() == 2; });
    ASSERT_TRUE(page) << "34/29 answers status 4";
    EXPECT_EQ(page->baoMingTf()->text(), FamilyChuangGuanPage::FIGHTING);
    tap(*page->baoMingBtn());
    EXPECT_TRUE(replayShown()) << "34/32 opens 0515";
}

TEST_F(GuildWorldsTest, AfterTheFightThePrizeIsCollectedAndTheReplayWatched)
{
    enter("guild-fight-over");
    const auto page = challenge([](const FamilyChuangGuanPage& p) { return p.baomingType() == 3; });
    ASSERT_TRUE(page) << "34/29 answers the prize still to collect";
    EXPECT_EQ(page->baoMingTf()->text(), "本家族今日闯过7关");
    tap(*page->baoMingBtn());
    // The pop-up and the page's new state need not come together, so the wait covers both; the
    // later checks read the same page object, now showing its day's result.
    ASSERT_TRUE(until([&] {
        return popUp<FamilyGuanZhanAndLingJiangPopWindow>() && page->chongBoBtn() && page->overDescTf();
    })) << "34/31's pop-up, and the state asked again: the day's result";
    EXPECT_EQ(page->overDescTf()->text(), "明日可再报名参战");
    EXPECT_EQ(page->chuangGuanNumTf()->text(), "本家族今日闯过7关");
    // The pop-up is looked up again rather than kept from the wait, which only tested that it was
    // there.
    tap(*popUp<FamilyGuanZhanAndLingJiangPopWindow>()->guanzhanBtn());
    EXPECT_TRUE(replayShown()) << "the pop-up's watch button opens 0515";
}

} // namespace
