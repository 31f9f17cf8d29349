// The arena page's prizes tab over the arena data manager and the stand-in's answers: the score
// asked for without a stored one, the countdown on the manual clock from the score's arrival, the
// points text, the rows (claimed ones left out, the cross-server ones after the first two), their
// buttons by points and rank, a claim and its refusal, the refresh, the page cache's stop.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "platform/Timers.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/displays/pk/PkPrizeListView.h"
#include "qz/ui/displays/pk/PrizeElementRender.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::pk::PkPrizeListView;
using qz::ui::displays::pk::PrizeElementRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The helpers form one path: openPrizes brings the page up on its prizes tab, score feeds a reply
// through the arena manager, wait moves the clock so that the countdown can tick, and rows and
// names read back what the list holds. Tests take traces.size() before an action and pass it to
// bodies, so only the requests sent after that point are compared.
class PrizesTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        putContentAtlas(tmp / "storage", "ui_pkprize");
        finishGuide();
    }
    // Null when no page is shown and also when view 1 is of another type. The other helpers use
    // the result unchecked, so openPrizes, which asserts it, has to come first.
    static std::shared_ptr<PkPrizeListView> prizes()
    {
        const auto shown = page();
        return shown ? std::dynamic_pointer_cast<PkPrizeListView>(shown->view(1)) : nullptr;
    }
    // "05" on the prizes tab.
    void openPrizes()
    {
        // Set before the page is opened, so that it comes up on view 1, the one prizes() reads.
        pk().curPageIndex = 1;
        go("05");
        ASSERT_NE(prizes(), nullptr);
    }
    // A score reply as the arena listener hands it: stored at once, delivered a second later.
    void score(const char* json)
    {
        auto record = base::make<qz::net::data::arena::ArenaScore>();
        ASSERT_TRUE(record->fromObject(base::Json::parse(json)));
        pk().onArenaPrizePanel(record);
        // This second counts in every countdown a test reads afterwards: a remain of 3725
        // (01:02:05) stands at 01:02:04 when score returns.
        wait(1);
    }
    // `seconds` of the shared 100 ms timer, each tick on time.
    void wait(double seconds)
    {
        // The half added before the cut to int keeps a product just under a whole number from
        // losing a tick; wait(1) makes 10 steps.
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) {
            clock->advance(100);
            // One pass of the loop per step lets the timer fire at each 100 ms, where one large
            // jump would give it a single late pass.
            loop->runOnce(0);
        }
        run(1);
    }
    static std::vector<std::shared_ptr<PrizeElementRender>> rows()
    {
        std::vector<std::shared_ptr<PrizeElementRender>> out;
        const auto& list = prizes()->list();
        // A list not built yet gives no rows. The order is the list's own, which the tests rely on
        // when they pick a row by index.
        for (std::int32_t i = 0; list && i < list->numElements(); ++i)
            out.push_back(std::dynamic_pointer_cast<PrizeElementRender>(list->getElementAt(i)));
        return out;
    }
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        // The type goes with the id because the two kinds share ids: jingji 1 and kuafu 1 can
        // stand in the same list.
        for (const auto& row : rows())
            out.push_back(row->data().get("type").toString() + " " + row->data().get("id").toString());
        return out;
    }
};

TEST_F(PrizesTest, WithoutAStoredScoreItAsksAndCountsDownFromTheScoresArrival)
{
    data().gameConfig = base::Json::parse(R"({"kuafu": {"allopen": "0", "serverids": []}})");
    // Taken before the page opens, so the request sent on opening is among those compared.
    const std::size_t from = traces.size();
    openPrizes();
    EXPECT_THAT(bodies(from), ElementsAre("13/4 {}"));
    score(R"({"score": 330, "kuafuScore": 40, "rank": 52, "remain": 3725, "gainedPrize": []})");
    const auto view = prizes();
    EXPECT_EQ(view->nowScore()->text(), "竞技积分：330") << "one line while the cross-server arena is closed";
    EXPECT_EQ(view->nextTime()->text(), "奖励下次刷新时间：01:02:04") << "a second after the arrival";
    wait(1);
    EXPECT_EQ(view->nextTime()->text(), "奖励下次刷新时间：01:02:03");
    wait(2);
    // One second inside score, then one and two more: 3725 - 4 = 3721 s, which is 01:02:01.
    EXPECT_EQ(view->nextTime()->text(), "奖励下次刷新时间：01:02:01");
    EXPECT_THAT(names(), ElementsAre("jingji 1", "jingji 2", "jingji 3", "jingji 4")) << "no cross-server rows";

    // A score with nothing left starts nothing.
    view->stopTimer();
    // The first score's countdown was stopped by hand just before, so a false counting() here
    // means the reply with remain 0 started no new one.
    score(R"({"score": 1, "remain": 0})");
    EXPECT_FALSE(view->counting());
}

TEST_F(PrizesTest, PastTheRefreshItShowsNothingLeftOnceAndStops)
{
    openPrizes();
    score(R"({"score": 330, "remain": 3})");
    const auto view = prizes();
    EXPECT_TRUE(view->counting());
    // With the second already spent in score this reaches 4 s, one past the 3 s that remained. The
    // text has to stop at zero and not go below it.
    wait(3);
    EXPECT_EQ(view->nextTime()->text(), "奖励下次刷新时间：00:00:00");
    EXPECT_FALSE(view->counting());
    const std::size_t from = traces.size();
    wait(2);
    EXPECT_THAT(bodies(from), IsEmpty()) << "nothing asked when it ends";
}

TEST_F(PrizesTest, TheRowsLeaveTheClaimedOutAndPutTheCrossServerOnesAfterTheFirstTwo)
{
    openPrizes();
    // The claimed id 1 takes out jingji 1, while kuafu 1 stays in the list.
    score(R"({"score": 330, "kuafuScore": 40, "rank": 52, "remain": 100, "gainedPrize": [1]})");
    EXPECT_EQ(prizes()->nowScore()->text(), "竞技积分：330\n跨服积分：40");
    // The first two are counted after the claimed row is gone: jingji 2 and 3 lead, the kuafu rows
    // follow, and jingji 4 comes last.
    EXPECT_THAT(names(), ElementsAre("jingji 2", "jingji 3", "kuafu 2", "kuafu 1", "jingji 4"));
    EXPECT_EQ(rows()[2]->texts()[1]->text(), "需跨服积分：100");
    EXPECT_EQ(rows()[0]->texts()[1]->text(), "需竞技积分：500");
    EXPECT_GT(rows()[1]->y(), rows()[0]->y());
}

TEST_F(PrizesTest, TheButtonFollowsThePointsOrTheRankAlone)
{
    struct Case {
        const char* entry;
        const char* score;
        bool enabled;
    };
    // A reqRank above 0 decides alone: rank 10 passes with no points, and rank 11 fails with 9999.
    // With reqRank 0 or absent the points of the entry's own type decide, and the bound itself is
    // enough: 500 of 500 passes, 499 does not.
    const Case cases[] = {
        {R"({"type": "jingji", "needScore": 500, "reqRank": 0})", R"({"score": 500, "rank": 80})", true},
        {R"({"type": "jingji", "needScore": 500, "reqRank": 0})", R"({"score": 499, "rank": 1})", false},
        {R"({"type": "jingji", "needScore": 500, "reqRank": 10})", R"({"score": 0, "rank": 10})", true},
        {R"({"type": "jingji", "needScore": 0, "reqRank": 10})", R"({"score": 9999, "rank": 11})", false},
        {R"({"type": "jingji", "needScore": 0, "reqRank": 0})", R"({"score": 0})", true},
        {R"({"type": "kuafu", "needScore": 100})", R"({"kuafuScore": 100, "score": 0})", true},
        {R"({"type": "kuafu", "needScore": 100})", R"({"kuafuScore": 99, "score": 9999})", false},
        {R"({"type": "kuafu", "needScore": 0})", R"({"kuafuScore": 0})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.score);
        EXPECT_EQ(PrizeElementRender::enabledFor(base::Json::parse(c.entry), base::Json::parse(c.score)), c.enabled);
    }

    openPrizes();
    score(R"({"score": 400, "kuafuScore": 40, "rank": 5, "remain": 100, "gainedPrize": []})");
    std::vector<bool> enabled;
    for (const auto& row : rows()) enabled.push_back(row->btn()->isEnabled());
    // jingji 1 (none), 2 (500), kuafu 2 (100), kuafu 1 (none), jingji 3 (300 but rank 10: by rank), 4 (1000)
    EXPECT_THAT(names(), ElementsAre("jingji 1", "jingji 2", "kuafu 2", "kuafu 1", "jingji 3", "jingji 4"));
    // With 400 points jingji 2 (500) and 4 (1000) stay off, and 40 cross-server points are short
    // of kuafu 2's 100. Rank 5 is within the 10 of jingji 3, so that one is on.
    EXPECT_THAT(enabled, ElementsAre(true, false, false, true, true, false));
}

TEST_F(PrizesTest, AClaimBelowTheCopiedPointsIsRefusedElseSent)
{
    openPrizes();
    score(R"({"score": 100, "kuafuScore": 40, "rank": 5, "remain": 100, "gainedPrize": []})");
    const auto all = rows();
    // The cases pick rows by index: 0 is jingji 1, 2 is kuafu 2, 3 is kuafu 1 and 4 is jingji 3.
    // Rows 0 and 3 both send prizeId 1, so only the request number, 13/5 or 13/28, tells the kinds
    // apart.
    ASSERT_EQ(all.size(), 6u);
    struct Case {
        std::size_t row;
        std::vector<std::string> sent;
        const char* notice;
    };
    // jingji 3 is enabled by the rank, but its 300 points are not held.
    const Case cases[] = {
        {0, {R"(13/5 {"prizeId":1})"}, nullptr},
        {3, {R"(13/28 {"prizeId":1})"}, nullptr},
        {2, {}, "跨服积分不足"},
        {4, {}, "竞技积分不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto& button = *all[c.row]->btn();
        button.setIsEnabled(true);                                    // the copy decides, not the button
        prizes()->list()->setVerticalScrollPosition(all[c.row]->y()); // its row at the top
        run();
        // Taken after the scroll and right before the tap, so only what the tap sends is compared;
        // a refusal must leave this empty.
        const std::size_t from = traces.size();
        tap(button);
        EXPECT_EQ(bodies(from), c.sent);
        if (c.notice) {
            EXPECT_TRUE(noticeShown(c.notice));
        }
    }
}

TEST_F(PrizesTest, TheRefreshAsksForThePointsAndTheCacheStopsTheCountdown)
{
    openPrizes();
    score(R"({"score": 330, "remain": 3600})");
    const auto view = prizes();
    std::size_t from = traces.size();
    tap(*view->btn());
    EXPECT_THAT(bodies(from), ElementsAre("13/2 {}"));
    answer(13, 2);
    wait(1);
    EXPECT_EQ(view->score()->remain, 3600) << "the stand-in's score";

    // Kept before the page is left, to show that five seconds in the cache do not change the text.
    const std::string shown = view->nextTime()->text();
    go("01");
    EXPECT_FALSE(view->counting());
    wait(5);
    EXPECT_EQ(view->nextTime()->text(), shown) << "nothing counts in the cache";
    go("05");
    EXPECT_TRUE(view->counting()) << "restarted from the stored score";
    // The clock ran on while the page was cached, so those five seconds are part of elapsed. The
    // countdown therefore goes on from the arrival time in arenTime and not from the text it
    // stopped at; the division drops the part of a second.
    const std::int32_t elapsed = (platform::getTimer() - pk().arenTime) / 1000;
    EXPECT_EQ(view->nextTime()->text(), "奖励下次刷新时间：" + qz::common::QZUtil::getFormatTime(3600 - elapsed))
        << "from the same arrival";
}

} // namespace
} // namespace ui_test
