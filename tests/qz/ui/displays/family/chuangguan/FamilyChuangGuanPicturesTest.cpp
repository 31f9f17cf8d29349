// The guild challenge page and its pop-ups through the shared picture fixture: the seven views
// (registration, add bonus, line-up, preparation, fight, prize, the day's result), the
// watch-and-collect pop-up and yesterday's standings; the line-up order with a pick, the spoils as
// leader and as deputy, the member picker, the amount pop-up and the distribution log.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/family/chuangguan/FamilyBuZhenPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::common::SwitchConfig;

// A test states a screen as data: keyed wraps a reply under the name the page listens for, args
// wraps an array of values for a pop-up, and expectScreen compares the result with a picture under
// kGolden. The helpers join and prize build the reply texts, so views of one page differ only in
// the few numbers passed. Values that do not arrive in a reply, such as the rank or the chest
// count, travel in handOvers. The feature switches are global and have to be put back after each
// test.
constexpr const char* kGolden = "tests/qz/ui/displays/family/chuangguan/golden/";
// Spliced as raw text into larger JSON objects, so it has to stay a complete array with no
// trailing comma. The two ages differ on purpose of wording: 900 seconds is 15 minutes, while 30
// seconds is under one minute.
constexpr const char* kEvents = R"([{"memberName": "林风", "type": 3, "value": 0, "seconds": 900},
                                    {"memberName": "小樱", "type": 4, "value": 5, "seconds": 30}])";

class FamilyChuangGuanPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The base goes first, then beforeStart is stored. The switches do not change here but when
    // the fixture calls the hook, so a value read before that is still the old one.
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] {
            SwitchConfig::values().openFamily = true;
            SwitchConfig::values().openFamilyChuangGuan = true;
        };
    }
    // The switches live in one shared object, so leaving them on would open the guild pages for
    // whatever test runs next in the same process.
    void TearDown() override
    {
        SwitchConfig::values().openFamily = false;
        SwitchConfig::values().openFamilyChuangGuan = false;
        ScreenPictureTest::TearDown();
    }
    static qz::ui::ScreenData keyed(const char* key, const std::string& json)
    {
        qz::ui::ScreenData data;
        data.keys = {{key, base::Json::parse(json)}};
        return data;
    }
    // The array holds constructor arguments by position: "[3]" gives FamilyFenPeiPop its one
    // number, and the standings pop-up takes 1 followed by the record object.
    static qz::ui::ScreenData args(const std::string& json)
    {
        qz::ui::ScreenData data;
        data.args = base::Json::parse(json);
        return data;
    }
    // The attributes and events are the same for every status, so a difference between two
    // pictures comes from the status or the time alone.
    static std::string join(int status, int time)
    {
        return R"({"status": )" + std::to_string(status) + R"(, "time": )" + std::to_string(time) +
               R"(, "attrs": [20, 15, 10, 10], "events": )" + kEvents + "}";
    }
    // The round stays at 7 and only prizeGained varies: 0 leads to the prize view, 1 to the day's
    // result.
    static std::string prize(int gained)
    {
        return R"({"round": 7, "prizeGained": )" + std::to_string(gained) + R"(, "time": 0, "events": )" + kEvents +
               "}";
    }
};

// Three replies share the one page "0513": the join record gives four views by status (0, 2, 3 and
// 4), the bonus record gives one, and the prize record gives two.
TEST_F(FamilyChuangGuanPicturesTest, TheSevenViews)
{
    const std::string golden(kGolden);
    expectScreen("0513", keyed("familyChuangGuanOpen", join(0, 0)), golden + "registration");
    // The std::string around the first literal is needed, because kEvents is a plain pointer and
    // two pointers cannot be added.
    expectScreen(
        "0513",
        keyed("familyAddBuffView", std::string(R"({"hp": 3, "atk": 2, "def": 1, "mp": 0, "events": )") + kEvents + "}"),
        golden + "add_bonus");
    expectScreen("0513", keyed("familyChuangGuanOpen", join(2, 0)), golden + "line_up");
    expectScreen("0513", keyed("familyChuangGuanOpen", join(3, 3725)), golden + "preparation");
    expectScreen("0513", keyed("familyChuangGuanOpen", join(4, 0)), golden + "fight");
    expectScreen("0513", keyed("familyGuanZhanOrLingJiangView", prize(0)), golden + "prize");
    expectScreen("0513", keyed("familyGuanZhanOrLingJiangView", prize(1)), golden + "result");
}

TEST_F(FamilyChuangGuanPicturesTest, TheWatchAndCollectPopUpAndYesterdaysStandings)
{
    const std::string golden(kGolden);
    expectScreen("FamilyGuanZhanAndLingJiangPopWindow",
                 args(R"([{"total": 5, "gain": 2, "yinbi": 30000, "itemCount": 3}])"), golden + "watch_and_collect");
    // The guild's own rank 2 and round 7 agree with the second row of the table. The ranks jump
    // from 2 to 5, so a rank has to come from the record and not from the row's position.
    expectScreen("FamilyZhanKuangPopWindow", args(R"([1, {"myrank": 2, "myround": 7,
        "top": [{"bangName": "砂隐忍者村第一家族", "level": 2, "rank": 1, "round": 9, "ling": 40},
                {"bangName": "木叶", "level": 3, "rank": 2, "round": 7, "ling": 55},
                {"bangName": "雾隐", "level": 1, "rank": 5, "round": 3, "ling": 12}],
        "mybang": {"historyRound": 11, "hp": 20, "atk": 15, "def": 10, "mp": 10,
                   "joiners": [{"name": "宇智波佐助的影分身", "level": 35, "ling": 5}, {"name": "小樱", "level": 33, "ling": 3}]}}])"),
                 golden + "standings_yesterday");
}

TEST_F(FamilyChuangGuanPicturesTest, TheLineUpOrderWithAPick)
{
    using qz::ui::displays::family::chuangguan::FamilyBuZhenPage;
    const std::string golden(kGolden);
    // Two members have player_id 10001 and differ only in server_id, 1 against 3, so a member is
    // identified by both numbers together.
    expectScreen("0514", keyed("familyBuZhenOpen", R"({"members": [
        {"server_id": 1, "player_id": 10001, "face": 1, "name": "林风", "arena_rank": 12, "level": 35, "ling": 30},
        {"server_id": 1, "player_id": 10002, "face": 2, "name": "小樱", "arena_rank": 40, "level": 33, "ling": 25},
        {"server_id": 3, "player_id": 10001, "face": 2000003, "name": "宇智波佐助", "arena_rank": 9, "level": 36, "ling": 18}]})"),
                 golden + "line_up_order", {}, [this] {
                     const auto screenClass =
                         qz::game::handlers::ScreenDirectory::getInstance().find("FamilyBuZhenPage");
                     const auto page = std::dynamic_pointer_cast<FamilyBuZhenPage>(
                         qz::game::handlers::GameHandle::getInstance().getUiFromStage(screenClass));
                     // A failed ASSERT returns from this lambda only, not from the test;
                     // expectScreen carries on after it. It still keeps the null page from being
                     // used below.
                     ASSERT_TRUE(page);
                     ASSERT_EQ(page->cells().size(), 3u);
                     // The handler is called directly with the second cell, index 1, instead of a
                     // touch. The run after it lets the page take up the pick.
                     page->cellSelectHandler(*page->cells()[1]);
                     run();
                 });
}

TEST_F(FamilyChuangGuanPicturesTest, TheSpoilsAsLeaderAndAsDeputy)
{
    const std::string golden(kGolden);
    // Both passes use the same 12 chests, so the rank is the only thing that can make the two
    // pictures differ.
    for (const auto& [rank, name] : {std::pair{1, "spoils_leader"}, std::pair{2, "spoils_deputy"}}) {
        qz::ui::ScreenData data = keyed("familyZhanLiPinOpen", R"({"warPrizeCount": 12})");
        data.handOvers = {{"myRank", base::Value(rank)}};
        expectScreen("0516", data, golden + name);
    }
}

TEST_F(FamilyChuangGuanPicturesTest, TheSpoilsPopUps)
{
    const std::string golden(kGolden);
    // The members are given out of order. The picker sorts by last_login downwards, then by level:
    // 86400 comes first, then the two at 600 with level 35 before level 33.
    expectScreen("FamilySelectMemberPopWindow", args(R"([{"myrank": 1, "members": [
        {"server_id": 1, "player_id": 10002, "name": "小樱", "rank": 2, "level": 33, "total_contrib": 3100, "last_login": 600},
        {"server_id": 1, "player_id": 10001, "name": "林风", "rank": 1, "level": 35, "total_contrib": 5200, "last_login": 600},
        {"server_id": 3, "player_id": 10001, "name": "宇智波佐助", "rank": 4, "level": 36, "total_contrib": 1500, "last_login": 86400}]}])"),
                 golden + "member_picker");
    qz::ui::ScreenData amount = args("[3]");
    // The limit of the amount comes from this hand-over of 25, not from the 3 passed as argument.
    amount.handOvers = {{"baoxiangNum", base::Value(25)}};
    expectScreen("FamilyFenPeiPop", amount, golden + "amount");
    expectScreen("FamilyZhanLiPinJILuPopWindow", args(R"([{"events": [
        {"memberName": "小樱", "type": 8, "value": 3, "seconds": 90},
        {"memberName": "鹿丸", "type": 4, "value": 2, "seconds": 30},
        {"memberName": "林风", "type": 8, "value": 1, "seconds": 7200}]}])"),
                 golden + "distribution_log");
}

} // namespace
