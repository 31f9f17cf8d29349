// The gate-climbing contest's data manager: its replies by data key, the way back from a contest
// fight, the ranking window that counts only while open, and the rank prize held until the events
// page shows the contest's cell.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/common/SwitchConfig.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/qiyu/XueZhanRankWindow.h"
#include "qz/ui/displays/qiyu/XueZhanViews.h"
#include "qz/ui/pages/GrowthPagePlaceholders.h"

#include <gmock/gmock.h>

#include <functional>

namespace ui_test {
namespace {

namespace battle = qz::net::data::battle;
using qz::ui::data::ManagerSupport;
using RankWindow = qz::ui::displays::qiyu::XueZhanRankWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class XueZhanDataManagerTest : public ManagerTest {
protected:
    // The screens are registered before start(). The ranking window is registered as its real
    // class because the tests cast to it and ask it for ranks, while the contest cell is only a
    // placeholder that can be made by name.
    void SetUp() override
    {
        ManagerTest::SetUp();
        qz::game::handlers::ScreenDirectory::getInstance().addPlaceholder<"XueZhanCell">();
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<RankWindow>();
        qz::ui::displays::qiyu::XueZhanViews::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }
    // The switch is shared by the whole process, so the value left by a test is put back to false
    // before the base tear-down.
    void TearDown() override
    {
        qz::common::SwitchConfig::values().openQiYuFenli = false;
        ManagerTest::TearDown();
    }

    static qz::ui::data::XueZhanDataManager& contest()
    {
        return dynamic_cast<qz::ui::data::XueZhanDataManager&>(*data()->xueZhanData);
    }
    // This counts every pop-up on the shared manager, not just those the contest opened.
    static std::size_t openPopUps() { return kit::core::PopUpManager::popUps().size(); }

    // Rank is the only field set, and it is what tells one prize from another in the log.
    static std::shared_ptr<battle::BattlePaihangPrize> prize(std::int32_t rank)
    {
        auto p = base::make<battle::BattlePaihangPrize>();
        p->rank = rank;
        return p;
    }
};

TEST_F(XueZhanDataManagerTest, EachReplyIsDeliveredUnderItsKey)
{
    // The handlers take different record types, so each case keeps its record as a plain value and
    // its lambda casts it back to the type that handler expects.
    struct Case {
        const char* key;
        base::Value record;
        std::function<void(const base::Value&)> handle;
    };
    auto& m = contest();
    const Case cases[] = {
        {"xueZhanIndex", base::make<battle::BattleOpenInfo>(),
         [&](const base::Value& r) { m.onOpenResult(r.asObject<battle::BattleOpenInfo>()); }},
        {"xueZhanGateInfo", base::make<battle::BattleGateInfo>(),
         [&](const base::Value& r) { m.onShowGate(r.asObject<battle::BattleGateInfo>()); }},
        {"xueZhanYesterdayBuffer", base::make<battle::BattleYestodayBuff>(),
         [&](const base::Value& r) { m.onShowYestodayBuff(r.asObject<battle::BattleYestodayBuff>()); }},
        {"xueZhanNodeBuffer", base::make<battle::BattleNodeBuff>(),
         [&](const base::Value& r) { m.onShowNodeBuff(r.asObject<battle::BattleNodeBuff>()); }},
        {"xueZhanNodePrize", base::make<battle::BattleNodePrize>(),
         [&](const base::Value& r) { m.onShowNodePrize(r.asObject<battle::BattleNodePrize>()); }},
    };
    for (const auto& c : cases) {
        c.handle(c.record);
        // The comparison is between objects, not their fields: the stored value must be the very
        // record that was handed in.
        EXPECT_EQ(ManagerSupport::storedValue(c.key).asObject<base::Object>(), c.record.asObject<base::Object>())
            << c.key;
    }
    EXPECT_EQ(openPopUps(), 0u);
}

TEST_F(XueZhanDataManagerTest, LeavingAFightGoesToTheContestHubOrTheEventsPageThenReopens)
{
    struct Case {
        bool split;
        bool swapPage;
        std::vector<std::string> log;
    };
    // With a page switch asked for, the split setting picks the target: "09" when on, "04" when
    // off. Without one, no page is switched. The request 24/1 goes out in all three cases.
    for (const Case& c :
         {Case{true, true, {"swapPage 09"}}, Case{false, true, {"swapPage 04"}}, Case{true, false, {}}}) {
        // The flag is cleared each round, so finding it true afterwards proves that this call set
        // it.
        contest().inBattle = false;
        qz::common::SwitchConfig::values().openQiYuFenli = c.split;
        mark();
        contest().onBattleEnd(c.swapPage);
        EXPECT_TRUE(contest().inBattle);
        EXPECT_EQ(log(), c.log) << c.split << c.swapPage;
        EXPECT_THAT(sent(), ElementsAre("24/1"));
    }
}

TEST_F(XueZhanDataManagerTest, ALostFightShowsItsResult)
{
    contest().onBattleFail(base::make<battle::BattleResult>());
    // The size must hold before the first entry is read, hence an assertion that stops the test.
    ASSERT_EQ(log().size(), 1u);
    EXPECT_THAT(log()[0], StartsWith("XueZhanResultCell.new [{"));
    EXPECT_EQ(openPopUps(), 1u);
}

TEST_F(XueZhanDataManagerTest, TheRankingWindowIsOneAndTakesRankingsOnlyWhileOpen)
{
    contest().showRankWindow();
    // Holding the first window keeps it alive, so its address cannot be reused and the inequality
    // below really means a new window. Showing again replaces the old one, and the pop-up count
    // stays at 1.
    const auto first = contest().rankWindow();
    contest().showRankWindow();
    EXPECT_EQ(openPopUps(), 1u);
    EXPECT_NE(contest().rankWindow(), first);

    // Each call builds a fresh ranking with 6 players, and hasRank(6) later tells whether a window
    // received it.
    const auto ranking = [] {
        auto r = base::make<battle::BattlePaiHang>();
        r->players = 6;
        return r;
    };
    const auto window = std::dynamic_pointer_cast<RankWindow>(contest().rankWindow());
    ASSERT_TRUE(window);
    contest().onPaiHang(ranking());
    EXPECT_TRUE(window->hasRank(6));

    // Its own close goes through the manager.
    window->closeWindow();
    EXPECT_EQ(openPopUps(), 0u);
    // Closing from the window must also clear the manager's reference, or the next ranking would
    // go to a closed window.
    EXPECT_EQ(contest().rankWindow(), nullptr);
    mark();
    contest().onPaiHang(ranking());
    EXPECT_THAT(log(), IsEmpty());

    // Closed by another road (as the disconnect notice closes every pop-up): no longer counted.
    contest().showRankWindow();
    const auto second = std::dynamic_pointer_cast<RankWindow>(contest().rankWindow());
    ASSERT_TRUE(second);
    // This removal bypasses the manager's own close, so holding a window reference is not enough
    // to count it as open. The ranking of 6 must not reach it, and the test keeps its own pointer
    // so that it can still ask.
    kit::core::PopUpManager::removePopUp(second, true);
    contest().onPaiHang(ranking());
    EXPECT_FALSE(second->hasRank(6));
    // Closing after the window has already gone must leave the manager able to open exactly one
    // new window.
    contest().closeRankWindow();
    contest().showRankWindow();
    EXPECT_EQ(openPopUps(), 1u);
}

TEST_F(XueZhanDataManagerTest, ARankPrizeWaitsForTheContestCellAndIsShownOnce)
{
    // With no prize held, asking for the window does nothing.
    contest().showPaiHangRizeWindow();
    EXPECT_THAT(log(), IsEmpty());

    // Not on the events page: the later of two prizes waits.
    contest().onShowPaihangPrize(prize(7));
    contest().onShowPaihangPrize(prize(3));
    EXPECT_THAT(log(), IsEmpty());
    contest().showPaiHangRizeWindow();
    contest().showPaiHangRizeWindow();
    ASSERT_EQ(log().size(), 1u);
    EXPECT_THAT(log()[0], StartsWith("XueZhanRankPrizeWindow.new [{"));
    EXPECT_NE(log()[0].find("\"rank\":3"), std::string::npos) << log()[0];

    // The events page showing another cell, then the contest's.
    const auto page = std::dynamic_pointer_cast<qz::ui::pages::QiYuPagePlaceholder>(onBoard("QiYuPage"));
    ASSERT_NE(page, nullptr);
    // Being on the events page is not enough: with another cell in view, the prize of rank 5 stays
    // held and nothing is logged.
    page->setCurentPageView(qz::ui::data::Screens::make("RoleGetView"));
    mark();
    contest().onShowPaihangPrize(prize(5));
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_NE(contest().prizeData(), nullptr);
    page->setCurentPageView(qz::ui::data::Screens::make("XueZhanCell"));
    // The contest's cell is now in view, so rank 6 is shown on arrival and takes the place of the
    // held rank 5. The single log entry also shows that changing the cell did not release rank 5
    // by itself, and the slot ends up empty.
    contest().onShowPaihangPrize(prize(6));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_NE(log()[0].find("\"rank\":6"), std::string::npos) << log()[0];
    EXPECT_EQ(contest().prizeData(), nullptr);
}

} // namespace
} // namespace ui_test
