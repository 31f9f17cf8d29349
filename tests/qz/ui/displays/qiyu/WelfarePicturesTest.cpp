// The welfare pages of the events hub "04" through the shared picture fixture: the two login
// streaks (the newcomer's without a period, the second with one), the growth fund offered and
// bought, the level prizes, and the realm help window made by name.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/qiyu/HubPicturesFixture.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"

#include "base/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/";

// The stand-in's two events in the hub's order: the newcomer's first.
constexpr const char* kLogins = R"([
  {"huoDongId": "new", "loginDay": 2, "info": {"desc": "新手七日登录，每天都有好礼", "beginTime": "0"},
   "gainInfo": {"1": 2, "2": 1},
   "actions": {"1": {"0": {"type": "yinBi", "id": 0, "count": 500}, "1": {"type": "yuanBao", "id": 0, "count": 20}},
               "2": {"0": {"type": "item", "id": 25070001, "count": 1}, "1": {"type": "item", "id": 22030009, "count": 1}},
               "3": {"0": {"type": "item", "id": 10000002, "count": 1}},
               "4": {"0": {"type": "yuanBao", "id": 0, "count": 50}}}},
  {"huoDongId": "7", "loginDay": 3,
   "info": {"desc": "连续登录送好礼，天天领元宝", "beginTime": "2026-12-10 00:00:00", "endTime": "2026-12-20 23:59:59"},
   "gainInfo": {"1": 2, "2": 2, "3": 1},
   "actions": {"1": {"0": {"type": "yuanBao", "id": 0, "count": 10}}, "2": {"0": {"type": "yuanBao", "id": 0, "count": 20}},
               "3": {"0": {"type": "yuanBao", "id": 0, "count": 30}}, "4": {"0": {"type": "yuanBao", "id": 0, "count": 40}},
               "5": {"0": {"type": "yuanBao", "id": 0, "count": 50}}}}])";

// Each test opens a screen with prepared data, brings it to the wanted page in a callback and
// compares it with a stored picture.
class WelfarePicturesTest : public screen_test::HubPictureTest {
protected:
    // The fund's record as the hub hands it on, once the page is built (the hub's page query
    // brings it so).
    void handFund()
    {
        // The record is read back from the data manager under the key that welfare() fills, so the
        // page gets the same fund data as the store. The frames after it let the page redraw
        // before the picture is taken.
        hub()->setData("playergrowOpen", handle().data()->getDataByType("playergrowOpen"));
        run(20);
    }
    // All the hub's tests share the same logins and the same claimed level prize; only the fund's
    // JSON varies, so a test of another page passes an unbought fund.
    static qz::ui::ScreenData welfare(const char* fund)
    {
        auto claimed = base::make<qz::net::data::huodong::LevelPrizeQueryRes>();
        // Level 10 is marked as claimed, which the level prize picture shows for a player of level
        // 15.
        claimed->levels.array.emplace_back(10);
        auto grow = base::make<qz::net::data::huodong::GrowHuodongQueryRes>();
        EXPECT_TRUE(grow->fromObject(base::Json::parse(fund)));
        qz::ui::ScreenData data;
        data.keys = {{"continuousLoginResult", base::Json::parse(kLogins)},
                     {"LevelPrizeData", base::Value(claimed)},
                     {"playergrowOpen", base::Value(grow)}};
        return data;
    }
    // Works whether or not a player record exists: one that is there keeps its other fields, and
    // one is made only when the pointer is null.
    void atLevel(std::int32_t level)
    {
        if (auto& player = handle().data()->player) {
            player->level = level;
        } else {
            handle().data()->player = base::make<qz::net::data::player::PlayerData>();
            handle().data()->player->level = level;
        }
    }
};

TEST_F(WelfarePicturesTest, TheNewcomersLoginStreakWithoutAPeriod)
{
    // Both login events are cells of the same class, so the second argument of choose() picks
    // between them by order: 0 is the event "new", 1 is the event "7".
    expectScreen("04", welfare(R"({"canFetch": 0, "fetchedLevels": []})"), std::string(GOLDEN) + "login_new", {},
                 [&] { choose("ContinuousLandingCell", 0); });
}

TEST_F(WelfarePicturesTest, TheSecondLoginStreakWithItsPeriod)
{
    expectScreen("04", welfare(R"({"canFetch": 0, "fetchedLevels": []})"), std::string(GOLDEN) + "login_period", {},
                 [&] { choose("ContinuousLandingCell", 1); });
}

TEST_F(WelfarePicturesTest, TheGrowthFundOffered)
{
    expectScreen("04", welfare(R"({"canFetch": 0, "fetchedLevels": []})"), std::string(GOLDEN) + "fund_offered", {},
                 [&] {
                     // The level is set before the page is chosen, so that the page is built for
                     // level 20 from the start; the fund's record follows once the page exists.
                     atLevel(20);
                     choose("PlayerGrowCell");
                     handFund();
                 });
}

TEST_F(WelfarePicturesTest, TheGrowthFundBoughtWithTwoLevelsClaimed)
{
    // Here `canFetch` 1 marks the fund as bought, and levels 5 and 10 are listed as claimed; the
    // offered picture has 0 and an empty list.
    expectScreen("04", welfare(R"({"canFetch": 1, "fetchedLevels": [5, 10]})"), std::string(GOLDEN) + "fund_bought", {},
                 [&] {
                     atLevel(20);
                     choose("PlayerGrowCell");
                     handFund();
                 });
}

TEST_F(WelfarePicturesTest, TheLevelPrizes)
{
    expectScreen("04", welfare(R"({"canFetch": 0, "fetchedLevels": []})"), std::string(GOLDEN) + "level_prizes", {},
                 [&] {
                     // Level 15 lies above the claimed prize of level 10, and the page needs no
                     // record handed over by the test, unlike the fund's.
                     atLevel(15);
                     choose("LevelPrizeCell");
                 });
}

TEST_F(WelfarePicturesTest, TheRealmHelp)
{
    qz::ui::ScreenData data;
    // This window takes its title as a positional argument, not as keyed data, and it opens by its
    // own name without the hub.
    data.args = base::Value::array({"境界突破说明"});
    expectScreen("RealmHelpPopWindow", data, std::string(GOLDEN) + "realm_help");
}

} // namespace
