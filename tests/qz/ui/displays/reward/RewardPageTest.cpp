// The limited-time events page "0901" on the interface root over the real events data manager and
// the content's "ui4_lthuodong": opening and the stand-in's events, page choice, updates, the rows
// (countdown, labels, buttons, icon layouts), the claim and what a prize tap tells.
#include "qz/ui/displays/chat/ChatFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/TimerManager.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RewardDataManager.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/reward/RewardCell.h"
#include "qz/ui/displays/reward/RewardElementRender.h"
#include "qz/ui/displays/reward/RewardPage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::reward::RewardCell;
using qz::ui::displays::reward::RewardElementRender;
using qz::ui::displays::reward::RewardPage;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives the page in two ways: through the client, where go() sends a request and
// answerLastRequest() replies, and through deliver(), which hands parsed JSON directly to the
// listeners. Rows are read from the shown page or built singly with row(). The page and the tests
// share the data manager, so the tests check the page's choice there and plant a scroll position
// in it.
class RewardPageTest : public ChatTest {
protected:
    static qz::ui::data::RewardDataManager& rewards()
    {
        return *qz::ui::data::manager<qz::ui::data::RewardDataManager>();
    }
    // Takes the first RewardPage among the children of the page board, or null when there is none,
    // as before the page is opened.
    static std::shared_ptr<RewardPage> rewardPage()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<RewardPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // Opened and answered by the stand-in's events.
    std::shared_ptr<RewardPage> openAnswered()
    {
        // Opening sends the request that the next call answers, so the order matters; the run
        // afterwards lets the page build its cells. The result may be null and is asserted by the
        // callers.
        go("0901");
        answerLastRequest();
        run();
        return rewardPage();
    }
    // Skips the client and its message format. The key "rewardPage" brings a whole new set of
    // events, while "reward_update" changes the event with the same id.
    static void deliver(const char* key, const std::string& json)
    {
        qz::ui::data::ManagerSupport::deliver(key, base::Json::parse(json));
    }
    // Lists the ids in the order of the page's cells, which shows how the events were sorted.
    static std::vector<double> ids(const RewardPage& page)
    {
        std::vector<double> out;
        for (const auto& cell : page.cells())
            out.push_back(qz::ui::data::ManagerSupport::property(cell->data(), "id").toNumber());
        return out;
    }
    // Rows of the event being shown, empty when no event is. In an event's list row 0 is the
    // header, so prizes start at 1.
    static std::vector<std::shared_ptr<RewardElementRender>> rows(const RewardPage& page)
    {
        const auto cell = page.curentPageView();
        return cell ? cell->cells() : std::vector<std::shared_ptr<RewardElementRender>>{};
    }
    // A row of its own, from a plain entry, with the cell atlas of the shown page.
    std::shared_ptr<RewardElementRender> row(const RewardPage& page, const std::string& entry)
    {
        // The atlas comes from the page view, which is dereferenced without a check, so an event
        // must already be shown. The new row has no parent; a test that taps it has to add it to
        // the container first.
        auto made = base::make<RewardElementRender>(base::Json::parse(entry),
                                                    page.curentPageView()->getAtlas(RewardCell::ATLAS), 1);
        // A claim sends this id as huodongId, which is why the expected bodies below contain "9".
        made->setId(9);
        return made;
    }
};

TEST_F(RewardPageTest, OpensOnTheFirstClaimableEventInPriorityOrder)
{
    traces.clear();
    go("0901");
    EXPECT_THAT(sentBodies(0), ElementsAre("37/1 {}"));
    // The page switch's end hides the indicator; a request shows it.
    rewardPage()->requestData();
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    answerLastRequest();
    run();
    const auto page = rewardPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    // Priorities 3, 1, 2 in the reply (prizeNum 5, 0, 2): shown 1, 2, 3; the second is claimable.
    EXPECT_THAT(ids(*page), ElementsAre(6, 7, 5));
    ASSERT_TRUE(page->headerList()->dataProvider());
    EXPECT_EQ(page->headerList()->dataProvider()->length(), 3);
    // In display order the prizeNum values are 0, 2, 5. The page opens at index 1, the first above
    // zero, and not at index 2, which has the most.
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(rewards().activityPage, 1);

    // The header of the page shown: nothing; a swipe selects its header.
    page->onPageChanged(1);
    EXPECT_EQ(page->currentPage(), 1);
    // One swipe moves three things together: the current page, the manager's activityPage and the
    // selected header.
    page->list_scrollHandler(2);
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_EQ(rewards().activityPage, 2);
    EXPECT_EQ(page->headerList()->selectedItemIndex(), 2);
}

TEST_F(RewardPageTest, AllUnclaimableOpensTheFirstAndOnlyNeighboursHoldADisplay)
{
    go("0901");
    deliver("rewardPage", R"({"huodongs":[{"id":1,"priority":1,"prizeNum":0,"prizes":[]},
        {"id":2,"priority":2,"prizeNum":0,"prizes":[]},{"id":3,"priority":3,"prizeNum":0,"prizes":[]},
        {"id":4,"priority":4,"prizeNum":0,"prizes":[]},{"id":5,"priority":5,"prizeNum":0,"prizes":[]}]})");
    run();
    const auto page = rewardPage();
    ASSERT_TRUE(page);
    // With prizeNum 0 throughout there is no claimable event, so the choice falls back to index 0.
    EXPECT_EQ(page->currentPage(), 0);
    std::vector<bool> built;
    for (const auto& cell : page->cells()) built.push_back(cell->isCreate());
    // Page 0 is shown, so cells 0 and 1 are built and cells 2 to 4 stay empty until the page comes
    // near them.
    EXPECT_THAT(built, ElementsAre(true, true, false, false, false));
    // No title: one blank.
    ASSERT_TRUE(page->cells()[0]->titleText());
    EXPECT_EQ(page->cells()[0]->titleText()->text(), " ");

    // A second delivery replaces every page.
    const auto before = page->cells()[0];
    deliver("rewardPage", R"({"huodongs":[{"id":8,"priority":1,"prizeNum":0,"prizes":[]},
        {"id":9,"priority":2,"prizeNum":3,"prizes":[]}]})");
    run();
    EXPECT_THAT(ids(*page), ElementsAre(8, 9));
    EXPECT_NE(page->cells()[0], before);
    // Event 9 is the one with a prizeNum above zero, so the page is chosen anew for the new set.
    EXPECT_EQ(page->currentPage(), 1);
}

TEST_F(RewardPageTest, UpdatesRebuildTheShownEventAtTheSavedPosition)
{
    // Before any page: nothing.
    go("0901");
    deliver("reward_update", R"({"huodongs":[{"id":7,"priority":2,"prizes":[]}]})");
    run();
    ASSERT_TRUE(rewardPage());
    EXPECT_TRUE(rewardPage()->cells().empty());

    // Answers the request sent on opening, which has been pending while the early update was
    // ignored.
    answerLastRequest();
    run();
    const auto page = rewardPage();
    const auto shown = page->curentPageView();
    ASSERT_TRUE(shown && shown->container());
    // A copy of the shared pointers. It keeps the old rows alive through the rebuild, so a new row
    // can't get an old one's address and the comparisons below stay meaningful.
    const auto oldRows = shown->cells();
    ASSERT_EQ(oldRows.size(), 5U) << "the header row and four prize rows";

    // An unknown id: nothing.
    deliver("reward_update", R"({"huodongs":[{"id":99,"priority":2,"prizes":[]}]})");
    run();
    EXPECT_EQ(shown->cells(), oldRows);

    // Set before the update because the rebuild restores the position from the manager; the
    // container is expected at 40 afterwards.
    rewards().scrollPos = 40;
    deliver("reward_update", R"({"huodongs":[{"id":7,"title":"新","priority":2,"prizeNum":1,
        "prizes":[{"index":1,"prizeType":"prize","state":1,"canGainNum":1,"prize":[]}]}]})");
    run();
    EXPECT_NE(shown->cells(), oldRows);
    // The header row plus the single prize of the update, where there were five rows before.
    ASSERT_EQ(shown->cells().size(), 2U);
    EXPECT_DOUBLE_EQ(shown->container()->verticalScrollPosition(), 40);
    // The update also reaches the header strip: event 7 is at index 1 in the order 6, 7, 5, and
    // its title there has changed.
    EXPECT_EQ(
        qz::ui::data::ManagerSupport::property(page->headerList()->dataProvider()->items()[1], "title").toString(),
        "新");
}

TEST_F(RewardPageTest, OffStageADeliveryOnlyHidesTheIndicator)
{
    const auto page = openAnswered();
    ASSERT_TRUE(page);
    const auto cells = page->cells();
    // The delivery below carries a different event, which would replace the cells if the page took
    // it in. The indicator is checked without a run, so it has to be hidden during the delivery
    // itself.
    page->setInStage(false);
    qz::ui::common::Loading::showLoading(10, "");
    deliver("rewardPage", R"({"huodongs":[{"id":8,"priority":1,"prizeNum":0,"prizes":[]}]})");
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    EXPECT_EQ(page->cells(), cells);
    page->setInStage(true);
}

TEST_F(RewardPageTest, TheHeaderCountsDownAndExpires)
{
    const auto page = openAnswered();
    ASSERT_TRUE(page);
    const auto shownRows = rows(*page);
    ASSERT_FALSE(shownRows.empty());
    const auto header = shownRows[0];
    ASSERT_TRUE(header->leftTime());
    EXPECT_EQ(header->leftTime()->text(), "0天1小时0分钟0秒");
    EXPECT_TRUE(header->counting());
    // In milliseconds: one hour less one second reads 59 minutes 59 seconds.
    wait(1000);
    EXPECT_EQ(header->leftTime()->text(), "0天0小时59分钟59秒");

    // After one second 500 of the 1500 ms remain, which shows as 0 seconds but still counts. The
    // next second uses them up: the text turns to the expired notice and the countdown ends.
    const auto shortOne = row(*page, R"({"index":-1,"remainTime":1500,"desc":"d"})");
    EXPECT_TRUE(shortOne->counting());
    wait(1000);
    EXPECT_EQ(shortOne->leftTime()->text(), "0天0小时0分钟0秒") << "1.5 s less the whole second passed";
    wait(1000);
    EXPECT_EQ(shortOne->leftTime()->text(), "已到期");
    EXPECT_FALSE(shortOne->counting());

    // A remaining time of zero and a missing one behave alike: expired from the start, with no
    // countdown.
    for (const char* entry : {R"({"index":-1,"remainTime":0})", R"({"index":-1})"}) {
        const auto none = row(*page, entry);
        EXPECT_EQ(none->leftTime()->text(), "已到期");
        EXPECT_FALSE(none->counting());
    }

    // Disposed while counting: the countdown stops.
    const auto disposed = row(*page, R"({"index":-1,"remainTime":60000})");
    EXPECT_TRUE(disposed->counting());
    disposed->dispose();
    EXPECT_FALSE(disposed->counting());
    // Gives a leftover tick the time to reach the disposed row, where it would show up as a
    // failure.
    wait(1000);
}

TEST_F(RewardPageTest, PrizeRowsLabelsButtonsAndIconLayouts)
{
    const auto page = openAnswered();
    ASSERT_TRUE(page);
    // An empty label stands for a row without a count text, since the loop turns a null field into
    // "". The signs are listed from left to right.
    struct Case {
        const char* entry;
        const char* label; // "" none
        const char* skin;
        bool enabled;
        std::size_t icons;
        std::vector<std::string> signs;
    };
    // The prize type picks the family of skins and the state picks the variant. State 1 can be
    // pressed; a prize in state 0 and an exchange in state 2 can't. An exchange in state 7 looks
    // like state 1. An unknown type gets no skin, yet its button stays enabled. The count label
    // appears for canGainNum 3 but not for 1 or a missing value.
    const Case cases[] = {
        {R"({"index":1,"prizeType":"prize","state":1,"canGainNum":1,"prize":[{"itemId":-2,"num":5}]})",
         "",
         "btn_get_click",
         true,
         1,
         {}},
        {R"({"index":1,"prizeType":"prize","state":0,"canGainNum":3,"prize":[]})",
         "可领3次",
         "btn_get_disable",
         false,
         0,
         {}},
        {R"({"index":1,"prizeType":"exchange","state":2,"canGainNum":3,"prize":[{"itemId":-2,"num":5}],
            "cost":[{"itemId":-2,"num":5}]})",
         "可兑换3次",
         "btn_has_duihuan",
         false,
         2,
         {"icon_equals"}},
        {R"({"index":1,"prizeType":"exchange","state":7,"prize":[{"itemId":-2,"num":5}],"cost":[]})",
         "",
         "btn_duihuan_click",
         true,
         0,
         {}},
        {R"({"index":1,"prizeType":"prize","state":1,"prize":[{"itemId":-2,"num":1},{"itemId":-2,"num":1},
            {"itemId":-2,"num":1},{"itemId":-2,"num":1}]})",
         "",
         "btn_get_click",
         true,
         0,
         {}},
        {R"({"index":1,"prizeType":"exchange","state":1,"prize":[{"itemId":-2,"num":1},{"itemId":-2,"num":1}],
            "cost":[{"itemId":-2,"num":1},{"itemId":-2,"num":1}]})",
         "",
         "btn_duihuan_click",
         true,
         0,
         {}},
        {R"({"index":1,"prizeType":"exchange","state":1,"prize":[{"itemId":-2,"num":1}],
            "cost":[{"itemId":-2,"num":1},{"itemId":-2,"num":2},{"itemId":-2,"num":3}]})",
         "",
         "btn_duihuan_click",
         true,
         3,
         {"icon_add", "icon_equals"}},
        {R"({"index":1,"prizeType":"prize","state":1,"prize":[{"itemId":-2,"num":1},{"itemId":-2,"num":1},
            {"itemId":-2,"num":1}]})",
         "",
         "btn_get_click",
         true,
         3,
         {"icon_add", "icon_add"}},
        {R"({"index":1,"prizeType":"other","state":0,"prize":[{"itemId":-2,"num":1}]})", "", "", true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto r = row(*page, c.entry);
        EXPECT_EQ(r->canGainCount() ? r->canGainCount()->text() : std::string(), c.label);
        EXPECT_EQ(r->buttonSkin(), c.skin);
        ASSERT_TRUE(r->getBtn());
        EXPECT_EQ(r->getBtn()->isEnabled(), c.enabled);
        // A row has room for three icons. Three prizes give three icons joined by two plus signs,
        // but four give none. An exchange of one for one gives two icons and an equals sign, and
        // three for one drops the third cost. Two for two, or an empty cost, draws nothing.
        EXPECT_EQ(r->icons().size(), c.icons);
        EXPECT_EQ(r->signs(), c.signs);
        // Holds for rows without icons too, so they still take up space in the list.
        EXPECT_GT(r->renderHeight(), 0);
        // The row was not added to a container, so the loop disposes it itself.
        r->dispose();
    }
    // Three given for one: the first two given, then the received.
    const auto r = row(*page, R"({"index":1,"prizeType":"exchange","state":1,"prize":[{"itemId":-2,"num":9}],
        "cost":[{"itemId":-2,"num":1},{"itemId":-2,"num":2},{"itemId":-2,"num":3}]})");
    // Must be an ASSERT: the lines below index up to 2.
    ASSERT_EQ(r->icons().size(), 3U);
    EXPECT_EQ(r->icons()[1]->count(), 2);
    // The last icon is the prize with 9, not the third cost with 3.
    EXPECT_EQ(r->icons()[2]->count(), 9);
    EXPECT_LT(r->icons()[0]->x(), r->icons()[1]->x());
    EXPECT_LT(r->icons()[1]->x(), r->icons()[2]->x());

    // Captions and badges.
    const auto named = row(*page, R"({"index":1,"prizeType":"prize","state":1,"prize":[
        {"itemId":24000001,"num":-1,"extra":{"name":"大礼"}},{"itemId":-1,"num":0}]})");
    ASSERT_EQ(named->icons().size(), 2U);
    EXPECT_FALSE(named->icons()[0]->countBadge()) << "num -1: no badge";
    // Zero is a real count and is drawn as "0"; -1 is what suppresses the badge.
    EXPECT_EQ(named->icons()[1]->count(), 0);
    ASSERT_TRUE(named->icons()[1]->countText());
    EXPECT_EQ(named->icons()[1]->countText()->text(), "0");
}

TEST_F(RewardPageTest, AnExchangeAsksFirstAndAPrizeClaimsAtOnce)
{
    const auto page = openAnswered();
    ASSERT_TRUE(page);
    const auto exchange = row(*page, R"({"index":4,"prizeType":"exchange","state":1,"prize":[{"itemId":-2,"num":9}],
        "cost":[{"itemId":-2,"num":1}]})");
    // A touch finds the button through the display tree, so the row has to be in the shown list
    // and laid out by a run before the tap.
    page->curentPageView()->container()->addElement(exchange);
    run();
    traces.clear();
    tap(*exchange->getBtn());
    // The tap on an exchange has sent nothing yet; the request waits for the answer to the
    // question.
    EXPECT_TRUE(sentBodies(0).empty());
    ASSERT_FALSE(kit::core::PopUpManager::popUps().empty()) << "the question";
    closeAll(); // cancel
    EXPECT_TRUE(sentBodies(0).empty());

    tap(*exchange->getBtn());
    // Calls the confirm handler directly in place of pressing the button in the window.
    exchange->onConfirmExitFun(); // the question's OK
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    // The event id comes from setId(9) in row() and the index from the entry; both travel as
    // strings.
    EXPECT_THAT(sentBodies(0), ElementsAre(R"(37/2 {"huodongId":"9","index":"4"})"));
    // The manager remembers the claimed row as a number, although the request carries it as text.
    EXPECT_EQ(rewards().elementIndex, 4);
    // Clears open windows so that they can't catch the touches meant for the prize row.
    closeAll();

    // A prize claims at once; a touch that moved sideways does nothing.
    const auto prize = row(*page, R"({"index":2,"prizeType":"prize","state":1,"prize":[{"itemId":-2,"num":9}]})");
    page->curentPageView()->container()->addElement(prize);
    run();
    traces.clear();
    const auto at = centre(*prize->getBtn());
    step("began", at.x, at.y);
    // Moving 15 sideways turns the touch into a drag, so its end over the button doesn't count as
    // a tap.
    step("moved", at.x + 15, at.y);
    step("ended", at.x + 15, at.y);
    run();
    EXPECT_TRUE(sentBodies(0).empty());
    // The same button without movement claims immediately, with no question in between.
    tap(*prize->getBtn());
    EXPECT_THAT(sentBodies(0), ElementsAre(R"(37/2 {"huodongId":"9","index":"2"})"));
}

TEST_F(RewardPageTest, ThroughTheStandInTheClaimShowsTheGainsAndTheUpdateRebuildsInPlace)
{
    const auto page = openAnswered();
    ASSERT_TRUE(page);
    const auto shown = page->curentPageView();
    ASSERT_TRUE(shown);
    // Copies the pointers, so the old rows can be compared with the new ones after the rebuild.
    const auto before = shown->cells();
    ASSERT_EQ(before.size(), 5U);
    // Index 2 is the second prize row, because the header is at 0; the claim below accordingly
    // sends "index":"2".
    ASSERT_TRUE(before[2]->canGainCount());
    EXPECT_EQ(before[2]->canGainCount()->text(), "可兑换3次");
    traces.clear();
    before[2]->onConfirmExitFun(); // the exchange's OK
    EXPECT_THAT(sentBodies(0), ElementsAre(R"(37/2 {"huodongId":"7","index":"2"})"));
    answerLastRequest();
    const auto gains = openOf<qz::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_TRUE(gains) << "the kept items";
    closeAll();

    // Takes the longer route on purpose: the messages of the fixture go through the client's
    // dispatch, as a push from the server does, and not through deliver().
    std::ifstream file(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/37-3.json");
    std::stringstream text;
    text << file.rdbuf();
    base::Json::parse(text.str()).forEachElement([](const base::Value& message) {
        qz::game::GameClient::inst().client()->dispatchMessage(message);
    });
    run();
    EXPECT_EQ(page->curentPageView(), shown) << "the same page";
    ASSERT_EQ(shown->cells().size(), 5U);
    // The page object stays while its rows are replaced, and the new row has one exchange fewer, 2
    // where it had 3.
    EXPECT_NE(shown->cells()[2], before[2]);
    ASSERT_TRUE(shown->cells()[2]->canGainCount());
    EXPECT_EQ(shown->cells()[2]->canGainCount()->text(), "可兑换2次");
}

TEST_F(RewardPageTest, AQuestionOutlivingItsRowOnlyCloses)
{
    const auto page = openAnswered();
    ASSERT_TRUE(page);
    auto exchange = row(*page, R"({"index":4,"prizeType":"exchange","state":1,"prize":[],"cost":[]})");
    // The test's own pointer keeps the row object valid after disposal, as a question still open
    // would. Confirming then must not send a claim.
    exchange->dispose();
    traces.clear();
    exchange->onConfirmExitFun();
    EXPECT_TRUE(sentBodies(0).empty());
}

} // namespace
} // namespace ui_test
