// The contest hub "09" over the contest cells' recording placeholders: which pages exist by level
// and in which order, the jump another screen asks for and its 3000 ms hold, pages kept or made anew
// when the rows change, the strip and the pages in step, the contests' keys routed to their pages,
// the follow-ups of each contest, the fragment bag's request and the busy indicator, the page cache.
#include "qz/ui/data/ManagerFixture.h"

#include "base/Json.h"
#include "engine/display/DisplayObject.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PopUpManager.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/fire/FireCellPlaceholders.h"
#include "qz/ui/displays/fire/FirePage.h"
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"
#include "qz/ui/displays/qiyu/XueZhanCell.h"
#include "qz/ui/displays/qiyu/XueZhanViews.h"
#include "qz/ui/displays/qiyu/kouye/KouYeCell.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::Loading;
using qz::ui::displays::fire::FireCellPlaceholderControl;
using qz::ui::displays::fire::FirePage;
using qz::ui::displays::qiyu::XueZhanCell;
using qz::ui::displays::qiyu::kouye::KouYeCell;
using qz::ui::displays::qiyu::kouye::KouYeManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class FirePageTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_qiyu_header");
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<FirePage>();
        directory.addScreen<qz::ui::displays::fire::LeitaiHelpPopWindow>();
        FireCellPlaceholderControl::addTo(directory);
        // The ring's page and the fragment pages as recording pages: the hub's calls on them show
        // in the log.
        directory.add(qz::ui::displays::fire::FireCellPlaceholder<"LeitaiCell">::screenClass(),
                      qz::game::handlers::ScreenDirectory::Standing::StandIn);
        directory.add(qz::ui::displays::fire::FireCellPlaceholder<"CanJuanCell2">::screenClass(),
                      qz::game::handlers::ScreenDirectory::Standing::StandIn);
        directory.addScreen<XueZhanCell>();
        qz::ui::displays::qiyu::XueZhanViews::addTo(directory);
        directory.addScreen<KouYeCell>();
        putContentAtlas(tmp / "storage", "ui_xuezhan");
        putContentAtlas(tmp / "storage", "ui_ruvath_page1");
        table("Role", R"({"sections": {"Role": {"10000001": {"apt": 1}}}})");
        table("Skill", R"({"entries": {"2001": {"name": "火遁", "aptitude": 2, "merge": 3}}})");
        start();
        // level() writes through this player, so it has to exist before a test sets a level.
        data()->player = base::make<player::PlayerData>();
    }
    void TearDown() override
    {
        // The fixture's own reference goes first, so a hub held only here is destroyed while what
        // the base fixture provides is still standing.
        page.reset();
        ManagerTest::TearDown();
    }

    // The cast is to a reference, so a manager of another class throws std::bad_cast at once
    // instead of handing the test a null.
    static qz::ui::data::QiYuDataManager& hub()
    {
        return dynamic_cast<qz::ui::data::QiYuDataManager&>(*data()->qiyuData);
    }
    static qz::ui::data::XueZhanDataManager& war()
    {
        return dynamic_cast<qz::ui::data::XueZhanDataManager&>(*data()->xueZhanData);
    }
    static void level(std::int32_t value) { data()->player->level = value; }
    static KouYeManager& boss() { return *qz::ui::data::manager<KouYeManager>(); }
    // A fight prize kept for the world boss's page: shown once its page comes into view.
    static void pendingPrize()
    {
        auto prize = base::make<qz::net::data::worldboss::WorldBossFightPrize>();
        prize->yinbi = 5;
        boss().showPrize(KouYeManager::FIGHT_PRIZE, base::Value(prize), false);
    }
    // Asks for the list anew each round and takes its last entry, so no iterator is held across a
    // removal. With nothing open it does nothing. Tests call it between two prizes so that
    // itemLists() counts just the newer one.
    static void closePopUps()
    {
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
    }
    // The record alone does not bring the ring's page: with it stored, level 4 still has no
    // LeitaiCell and level 5 has one.
    static void ringOpen() { data()->saveClintData("leitaiZhanIndex", base::Value::object({{"state", 1}})); }
    static void fragmentBag()
    {
        auto skill = base::make<qz::net::data::canjuan::CanjuanSkill>();
        // The same id as the one row SetUp writes into the Skill table, so the bag names a skill
        // that exists there.
        skill->skill_id = 2001;
        skill->skill_count = 1;
        auto bag = base::make<qz::net::data::canjuan::CanjuanBag>();
        bag->skills.array.push_back(skill);
        data()->saveClintData("CanjuanBag", bag);
    }

    // The hub on the page board, built, its strip's atlas in; the log from here on.
    FirePage& open()
    {
        page = std::dynamic_pointer_cast<FirePage>(onBoard("FirePage"));
        settle();
        frame();
        mark();
        return *page;
    }
    // Names in scroll order, so a comparison checks the order of the pages as well as which ones
    // exist.
    std::vector<std::string> pages() const
    {
        std::vector<std::string> names;
        for (const auto& cell : page->scroll()->cells()) names.push_back(cell->className());
        return names;
    }
    // The log's lines of the cells and the world-boss manager, the calls of the contests.
    std::vector<std::string> followUps() const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            // "Cell" is looked for only in the part before the first dot, the class name, so an
            // argument that contains the word does not let a line in.
            if (line.substr(0, line.find('.')).find("Cell") != std::string::npos ||
                line.rfind("KouYeManager.", 0) == 0 || line.rfind("XueZhanRankPrizeWindow.", 0) == 0)
                out.push_back(line.substr(0, line.find(' ')));
        }
        return out;
    }
    // Moves the test's clock and then gives the loop one pass, in which work that has fallen due
    // can run. No real time goes by, so limits such as 2999 and 3000 ms can be met exactly.
    void wait(double ms)
    {
        clock->advance(ms);
        loop->runOnce(0);
    }

    std::shared_ptr<FirePage> page;
};

TEST_F(FirePageTest, PagesFollowTheLevelAndTheStoredContests)
{
    struct Case {
        std::int32_t level;
        bool ring, fragments;
        std::vector<std::string> pages;
    };
    // Level 4 against 5 with the ring's record stored shows the ring's level limit, and the two
    // rows for level 5 show that the record is needed as well. Level 13 adds the world boss and,
    // with a bag stored, the fragments at the end. Level 1 gives no page, while level 4 already
    // has the gate war's.
    for (const Case& c : {Case{4, true, false, {"XueZhanCell"}}, Case{5, true, false, {"LeitaiCell", "XueZhanCell"}},
                          Case{5, false, false, {"XueZhanCell"}},
                          Case{13, true, true, {"LeitaiCell", "KouYeCell", "XueZhanCell", "CanJuanCell2"}},
                          Case{1, false, false, {}}}) {
        SCOPED_TRACE(c.level);
        // The rounds share one store, so records left by the round before would bring their pages
        // into this one.
        data()->saveClintData("leitaiZhanIndex", nullptr);
        data()->saveClintData("CanjuanBag", nullptr);
        level(c.level);
        if (c.ring) ringOpen();
        if (c.fragments) fragmentBag();
        // The shown index lives in the manager and outlives the hub, so it is put back to 0 for
        // the expectation on currentPage below.
        hub().showFirePage = 0;
        open();
        EXPECT_EQ(pages(), c.pages);
        // Without pages the current index is -1 and there is no current view; otherwise the first
        // page is shown.
        EXPECT_EQ(page->currentPage(), c.pages.empty() ? -1 : 0);
        EXPECT_EQ(page->curentPageView() != nullptr, !c.pages.empty());
        EXPECT_EQ(page->headerList()->dataProvider()->length(), std::int32_t(c.pages.size()));
        // Called in the empty round too, where there is no current view to work on.
        page->updatePageView();
        if (c.pages.empty()) {
            EXPECT_THAT(followUps(), IsEmpty()) << "no page, no follow-up";
        }
        page->removeFromParent(true);
    }
}

TEST_F(FirePageTest, AJumpOpensItsPageAndIsForgotten3000MsLaterEvenWhenTheHubHasGone)
{
    level(13);
    ringOpen();
    // At level 13 with the ring open and no bag the pages are ring 0, world boss 1 and gate war 2,
    // so this type has to lead to index 2. The found index is also written back to showFirePage.
    hub().showFirePageType = "xueZhanIndex";
    open();
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_EQ(hub().showFirePage, 2);
    EXPECT_EQ(page->headerList()->selectedItemIndex(), 2) << "the strip follows the page";
    page->removeFromParent(true);
    // Both the board and the test let go of the hub here, so the forgetting that follows cannot
    // depend on the page being alive.
    page.reset();
    // 2999 and then 1 more make exactly 3000 ms: the type is still there one millisecond before
    // the end and empty at it.
    wait(2999);
    EXPECT_EQ(hub().showFirePageType, "xueZhanIndex");
    wait(1);
    EXPECT_EQ(hub().showFirePageType, "");

    hub().showFirePageType = "leitaiZhanIndex"; // the home page's ring button
    open();
    EXPECT_EQ(page->currentPage(), 0);
    page->removeFromParent(true);
    // Runs out the second jump's hold, so that it cannot clear the type set for the third opening.
    wait(3000);

    // An index other than 0, so that staying on the page shown can be told from falling back to
    // the first.
    hub().showFirePage = 1;
    hub().showFirePageType = "noSuchContest";
    open();
    EXPECT_EQ(page->currentPage(), 1) << "an unknown type leaves the page shown";
    wait(3000);
    EXPECT_EQ(hub().showFirePageType, "noSuchContest") << "and is not taken";
}

TEST_F(FirePageTest, RebuildingKeepsThePagesOfTheSameClassAndMakesNewOnesWhereTheClassChanged)
{
    level(13);
    ringOpen();
    fragmentBag();
    open();
    // A copy of the list, whose pointers keep the old pages alive, so they can still be asked
    // whether they were disposed after the rebuild has dropped them.
    const auto before = page->scroll()->cells();
    page->createCells();
    EXPECT_EQ(page->scroll()->cells(), before) << "the same objects";
    EXPECT_THAT(followUps(), Contains("CanJuanCell2.updateData"));

    level(4); // the ring and the world boss go: the gate war moves to 0
    page->createCells();
    // The fragments' page stays at level 4, since its bag is still stored.
    ASSERT_EQ(pages(), (std::vector<std::string>{"XueZhanCell", "CanJuanCell2"}));
    // Pages are matched by index and class together. Before: ring 0, world boss 1, gate war 2,
    // fragments 3. After: gate war 0, fragments 1. Neither index keeps its class, so even the old
    // gate war page is disposed although a page of that class is wanted again.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(before[i]->disposed()) << i << ": another class at each index, a new page";
    }
    // pageOf follows the new order at once and answers -1 for a contest that has no page now.
    EXPECT_EQ(page->pageOf("xueZhanIndex"), 0);
    EXPECT_EQ(page->pageOf("canjuan_0"), 1);
    EXPECT_EQ(page->pageOf("leitaiZhanIndex"), -1);
}

TEST_F(FirePageTest, TheStripAndThePagesMoveTogether)
{
    level(13);
    ringOpen();
    open();
    // Set after open(), so the swipe below is what brings the prize up and not the opening.
    pendingPrize();
    page->list_scrollHandler(1); // a swipe
    EXPECT_EQ(page->headerList()->selectedItemIndex(), 1);
    EXPECT_EQ(hub().showFirePage, 1);
    EXPECT_THAT(followUps(), IsEmpty());
    EXPECT_EQ(itemLists().size(), 1u) << "the world boss's pending prize";
    closePopUps();
    mark();
    // The world boss's request does not go out with the swipe but within the next 500 ms; the mark
    // before it leaves the request alone in the log.
    wait(500);
    EXPECT_THAT(sent(), ElementsAre("27/1")) << "the world boss's open request";

    pendingPrize();
    mark();
    page->headerList()->setSelectedItemIndex(0); // a header pick
    EXPECT_EQ(page->currentPage(), 0);
    // The pick works in the other direction from the swipe: the strip moves first and the pages
    // scroll to match, here back from page 1 to 0.
    EXPECT_EQ(page->scroll()->scroll()->horizontalScrollPosition(), 0);
    EXPECT_THAT(followUps(), ElementsAre("LeitaiCell.requestOpen"));
    EXPECT_EQ(itemLists().size(), 1u) << "the ring's page shows the world boss's prize too";
    closePopUps();

    mark();
    // The pick above already called requestOpen on page 0, so a second report of the same index
    // must not repeat it.
    page->onPageChanged(0); // the header already shown
    EXPECT_THAT(followUps(), IsEmpty());

    war().onShowPaihangPrize(base::make<qz::net::data::battle::BattlePaihangPrize>());
    // Marked after the prize has been handed over, so what follows is caused by the pick and not
    // by the manager's own handling.
    mark();
    page->headerList()->setSelectedItemIndex(2);
    EXPECT_EQ(page->scroll()->scroll()->horizontalScrollPosition(), 2 * page->scroll()->pageWidth());
    EXPECT_THAT(followUps(), ElementsAre("XueZhanRankPrizeWindow.new")) << "the pending ranking prize";
}

TEST_F(FirePageTest, EveryGateWarKeyReachesTheGateWarPageAndOthersTheirOwn)
{
    level(13);
    ringOpen();
    open();
    // Five gate war keys in a row, one key for each of the two other pages, and one that belongs
    // to none. The order matters: the last gate war key is the one the page must still hold at the
    // end.
    for (const char* key : {"xueZhanIndex", "xueZhanGateInfo", "xueZhanNodeBuffer", "xueZhanNodePrize",
                            "xueZhanYesterdayBuffer", "leitaiZhanIndex", "kouYeLaiXiOpen", "noPageKey"}) {
        page->setData(key, base::Value::object({{"k", key}}));
    }
    // Had the null been passed on, the gate war's page would hold xueZhanIndex below instead of
    // xueZhanYesterdayBuffer.
    page->setData("xueZhanIndex", nullptr); // nothing
    // The ring's page is the only recording one here, so the others do not show in this list and
    // are checked through their state.
    EXPECT_THAT(followUps(), ElementsAre("LeitaiCell.setData"));
    const auto boss = std::dynamic_pointer_cast<KouYeCell>(page->scroll()->cells()[1]);
    // The world boss's page stands next to the shown page 0 and is built already, so its text
    // field exists.
    ASSERT_TRUE(boss && boss->fightTime());
    EXPECT_EQ(boss->fightTime()->text(), "已开战0分钟") << "the world boss's page shows its record";
    // The gate war's page (not built: two pages off) keeps the last of its keys, as delivered.
    const auto war = std::dynamic_pointer_cast<XueZhanCell>(page->scroll()->cells()[2]);
    ASSERT_TRUE(war);
    EXPECT_EQ(war->type(), "xueZhanYesterdayBuffer");
    EXPECT_EQ(base::Json::stringify(war->data()).value_or(""), R"({"k":"xueZhanYesterdayBuffer"})");
}

TEST_F(FirePageTest, AnIndexPastThePagesFallsBackToTheLast)
{
    level(13);
    ringOpen();
    // Three pages exist, so 7 falls back to index 2. Later two are left, and the 2 falls back to 1
    // in the same way.
    hub().showFirePage = 7;
    open();
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_EQ(page->curentPageView(), page->scroll()->cells()[2]);
    level(5);
    page->createCells(); // showFirePage 2 of two pages
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(page->curentPageView()->className(), "XueZhanCell");
}

TEST_F(FirePageTest, TheFragmentBagIsAskedForAndAnyDeliveryEndsTheBusyIndicator)
{
    level(13);
    // Not through open(), whose mark would cut off the request that is sent while the hub is being
    // built.
    page = std::dynamic_pointer_cast<FirePage>(onBoard("FirePage"));
    EXPECT_THAT(sent(), ElementsAre("6/3"));
    EXPECT_TRUE(Loading::isLoading());
    // An empty record for another contest is enough to end the indicator; it need not be the bag
    // that was asked for.
    page->setData("kouYeLaiXiOpen", base::Value::object());
    EXPECT_FALSE(Loading::isLoading());

    fragmentBag();
    // The bag is stored first and delivered second. At the start there was none, so the fragments'
    // page appears only through the rebuild this delivery causes.
    page->setData("CanjuanBag", data()->getDataByType("CanjuanBag"));
    EXPECT_EQ(pages().back(), "CanJuanCell2") << "rebuilt";
    mark();
    page->setData("CanjuanSkill", base::Value::object({{"skill_id", 2001}}));
    EXPECT_THAT(log(), ElementsAre(R"(CanJuanCell2.setData ["",{"skill_id":2001}])"));

    // Taken off the board without being disposed, so the hub can still receive data.
    page->removeFromParent(false); // off the stage: only the indicator
    // Earlier deliveries have hidden the indicator, so it is put up again to see this one end it.
    Loading::showLoading(10, "");
    mark();
    page->setData("xueZhanIndex", base::Value::object());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(FirePageTest, BackFromTheCacheAfterAGateWarFightOnlyTheIndicatorAFrameLater)
{
    level(13);
    open();
    // Opening the hub asked for the bag and left the indicator up; without this the checks below
    // could not tell who showed it.
    Loading::hideLoading();
    war().inBattle = true;
    // With inBattle set, the return takes another road: the flag is cleared, no request goes out,
    // and the indicator appears a frame later instead of at once.
    page->createFromCache();
    EXPECT_FALSE(war().inBattle);
    EXPECT_FALSE(Loading::isLoading());
    frame();
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_THAT(sent(), IsEmpty());

    page->setData("kouYeLaiXiOpen", base::Value::object({{"sec", 100}}));
    // No ring record is stored here, so the world boss's page is at index 0.
    const auto boss = std::dynamic_pointer_cast<KouYeCell>(page->scroll()->cells()[0]);
    ASSERT_TRUE(boss && boss->currentCountdown());
    // Stopped by hand, so that a running countdown after the next call is the work of
    // createFromCache.
    boss->currentCountdown()->stop();
    Loading::hideLoading();
    mark();
    // The flag is down now, so this is the ordinary return: the bag is asked for again and the
    // indicator is up without waiting for a frame.
    page->createFromCache();
    EXPECT_TRUE(boss->currentCountdown()->running()) << "the world boss's countdown goes on";
    EXPECT_THAT(sent(), ElementsAre("6/3"));
    EXPECT_TRUE(Loading::isLoading());

    mark();
    page->addToCache();
    EXPECT_FALSE(boss->currentCountdown()->running()) << "and stops in the cache";

    // dispose has to clear the flag as well, since it belongs to the manager and would outlive the
    // hub.
    war().inBattle = true;
    page->dispose();
    EXPECT_FALSE(war().inBattle);
}

} // namespace
} // namespace ui_test
