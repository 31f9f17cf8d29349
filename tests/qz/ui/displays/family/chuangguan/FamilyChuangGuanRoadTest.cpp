// The guild challenge page against the stand-in, from end to end: "0513" opened with the fight in
// progress (34/29 scripted to answer the join record of status 4), the watch button asks for the
// replay (34/32, the stand-in's three-gate report), which switches to "0515"; the replay ends on
// "0513", which asks for the state again. Then the stand-in's own answers: the join record of
// 34/29, the token record after joining (34/30) and after confirming (34/34), the prize reply of
// 34/31 with its pop-up, and the prize record 34/36 pushed.
#include "qz/ui/displays/family/FamilyStandInTest.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using qz::ui::displays::family::chuangguan::FamilyChuangGuanPage;
using qz::ui::displays::family::chuangguan::FamilyGuanZhanAndLingJiangPopWindow;
using qz::ui::displays::family::familyFight::FFFightPage;
using ::testing::Contains;

class FamilyChuangGuanRoadTest : public family_test::FamilyStandInTest {
protected:
    void SetUp() override
    {
        FamilyStandInTest::SetUp();
        startServer();
    }
    std::shared_ptr<FamilyChuangGuanPage> opened()
    {
        go("0513");
        std::shared_ptr<FamilyChuangGuanPage> page;
        EXPECT_TRUE(until([&] {
            page = shownPage<FamilyChuangGuanPage>();
            return page && (page->baoMingBtn() || page->xueBtn());
        }));
        return page;
    }
};

TEST_F(FamilyChuangGuanRoadTest, WatchingTheFightPlaysTheReplayAndReturnsToTheChallengePage)
{
    server->script(34, 29,
                   {tools::standin::Message{34, 37, base::Json::parse(R"({"status": 4, "time": 0, "events": []})")}});
    auto page = opened();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->baoMingTf()->text(), FamilyChuangGuanPage::FIGHTING);
    const std::size_t from = traces.size();
    tap(*page->baoMingBtn());
    std::shared_ptr<FFFightPage> replay;
    ASSERT_TRUE(until([&] {
        replay = shownPage<FFFightPage>();
        return replay && replay->fightReport();
    })) << "34/32 switched to 0515";
    EXPECT_EQ(replay->fightReport()->rounds.size(), 3u);
    replay.reset();
    page.reset();
    // The playback runs on the loop clock: the manual clock goes on while the frames turn.
    ASSERT_TRUE(until([&] {
        clock->advance(100);
        return !shownPage<FFFightPage>() && shownPage<FamilyChuangGuanPage>() != nullptr;
    })) << "the replay ends on 0513";
    EXPECT_THAT(bodies(from), Contains("34/32 {}"));
    ASSERT_TRUE(until([&] {
        const auto shown = shownPage<FamilyChuangGuanPage>();
        return shown && shown->baoMingBtn();
    })) << "the page built again asks for the state and shows it";
}

// The open of a guild in its bonus phase answers the guild's applied bonuses with the join record:
// the add-bonus view shows them, and each of its four buttons answers a press (no token in the
// bag: the notice says so, the bonuses stay).
TEST_F(FamilyChuangGuanRoadTest, TheBonusPhaseOpensWithTheAppliedBonusesAndEveryPressAnswers)
{
    const auto page = opened();
    ASSERT_TRUE(page);
    ASSERT_TRUE(until([&] { return page->chaLabel() && page->chaLabel()->text() == "4%"; }))
        << "34/29 answers the token record too";
    const auto labels = [&] {
        return page->xueLabel()->text() + page->gongLabel()->text() + page->fangLabel()->text() +
               page->chaLabel()->text();
    };
    EXPECT_EQ(labels(), "1%2%3%4%");
    for (const auto& button : {page->xueBtn(), page->gongBtn(), page->fangBtn(), page->chaBtn()}) {
        ASSERT_TRUE(button);
        tap(*button);
        EXPECT_TRUE(noticeShown(FamilyChuangGuanPage::DES9));
        EXPECT_EQ(labels(), "1%2%3%4%");
    }
}

TEST_F(FamilyChuangGuanRoadTest, TheStandInsJoinTokenAndPrizeAnswers)
{
    const auto page = opened();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->xueBtn()) << "34/29 answers the join record of status 1";
    EXPECT_FALSE(page->zhankuangTf()->text().empty());

    server->script(34, 29,
                   {tools::standin::Message{34, 37, base::Json::parse(R"({"status": 0, "time": 0, "events": []})")}});
    go("0506");
    const auto again = opened();
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->baoMingBtn());
    tap(*again->baoMingBtn());
    ASSERT_TRUE(until([&] { return again->xueLabel() && again->xueLabel()->text() == "20%"; }))
        << "34/30 answers the token record";

    tap(*again->xueBtn()); // no token in the bag
    EXPECT_EQ(again->xueLabel()->text(), "20%");

    server->pushFixture("game/34-36.json");
    tap(*again->zhankuangBtn());
    ASSERT_TRUE(until([&] { return again->baomingType() == 3 && again->baoMingBtn(); })) << "the prize record pushed";
    EXPECT_EQ(again->baoMingTf()->text(), "本家族今日闯过7关");
    closeAll(); // the record the stand-in answered lies over the page
    tap(*again->baoMingBtn());
    ASSERT_TRUE(until([] {
        const auto shown = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
        return shown && shown->baoxiangItemSp();
    })) << "34/31";
    const auto window = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
    EXPECT_TRUE(window->baoxiangItemSp());
    EXPECT_TRUE(window->yinbiItemSp());
    EXPECT_TRUE(window->junzhouItemSp());
}

} // namespace
