// The events hub "04" over the recording hub cells: the query batch and its order, the replies it
// counts, the routing of every key to its page, pages kept and added by the rebuilds, display
// built only near the page shown, the jump another screen asks for, the follow-ups of a page
// coming into view, pages taken out (disposed, later keys moved down), and the page cache.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/display/DisplayObject.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/dataCenter/managers/IFudiManager.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/huodong/ZhidianRecords.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/fire/FireCellPlaceholders.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/XueZhanCell.h"
#include "qz/ui/displays/qiyu/XueZhanViews.h"
#include "qz/ui/displays/qiyu/kouye/KouYeCell.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::SwitchConfig;
using qz::ui::common::Loading;
using qz::ui::displays::qiyu::QiYuPage;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;

// The prize dig's manager, holding its prize definitions or not.
class Fudi final : public qz::game::dataCenter::managers::IFudiManager {
public:
    // Starts false, so in tests that leave it alone the page finds no definitions held and its
    // 20/1 request asks for them.
    bool held = false;
    bool hasFudis() const override { return held; }
};

// Each test begins at level 1 with page 0 wanted. A test sets its level, switches and stored
// records before open(), because the list of pages is built from what is stored at that moment; a
// later change shows after the next rebuild.
class QiYuPageTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_qiyu_header", "ui_canjuan", "ui_icon_canjuan_2"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        // The placeholder controls fill in for most cells and write each call to the log. The gate
        // war's and the world boss's cells are the real classes, so a delivery to them leaves no
        // setData line and has to be checked on the cell itself.
        directory.addScreen<QiYuPage>();
        qz::ui::displays::fire::FireCellPlaceholderControl::addTo(directory);
        qz::ui::displays::qiyu::HubCellPlaceholderControl::addTo(directory);
        directory.addScreen<qz::ui::displays::qiyu::XueZhanCell>();
        qz::ui::displays::qiyu::XueZhanViews::addTo(directory);
        directory.addScreen<qz::ui::displays::qiyu::kouye::KouYeCell>();
        putContentAtlas(tmp / "storage", "ui_xuezhan");
        putContentAtlas(tmp / "storage", "ui_ruvath_page1");
        table("Role", R"({"sections": {"Role": {"10000001": {"apt": 1}}}})");
        table("Huodong", R"({"sections": {
            "levelPrize": {"0": {"reqLevel": 5, "yuanbao": 20}, "1": {"reqLevel": 10, "yuanbao": 50}},
            "GrowPrize": {"info": {"reqLevel": 10}}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        fudi = std::make_shared<Fudi>();
        data()->fudiManager = fudi;
        level(1);
        // The wanted page lives in the hub's manager, not in the page, and the page writes it back
        // on a swipe, so it is set here for a known start.
        hub().showPage = 0;
        qz::common::Constants::MainBoardHeight = 860; // the board between the title and the bottom bar
    }
    // The page goes before the managers it works with. It is null when a test has already dropped
    // it, as the batch test does after each level.
    void TearDown() override
    {
        if (page) page->removeFromParent(true);
        page.reset();
        ManagerTest::TearDown();
    }

    // The cast is to a reference, so a manager of another type throws here instead of giving a
    // null to work with.
    static qz::ui::data::QiYuDataManager& hub()
    {
        return dynamic_cast<qz::ui::data::QiYuDataManager&>(*data()->qiyuData);
    }
    static qz::ui::data::XueZhanDataManager& war()
    {
        return dynamic_cast<qz::ui::data::XueZhanDataManager&>(*data()->xueZhanData);
    }
    static void level(std::int32_t value) { data()->player->level = value; }
    static void store(const char* key, base::Value value) { data()->saveClintData(key, std::move(value)); }
    // `n` login-streak events stored.
    static void logins(std::int32_t n)
    {
        // Ids run from "1", while the page keys count from 0: the first event is
        // "continuousLoginResult_0". With n of 0 an empty list is stored, which takes the login
        // pages out at the next rebuild.
        base::Value events = base::Value::array();
        for (std::int32_t i = 0; i < n; ++i) {
            auto event = base::make<huodong::ContinuousLoginQueryResult>();
            event->huoDongId = std::to_string(i + 1);
            events.push(event);
        }
        store("continuousLoginResult", events);
    }
    // `n` tutoring offers stored.
    static void tutors(std::int32_t n)
    {
        // As with the logins, the ids start at 1 and the page keys at 0, so tutor 3 has the page
        // "ZhiDianData_2".
        auto query = base::make<huodong::ZhidianQueryResult>();
        for (std::int32_t i = 0; i < n; ++i) {
            auto tutor = base::make<huodong::Zhidian>();
            tutor->id = i + 1;
            query->zhidians.array.push_back(tutor);
        }
        store("ZhiDianData", query);
    }
    // The level prizes, none claimed.
    static void levelPrizes() { store("LevelPrizeData", base::make<huodong::LevelPrizeQueryRes>()); }

    // The hub on the page board, built; the log and the requests from here on.
    QiYuPage& open()
    {
        page = std::dynamic_pointer_cast<QiYuPage>(onBoard("QiYuPage"));
        // The opening batch and the building of the first cells run in these two steps. mark() has
        // to come after them, or their requests and calls would show up in the test's own
        // expectations.
        settle();
        frame();
        mark();
        return *page;
    }
    std::vector<std::string> pages() const
    {
        std::vector<std::string> names;
        for (const auto& cell : page->scroll()->cells()) names.push_back(cell->className());
        return names;
    }
    std::shared_ptr<qz::ui::components::QzLayerPageListRender> cell(std::size_t i) const
    {
        // at() throws for a position past the last page, so a list that came out too short fails
        // the test rather than reading beyond it.
        return page->scroll()->cells().at(i);
    }
    // The positions whose cells carry their display (their panel).
    std::vector<std::int32_t> built() const
    {
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i < page->scroll()->cells().size(); ++i) {
            // A cell that is not a placeholder is left out even when it has its display, so the
            // gate war's and the world boss's pages never appear in this list. The tests that use
            // it run at level 1, where neither is listed.
            const auto placeholder =
                std::dynamic_pointer_cast<qz::ui::displays::qiyu::HubCellPlaceholderControl>(cell(i));
            if (placeholder && placeholder->panel()) out.push_back(std::int32_t(i));
        }
        return out;
    }
    // The log's lines of the cells, the world boss's manager and the gate war's prize window.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            // The class name is the part before the first dot; a line without a dot is taken
            // whole.
            const std::string who = line.substr(0, line.find('.'));
            if (who.find("Cell") != std::string::npos || who == "KouYeManager" || who == "XueZhanRankPrizeWindow")
                out.push_back(line);
        }
        return out;
    }
    void wait(double ms)
    {
        // Time moves on the test's clock alone. The single pass of the loop then runs what has
        // become due, including a timer due at exactly this moment.
        clock->advance(ms);
        loop->runOnce(0);
    }

    std::shared_ptr<Fudi> fudi;
    std::shared_ptr<QiYuPage> page;
};

TEST_F(QiYuPageTest, TheBatchAsksForEveryEventInOrder)
{
    struct Case {
        std::int32_t level;
        std::vector<std::string> sent;
    };
    // No login events are stored in this test, so 20/11 is part of the batch; with stored ones it
    // is left out. The level decides what stands between head and tail.
    const std::vector<std::string> head{"6/3", "23/1", "19/1", "26/1", "38/4", "20/11", "20/1"};
    const std::vector<std::string> tail{"28/11", "28/31", "28/21", "28/41"};
    // Head, middle, tail, then what a page built on opening asks for itself. Level 10 gives 7 + 1
    // + 4 + 1 = 13 requests, level 20 gives 7 + 3 + 4 = 14.
    const auto with = [&](std::vector<std::string> middle, std::vector<std::string> after = {}) {
        std::vector<std::string> all = head;
        all.insert(all.end(), middle.begin(), middle.end());
        all.insert(all.end(), tail.begin(), tail.end());
        all.insert(all.end(), after.begin(), after.end());
        return all;
    };
    // At 10 the gate war's page is built next to the first and asks for the war's front page.
    for (const Case& c : {Case{1, with({})}, Case{10, with({"19/5"}, {"24/1"})}, Case{13, with({"19/5"})},
                          Case{14, with({"3/20", "19/5"})}, Case{19, with({"3/20", "19/5"})},
                          Case{20, with({"33/1", "3/20", "19/5"})}}) {
        SCOPED_TRACE(c.level);
        level(c.level);
        // The indicator may still be up from the round before; hiding it makes the check below
        // speak for this page.
        Loading::hideLoading();
        mark();
        page = std::dynamic_pointer_cast<QiYuPage>(onBoard("QiYuPage"));
        EXPECT_TRUE(Loading::isLoading()) << "the indicator first";
        settle();
        EXPECT_EQ(sent(), c.sent);
        EXPECT_TRUE(page->pageRequested());
        // Each level needs a new page, since the batch under test is the one sent on opening.
        page->removeFromParent(true);
        page.reset();
    }
}

TEST_F(QiYuPageTest, ThePrizeDigAsksForItsDefinitionsAtANewEventOrWhileItHasNone)
{
    struct Case {
        const char* pre;
        const char* cur;
        bool held;
        bool asks;
    };
    open();
    for (const Case& c : {Case{"", "", false, true}, Case{"", "", true, false}, Case{"7", "7", true, false},
                          Case{"7", "8", true, true}, Case{"7", "8", false, true}}) {
        SCOPED_TRACE(std::string(c.pre) + ">" + c.cur);
        // The page asks when the two ids differ or when nothing is held. "7">"8" with definitions
        // held asks because of the new event; "7">"7" with them held does not.
        fudi->preHuoDongID = c.pre;
        fudi->curHuoDongID = c.cur;
        fudi->held = c.held;
        // Without this an earlier round's 20/1 would still be among the bodies and could satisfy
        // the check.
        mark();
        page->requestData();
        const auto bodies = sentWithBodies();
        EXPECT_THAT(bodies,
                    ::testing::Contains(std::string("20/1 {\"isRequestFudis\":") + (c.asks ? "true" : "false") + "}"));
        // The comparison has to come before this copy. Were the id taken first, "7">"8" with
        // definitions held would compare 8 with 8 and send false.
        EXPECT_EQ(fudi->preHuoDongID, c.cur) << "the new event is taken";
    }
}

TEST_F(QiYuPageTest, StoredLoginsAreHandedOverInsteadOfAskedAndCountUnderTheOldBatch)
{
    open();
    EXPECT_THAT(pages(), ElementsAre("LaMianCell", "CanBaiCell"));
    // Three counted replies leave the old batch one short of the four that rebuild the cells.
    for (const char* key : {"CanjuanBag", "ZhiDianData", "monthCardGain"}) page->setData(key, base::Value::object());
    EXPECT_EQ(page->dataState(), 3);
    logins(2);
    store("continuousPrizeResult", base::Value::array({base::Value::object({{"day", 1}})}));
    mark();
    // The stored logins are delivered on the spot and counted first, taking the old batch from 3
    // to 4 and so rebuilding. The count is then cleared for the new batch, which is why it reads 0
    // below although a reply has just been counted.
    page->requestData();
    EXPECT_THAT(sent(), ::testing::Not(::testing::Contains("20/11")));
    EXPECT_THAT(pages(), ElementsAre("LaMianCell", "ContinuousLandingCell", "ContinuousLandingCell", "CanBaiCell"))
        << "the old batch's fourth reply rebuilt the cells";
    EXPECT_EQ(page->dataState(), 0);
    EXPECT_TRUE(page->pageRequested());
    // The stored prize list has one element, so one login page receives it, and it receives the
    // element without the array around it. That page did not exist before the rebuild, so the
    // delivery has to follow it.
    EXPECT_THAT(calls(), ::testing::Contains(R"(ContinuousLandingCell.setData ["continuousPrizeResult",{"day":1}])"));
}

TEST_F(QiYuPageTest, TheFourthCountedReplyRebuildsAndEveryOneAfterIt)
{
    open();
    const auto noodle = cell(0);
    // Stored now but not listed until the rebuild: storing a record does not change the pages by
    // itself.
    logins(1);
    page->setData("ZhiDianData", base::Value::object());
    page->setData("zhaocaiResult", base::Value::object()); // delivered, not counted
    page->setData("kaorouDianCan", base::Value::object()); // the same
    page->setData("CanjuanBag", base::Value::object());
    page->setData("monthCardGain", base::Value::object());
    // Five deliveries so far, of which ZhiDianData, CanjuanBag and monthCardGain count.
    EXPECT_EQ(page->dataState(), 3);
    EXPECT_THAT(pages(), ElementsAre("LaMianCell", "CanBaiCell")) << "three counted: no rebuild yet";
    page->setData("monthCardQuery", base::Value::object()); // not listed: counted all the same
    EXPECT_EQ(page->dataState(), 4);
    EXPECT_THAT(pages(), ElementsAre("LaMianCell", "ContinuousLandingCell", "CanBaiCell"));
    EXPECT_EQ(cell(0), noodle) << "a kept page is the same object";
    EXPECT_FALSE(page->pageRequested());
    // The rebate is put in the store directly and the reply that follows is for another event. The
    // rebuild reads the whole store, so the rebate's page appears all the same, in its own place
    // before the last page.
    store("consumeRebateQuery", base::Value::object({{"remain", 5}}));
    page->setData("InvitationCodeQuery", base::Value::object());
    EXPECT_THAT(pages(), ElementsAre("LaMianCell", "ContinuousLandingCell", "ConsumeRebateCell", "CanBaiCell"))
        << "the fifth rebuilds again";
}

TEST_F(QiYuPageTest, EveryKeyReachesThePageThatOwnsIt)
{
    struct Case {
        const char* key;
        bool counted;
        const char* cell; // "" for none
    };
    level(20);
    // The switches and the records below bring the optional pages into the list. A key whose page
    // is not listed has nowhere to go, and its row would fail.
    SwitchConfig::values().openBaMen = true;
    SwitchConfig::values().openXianFaXiuLian = true;
    SwitchConfig::values().openMonthCard = true;
    SwitchConfig::values().openRecruit = true;
    SwitchConfig::values().openInvPrizeKeyShow = true;
    logins(1);
    levelPrizes();
    store("consumeRebateQuery", base::Value::object({{"remain", 5}}));
    store("InvitationCodeQuery", base::Value::object());
    store("monthCardQuery", base::Value::object());
    store("recruit_query", base::Value::object({{"remain", 5}}));
    store("langhuanfudiQuery", base::Value::object({{"left", 1}}));
    store("playergrowOpen", base::Value::object());
    open();
    page->setData("CanjuanBag", base::Value::object()); // no batch counted: the first rebuild
    mark();
    const std::vector<Case> cases{
        {"LevelPrizeData", true, "LevelPrizeCell"},
        {"LevelPrizeGainRes", true, "LevelPrizeCell"},
        {"zhaocaiQuery", true, ""}, // no lucky cat listed
        {"langhuanfudiQuery", true, "LangHunFuDiCell"},
        {"langhuanfudiResult", false, "LangHunFuDiCell"},
        {"consumeRebateQuery", true, "ConsumeRebateCell"},
        {"consumeRebateGain", false, "ConsumeRebateCell"},
        {"kouYeLaiXiOpen", false, ""}, // kept by the world boss's cell (below)
        {"tanBaoOpen", false, "TanBaoCell"},
        {"xueZhanGateInfo", false, ""}, // kept by the gate war's cell (below)
        {"caiQuan", false, "CaiQuanCell"},
        {"caiQuanResult", false, "CaiQuanCell"},
        {"kaorouFirstPage", true, "KaoRouCell"},
        {"kaorouDianCanRes", false, "KaoRouCell"},
        {"kaorouDuiHuan", false, "KaoRouCell"},
        {"kaorouDianCan", false, "KaoRouCell"},
        {"kaorouKaiChiRes", false, "KaoRouCell"},
        {"xiulianOpen", false, "XiuLianCell"},
        {"xiulianSelectRole", false, "XiuLianCell"},
        {"xiulianResult", false, "XiuLianCell"},
        {"playergrowOpen", false, "PlayerGrowCell"},
        {"InvitationCodeQuery", true, "InvPrizeCell"},
        {"InvitationCodeGain", false, "InvPrizeCell"},
        {"monthCardQuery", true, "MonthCardCell"},
        {"monthCardGain", true, "MonthCardCell"},
        {"timeroom_query_train", false, "BaMenCell"},
        {"timeroom_train", false, "BaMenCell"},
        {"timeroom_continue", false, "BaMenCell"},
        {"timeroom_add_times", false, "BaMenCell"},
        {"timeroom_practice", false, ""},
        {"recruit_query", true, "RecruitCell"},
        {"recruit_gain", false, "RecruitCell"},
        {"laMian", false, "LaMianCell"},
        {"CanBaiQueryResult", false, "CanBaiCell"},
        {"mianzhan_time", false, ""},
        {"ZhiDianData", true, ""},
        {"CanjuanBag", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The difference is checked, not the total, because the count runs on from row to row: a
        // counted key adds 1, any other adds 0.
        const std::int32_t before = page->dataState();
        mark();
        // The value carries its own key, so the logged line proves both that the right cell was
        // called and that it got this record, for example LaMianCell.setData
        // ["laMian",{"k":"laMian"}].
        page->setData(c.key, base::Value::object({{"k", c.key}}));
        EXPECT_EQ(page->dataState(), before + (c.counted ? 1 : 0));
        std::vector<std::string> expected;
        if (*c.cell)
            expected.push_back(std::string(c.cell) + R"(.setData [")" + c.key + R"(",{"k":")" + c.key + R"("}])");
        // Other calls that a delivery sets off are left out here. Comparing the whole list also
        // shows that no second cell received the key, and an empty list that none did.
        std::vector<std::string> setDatas;
        for (const auto& line : calls())
            if (line.find(".setData ") != std::string::npos) setDatas.push_back(line);
        EXPECT_EQ(setDatas, expected);
    }
    // These two cells are real and log nothing, so their rows above expect no line. What they keep
    // from the delivery is read from them here.
    std::shared_ptr<qz::ui::displays::qiyu::XueZhanCell> war;
    for (const auto& shown : page->scroll()->cells())
        if (!war) war = std::dynamic_pointer_cast<qz::ui::displays::qiyu::XueZhanCell>(shown);
    ASSERT_TRUE(war);
    EXPECT_EQ(war->type(), "xueZhanGateInfo") << "with the key as delivered";
    std::shared_ptr<qz::ui::displays::qiyu::kouye::KouYeCell> boss;
    for (const auto& shown : page->scroll()->cells())
        if (!boss) boss = std::dynamic_pointer_cast<qz::ui::displays::qiyu::kouye::KouYeCell>(shown);
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->waitingInfo()) << "stripped, it keeps the record for its drawing";
}

TEST_F(QiYuPageTest, EachLoginPageGetsItsOwnElement)
{
    logins(3);
    open();
    mark();
    // Elements go to the login pages by position. One element reaches the first page and leaves
    // the second and third untouched.
    page->setData("continuousPrizeResult", base::Value::array({1}));
    EXPECT_THAT(calls(), ElementsAre(R"(ContinuousLandingCell.setData ["continuousPrizeResult",1])"));
    // The noodle page holds position 0, so the login event numbered 0 sits at position 1.
    EXPECT_EQ(page->pageOf("continuousLoginResult_0"), 1);
    mark();
    page->setData("continuousLoginResult", base::Value::array({10, 11, 12, 13}));
    EXPECT_THAT(calls(), ElementsAre(R"(ContinuousLandingCell.setData ["continuousLoginResult",10])",
                                     R"(ContinuousLandingCell.setData ["continuousLoginResult",11])",
                                     R"(ContinuousLandingCell.setData ["continuousLoginResult",12])"))
        << "the third event too; a fourth element has no page";
}

TEST_F(QiYuPageTest, OnlyTheShownPageAndItsNeighboursCarryDisplay)
{
    logins(10);
    hub().showPage = 5;
    open();
    // The noodle page, ten logins and the CanBaiCell page make 12.
    ASSERT_EQ(pages().size(), 12u);
    const double u = qz::common::Constants::uiScale();
    // The layout is a chain: the strip of headers starts 56 units down, the pages start where it
    // ends, and the page height is what remains of the 860 set in SetUp.
    EXPECT_EQ(page->headerList()->y(), 56 * u);
    EXPECT_EQ(page->scroll()->y(), page->headerList()->y() + page->headerList()->height());
    EXPECT_GT(qz::ui::data::QiYuDataManager::pageHeight, 0);
    EXPECT_EQ(qz::ui::data::QiYuDataManager::pageHeight, qz::common::Constants::MainBoardHeight - page->scroll()->y());
    EXPECT_EQ(cell(5)->ownerHeight(), qz::ui::data::QiYuDataManager::pageHeight) << "the cells' frame";
    EXPECT_EQ(page->currentPage(), 5);
    EXPECT_THAT(built(), ElementsAre(4, 5, 6));
    EXPECT_EQ(page->headerList()->selectedItemIndex(), 5);
    // Comparing the lists of pointers checks identity: a rebuild over unchanged records must keep
    // each cell object, not make an equal one.
    const auto kept = page->scroll()->cells();
    store("continuousLoginResult", data()->getDataByType("continuousLoginResult")); // a rebuild
    page->createCells();
    EXPECT_EQ(page->scroll()->cells(), kept);

    page->scroll()->scroll()->setHorizontalScrollPosition(9 * page->scroll()->pageWidth()); // a swipe
    // Applies the new scroll position at once, so that the page change it causes has happened
    // before the checks.
    page->scroll()->scroll()->validate();
    EXPECT_EQ(page->currentPage(), 9);
    EXPECT_EQ(hub().showPage, 9);
    EXPECT_EQ(page->headerList()->selectedItemIndex(), 9);
    // The panels of 4, 5 and 6 are gone again: display is taken from pages left behind as well as
    // given to those coming near.
    EXPECT_THAT(built(), ElementsAre(8, 9, 10));
}

TEST_F(QiYuPageTest, AnEventAskedForOpensItsPageFor3000Ms)
{
    logins(2);
    // With two logins the list is noodle, login, login, CanBaiCell, so the page asked for is
    // number 3.
    hub().showPageType = "CanBaiQueryResult";
    open();
    EXPECT_EQ(page->currentPage(), 3);
    // A wanted page number of 0 must lose to the event asked for while that request stands.
    hub().showPage = 0;
    wait(2999);
    // This build, at 2999 ms, sets a reset of its own besides the one from opening, so a second
    // one is still to come at 5999 ms.
    page->createCells();
    EXPECT_EQ(page->currentPage(), 3) << "every build within the 3000 ms";
    // At 3000 ms the reset of the first build clears the event asked for. From here a rebuild
    // follows the page number again.
    wait(1);
    EXPECT_EQ(hub().showPageType, "");
    page->onPageChanged(1);
    page->createCells();
    EXPECT_EQ(page->currentPage(), 1);

    // Runs the clock to 6000 ms, past that second reset at 5999 ms. Left pending, it would clear
    // the event set on the next line and spoil the last check.
    wait(3000);                            // the reset of the build at 2999 ms
    hub().showPageType = "kouYeLaiXiOpen"; // not listed at level 1
    page->createCells();
    EXPECT_EQ(page->currentPage(), 1) << "the page shown stays";
    wait(3000);
    EXPECT_EQ(hub().showPageType, "kouYeLaiXiOpen") << "and nothing clears it";
}

TEST_F(QiYuPageTest, APageComingIntoViewGetsItsFollowUps)
{
    level(20);
    SwitchConfig::values().openBaMen = true;
    SwitchConfig::values().openXianFaXiuLian = true;
    open();
    // The rows below use these positions: 1 is TanBaoCell, 2 the world boss, 4 the gate war, 6
    // BaMenCell and 7 XiuLianCell.
    ASSERT_THAT(pages(), ElementsAre("LaMianCell", "TanBaoCell", "KouYeCell", "CaiQuanCell", "XueZhanCell",
                                     "KaoRouCell", "BaMenCell", "XiuLianCell", "CanBaiCell"));
    // Handed over while the first page is shown, so the prize waits; its window is created when
    // page 4 comes into view.
    war().onShowPaihangPrize(base::make<qz::net::data::battle::BattlePaihangPrize>());
    // The world boss's pending prize shows when its page comes into view.
    auto* boss = qz::ui::data::manager<qz::ui::displays::qiyu::kouye::KouYeManager>();
    ASSERT_TRUE(boss);
    auto prize = base::make<qz::net::data::worldboss::WorldBossFightPrize>();
    prize->yinbi = 5;
    boss->showPrize(1, base::Value(prize), false);
    struct Case {
        std::int32_t page;
        std::vector<std::string> calls;
        std::vector<std::string> sent;
        std::vector<std::string> halfASecondLater;
        bool prizeShown;
    };
    // The gate war's 24/1 belongs to the row of page 3, not 4: the war's page is built as a
    // neighbour and asks then, so showing it sends nothing more. The rows depend on this order.
    for (const Case& c :
         {Case{1, {"TanBaoCell.requestOpen"}, {}, {}, false}, Case{2, {}, {}, {"27/1"}, true},
          Case{3, {"LaMianCell.showEffect false"}, {"24/1"}, {}, false},
          Case{4, {"XueZhanRankPrizeWindow.new"}, {}, {}, false}, Case{6, {"BaMenCell.requestOpen"}, {}, {}, false},
          Case{7, {}, {"3/20"}, {}, false}, Case{0, {"LaMianCell.showEffect true"}, {}, {}, false}}) {
        SCOPED_TRACE(c.page);
        mark();
        page->headerList()->setSelectedItemIndex(c.page); // a header tapped
        std::vector<std::string> heads;
        for (const auto& line : calls()) {
            // The true or false of showEffect is part of what is tested; the other lines are cut
            // at the first space, so their arguments do not matter.
            const bool shownArgs = line.find("showEffect") != std::string::npos;
            heads.push_back(shownArgs ? line : line.substr(0, line.find(' ')));
        }
        EXPECT_EQ(heads, c.calls);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(page->currentPage(), c.page);
        EXPECT_EQ(!itemLists().empty(), c.prizeShown);
        // The list is read anew on each turn because every removal changes it. A prize window left
        // open would make the next row's check find an item list.
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        // Separates what was sent at once from what the timer sends, which is 27/1 for page 2 and
        // nothing for the others.
        mark();
        wait(500); // the world boss's open request
        EXPECT_EQ(sent(), c.halfASecondLater);
    }
}

TEST_F(QiYuPageTest, AThankedTutorsPageGoesAndTheLastIsShownBuilt)
{
    tutors(3);
    hub().showPage = 4;
    open();
    ASSERT_THAT(pages(), ElementsAre("LaMianCell", "CanBaiCell", "ZhiDianCell", "ZhiDianCell", "ZhiDianCell"));
    const auto thanked = cell(4);
    // This is the stored record itself, not a copy, so dropping a tutor here changes what the page
    // reads next. The record goes first, then the page is told which index has gone.
    auto query = qz::ui::data::ManagerSupport::stored<huodong::ZhidianQueryResult>("ZhiDianData");
    query->zhidians.array.pop_back();
    page->finishedOneZhiDian(2);
    EXPECT_TRUE(thanked->disposed());
    // Page 4 was shown and no longer exists, so the view falls back to the new last page, 3.
    EXPECT_EQ(page->currentPage(), 3);
    EXPECT_TRUE(cell(3)->isCreate());
    EXPECT_EQ(page->headerList()->dataProvider()->length(), 4);
    EXPECT_EQ(page->headerList()->selectedItemIndex(), 3);
    // -1 is the answer for a key without a page.
    EXPECT_EQ(page->pageOf("ZhiDianData_2"), -1);

    query->zhidians.array.erase(query->zhidians.array.begin());
    page->finishedOneZhiDian(0);
    // The keys "ZhiDianData_0" and "ZhiDianData_1" stood at 2 and 3. With the first gone, the
    // second keeps its number in the key and changes position, from 3 to 2.
    EXPECT_EQ(page->pageOf("ZhiDianData_1"), 2) << "the later page's key moved down";
    EXPECT_EQ(page->currentPage(), 2);
    // The cell keeps its index 1 too, in step with its key, although a single tutor is left in the
    // record.
    EXPECT_EQ(std::dynamic_pointer_cast<qz::ui::data::ZhiDianCellCalls>(cell(2))->zhiDianIndex(), 1);
}

TEST_F(QiYuPageTest, ClaimingTheLastLevelPrizeTakesItsPageOutAndLaterKeysStillArrive)
{
    level(16);
    levelPrizes();
    hub().showPage = 3;
    open();
    ASSERT_THAT(pages(), ElementsAre("LaMianCell", "TanBaoCell", "KouYeCell", "LevelPrizeCell", "CaiQuanCell",
                                     "XueZhanCell", "CanBaiCell"));
    const auto prize = cell(3);
    // Read before the page is taken out, since the current page number goes to 0 without the list
    // being scrolled there.
    const double position = page->scroll()->scroll()->horizontalScrollPosition();
    store("LevelPrizeData", nullptr);
    page->hideHuoDongPage();
    EXPECT_TRUE(prize->disposed());
    EXPECT_EQ(page->currentPage(), 0);
    EXPECT_EQ(page->scroll()->scroll()->horizontalScrollPosition(), position) << "not scrolled";
    mark();
    // CaiQuanCell has moved from 4 to 3 and CanBaiCell from 6 to 5. With the old positions the
    // first key would reach the gate war's cell and the second would point past the end.
    page->setData("caiQuan", base::Value::object());
    page->setData("CanBaiQueryResult", base::Value::object());
    EXPECT_THAT(calls(),
                ElementsAre(R"(CaiQuanCell.setData ["caiQuan",{}])", R"(CanBaiCell.setData ["CanBaiQueryResult",{}])"));
}

TEST_F(QiYuPageTest, ARebuildDisposesTheSurplus)
{
    logins(2);
    open();
    // The CanBaiCell at position 3 of four. A CanBaiCell is still listed after the rebuild, at
    // position 1, yet this one is disposed, so a cell held across a rebuild cannot be assumed to
    // be still in use.
    const auto last = cell(3);
    logins(0);
    page->createCells();
    EXPECT_THAT(pages(), ElementsAre("LaMianCell", "CanBaiCell"));
    EXPECT_TRUE(last->disposed());
}

TEST_F(QiYuPageTest, APagePastTheEndShowsTheLast)
{
    // Two pages are listed at level 1, so 7 is brought down to 1. The last page has one neighbour,
    // which is why two pages are built and not three.
    hub().showPage = 7;
    open();
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_THAT(built(), ElementsAre(0, 1));
}

TEST_F(QiYuPageTest, NullAndOffStageDeliveriesReachNoPage)
{
    open();
    Loading::showLoading(10, "");
    // A null reply is dropped before the indicator is touched.
    page->setData("laMian", nullptr);
    EXPECT_TRUE(Loading::isLoading()) << "left to its time-out";
    EXPECT_THAT(calls(), IsEmpty());
    // Removed without being disposed, so the page can still be called. A real record now hides the
    // indicator but goes no further, the reverse of the null above.
    page->removeFromParent(false);
    page->setData("laMian", base::Value::object());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(QiYuPageTest, ThePageCacheKeepsTheShownPageAndAFightBackOnlyShowsTheIndicator)
{
    open();
    page->addToCache();
    // The neighbour at position 1 is built as well but is not told; the call goes to the shown
    // page alone.
    EXPECT_THAT(calls(), ElementsAre("LaMianCell.addToCache"));
    Loading::hideLoading();
    mark();
    page->createFromCache();
    EXPECT_THAT(calls(), ElementsAre("LaMianCell.resetCacheView"));
    // Coming back from the cache sends the batch again, starting with its first request.
    EXPECT_EQ(sent().front(), "6/3");
    EXPECT_TRUE(Loading::isLoading());

    Loading::hideLoading();
    // Back from a fight the flag replaces the whole return: the battle music is set, the flag is
    // cleared, and neither the batch nor resetCacheView follows.
    war().inBattle = true;
    mark();
    page->createFromCache();
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name(), std::optional<std::string>("battle"));
    EXPECT_FALSE(war().inBattle);
    // The indicator is put off by a frame, so it must still be hidden here and up after frame().
    EXPECT_FALSE(Loading::isLoading());
    frame();
    EXPECT_TRUE(Loading::isLoading()) << "a frame later";
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(calls(), IsEmpty());

    war().inBattle = true;
    // Disposing clears the flag too, so it cannot be mistaken for a return from a fight by the
    // next page.
    page->dispose();
    EXPECT_FALSE(war().inBattle);
}

TEST_F(QiYuPageTest, OtherScreensReachTheShownPageThroughTheHub)
{
    level(16);
    open();
    // Neither call may reach the shown page or the neighbour built beside it, so the log stays
    // empty.
    page->onPlayerDataChanged(base::Value::object());
    page->onItemDataChanged();
    EXPECT_THAT(calls(), IsEmpty()) << "the noodle page takes neither";
    EXPECT_EQ(page->curentPageView(), cell(0));
}

} // namespace
} // namespace ui_test
