// The guild challenge page "0513" on the interface root: the state request once built, the views
// each join status chooses, the prize and result views, the token presses with their limit, give
// up and confirm, the countdown on the manual clock, the event log, every button's request, the
// replay switch, and the two pop-ups with their rows.
#include "qz/ui/displays/family/FamilyScreenTest.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::FamilyDataManager;
using qz::ui::displays::family::chuangguan::FamilyChuangGuanPage;
using qz::ui::displays::family::chuangguan::FamilyGuanZhanAndLingJiangPopWindow;
using qz::ui::displays::family::chuangguan::FamilyZhanKuangCell;
using qz::ui::displays::family::chuangguan::FamilyZhanKuangPopWindow;
using qz::ui::displays::family::chuangguan::firstChars;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The events and attrs arguments are raw JSON text, not values to be quoted, which lets a test
// pass "null" where a list is expected. By default a record has no events, no time left and
// bonuses of 1 to 4.
std::string join(int status, int time = 0, const char* events = "[]", const char* attrs = "[1, 2, 3, 4]")
{
    return R"({"status": )" + std::to_string(status) + R"(, "time": )" + std::to_string(time) + R"(, "events": )" +
           events + R"(, "attrs": )" + attrs + "}";
}

class FamilyChuangGuanPageTest : public family_test::FamilyScreenTest {
protected:
    void TearDown() override
    {
        // Pop-ups are closed before the base teardown, so none of them outlives the interface root
        // it was shown on.
        for (const auto& shown : kit::core::PopUpManager::popUps()) kit::core::PopUpManager::removePopUp(shown, true);
        // Some tests remove the "war" record from the cached Banghui data. Dropping the caches
        // makes the next test load it whole again.
        qz::common::dat::DatTool::clearCaches();
        FamilyScreenTest::TearDown();
    }
    std::shared_ptr<FamilyChuangGuanPage> open()
    {
        go("0513");
        auto page = shownPage<FamilyChuangGuanPage>();
        EXPECT_TRUE(page);
        return page;
    }
    void send(const char* key, const std::string& json) { deliver(key, base::Json::parse(json)); }
    // Tokens in the bag.
    void tokens(int count)
    {
        // Makes a bag holding one stack of the token item and stores it as "BagData". The tests
        // call this before opening the page, so the count is in place when the page first shows
        // it.
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        EXPECT_TRUE(bag->fromObject(
            base::Json::parse(R"({"items": [{"itemid": 24000057, "quantity": )" + std::to_string(count) + "}]}")));
        qz::ui::data::ManagerSupport::save("BagData", base::Value(bag));
    }
    static FamilyDataManager& family() { return *qz::ui::data::manager<FamilyDataManager>(); }
    void wait(double ms)
    {
        // Time moves in steps of 100 ms with the loop turned after each, so a repeating timer gets
        // its ticks one by one and not in a single jump. wait(1000) makes ten steps; a length that
        // is no multiple of 100 is rounded up.
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
        frame();
    }
    static std::vector<std::string> labels(const FamilyChuangGuanPage& page)
    {
        // The order is hp, atk, def, mp, matching the fields of the token record and the four
        // entries of attrs.
        return {page.xueLabel()->text(), page.gongLabel()->text(), page.fangLabel()->text(), page.chaLabel()->text()};
    }
};

TEST_F(FamilyChuangGuanPageTest, BuiltItAsksForTheStateAndTheBackButtonLeadsHome)
{
    const std::size_t from = traces.size();
    const auto page = open();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("34/29 {}"));
    // The opening builds none of the views: the join button exists only after a record has said
    // which view to show.
    EXPECT_FALSE(page->baoMingBtn()) << "no view before a record";
    tap(*page->backBtn());
    run();
    EXPECT_FALSE(shownPage<FamilyChuangGuanPage>());
}

TEST_F(FamilyChuangGuanPageTest, TheViewsOfEachJoinStatus)
{
    // Post 2 here, changed to 1 near the end, because the line-up view depends on the viewer's
    // post.
    family().myRank = 2;
    const auto page = open();
    ASSERT_TRUE(page);

    // Status 0 gives the registration view, with the button in its joining role, type 1.
    send("familyChuangGuanOpen", join(0));
    ASSERT_TRUE(page->baoMingBtn());
    EXPECT_EQ(page->baoMingTf()->text(), "18:30前报名");
    EXPECT_EQ(page->baoMingTf()->color(), 0xFFD700u);
    EXPECT_EQ(page->baomingType(), 1);
    EXPECT_EQ(page->baoMingSkins(), "btn_baoming_clicked btn_baoming_clicked") << "one skin up and down";

    send("familyChuangGuanOpen", join(1));
    EXPECT_FALSE(page->baoMingBtn()) << "the add-bonus view removes the registration";
    ASSERT_TRUE(page->xueBtn());
    EXPECT_TRUE(page->xueBtn()->visible());
    EXPECT_FALSE(page->sureBtn()->visible());
    // Plain "0" without a percent sign, as no token record has come yet.
    EXPECT_THAT(labels(*page), ElementsAre("0", "0", "0", "0"));

    send("familyChuangGuanOpen", join(2));
    EXPECT_FALSE(page->xueBtn()->visible());
    EXPECT_EQ(page->buzhenDescTf()->text(), FamilyChuangGuanPage::DES8);
    // The line-up view takes its bonuses from attrs, so [1, 2, 3, 4] is shown as percentages in
    // that order.
    EXPECT_THAT(labels(*page), ElementsAre("1%", "2%", "3%", "4%"));
    std::size_t from = traces.size();
    tap(*page->buzhenBtn());
    // Post 2 may not arrange the line-up: the button shows a notice, sends nothing and leaves the
    // page open.
    EXPECT_TRUE(noticeShown(FamilyChuangGuanPage::NO_RIGHT));
    EXPECT_TRUE(shownPage<FamilyChuangGuanPage>()) << "the page stays";
    EXPECT_THAT(bodies(from), IsEmpty());

    send("familyChuangGuanOpen", join(4));
    EXPECT_TRUE(page->buzhenBtn()) << "the fight view removes only the registration elements";
    EXPECT_EQ(page->baoMingTf()->text(), FamilyChuangGuanPage::FIGHTING);
    EXPECT_EQ(page->baoMingTf()->color(), 0x000000u);
    from = traces.size();
    // In the fight view the same button asks for the replay with 34/32, where in the registration
    // view it joins.
    tap(*page->baoMingBtn());
    EXPECT_THAT(bodies(from), ElementsAre("34/32 {}"));

    // Status 9 matches no view, so the fight view's text stays. An event of type 3 is a
    // registration, and 30 seconds ago reads as 刚刚.
    send("familyChuangGuanOpen", join(9, 0, R"([{"memberName": "林风", "type": 3, "seconds": 30}])"));
    EXPECT_EQ(page->baoMingTf()->text(), FamilyChuangGuanPage::FIGHTING) << "another status keeps the views";
    EXPECT_EQ(page->zhankuangTf()->text(), "林风报名了闯关\n") << "but appends its events";
    EXPECT_EQ(page->zhankuangTiemTf()->text(), "刚刚\n");

    // The post is changed before the next record is sent, because the description is chosen as
    // that record is handled.
    family().myRank = 1;
    send("familyChuangGuanOpen", join(2, 0, "[]", "null"));
    EXPECT_EQ(page->buzhenDescTf()->text(), FamilyChuangGuanPage::DES7);
    // The bonuses fall back to zero and do not keep the 1% to 4% of the earlier record.
    EXPECT_THAT(labels(*page), ElementsAre("0%", "0%", "0%", "0%")) << "attrs not a list: no bonuses";
    tap(*page->buzhenBtn());
    run();
    EXPECT_FALSE(shownPage<FamilyChuangGuanPage>()) << "the leader reaches the line-up page";
}

TEST_F(FamilyChuangGuanPageTest, TheCountdownRunsOnTheSharedTimerAndStopsAtZero)
{
    const auto page = open();
    ASSERT_TRUE(page);
    send("familyChuangGuanOpen", join(3, 3725));
    EXPECT_EQ(page->buzhenDescTf()->text(), FamilyChuangGuanPage::DES6);
    // 3725 seconds are 3600 + 120 + 5, one hour, two minutes and five seconds.
    EXPECT_EQ(page->zbFightTimeTf()->text(), "01:02:05");
    EXPECT_TRUE(page->counting());
    wait(1000);
    EXPECT_EQ(page->zbFightTimeTf()->text(), "01:02:04");

    // A remaining time of 0 also ends the countdown that is still running from the record before.
    send("familyChuangGuanOpen", join(3, 0));
    EXPECT_EQ(page->zbFightTimeTf()->text(), FamilyChuangGuanPage::STARTED) << "at once";
    EXPECT_FALSE(page->counting());

    send("familyChuangGuanOpen", join(3, 2));
    EXPECT_TRUE(page->counting());
    // Two seconds bring the count to zero by ticking, the other way to reach the started text, and
    // the timer must stop there as well.
    wait(2000);
    EXPECT_EQ(page->zbFightTimeTf()->text(), FamilyChuangGuanPage::STARTED);
    EXPECT_FALSE(page->counting());

    // Leaving mid-countdown leaves no timer behind.
    send("familyChuangGuanOpen", join(3, 600));
    EXPECT_TRUE(page->counting());
    go("0506");
    EXPECT_FALSE(shownPage<FamilyChuangGuanPage>());
    // The test still holds the page by shared pointer, so it can be asked after it has left the
    // root.
    EXPECT_FALSE(page->counting());
    // Runs the clock on for two seconds, so a tick still registered for the departed page would
    // fire within the test.
    wait(2000);
}

TEST_F(FamilyChuangGuanPageTest, TheTimeBannerShowsTime19OnlyInTheLineUpView)
{
    const auto page = open();
    ASSERT_TRUE(page);
    struct Case {
        int status;
        const char* banner;
    };
    // The three records go to one page in turn, so the banner has to change to time19 for status 2
    // and back to time20 for status 3.
    for (const Case c : {Case{1, "time20"}, Case{2, "time19"}, Case{3, "time20"}}) {
        SCOPED_TRACE(c.status);
        send("familyChuangGuanOpen", join(c.status, 10));
        // Asserted first, since the banner name means something only when the time display was
        // built.
        ASSERT_TRUE(page->startFightTime());
        EXPECT_EQ(page->bannerName(), c.banner);
    }
}

TEST_F(FamilyChuangGuanPageTest, ThePrizeAndTheDaysResultViews)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // prizeGained 0 means that the prize is still waiting: the button takes its collecting role,
    // type 3, and the text gives the number of rounds.
    send("familyGuanZhanOrLingJiangView", R"({"round": 7, "prizeGained": 0, "events": []})");
    EXPECT_EQ(page->baomingType(), 3);
    EXPECT_EQ(page->baoMingTf()->text(), "本家族今日闯过7关");
    EXPECT_EQ(page->baoMingTf()->color(), 0x000000u);
    // y grows downward, so the smaller value is the higher position.
    EXPECT_LT(page->baoMingTf()->y(), page->baoMingBtn()->y()) << "on the collect button's top";
    std::size_t from = traces.size();
    tap(*page->baoMingBtn());
    // The same button object that joins or asks for the replay in other views here sends the
    // collect request, 34/31.
    EXPECT_THAT(bodies(from), ElementsAre("34/31 {}"));

    // With the prize already collected the button goes, and the day's result texts take its place.
    send("familyGuanZhanOrLingJiangView", R"({"round": 7, "prizeGained": 1, "events": []})");
    EXPECT_FALSE(page->baoMingBtn());
    EXPECT_EQ(page->chuangGuanNumTf()->text(), "本家族今日闯过7关");
    EXPECT_EQ(page->overDescTf()->text(), "明日可再报名参战");
    // Index 0 is drawn first, so the background cannot cover the texts and buttons added to the
    // page.
    EXPECT_EQ(page->getChildIndex(page->chuangGuanBG().get()), 0) << "the result background beneath all";

    from = traces.size();
    tap(*page->chongBoBtn());
    tap(*page->zhankuangBtn());
    // The standings reply does not say which list it answers, so the page remembers the button
    // pressed: 1 for the history, 0 for today.
    EXPECT_EQ(page->zhankType(), 1);
    send("familyZhanKuangRes", R"({"myrank": 3, "myround": 7, "top": []})");
    auto windows = popUps<FamilyZhanKuangPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->type(), 1);
    closeAll(); // the record lies over the page's buttons
    tap(*page->jinriZhanKBtn());
    EXPECT_EQ(page->zhankType(), 0);
    // The same JSON as before, yet the window must now be of type 0: the type follows the last
    // press, not the reply.
    send("familyZhanKuangRes", R"({"myrank": 3, "myround": 7, "top": []})");
    // The three taps in order: the replay, the standings with history 1, then with history 0.
    EXPECT_THAT(bodies(from), ElementsAre("34/32 {}", R"(34/33 {"history":1})", R"(34/33 {"history":0})"));
    windows = popUps<FamilyZhanKuangPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->type(), 0);
}

TEST_F(FamilyChuangGuanPageTest, JoiningOpensTheAddBonusViewAtOnceAndPressesBeforeATokenRecordChangeNothing)
{
    tokens(3);
    const auto page = open();
    ASSERT_TRUE(page);
    send("familyChuangGuanOpen", join(0));
    const std::size_t from = traces.size();
    tap(*page->baoMingBtn());
    // No reply is delivered after this request, so the view that opens next is built by the press
    // itself.
    EXPECT_THAT(bodies(from), ElementsAre("34/30 {}"));
    ASSERT_TRUE(page->gongBtn());
    EXPECT_TRUE(page->gongBtn()->visible());
    // The count comes from the bag stored at the start, without a token record.
    EXPECT_EQ(page->lingNumTf()->text(), "3");
    // With no token record there are no totals to add to, so the press spends nothing, leaves the
    // labels at "0" and only writes a trace.
    tap(*page->gongBtn());
    EXPECT_EQ(page->lingNumTf()->text(), "3");
    EXPECT_THAT(labels(*page), ElementsAre("0", "0", "0", "0"));
    EXPECT_FALSE(page->sureBtn()->visible());
    EXPECT_TRUE(traced("before any token record"));
}

TEST_F(FamilyChuangGuanPageTest, TokenPressesTheLimitGiveUpAndConfirm)
{
    tokens(9);
    const auto page = open();
    ASSERT_TRUE(page);
    const char* applied = R"({"hp": 5, "atk": 5, "def": 5, "mp": 4, "events": []})";
    send("familyAddBuffView", applied);
    EXPECT_THAT(labels(*page), ElementsAre("5%", "5%", "5%", "4%"));
    tap(*page->chaBtn());
    // One press adds one percent to its own bonus and takes one token, so cha goes from 4% to 5%
    // and the count from 9 to 8.
    EXPECT_THAT(labels(*page), ElementsAre("5%", "5%", "5%", "5%"));
    EXPECT_EQ(page->lingNumTf()->text(), "8");
    EXPECT_TRUE(page->sureBtn()->visible());
    EXPECT_TRUE(page->cacelBtn()->visible());
    tap(*page->xueBtn());
    // Eight tokens are still left, so the refusal comes from the limit on the bonuses and not from
    // a shortage; nothing is spent.
    EXPECT_TRUE(noticeShown(FamilyChuangGuanPage::DES10));
    EXPECT_EQ(page->lingNumTf()->text(), "8");
    EXPECT_THAT(labels(*page), ElementsAre("5%", "5%", "5%", "5%"));

    // Give up after two presses on attack restores the labels and the count.
    send("familyAddBuffView", R"({"hp": 1, "atk": 2, "def": 0, "mp": 0, "events": []})");
    tap(*page->gongBtn());
    tap(*page->gongBtn());
    // The second record started a new allocation: atk is its 2 plus two presses, 4.
    EXPECT_THAT(labels(*page), ElementsAre("1%", "4%", "0%", "0%"));
    // 9 − 2 = 7: the token pressed under the earlier record was never confirmed and no longer
    // counts.
    EXPECT_EQ(page->lingNumTf()->text(), "7");
    tap(*page->cacelBtn());
    // The labels return to the figures of the last record, hp 1 and atk 2, not to zero.
    EXPECT_THAT(labels(*page), ElementsAre("1%", "2%", "0%", "0%"));
    EXPECT_EQ(page->lingNumTf()->text(), "9");
    // With nothing pending, neither confirm nor give up is offered.
    EXPECT_FALSE(page->sureBtn()->visible());
    EXPECT_FALSE(page->cacelBtn()->visible());

    // Three presses on hit points and confirm send the totals.
    for (int i = 0; i < 3; ++i) tap(*page->xueBtn());
    const std::size_t from = traces.size();
    tap(*page->sureBtn());
    // The request carries totals, not the presses: hp is 1 + 3 = 4, and atk stays at the 2
    // received even though nothing was added to it.
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/34 {"atk":2,"def":0,"hp":4,"mp":0})"));
    EXPECT_FALSE(page->sureBtn()->visible());
    // The record the data centre holds is not the pending allocation.
    const base::Value stored = qz::ui::data::ManagerSupport::storedValue("familyAddBuffView");
    // Still the 1 received, although 4 was sent: the page must count on a copy, or the stored
    // record would change with every press.
    EXPECT_EQ(qz::ui::data::ManagerSupport::property(stored, "hp").toInt(), 1);
}

TEST_F(FamilyChuangGuanPageTest, WithOneTokenOnePressThenNoneLeft)
{
    tokens(1);
    const auto page = open();
    ASSERT_TRUE(page);
    send("familyAddBuffView", R"({"hp": 0, "atk": 0, "def": 0, "mp": 0, "events": []})");
    tap(*page->fangBtn());
    EXPECT_EQ(page->lingNumTf()->text(), "0");
    EXPECT_THAT(labels(*page), ElementsAre("0%", "0%", "1%", "0%"));
    // No token is left, so this press shows the shortage notice, DES9 and not the limit notice
    // DES10, and the label stays at 1%.
    tap(*page->fangBtn());
    EXPECT_TRUE(noticeShown(FamilyChuangGuanPage::DES9));
    EXPECT_THAT(labels(*page), ElementsAre("0%", "0%", "1%", "0%"));
}

TEST_F(FamilyChuangGuanPageTest, TheLogAppendsEveryRecordsEvents)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // One event of each kind: type 4 needs a value for the number of tokens used, type 3 has none.
    // 7200 seconds are shown as two hours ago.
    const char* events = R"([{"memberName": "林风", "type": 4, "value": 3, "seconds": 30},
                             {"memberName": "小樱", "type": 3, "seconds": 7200}])";
    send("familyChuangGuanOpen", join(0, 0, events));
    // The same events a second time: the log adds each record to its end and neither replaces nor
    // merges repeated entries.
    send("familyChuangGuanOpen", join(0, 0, events));
    EXPECT_EQ(page->zhankuangTf()->text(),
              "林风 使用了3个闯关令\n小樱报名了闯关\n林风 使用了3个闯关令\n小樱报名了闯关\n");
    // The times stand in a field of their own, one line for each event, so both fields must grow
    // by the same number of lines to stay level.
    EXPECT_EQ(page->zhankuangTiemTf()->text(), "刚刚\n2小时前\n刚刚\n2小时前\n");
}

TEST_F(FamilyChuangGuanPageTest, AReplayOfRoundsSwitchesToTheReplayPageAndNoRoundsOpensNothing)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // An empty rounds list gives nothing to replay, so the page must stay where it is.
    send("familyGuanZhanRes", R"({"type": 3, "rounds": []})");
    EXPECT_TRUE(shownPage<FamilyChuangGuanPage>());
    send("familyGuanZhanRes", R"({"type": 3, "rounds": [{"gate": 1, "attrs": [1, 2, 3, 4],
        "team1": {"name": "木叶", "members": [{"face": 52000011, "name": "林风", "hp": 900}]},
        "team2": {"name": "守卫", "members": [{"face": 52000012, "name": "寒霜", "hp": 800}]}, "fight": []}]})");
    const auto replay = shownPage<qz::ui::displays::family::familyFight::FFFightPage>();
    ASSERT_TRUE(replay);
    ASSERT_TRUE(replay->fightReport());
    // The replay page already holds the report when it appears; its single round is the one
    // delivered.
    EXPECT_EQ(replay->fightReport()->rounds.size(), 1u);
}

TEST_F(FamilyChuangGuanPageTest, ThePrizeReplyOpensThePopUpThenAsksForTheState)
{
    const auto page = open();
    ASSERT_TRUE(page);
    const std::size_t from = traces.size();
    send("familyGuanZhanAndLingJiang", R"({"total": 2, "gain": 0, "yinbi": 5000, "itemCount": 0})");
    const auto window = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
    ASSERT_TRUE(window);
    // The state request goes out as the reply is handled, without waiting for the pop-up to be
    // closed.
    EXPECT_THAT(bodies(from), ElementsAre("34/29 {}"));
    ASSERT_TRUE(window->baoxiangItemSp());
    ASSERT_TRUE(window->yinbiItemSp());
    // itemCount is 0, so this row is left out, while total 2 and yinbi 5000 each get theirs.
    EXPECT_FALSE(window->junzhouItemSp());
    const auto texts = [](const engine::display::Sprite& row) {
        std::vector<std::string> out;
        // Takes just the text fields among the row's direct children, in child order; any other
        // child fails the cast and is skipped.
        for (int i = 0; i < row.numChildren(); ++i)
            if (auto tf = std::dynamic_pointer_cast<engine::text::TextField>(row.getChildAt(i)))
                out.push_back(tf->text());
        return out;
    };
    EXPECT_THAT(texts(*window->baoxiangItemSp()), ElementsAre("VIP1礼包", "数量：2"));
    EXPECT_THAT(texts(*window->yinbiItemSp()), ElementsAre("银币", "数量：5000"));

    // Counted while the pop-up is open, so its own texture pool is included and closing it must
    // bring the number down by one.
    const auto pools = qz::common::image::ResTexturePool::getInstance().pools().size();
    const std::size_t watch = traces.size();
    tap(*window->guanzhanBtn());
    run();
    EXPECT_THAT(bodies(watch), ElementsAre("34/32 {}"));
    EXPECT_FALSE(popUp<FamilyGuanZhanAndLingJiangPopWindow>());
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().pools().size(), pools - 1) << "the pool released";
}

TEST_F(FamilyChuangGuanPageTest, APrizeOfNothingShowsTheHeadingsAndTheButtonAndNoRecordLeavesOutTheItemRows)
{
    open();
    // Every amount is 0: no item row is built, but the two headings and the button do not depend
    // on the amounts.
    send("familyGuanZhanAndLingJiang", R"({"total": 0, "gain": 0, "yinbi": 0, "itemCount": 0})");
    auto window = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->fPrizeTf()->text(), FamilyGuanZhanAndLingJiangPopWindow::DES2);
    EXPECT_EQ(window->tPrizeTf()->text(), FamilyGuanZhanAndLingJiangPopWindow::DES3);
    EXPECT_TRUE(window->guanzhanBtn());
    EXPECT_FALSE(window->baoxiangItemSp());
    EXPECT_FALSE(window->yinbiItemSp());
    EXPECT_FALSE(window->junzhouItemSp());

    // Clearing first makes the next call load the data anew; "war" is then removed from the cached
    // object that later lookups read.
    qz::common::dat::DatTool::clearCaches();
    qz::common::dat::DatTool::getDatFileObj("Banghui").remove("war");
    send("familyGuanZhanAndLingJiang", R"({"total": 2, "gain": 0, "yinbi": 10, "itemCount": 3})");
    const auto windows = popUps<FamilyGuanZhanAndLingJiangPopWindow>();
    // The first pop-up was not closed, so both are listed and the newer one is at index 1.
    ASSERT_EQ(windows.size(), 2u);
    window = windows[1];
    // Total 2 and itemCount 3 would each give a row, but both rows need the removed record. The
    // silver row does not, and stays.
    EXPECT_FALSE(window->baoxiangItemSp());
    EXPECT_TRUE(window->yinbiItemSp());
    EXPECT_FALSE(window->junzhouItemSp());
}

TEST_F(FamilyChuangGuanPageTest, TheStandingsRowsBadgesPrizesAndTheOwnGuildLast)
{
    open();
    // Five guilds, of which 砂隐 has rank 0 and 雾隐 has round 0. The rows left are those of ranks 1,
    // 4 and 9.
    send("familyZhanKuangRes", R"({"myrank": 4, "myround": 6, "top": [
        {"bangName": "木叶忍者村第一家族", "level": 5, "rank": 1, "round": 9, "ling": 30},
        {"bangName": "砂隐", "level": 4, "rank": 0, "round": 8, "ling": 20},
        {"bangName": "雾隐", "level": 4, "rank": 3, "round": 0, "ling": 20},
        {"bangName": "云隐", "level": 3, "rank": 4, "round": 6, "ling": 10},
        {"bangName": "岩隐", "level": 3, "rank": 9, "round": 2, "ling": 1}],
        "mybang": {"historyRound": 11, "hp": 1, "atk": 2, "def": 3, "mp": 4,
                   "joiners": [{"name": "宇智波佐助的影分身", "level": 30, "ling": 5}]}})");
    const auto window = popUp<FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->infoTf()->text(), "本家族今日闯过：6关");
    EXPECT_EQ(window->infoTf1()->text(), "排名：4");
    const auto& cells = window->cells();
    ASSERT_EQ(cells.size(), 3u) << "rank 0 and round 0 left out";
    // Rank 1 has the first badge background and rank 4 the other.
    EXPECT_EQ(cells[0]->badgeBackground(), "zk_rankbg");
    EXPECT_EQ(cells[1]->badgeBackground(), "zk_rankbg1");
    // The nine characters of the full name are cut to seven.
    EXPECT_EQ(cells[0]->nameTf()->text(), "木叶忍者村第一");
    EXPECT_EQ(cells[0]->nameTf()->text(), firstChars("木叶忍者村第一家族", 7));
    const auto name = cells[0]->nameTf()->textBounds();
    EXPECT_LE(name.x + name.width, cells[0]->nameTf()->width()) << "seven characters shrunk to fit, none cut";
    EXPECT_LE(name.y + name.height, cells[0]->nameTf()->height());
    EXPECT_EQ(cells[0]->infoTf()->text(), "闯过9关");
    EXPECT_EQ(cells[0]->prize(), 10);
    EXPECT_EQ(cells[1]->prize(), 4);
    // Having no entry for a rank differs from having no record at all: here the prize is 0, while
    // without the record prizeCount gives 1 for rank 1 at the end of the test.
    EXPECT_EQ(cells[2]->prize(), 0) << "no entry for rank 9";
    const auto& list = *window->cellList();
    // Three guild rows plus the viewer's own guild.
    ASSERT_EQ(list.numChildren(), 4);
    EXPECT_EQ(list.getChildAt(3), window->ownRow()) << "the own guild last";
    const auto& own = *window->ownRow();
    EXPECT_EQ(own.cgTf()->text(), "家族今日闯过：6关");
    EXPECT_EQ(own.cgMaxTf()->text(), "家族历史最高记录：11关");
    EXPECT_EQ(own.memberTf()->text(), "参与成员：");
    std::vector<std::string> counts;
    for (const auto& label : own.labels()) counts.push_back(label->text());
    EXPECT_THAT(counts, ElementsAre("1", "2", "3", "4"));
    // A joiner's name is cut to eight characters, one more than a guild name; this one has nine.
    EXPECT_THAT(own.memberNames(), ElementsAre("宇智波佐助的影分"));
    EXPECT_EQ(own.memberArr().size(), 1u);

    qz::common::dat::DatTool::clearCaches();
    qz::common::dat::DatTool::getDatFileObj("Banghui").remove("war");
    EXPECT_EQ(FamilyZhanKuangCell::prizeCount(1), 1) << "without the record";
}

TEST_F(FamilyChuangGuanPageTest, BothPopUpsPlaceTheirContentAgainstTheFramesBackground)
{
    open();
    // Every amount is above zero, so each of the optional rows exists and can be measured below.
    send("familyGuanZhanAndLingJiang", R"({"total": 1, "gain": 0, "yinbi": 1, "itemCount": 1})");
    send("familyZhanKuangRes", R"({"myrank": 1, "myround": 1, "top": [], "mybang": {}})");
    const auto prize = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
    const auto standings = popUp<FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(prize && standings);
    const double s = qz::common::Constants::uiScale();
    // In a frame as wide as the stage, a position measured from the stage edge could equal one
    // measured from the background; the narrower frame keeps the two apart.
    ASSERT_LT(prize->width(), qz::common::Constants::StageWidth) << "a frame narrower than the stage";
    struct Case {
        const char* what;
        const engine::display::DisplayObject* window;
        const engine::display::DisplayObject* part;
        double inset; // design units from the background's left edge
    };
    // The cases hold plain pointers; prize and standings keep the windows alive while the loop
    // runs.
    for (const Case& c : {Case{"spoils heading", prize.get(), prize->fPrizeTf().get(), 15},
                          Case{"spoils row", prize.get(), prize->baoxiangItemSp().get(), 15},
                          Case{"squad heading", prize.get(), prize->tPrizeTf().get(), 15},
                          Case{"silver row", prize.get(), prize->yinbiItemSp().get(), 15},
                          Case{"gate prize row", prize.get(), prize->junzhouItemSp().get(), 15},
                          Case{"gates passed", standings.get(), standings->infoTf().get(), 20},
                          Case{"rows", standings.get(), standings->cellList().get(), 20}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.part, nullptr);
        // The case stores the window as a display object, so it is cast back to reach its
        // background; a cast to a reference throws if the type does not fit.
        const auto& bg = dynamic_cast<const qz::ui::displays::UIWindow&>(*c.window).background();
        ASSERT_NE(bg, nullptr);
        // Insets are in design units and are scaled before being added: 15 for the prize window
        // and 20 for the standings, each from its own background's left edge.
        EXPECT_DOUBLE_EQ(c.part->x(), bg->x() + c.inset * s);
    }
}

TEST(FamilyChuangGuanNames, CutByCharacterNeverInsideOne)
{
    EXPECT_EQ(firstChars("abcdefghij", 7), "abcdefg");
    // A text shorter than the limit comes back whole, without padding.
    EXPECT_EQ(firstChars("木叶", 7), "木叶");
    // In UTF-8 "a木b" takes 1 + 3 + 1 = 5 bytes, so a cut after three bytes would end inside 木; the
    // limit counts characters.
    EXPECT_EQ(firstChars("a木b叶c忍d者", 3), "a木b");
    EXPECT_EQ(firstChars("", 8), "");
}

} // namespace
