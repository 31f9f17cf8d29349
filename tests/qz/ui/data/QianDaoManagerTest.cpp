// The daily sign-in manager: the status that opens the window (once), the claim with its prize
// window, the day list from the prize table, and the once-a-day announcement that queues the
// window behind it.
#include "qz/ui/NoticesStub.h"
#include "qz/ui/data/ManagerFixture.h"

#include "base/Date.h"
#include "qz/common/DateUtil.h"
#include "qz/common/LocalParams.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/displays/notice/GongGaoPopWindow.h"
#include "qz/ui/displays/qiandao/QianDaoPopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace managers = qz::game::dataCenter::managers;

// Builds a sign-in reply with one number per day in calendar order. The tests read 2 as claimed, 1
// as claimable now and 0 as neither, so {2, 2, 1, 0, 0, 0, 0} makes the third day claimable.
std::shared_ptr<player::DailyLoginRes> status(std::vector<int> days)
{
    auto res = base::make<player::DailyLoginRes>();
    for (const int d : days) res->loginStat.array.emplace_back(d);
    return res;
}

// Builds the reply to a claim. The day counts from 1, like the keys of the prize table, while the
// rows of the day list count from 0.
std::shared_ptr<player::LoginGainRes> gain(std::int32_t day, std::int32_t state)
{
    auto res = base::make<player::LoginGainRes>();
    res->day = day;
    res->status = state;
    return res;
}

class QianDaoManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_qiandao");
        table("Role", R"({"sections": {"Role": {}}})");
        // Days "1" to "10" (written out of order), day 1 with 21 prizes.
        base::Value days = base::Value::object();
        // Each id holds its day and its position: prize 19 of day 1 is 22000119 and prize 0 of day
        // 10 is 22001000. Even with 21 prizes, day 1 ends at 22000120 and stays clear of day 2's
        // 22000200.
        for (const int d : {10, 2, 1, 3, 4, 5, 6, 7, 8, 9}) {
            base::Value prizes = base::Value::object();
            const int count = d == 1 ? 21 : 1;
            for (int i = 0; i < count; ++i) {
                prizes.set(std::to_string(i),
                           base::Value::object({{"itemid", 22000000 + d * 100 + i}, {"quantity", d}}));
            }
            days.set(std::to_string(d), prizes);
        }
        table("Huodong",
              base::Json::stringify(base::Value::object({{"sections", base::Value::object({{"LoginPrize", days}})}}))
                  .value_or(""));
        notices = base::make<NoticesStub>();
        // The factory hands out the fixture's own stub, so a test can change its list or show flag
        // later and the manager sees the change.
        managers::DataManagerFactory<managers::INoticeDataManager>::install(
            [this] { return std::shared_ptr<managers::INoticeDataManager>(notices); });
        // 5 July 2014, noon local time.
        qz::common::DateUtil::setClock([] { return base::Date::fromLocal(2014, 6, 5, 12).getTime(); });
        start();
    }
    // The reference cast throws if the stored manager is of another type, so a wrong setup fails
    // here and not through a null pointer later.
    static qz::ui::data::QianDaoManager& signIn()
    {
        return dynamic_cast<qz::ui::data::QianDaoManager&>(*data()->qiandaoPopData);
    }
    // Counts the open windows of a class by closing them one after another, which is also what
    // ends the loop. Every call therefore leaves none of that class open, and some tests call it
    // just for that. A window still waiting in the queue is not counted.
    static std::size_t open(const char* name)
    {
        std::size_t n = 0;
        while (const auto popUp = qz::ui::common::QZPopUpManager::getPopUpByClassName(
                   qz::game::handlers::ScreenDirectory::getInstance().classOf(name))) {
            ++n;
            kit::core::PopUpManager::removePopUp(popUp, true);
        }
        return n;
    }
    static std::optional<std::string> shownDay()
    {
        return qz::common::LocalParams::getInstance().readString(qz::common::LocalParams::PARAM_GONGGAO_TIME);
    }
    // The sign-in window the manager holds.
    static std::shared_ptr<qz::ui::displays::qiandao::QianDaoPopWindow> window()
    {
        return std::dynamic_pointer_cast<qz::ui::displays::qiandao::QianDaoPopWindow>(signIn().pop());
    }
    // Searches from traceFrom on only. Two cases of the first test expect the same "-1" line, and
    // a search from the start would let the earlier line pass for the later one.
    bool traced(const std::string& line) const
    {
        return std::find(traces.begin() + traceFrom, traces.end(), line) != traces.end();
    }

    std::shared_ptr<NoticesStub> notices;
};

// The traced number is the zero-based index of the first claimable day: {2, 2, 1, ...} gives 2.
// With no 1 in the list, or with an empty list, it is -1 and no window opens.
TEST_F(QianDaoManagerTest, AClaimableDayOpensOneWindowAndTracesItsPosition)
{
    struct Case {
        std::vector<int> days;
        const char* trace;
        std::size_t windows;
    };
    for (const Case& c : {Case{{2, 2, 1, 0, 0, 0, 0}, "每日签到状态:2", 1},
                          Case{{2, 2, 2, 0, 0, 0, 0}, "每日签到状态:-1", 0}, Case{{}, "每日签到状态:-1", 0}}) {
        mark();
        signIn().onQianDaoResult(status(c.days));
        signIn().onQianDaoResult(status(c.days)); // while it is open: no second window
        EXPECT_TRUE(traced(c.trace)) << c.trace;
        // open() also closes the window it counts, so the next case begins with none on screen.
        EXPECT_EQ(open("QianDaoPopWindow"), c.windows) << c.trace;
    }
    // Closed without the window clearing the hold: the next claimable day opens a new one.
    signIn().onQianDaoResult(status({1}));
    EXPECT_EQ(open("QianDaoPopWindow"), 1U);
}

TEST_F(QianDaoManagerTest, AClaimedDayShowsAtMostTwentyPrizesAndRefreshesTheWindow)
{
    signIn().onLoginGainRes(gain(1, 2)); // before any status: nothing
    signIn().onQianDaoResult(status({1, 0, 0}));
    EXPECT_FALSE(window()->showCloseBtn());
    signIn().onLoginGainRes(gain(1, 2));
    EXPECT_TRUE(window()->showCloseBtn()) << "refreshed";
    const auto lists = itemLists();
    // Exactly one prize window also proves that the claim sent before any status showed nothing.
    ASSERT_EQ(lists.size(), 1U);
    // The logged line is the window's name, a space and its arguments as JSON, so the prefix is
    // cut off before parsing.
    const base::Value args = base::Json::parse(lists[0].substr(std::string("LiBaoInfoWindow ").size()));
    ASSERT_EQ(args.at(0).length(), 20U);
    // Day 1 has 21 prizes and the window takes the first twenty; the last one shown has index 19,
    // hence 22000100 + 19.
    EXPECT_EQ(args.at(0).at(19).get("itemid").toInt(), 22000119);
    EXPECT_EQ(args.at(0).at(19).get("quantity").toInt(), 1);
    EXPECT_EQ(args.at(1).toString(), "bag");

    struct Case {
        std::int32_t day;
        std::int32_t state;
        bool refreshes;
    };
    // The refresh depends on the day being in the table, not on its being claimable: day 4 has
    // status 0 and still refreshes, while 0, -1 and 11 fall outside the ten days and change
    // nothing. State 1 refreshes as well as state 2.
    for (const Case& c :
         {Case{2, 1, true}, Case{0, 2, false}, Case{4, 2, true}, Case{11, 2, false}, Case{-1, 2, false}}) {
        // Closes the window of the case before, so that the status below opens a new one whose
        // close button is still hidden.
        open("QianDaoPopWindow");
        signIn().onQianDaoResult(status({2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
        const auto shown = window();
        ASSERT_TRUE(shown);
        signIn().onLoginGainRes(gain(c.day, c.state));
        EXPECT_EQ(shown->showCloseBtn(), c.refreshes) << c.day;
    }
    const auto rows = signIn().getQianDaoData(nullptr, 3);
    EXPECT_THAT(column(rows, "isQianDao"), ElementsAre("2", "1", "0", "0", "0", "0", "0", "0", "0", "0"));
    mark();
    signIn().requestQianDao(3);
    EXPECT_THAT(sent(), ElementsAre("3/15"));
}

// Sorted as text, "10" would come before "2". The last row must therefore hold day 10's prize,
// whatever order the table was written in.
TEST_F(QianDaoManagerTest, TheDayListFollowsTheDaysNumericOrder)
{
    signIn().onQianDaoResult(status({2, 1}));
    const auto rows = signIn().getQianDaoData(nullptr, 7);
    EXPECT_THAT(column(rows, "day"), ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9"));
    const base::Value last = rows->data().at(9);
    // The table's quantity comes out as count, and the poolid is the argument of the call, 7.
    EXPECT_EQ(base::Json::stringify(last.get("items")).value_or(""), R"([{"itemid":22001000,"count":10,"poolid":7}])");
    // The twenty-prize limit belongs to the claim's window; the day list keeps all 21.
    EXPECT_EQ(rows->data().at(0).get("items").length(), 21U);
    // The status had two entries for ten days, and the days without one read as 0.
    EXPECT_THAT(column(rows, "isQianDao"), ElementsAre("2", "1", "0", "0", "0", "0", "0", "0", "0", "0"));

    table("Huodong", R"({"sections": {"GrowPrize": {}}})");
    // The changed table is read only after the caches are dropped. It has no LoginPrize section,
    // which gives an empty list and not an error.
    qz::common::dat::DatTool::clearCaches();
    EXPECT_EQ(signIn().getQianDaoData(nullptr, 7)->length(), 0U);
}

TEST_F(QianDaoManagerTest, TheAnnouncementOpensOnceADayAndQueuesTheWindowBehindIt)
{
    signIn().openNoticePopWindow(false); // no announcements
    EXPECT_THAT(log(), IsEmpty());

    notices->list = base::Value::array({base::Value::object({{"time", 20140705}})});
    signIn().openNoticePopWindow(false);
    const auto board = std::dynamic_pointer_cast<qz::ui::displays::notice::GongGaoPopWindow>(
        qz::ui::common::QZPopUpManager::getPopUpByClassName(
            qz::game::handlers::ScreenDirectory::getInstance().classOf("GongGaoPopWindow")));
    ASSERT_TRUE(board) << "the board itself";
    EXPECT_EQ(board->title(), "公 告");
    // Month and day are stored without leading zeros. The clock's month counts from 0, so its 6 is
    // July.
    EXPECT_EQ(shownDay(), std::optional<std::string>("2014.7.5"));
    EXPECT_EQ(open("GongGaoPopWindow"), 1U);

    // The sign-in window now waits in the queue, at the back.
    auto earlier = base::make<qz::ui::components::QZPopupWindow>();
    qz::ui::common::QZPopUpManager::addDelayPop(earlier, false);
    signIn().onQianDaoResult(status({1}));
    signIn().onQianDaoResult(status({1})); // queued counts as open
    // Two entries are the earlier window and one sign-in window, although the status came twice.
    // The board is already closed by now, yet the sign-in window still goes into the queue.
    ASSERT_EQ(qz::ui::common::QZPopUpManager::delayPopWindow().size(), 2U);
    EXPECT_EQ(open("QianDaoPopWindow"), 0U);
    qz::ui::common::QZPopUpManager::popDelay();
    EXPECT_EQ(open("QianDaoPopWindow"), 1U);

    struct Case {
        bool force;
        bool show;
        std::size_t boards;
    };
    // Today is already stored as the day shown, so a plain call opens nothing. Either the force
    // argument or the stub's show flag is enough to open the board again.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 1}}) {
        notices->show = c.show;
        signIn().openNoticePopWindow(c.force);
        EXPECT_EQ(open("GongGaoPopWindow"), c.boards) << c.force << c.show;
    }
}

} // namespace
} // namespace ui_test
