// The guild finger-guessing page "0512" and its three pop-ups on the interface root: the limit and
// the status request once built, the duel states of the status (countdown on the manual clock,
// the throw button for defender, others and nobody, the tries limit, the slots, the result lines),
// the throw button's roads, the results with their prize rows, the throw pop-up's modes and
// countdown, the record pop-up, and every road that ends the page or a pop-up.
#include "FamilyScreenTest.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/family/FamilyCaiQuanPage.h"
#include "qz/ui/displays/family/FamilyCaiQuanPopWindows.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::FamilyCaiQuanPage;
using qz::ui::displays::family::FamilyCaiQuanPopWindow;
using qz::ui::displays::family::FamilyCaiQuanResultPopWindow;
using qz::ui::displays::family::FamilyCaiQuanZhanJiPopWindow;
using qz::ui::displays::family::FamilyEventsInfoRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both events carry seven-letter names, so the expected lines show where each sentence cuts them:
// four letters in the draw (value 0), five in the win (value 1). 120 seconds reads as two minutes
// ago.
constexpr const char* kEvents = R"([
    {"memberName": "ABCDEFG", "otherName": "HIJKLMN", "type": 7, "value": 0, "seconds": 120},
    {"memberName": "ABCDEFG", "otherName": "HIJKLMN", "type": 7, "value": 1, "seconds": 120}])";

// A status: the defender (player id, name or null, VIP, level), `delay`, tries used.
base::Value status(int defenderId, const char* defender, int vip, int level, int delay, int count,
                   const char* events = "[]")
{
    // A null `defender` becomes a JSON null, not an empty name. Names go into the text unescaped,
    // so they must hold no quote or backslash.
    const std::string name = defender ? std::string("\"") + defender + "\"" : "null";
    // The attacker is the same in each status: level 30 and VIP 0, which is why the attacker's VIP
    // slot is expected to stay empty.
    return base::Json::parse(
        R"({"defender": {"server_id": 1, "player_id": )" + std::to_string(defenderId) + R"(, "level": )" +
        std::to_string(level) + R"(, "name": )" + name + R"(, "vip": )" + std::to_string(vip) +
        R"(}, "attacker": {"server_id": 1, "player_id": 10003, "level": 30, "name": "鸣人", "vip": 0},
                             "delay": )" +
        std::to_string(delay) + R"(, "caiquan_count": )" + std::to_string(count) + R"(, "events": )" + events + "}");
}

// Holds the player that the statuses are measured against, and the helpers that open the page,
// move the clock and read the pop-ups. The tests compare the requests traced since a remembered
// index, so that index has to be taken just before the action under test.
class FamilyCaiQuanPageTest : public family_test::FamilyScreenTest {
protected:
    void SetUp() override
    {
        FamilyScreenTest::SetUp();
        // Server 1 is the one that status() writes for both duellists, so a defender with player
        // id 10001 is this player and 10002 is somebody else.
        handle().data()->serverId = 1;
        handle().data()->playerId = 10001;
    }
    void TearDown() override
    {
        // Pop-ups go first, while the fixture below still stands. The table caches are dropped
        // because one test removes a record from a cached table, and a later test would otherwise
        // read the limit without it.
        closeAll();
        qz::common::dat::DatTool::clearCaches();
        FamilyScreenTest::TearDown();
    }
    std::shared_ptr<FamilyCaiQuanPage> open()
    {
        go("0512");
        auto page = shownPage<FamilyCaiQuanPage>();
        // An EXPECT, because a gtest ASSERT cannot be used in a function that returns a value. A
        // missing page comes back as null, and most callers assert on it before using it.
        EXPECT_TRUE(page);
        return page;
    }
    // The shared timer's ticks, `ms` of them.
    void wait(double ms)
    {
        // The clock moves in steps of 100 ms with a pass of the loop after each, so that a timer
        // due several times within `ms` can fire each time. A part step counts as a whole one: 250
        // gives three steps, or 300 ms.
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
        frame();
    }
    // A value that cannot be written gives an empty string, which differs even from the "[]" of an
    // empty prize list, so a failure cannot pass for no prizes.
    static std::string rows(const base::Value& items) { return base::Json::stringify(items).value_or(""); }
    // The throw pop-up open now: its mode as "attacker,pingshou".
    static std::vector<std::string> throwModes()
    {
        // One entry for each open throw pop-up, so a comparison with a single entry also proves
        // that no second one was opened. "10" is the attacker's throw, "00" the defender's and
        // "11" a throw after a draw.
        std::vector<std::string> out;
        for (const auto& window : popUps<FamilyCaiQuanPopWindow>())
            out.push_back(std::string(window->attacker() ? "1" : "0") + (window->pingshou() ? "1" : "0"));
        return out;
    }
};

TEST_F(FamilyCaiQuanPageTest, BuiltItShowsTheTableLimitAndAsksForTheStatus)
{
    // Taken before the page opens, since the status request is sent while it is being built.
    const std::size_t from = traces.size();
    const auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->limit(), 5) << "Banghui/caiquan info.caiquanCount";
    EXPECT_EQ(page->caiquanTf()->text(), "0/5");
    EXPECT_EQ(page->timeTf()->text(), "00:00:00");
    EXPECT_FALSE(page->shouVip());
    EXPECT_FALSE(page->gongLevel());
    EXPECT_THAT(bodies(from), ElementsAre("34/18 {}"));
}

TEST_F(FamilyCaiQuanPageTest, WithoutTheTablesRecordTheLimitStaysTwo)
{
    // The table is loaded afresh and edited in the cache before the page opens, so the page finds
    // no record to read its limit from.
    qz::common::dat::DatTool::clearCaches();
    qz::common::dat::DatTool::getDatFileObj("Banghui").remove("caiquan");
    const auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->caiquanTf()->text(), "0/2");
    // Two tries used against the limit of two: the used-up text replaces the 45 seconds of the
    // open duel and the button is disabled.
    deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 45, 2));
    EXPECT_EQ(page->caiquanTf()->text(), "2/2");
    EXPECT_EQ(page->timeTf()->text(), FamilyCaiQuanPage::USED_UP);
    EXPECT_FALSE(page->caiquanBtn()->isEnabled());
    EXPECT_FALSE(page->counting()) << "even with a duel open";

    // A won duel without the record: an empty prize list.
    deliver("familyCaiQuanPrize", base::Json::parse(R"({"win": 1, "attacker": "鸣人", "prizeType": 2,
                                                       "my_chuquan": 1, "other_chuquan": 2})"));
    // The pop-up still opens when the prizes cannot be looked up; only its list is empty, and the
    // trace names the record that was not found.
    const auto result = popUp<FamilyCaiQuanResultPopWindow>();
    ASSERT_TRUE(result);
    EXPECT_EQ(rows(result->items()), "[]");
    EXPECT_TRUE(traced("no \"caiquan\" record"));
}

TEST_F(FamilyCaiQuanPageTest, TheStatesOfTheStatus)
{
    struct Case {
        const char* name;
        int defenderId;
        const char* defender;
        int vip, level, delay, count;
        const char* time;
        // `shouSlot` stands for the defender's VIP and level slots together: a zero in either
        // value is expected to empty both.
        bool enabled, counting, shouSlot;
    };
    // The first row is the plain case and the others vary it. A defender of player id 0 disables
    // the button just as the player's own id does. Used-up tries win over a delay of 45 and stop
    // the countdown, but leave the slots filled. A delay of 0 blanks the time and the names and
    // leaves the button enabled.
    const Case cases[] = {
        {"another's duel", 10002, "小樱", 3, 33, 45, 1, "00:00:45", true, true, true},
        {"the defender himself", 10001, "林风", 2, 35, 45, 1, "00:00:45", false, true, true},
        {"a defender of player id 0", 0, "小樱", 3, 33, 45, 1, "00:00:45", false, true, true},
        {"VIP 0", 10002, "小樱", 0, 33, 45, 1, "00:00:45", true, true, false},
        {"level 0", 10002, "小樱", 3, 0, 45, 1, "00:00:45", true, true, false},
        {"tries used up", 10002, "小樱", 3, 33, 45, 5, FamilyCaiQuanPage::USED_UP, false, false, true},
        {"no duel", 10002, "小樱", 3, 33, 0, 1, "", true, false, false},
    };
    const auto page = open();
    ASSERT_TRUE(page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each status arrives while another duel's countdown runs.
        deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 600, 0));
        // The running countdown and the filled slots of this first status give the next one
        // something to undo. Without it, the rows that expect no countdown or no slots could pass
        // on a page that never clears them.
        ASSERT_TRUE(page->counting());
        deliver("familyCaiQuanOpen", status(c.defenderId, c.defender, c.vip, c.level, c.delay, c.count));
        EXPECT_EQ(page->timeTf()->text(), c.time);
        EXPECT_EQ(page->caiquanBtn()->isEnabled(), c.enabled);
        EXPECT_EQ(page->counting(), c.counting);
        EXPECT_EQ(page->caiquanTf()->text(), std::to_string(c.count) + "/5");
        EXPECT_EQ(page->shouVip() != nullptr, c.shouSlot);
        EXPECT_EQ(page->shouLevel() != nullptr, c.shouSlot);
        EXPECT_FALSE(page->gongVip()) << "the attacker has VIP 0";
        // A delay of 0 means no duel, so both names are blank although the status still carries
        // them.
        EXPECT_EQ(page->shouNameTf()->text(), c.delay > 0 ? c.defender : "");
        EXPECT_EQ(page->gongNameTf()->text(), c.delay > 0 ? "鸣人" : "");
    }
}

TEST_F(FamilyCaiQuanPageTest, EachTickShowsTheTimeBeforeItsSubtraction)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // The player defends here, so the button is disabled and its return to enabled marks the end
    // of the countdown.
    deliver("familyCaiQuanOpen", status(10001, "林风", 2, 35, 2, 1));
    EXPECT_FALSE(page->caiquanBtn()->isEnabled());
    EXPECT_EQ(page->timeTf()->text(), "00:00:02");
    wait(1000);
    EXPECT_EQ(page->timeTf()->text(), "00:00:02") << "shown before the first second is taken";
    // A new status restarts the countdown from its own delay. With a delay of 1 nothing changes
    // for 900 ms; the tick at 1000 ms uses up the last second, blanks the time and enables the
    // button.
    deliver("familyCaiQuanOpen", status(10001, "林风", 2, 35, 1, 1));
    EXPECT_EQ(page->timeTf()->text(), "00:00:01");
    wait(900);
    EXPECT_EQ(page->timeTf()->text(), "00:00:01");
    EXPECT_TRUE(page->counting());
    wait(100);
    EXPECT_EQ(page->timeTf()->text(), "");
    EXPECT_TRUE(page->caiquanBtn()->isEnabled());
    EXPECT_FALSE(page->counting());
    // Two more seconds show that no tick is left over to write a time into the blank field.
    wait(2000);
    EXPECT_EQ(page->timeTf()->text(), "");
}

TEST_F(FamilyCaiQuanPageTest, TheResultLinesOfTheEvents)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // The delay is 0, so the lines depend on the events alone and not on an open duel.
    deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 0, 0, kEvents));
    EXPECT_EQ(page->firstInfoTf()->text(), "ABCD 和 HIJK 平局 2分钟前");
    EXPECT_EQ(page->secondInfoTf()->text(), "ABCDE 赢了 HIJKL 获得奖励 2分钟前");
    deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 0, 0));
    EXPECT_EQ(page->firstInfoTf()->text(), "ABCD 和 HIJK 平局 2分钟前") << "no events: both lines kept";

    struct Age {
        int seconds;
        const char* age;
    };
    // Each age sits near an edge: 45 seconds is under a minute, 3599 is cut down to 59 whole
    // minutes, and 86400 is exactly one day.
    for (const Age a : {Age{45, "刚刚"}, Age{3599, "59分钟前"}, Age{86400, "1天前"}}) {
        // Value 2 reads as a win just as value 1 does. The null name leaves its place empty, which
        // is why two spaces stand together in the expected line.
        const auto event =
            base::Value::object({{"memberName", "鸣人"}, {"otherName", nullptr}, {"value", 2}, {"seconds", a.seconds}});
        EXPECT_EQ(FamilyCaiQuanPage::getTextInfo(event), std::string("鸣人 赢了  获得奖励 ") + a.age);
    }
    // A negative value gives no line at all.
    EXPECT_EQ(FamilyCaiQuanPage::getTextInfo(base::Value::object({{"memberName", "鸣人"}, {"value", -1}})), "");
}

TEST_F(FamilyCaiQuanPageTest, TheThrowButtonsRoads)
{
    const auto page = open();
    ASSERT_TRUE(page);
    std::size_t from = traces.size();
    // With no status held, the page cannot know of a defender, so the tap sends a request and the
    // answer decides: 0 shows the refusal, 1 opens the defender's pop-up.
    tap(*page->caiquanBtn());
    run();
    EXPECT_THAT(bodies(from), ElementsAre("34/19 {}")) << "no status yet";

    deliver("familyStartCaiQuan", base::Json::parse(R"({"value": 0})"));
    EXPECT_TRUE(noticeShown(FamilyCaiQuanPage::REFUSED));
    EXPECT_THAT(throwModes(), IsEmpty());
    deliver("familyStartCaiQuan", base::Json::parse(R"({"value": 1})"));
    EXPECT_THAT(throwModes(), ElementsAre("00")) << "the defender's pop-up";
    closeAll();

    // A null name counts as no defender even with a player id and 45 seconds left, so the tap
    // takes the same road as without a status.
    deliver("familyCaiQuanOpen", status(10002, nullptr, 0, 0, 45, 0));
    from = traces.size();
    tap(*page->caiquanBtn());
    run();
    EXPECT_THAT(bodies(from), ElementsAre("34/19 {}")) << "a status without a defender";

    // With a named defender the tap opens the attacker's pop-up directly and sends nothing until a
    // hand is chosen.
    deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 0, 0));
    from = traces.size();
    tap(*page->caiquanBtn());
    run();
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_THAT(throwModes(), ElementsAre("10")) << "a named defender, whatever the delay";
    closeAll();

    // The record button only asks, with the same event type 7 that the duel events carry; the
    // pop-up opens when the answer arrives.
    from = traces.size();
    tap(*page->zhanjiBtn());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/27 {"eventType":7})"));
}

TEST_F(FamilyCaiQuanPageTest, TheResults)
{
    const auto page = open();
    ASSERT_TRUE(page);
    deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 45, 0));

    std::size_t from = traces.size();
    // A draw skips the result pop-up and the new status request and goes straight to a throw
    // pop-up with both flags set.
    deliver("familyCaiQuanPrize", base::Json::parse(R"({"win": 0, "my_chuquan": 1, "other_chuquan": 1})"));
    EXPECT_THAT(throwModes(), ElementsAre("11")) << "a draw is thrown again";
    EXPECT_FALSE(popUp<FamilyCaiQuanResultPopWindow>());
    EXPECT_THAT(bodies(from), IsEmpty());
    closeAll();

    struct Case {
        const char* result;
        const char* title;
        const char* sentence;
        const char* items;
    };
    // The expected rows hold the prize between 1 and 5 and pay 1000 of the second item for each:
    // type 7 gives 5 and 5000, while 0 and -1 give 1 and 1000. A loss lists nothing whatever its
    // type. A null attacker changes the sentence, and hand 9, which has no name, is shown as its
    // number.
    const Case cases[] = {
        {R"({"win": 1, "attacker": "鸣人", "prizeType": 7, "my_chuquan": 1, "other_chuquan": 2})", "恭喜你",
         "你赢了  鸣人(石头>剪刀),获得以下物品", R"([{"itemid":25000121,"quantity":5},{"itemid":-2,"quantity":5000}])"},
        {R"({"win": 1, "attacker": null, "prizeType": -1, "my_chuquan": 3, "other_chuquan": 1})", "恭喜你",
         "你赢了无人对你进行挑战,获得以下物品", R"([{"itemid":25000121,"quantity":1},{"itemid":-2,"quantity":1000}])"},
        {R"({"win": -1, "attacker": "小樱", "prizeType": 3, "my_chuquan": 1, "other_chuquan": 3})", "很遗憾",
         "你输给了  小樱(石头<布)", "[]"},
        {R"({"win": 1, "attacker": "鸣人", "prizeType": 0, "my_chuquan": 9, "other_chuquan": 2})", "恭喜你",
         "你赢了  鸣人(9>剪刀),获得以下物品", R"([{"itemid":25000121,"quantity":1},{"itemid":-2,"quantity":1000}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Delivered anew in every round, because a won round before it has dropped the status.
        deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 45, 0));
        from = traces.size();
        deliver("familyCaiQuanPrize", base::Json::parse(c.result));
        const auto window = popUp<FamilyCaiQuanResultPopWindow>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->titleField()->text(), c.title);
        EXPECT_EQ(window->label()->text(), c.sentence);
        EXPECT_EQ(rows(window->items()), c.items);
        EXPECT_EQ(static_cast<std::size_t>(window->content()->numElements()), window->items().length());
        // Win or loss, the page asks for the status once more.
        EXPECT_THAT(bodies(from), ElementsAre("34/18 {}"));
        const bool won = std::string(c.title) == "恭喜你";
        EXPECT_EQ(page->status() == nullptr, won) << "a win drops the held status";
        closeAll();
        from = traces.size();
        // After a win there is no status left, so the tap has to ask again. After a loss the held
        // status still names a defender and the tap opens a throw pop-up, which the last closeAll
        // removes.
        tap(*page->caiquanBtn());
        if (won) {
            EXPECT_THAT(bodies(from), ElementsAre("34/19 {}"));
        }
        closeAll();
    }
}

TEST_F(FamilyCaiQuanPageTest, TheThrowPopUpSendsOneThrowOfItsMode)
{
    struct Case {
        bool attacker, pingshou;
        const char* sent;
    };
    // The two flags choose the request: after a draw 34/23, otherwise 34/21 for the attacker and
    // 34/20 for the defender. Hand 3 is paper in all of them.
    const Case cases[] = {
        {true, true, R"(34/23 {"chuquan":3})"},
        {true, false, R"(34/21 {"chuquan":3})"},
        {false, false, R"(34/20 {"chuquan":3})"},
    };
    const auto page = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        auto window = base::make<FamilyCaiQuanPopWindow>(c.attacker, c.pingshou);
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        run();
        EXPECT_EQ(window->titleField()->text(), FamilyCaiQuanPopWindow::TITLE);
        EXPECT_EQ(window->timeTf()->text(), "00:00:30") << "the first tick at once";
        EXPECT_TRUE(window->counting());
        const std::size_t from = traces.size();
        const auto paper = window->paper();
        // The place is worked out before the tap, because the tap closes the pop-up and the second
        // touch has to land on the same spot.
        const base::Point at = paper->localToGlobal(base::Point(paper->width() / 2, paper->height() / 2));
        tap(*paper);
        step("began", at.x, at.y); // again where the pop-up was
        step("ended", at.x, at.y);
        run();
        // Exactly one request proves that the second touch threw nothing, and that a throw, unlike
        // running out, asks for no status.
        EXPECT_THAT(bodies(from), ElementsAre(c.sent));
        EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
        EXPECT_FALSE(window->counting());
        EXPECT_TRUE(noticeShown(FamilyCaiQuanPopWindow::CLOSED));
    }
}

TEST_F(FamilyCaiQuanPageTest, TheThrowPopUpRunsOutAfterThirtySecondsOrClosesByItsButton)
{
    const auto page = open();
    auto window = base::make<FamilyCaiQuanPopWindow>(true, false);
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    run();
    wait(1000);
    EXPECT_EQ(window->timeTf()->text(), "00:00:29");
    std::size_t from = traces.size();
    // This makes 29 seconds in all, one short of the end, so the pop-up must still be open; the
    // next second closes it.
    wait(28000);
    EXPECT_TRUE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    wait(1000);
    run();
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    EXPECT_FALSE(window->counting());
    EXPECT_THAT(bodies(from), ElementsAre("34/18 {}")) << "no throw";
    EXPECT_TRUE(noticeShown(FamilyCaiQuanPopWindow::CLOSED));

    window = base::make<FamilyCaiQuanPopWindow>(false, false);
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    run();
    from = traces.size();
    ASSERT_TRUE(window->closeButton());
    tap(*window->closeButton());
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    EXPECT_FALSE(window->counting());
    EXPECT_TRUE(noticeShown(FamilyCaiQuanPopWindow::CLOSED));
    // Longer than the full thirty seconds: a countdown that outlived the close button would send
    // its status request within this time.
    wait(31000);
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(FamilyCaiQuanPageTest, TheRecordPopUpListsTheDaysEventsInBlack)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // The answer wraps the events in an object, while kEvents is a bare array.
    deliver("familyCaiQuanZhanJi", base::Json::parse(std::string(R"({"events": )") + kEvents + "}"));
    const auto window = popUp<FamilyCaiQuanZhanJiPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), FamilyCaiQuanZhanJiPopWindow::TITLE);
    EXPECT_EQ(window->heading()->text(), FamilyCaiQuanZhanJiPopWindow::HEADING);
    ASSERT_EQ(window->list()->dataProvider()->length(), 2);
    const auto row = std::dynamic_pointer_cast<FamilyEventsInfoRender>(window->list()->getRenderByIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->infoTf()->color(), 0x000000u);
    tap(*window->okButton());
    run();
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));

    // An answer without events still opens the pop-up, with an empty list.
    deliver("familyCaiQuanZhanJi", base::Json::parse("{}"));
    const auto empty = popUp<FamilyCaiQuanZhanJiPopWindow>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->list()->dataProvider()->length(), 0);
}

TEST_F(FamilyCaiQuanPageTest, EveryRoadThatEndsThePageOrAPopUpEndsItsTimerAndPool)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // Counted before anything is opened, to be compared once every window has gone.
    const std::size_t poolsBefore = pools.pools().size();
    {
        const auto page = open();
        ASSERT_TRUE(page);
        deliver("familyCaiQuanOpen", status(10002, "小樱", 3, 33, 45, 0));
        ASSERT_TRUE(page->counting());
        // Changing to another page must stop the countdown of the page left behind, which the
        // local pointer keeps alive for the check.
        go("0506");
        EXPECT_FALSE(page->counting()) << "the page left while counting";
    }
    const auto result = [] {
        return base::make<FamilyCaiQuanResultPopWindow>(1, base::Value::array(), "石头", "剪刀", "");
    };
    // OK, the close button, the pop-ups cleared: each releases the pool once.
    for (int road = 0; road < 3; ++road) {
        SCOPED_TRACE(road);
        auto window = result();
        // The id is read while the window is open, so that the pool can be looked up after the
        // window has gone.
        const std::int32_t pool = window->poolId();
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        run();
        if (road == 0) tap(*window->okButton());
        if (road == 1) tap(*window->closeButton());
        if (road == 2) closeAll();
        run();
        EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
        EXPECT_FALSE(pools.getPoolByIndex(pool));
    }
    // The total is back where it began, so no pool remains beyond the three checked by their
    // index.
    EXPECT_EQ(pools.pools().size(), poolsBefore);

    auto cleared = base::make<FamilyCaiQuanPopWindow>(true, true);
    qz::ui::common::QZPopUpManager::addPopUp(cleared, true);
    run();
    // This road removes the pop-up without its close button or a throw, so the countdown has to
    // end with the removal itself.
    closeAll();
    EXPECT_FALSE(cleared->counting()) << "cleared without a close";
}

} // namespace
