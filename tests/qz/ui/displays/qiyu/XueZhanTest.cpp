// The gate-climbing war: its hub cell's view by data key (made by name over the views' labelled
// stand-ins), the one front-page request of a cell that never had a record, a pair kept across a
// strip or an off-stage delivery; and the ranking window through the contest's manager: the tab of
// the line-up limit, kept and new tabs, the places' texts, a reply that is no ranking, the scroll
// reset that dies with the window.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/qiyu/XueZhanCell.h"
#include "qz/ui/displays/qiyu/XueZhanRankItemRenderer.h"
#include "qz/ui/displays/qiyu/XueZhanRankWindow.h"
#include "qz/ui/displays/qiyu/XueZhanViews.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::battle::BattlePaiHang;
using qz::ui::common::Loading;
using qz::ui::displays::qiyu::XueZhanCell;
using qz::ui::displays::qiyu::XueZhanRankItemRenderer;
using qz::ui::displays::qiyu::XueZhanRankWindow;
using qz::ui::displays::qiyu::XueZhanViews;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a ranking reply by hand, so a test can give it to the manager without a request or a
// parser. Both places are free of the rows: a player can stand at 21 while the list holds two.
std::shared_ptr<BattlePaiHang> ranking(std::int32_t players, std::int32_t oldPlace, std::int32_t newPlace,
                                       std::int32_t rows = 2)
{
    auto record = base::make<BattlePaiHang>();
    record->players = players;
    record->oldPaihang = oldPlace;
    record->newPaihang = newPlace;
    for (std::int32_t i = 0; i < rows; ++i) {
        auto row = base::make<qz::net::data::battle::BattleRecord>();
        // The id carries the ranking's size, which lets a test tell whose rows are drawn: size 6
        // gives 10060, 10061 and so on. Sizes overlap from the eleventh row on, since size 5 row
        // 10 is 10060 too, so compare ids only on short rankings.
        row->playerid = 10000 + players * 10 + i;
        row->gates = 20 - i;
        record->paihang.array.push_back(row);
    }
    return record;
}

// Fixture for two separate subjects: a hub cell put straight on the stage through alone(), and the
// ranking window opened through the manager by rankWindow(). A test uses one or the other, so the
// cell may stay null.
class XueZhanTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_xuezhan", "ui_xuezhan_rank", "ui_tab"}) putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<XueZhanCell>();
        XueZhanViews::addTo(directory);
        directory.addScreen<XueZhanRankWindow>();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        data()->player = base::make<player::PlayerData>();
    }
    void TearDown() override
    {
        // Ranking tests never make a cell, hence the check. The cell leaves the stage and is
        // released before the base fixture is torn down.
        if (cell) cell->removeFromParent(true);
        cell.reset();
        ManagerTest::TearDown();
    }

    static qz::ui::data::XueZhanDataManager& war()
    {
        // The cast is to a reference, so a manager of another type throws std::bad_cast here
        // instead of giving a null to test for.
        return dynamic_cast<qz::ui::data::XueZhanDataManager&>(*data()->xueZhanData);
    }

    // The cell alone on the stage, built.
    XueZhanCell& alone()
    {
        cell = base::make<XueZhanCell>();
        stage->addChild(cell);
        settle();
        return *cell;
    }
    std::string shown() const
    {
        // An empty name stands for no view as well as for a view that is no QZKitControl; the cast
        // passes a null page through as null.
        const auto* view = dynamic_cast<const qz::ui::components::QZKitControl*>(cell->currentPage().get());
        return view ? view->className() : "";
    }
    void wait(double ms)
    {
        // Time moves in steps of 100 ms with a loop turn and a frame after each, so timers and
        // redraws alternate as they fall due. A span is rounded up to whole steps: 250 would run
        // three.
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
            frame();
        }
    }

    // The ranking window of a player with line-up limit `limit`, built, its first tab reported.
    std::shared_ptr<XueZhanRankWindow> rankWindow(std::int32_t limit)
    {
        // The limit has to be in place before the window opens, because the first tab and its
        // request are taken from it.
        data()->playerDat = base::Value::object({{"team_limit", limit}});
        war().showRankWindow();
        settle();
        wait(100);
        return std::dynamic_pointer_cast<XueZhanRankWindow>(war().rankWindow());
    }
    static std::vector<std::string> rows(const XueZhanRankWindow& window)
    {
        // Each row becomes "index:playerid", with 0 for a row that holds no BattleRecord. A list
        // without a provider reads the same as an empty one.
        std::vector<std::string> out;
        const auto provider = window.list()->dataProvider();
        if (!provider) return out;
        for (const auto& row : provider->data().elements()) {
            const auto player = row.get("player").asObject<qz::net::data::battle::BattleRecord>();
            out.push_back(std::to_string(row.get("index").toInt()) + ":" +
                          std::to_string(player ? player->playerid : 0));
        }
        return out;
    }

    std::shared_ptr<XueZhanCell> cell;
};

TEST_F(XueZhanTest, ACellWithoutRecordAsksOnceAndTheFrontPageReplacesTheWait)
{
    // Marked before the cell is built, as the request goes out during the build and would
    // otherwise not be counted.
    mark();
    alone();
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_THAT(sentWithBodies(), ElementsAre("24/1 {}"));
    cell->createUIWidthData(); // already built: nothing more
    EXPECT_EQ(sent().size(), 1U);

    cell->setData("xueZhanIndex", base::Value::object({{"gates", 12}}));
    EXPECT_EQ(shown(), "XueZhanIndexCell");
    EXPECT_THAT(log(), ::testing::Contains(R"(XueZhanIndexCell.new {"gates":12})"));
    EXPECT_EQ(sent().size(), 1U);
}

TEST_F(XueZhanTest, EachKeyShowsItsViewAnUnknownOneNoneAndAnEmptyRecordNothing)
{
    alone();
    struct Case {
        const char* key;
        const char* view;
    };
    for (const Case& c :
         {Case{"xueZhanIndex", "XueZhanIndexCell"}, Case{"xueZhanYesterdayBuffer", "XueZhanSelectedPropCell_IOS"},
          Case{"xueZhanGateInfo", "XueZhanTeamCell_IOS"}, Case{"xueZhanNodeBuffer", "XueZhanSelectedPropCell2_IOS"},
          Case{"xueZhanNodePrize", "XueZhanPrizeCell_IOS"}}) {
        SCOPED_TRACE(c.key);
        // Holding the old view keeps it alive past its replacement. Its parent can then still be
        // checked, and a new view cannot reuse its address and pass for the same one.
        const auto before = cell->currentPage();
        cell->setData(c.key, base::Value::object({{"k", c.key}}));
        EXPECT_EQ(shown(), c.view);
        EXPECT_NE(cell->currentPage(), before) << "a new view for every record";
        if (before) {
            EXPECT_EQ(before->parent(), nullptr) << "the view it replaced is gone";
        }
        EXPECT_EQ(cell->currentPage()->parent(), cell.get());
    }
    const auto view = cell->currentPage();
    // Neither form of an empty record touches the pair: the view stays, and so does the key of the
    // loop's last case.
    cell->setData("xueZhanIndex", nullptr);
    cell->setData("xueZhanIndex", base::Value());
    EXPECT_EQ(cell->currentPage(), view);
    EXPECT_EQ(cell->type(), "xueZhanNodePrize");

    mark();
    // An object without fields still counts as a record, unlike the null ones above. The pair is
    // replaced and the old view goes, though no view belongs to the new key.
    cell->setData("xueZhanSomethingElse", base::Value::object());
    EXPECT_EQ(cell->currentPage(), nullptr);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_THAT(sent(), IsEmpty()) << "a record is held: nothing asked";
}

TEST_F(XueZhanTest, ADeliveryWhileStrippedOrOffTheStageOnlyKeepsThePair)
{
    alone();
    cell->setData("xueZhanIndex", base::Value::object({{"gates", 1}}));
    // Stripping drops the view but keeps key and record, so a later build needs no request.
    cell->removeDisExceptData();
    EXPECT_EQ(cell->currentPage(), nullptr);
    mark();
    cell->setData("xueZhanGateInfo", base::Value::object({{"gate", 3}}));
    EXPECT_EQ(cell->currentPage(), nullptr);
    EXPECT_EQ(cell->type(), "xueZhanGateInfo");
    // The build uses the pair delivered last, so the gate's view appears and not the front page
    // shown before the strip.
    cell->createUIWidthData();
    EXPECT_EQ(shown(), "XueZhanTeamCell_IOS");
    EXPECT_THAT(sent(), IsEmpty());

    cell->removeFromParent();
    cell->setData("xueZhanNodePrize", base::Value::object({{"prize", 1}}));
    EXPECT_EQ(shown(), "XueZhanTeamCell_IOS") << "off the stage: the view stays";
    EXPECT_EQ(cell->type(), "xueZhanNodePrize");
    // The outdated team view is dropped first, so the build after the return to the stage starts
    // from the kept prize record.
    cell->removeDisExceptData();
    stage->addChild(cell);
    cell->createUIWidthData();
    EXPECT_EQ(shown(), "XueZhanPrizeCell_IOS");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(XueZhanTest, TheRankingOpensOnTheLimitsTabAndAsksForItOnce)
{
    struct Case {
        std::int32_t limit;
        std::int32_t tab;
        const char* request;
    };
    // Tabs stand for sizes 5 to 8, so the index is the limit minus 5, held within 0 and 3. Limit 6
    // gives tab 1, while 4 falls back to size 5 and 9 to size 8.
    for (const Case& c : {Case{4, 0, R"(24/6 {"players":5})"}, Case{6, 1, R"(24/6 {"players":6})"},
                          Case{9, 3, R"(24/6 {"players":8})"}}) {
        SCOPED_TRACE(c.limit);
        // Marked on every pass, so that the exact match below sees this window's request alone.
        mark();
        const auto window = rankWindow(c.limit);
        ASSERT_TRUE(window && window->tabPanel());
        EXPECT_EQ(window->tabPanel()->selectIndex(), c.tab);
        EXPECT_THAT(sentWithBodies(), ElementsAre(c.request));
        EXPECT_TRUE(Loading::isLoading());
        ASSERT_EQ(window->tabPanel()->btns().size(), 4U);
        EXPECT_EQ(window->descField()->text(), XueZhanRankWindow::SHORT_RULE) << "before any reply";
    }
}

TEST_F(XueZhanTest, AKeptTabDrawsAtOnceAndANewOneEmptiesTheListAndAsks)
{
    const auto window = rankWindow(5);
    war().onPaiHang(ranking(5, 3, 2));
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(rows(*window), ElementsAre("0:10050", "1:10051"));

    mark();
    // Button 2 is size 7, which has no ranking yet: the old rows go at once and the request
    // follows.
    tapOn(*window->tabPanel()->btns().at(2));
    wait(100);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(24/6 {"players":7})"));
    EXPECT_THAT(rows(*window), IsEmpty());
    // A reply draws its own size whichever tab is shown.
    war().onPaiHang(ranking(6, 1, 1, 1));
    EXPECT_THAT(rows(*window), ElementsAre("0:10060"));
    war().onPaiHang(ranking(7, 4, 4, 3));
    EXPECT_THAT(rows(*window), ElementsAre("0:10070", "1:10071", "2:10072"));

    mark();
    // Size 5 was kept from the first reply, so its rows return without a request although two
    // other sizes were drawn since.
    tapOn(*window->tabPanel()->btns().at(0));
    wait(100);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(rows(*window), ElementsAre("0:10050", "1:10051"));
    // Size 6 is kept though its tab was never tapped, because the reply alone decides; nothing
    // came for size 8.
    EXPECT_TRUE(window->hasRank(6));
    EXPECT_FALSE(window->hasRank(8));
}

TEST_F(XueZhanTest, PlacesUpToTwentyShowAsNumbers)
{
    const auto window = rankWindow(5);
    const std::string head =
        "只要队长进入排行榜，就会在第二天获得额外奖励\r（进入忍界大战领取），但提前加成也会中断一天\r您的排名：";
    // 20 is the last place written as a number. From 21 on each half of the line has its own
    // wording, and the second reply of the same size redraws the text.
    war().onPaiHang(ranking(5, 20, 20));
    EXPECT_EQ(window->descField()->text(), head + "20     预测今日排名：20");
    war().onPaiHang(ranking(5, 21, 21));
    EXPECT_EQ(window->descField()->text(), head + "未进榜     预测今日排名：20开外");
}

TEST_F(XueZhanTest, AReplyThatIsNoRankingOnlyHidesTheIndicator)
{
    const auto window = rankWindow(5);
    ASSERT_TRUE(Loading::isLoading());
    war().onPaiHang(nullptr);
    // A plain object is not taken for a ranking even with a players field of 5; only a
    // BattlePaiHang is kept.
    window->setData("", base::Value::object({{"players", 5}}));
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(window->hasRank(5));
    EXPECT_EQ(window->descField()->text(), XueZhanRankWindow::SHORT_RULE);
}

TEST_F(XueZhanTest, TheScrollResetEndsWithTheWindow)
{
    auto window = rankWindow(5);
    // Thirty rows make the list long enough to be scrolled to 200.
    war().onPaiHang(ranking(5, 3, 2, 30));
    wait(100);
    window->list()->setVerticalScrollPosition(200);
    // The reset comes some time after the reply, not with it: the position set 100 ms later is
    // still brought back to 0 within this second.
    wait(1000);
    EXPECT_EQ(window->list()->verticalScrollPosition(), 0);

    war().onPaiHang(ranking(5, 3, 2, 30));
    window->closeWindow();
    EXPECT_EQ(war().rankWindow(), nullptr);
    // The test's own reference has to go as well, or the window would outlive its closing and the
    // pending reset would still find it.
    window.reset();
    wait(1200); // the reset that was due finds no window
}

} // namespace
} // namespace ui_test
