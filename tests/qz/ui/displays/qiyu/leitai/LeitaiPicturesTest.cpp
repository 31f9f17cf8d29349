// The arena ring's sign-up page "0903" with six members and with none (the prompt), the ring's cell
// as the contest hub's page in its five views, the ring's shop, fight reports and top ranking over
// the ring manager's replies, the gate war's cell over its front page's stand-in, and the gate war's
// ranking on two tabs, through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/fire/FirePage.h"
#include "qz/ui/displays/qiyu/XueZhanRankWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Renders screens in fixed states and checks each against a stored picture under GOLDEN. Pages
// that read their record on opening get it through ScreenData. What a manager draws from a reply
// starts from an empty screen name instead, and the callback hands the reply to the manager and
// then calls run() so that the drawing catches up. Replies are literal JSON parsed into the net
// records, or records filled by hand. QiYuDataManager::pageHeight is static and outlives a test,
// so a picture that depends on it being unset has to clear it first.
constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/leitai/golden/";

// Builds the hero bag as plain values, with the souls list present but empty. bag({}) still gives
// a bag, one whose roles list has no entries, which is a different input from having no bag at
// all.
base::Value bag(std::initializer_list<std::pair<int, int>> heroes)
{
    base::Value roles = base::Value::array();
    for (const auto& [id, level] : heroes) roles.push(base::Value::object({{"role_id", id}, {"level", level}}));
    return base::Value::object({{"roles", roles}, {"souls", base::Value::array()}});
}

// Checks with EXPECT_TRUE because a gtest ASSERT can only stand in a function that returns void. A
// record that fails to parse is reported and still returned, so the caller goes on with whatever
// was filled in.
template <class Record>
std::shared_ptr<Record> parsed(const char* json)
{
    auto record = base::make<Record>();
    EXPECT_TRUE(record->fromObject(base::Json::parse(json)));
    return record;
}

class LeitaiPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static qz::game::dataCenter::DataCenter& centre() { return *handle().data(); }

    // The contest hub with the ring's page shown, given the ring's record once built.
    void ring(const std::string& name, const char* json)
    {
        // The one parsed value is used twice: under its key when the screen opens, and again on
        // the hub page once that has been built.
        const base::Value record = base::Json::parse(json);
        qz::ui::ScreenData data;
        data.keys = {{"leitaiZhanIndex", record}};
        expectScreen("09", data, std::string(GOLDEN) + name, {}, [&] {
            run(30);
            const auto& pages = *root().pageBoard();
            std::shared_ptr<qz::ui::displays::fire::FirePage> hub;
            // Pages of other types make the cast yield null, so the loop runs on until the first
            // FirePage or the end of the board.
            for (int i = 0; i < pages.numChildren() && !hub; ++i)
                hub = std::dynamic_pointer_cast<qz::ui::displays::fire::FirePage>(pages.pageAt(i));
            // A failed ASSERT returns from this lambda only. That is enough to keep the lines
            // below from using a null hub.
            ASSERT_TRUE(hub);
            hub->setData("leitaiZhanIndex", record);
            run(10);
        });
    }
};

TEST_F(LeitaiPicturesTest, TheRingCellInItsFiveViews)
{
    // The five calls step through status 0 to 4, one picture each. The event names are given for
    // status 0 and 3 only, so the other three views are drawn from a record that has no events
    // key.
    ring("ring_sign_up", R"({"status": 0, "time": 3600, "events": [{"memberName": "林风"}, {"memberName": "水影"},
        {"memberName": "寒霜"}]})");
    ring("ring_signed_up", R"({"status": 1, "time": 5400})");
    ring("ring_preparing", R"({"status": 2, "time": 600})");
    ring("ring_watch", R"({"status": 3, "time": 0, "events": [{"memberName": "林风"}, {"memberName": "水影"},
        {"memberName": "寒霜"}]})");
    ring("ring_peak_watch", R"({"status": 4, "time": 0})");
}

TEST_F(LeitaiPicturesTest, TheShopWithWaresToBuyAndOneSoldOut)
{
    expectScreen("", {}, std::string(GOLDEN) + "shop", {}, [this] {
        // The first id, 3000000001, is above the signed 32-bit maximum of 2147483647, so the
        // picture also covers a ware id of that size. The score of 860 covers each single cost
        // (200, 500, 80), while the player's rank of 12 lies outside the second ware's 10. The
        // third ware has num 0 and is the sold-out one.
        centre().leitaiData->onShop(
            parsed<qz::net::data::arena::leitaiShopData>(R"({"info": "擂台积分兑换", "score": 860,
            "rank": 12, "goods": [
            {"id": 3000000001, "itemId": 25070001, "num": 3, "costNum": 200, "rank": 0},
            {"id": 2, "itemId": 25070001, "num": 5, "costNum": 500, "rank": 10, "extra": {"name": "擂台礼包", "desc": "前十名专享"}},
            {"id": 3, "itemId": 25070001, "num": 0, "costNum": 80, "rank": 0}]})"));
        run(30);
    });
}

TEST_F(LeitaiPicturesTest, TheFightReportsWithTheWinnersMarked)
{
    expectScreen("", {}, std::string(GOLDEN) + "reports", {}, [this] {
        // The two reports order their ranks in opposite ways, 3 against 7 and then 9 against 2, so
        // marking the same side in both would not go unnoticed. The faces come with and without a
        // part after the comma.
        centre().leitaiData->onPaiHang(parsed<qz::net::data::arena::ReportList>(R"({"info": "今日擂台战况", "reports": [
            {"challenger": {"sid": 2005, "pid": 1, "name": "青山", "level": 35, "faces": "10000001"},
             "defender": {"sid": 3, "pid": 2, "name": "水影", "level": 38, "faces": "10000002"},
             "rank1": 3, "rank2": 7, "reportId": 701},
            {"challenger": {"sid": 1, "pid": 3, "name": "林风", "level": 30, "faces": "10000003,1"},
             "defender": {"sid": 0, "pid": 4, "name": "木人", "level": 20, "faces": "52000011"},
             "rank1": 9, "rank2": 2, "reportId": 702}]})"));
        run(30);
    });
}

TEST_F(LeitaiPicturesTest, TheSignUpPageListsTheFreeMembers)
{
    qz::ui::ScreenData data;
    // Neither the ids nor the levels are in order here, so the order of the rows in the picture is
    // the page's own doing.
    data.keys = {{"RoleBagData",
                  bag({{10000001, 12}, {10000002, 30}, {10000004, 8}, {10000006, 45}, {10000005, 3}, {10000003, 20}})}};
    expectScreen("0903", data, std::string(GOLDEN) + "sign_up");
}

TEST_F(LeitaiPicturesTest, TheSignUpPageWithoutMembersShowsThePrompt)
{
    qz::ui::ScreenData data;
    data.keys = {{"RoleBagData", bag({})}};
    expectScreen("0903", data, std::string(GOLDEN) + "sign_up_empty");
}

TEST_F(LeitaiPicturesTest, TheTopRankingShowsTitleLineAndRows)
{
    expectScreen("", {}, std::string(GOLDEN) + "top_ranking", {}, [this] {
        auto ranking = base::make<qz::net::data::worldboss::RankList>();
        // An ASSERT works here because the lambda returns void. A record that does not parse never
        // reaches the manager.
        ASSERT_TRUE(ranking->fromObject(base::Json::parse(R"({"info": "本周擂台前八名", "reports": [
            {"rank": 1, "faces": "10000004,3002", "pid": 30021, "level": 38, "win": 9, "lose": 1, "name": "水影",
             "hero": "火焰", "sid": 3},
            {"rank": 2, "faces": "10000005", "pid": 10001, "level": 35, "win": 8, "lose": 2, "name": "林风",
             "hero": "寒冰", "sid": 1012},
            {"rank": 3, "faces": "52000011", "pid": 10002, "level": 33, "win": 7, "lose": 3, "name": "寒霜", "hero": "雷遁", "sid": 0}]})")));
        centre().leitaiData->onTopPaiHang(ranking);
        run(30);
    });
}

TEST_F(LeitaiPicturesTest, TheGateWarCellShowsItsFrontPage)
{
    // Opened alone, the war's view measures the board: forget the page height the hub of an
    // earlier picture (of either size) left behind.
    qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
    qz::ui::ScreenData data;
    data.keys = {{"xueZhanIndex", base::Value::object({{"enter", 1}, {"gates", 12}, {"stars", 27}, {"paihang", 25}})}};
    expectScreen("XueZhanCell", data, std::string(GOLDEN) + "gate_war_cell");
}

TEST_F(LeitaiPicturesTest, TheGateWarRankingOnTwoTabs)
{
    // Makes a reply whose rows fall steadily from the top: with rows = 4 the gates run 18, 17, 16,
    // 15 and the stars 40, 39, 38, 37. Beyond 18 rows the gates would reach zero and then go
    // negative.
    const auto ranking = [](int players, int oldPlace, int newPlace, int rows) {
        auto record = base::make<qz::net::data::battle::BattlePaiHang>();
        record->players = players;
        record->oldPaihang = oldPlace;
        record->newPaihang = newPlace;
        for (int i = 0; i < rows; ++i) {
            auto row = base::make<qz::net::data::battle::BattleRecord>();
            row->playerid = 10020 + i;
            row->serverid = 1;
            row->gates = 18 - i;
            row->stars = 40 - i;
            record->paihang.array.push_back(row);
        }
        return record;
    };
    // Looks the manager up on each call instead of keeping a pointer. The cast gives null if the
    // centre holds another type, which is why both callbacks assert war() before using it.
    const auto war = [] { return dynamic_cast<qz::ui::data::XueZhanDataManager*>(centre().xueZhanData.get()); };
    expectScreen("", {}, std::string(GOLDEN) + "gate_war_ranking_5", {}, [&] {
        ASSERT_TRUE(war());
        war()->showRankWindow();
        run(30);
        // The reply goes in after the window is up and has had its frames. The place moves from 20
        // to 3 here, while the second picture's last reply has 21 for both.
        war()->onPaiHang(ranking(5, 20, 3, 4));
        run(30);
    });
    expectScreen("", {}, std::string(GOLDEN) + "gate_war_ranking_7", {}, [&] {
        ASSERT_TRUE(war());
        war()->showRankWindow();
        run(30);
        war()->onPaiHang(ranking(5, 20, 3, 4));
        const auto window = std::dynamic_pointer_cast<qz::ui::displays::qiyu::XueZhanRankWindow>(war()->rankWindow());
        ASSERT_TRUE(window && window->tabPanel());
        // The tab is changed before the reply for 7 players is delivered. The list already holds
        // four rows from the reply for 5, so the picture also shows whether the two new rows
        // replace them.
        window->tabPanel()->setSelectIndex(2);
        run(10);
        war()->onPaiHang(ranking(7, 21, 21, 2));
        run(30);
    });
}

} // namespace
