// The gate-climbing war's views as its cell shows them on the contest hub "09", through the shared
// picture fixture: the front page, the gate with the skip hint and without, the head start, the node
// bonus with two cards paid for, the node prize on both roads (the prize with gold, silver and an
// item), the ranking with its rows, and the run's result pop-up.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/fire/FirePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/";

class XueZhanPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The war's cell showing the view of `key` for the record in `json`, opened after `before`.
    void view(const std::string& name, const char* key, const std::string& json,
              const std::function<void()>& before = {})
    {
        expectScreen("", {}, std::string(GOLDEN) + name, {}, [&] {
            if (before) before();
            // The contest hub with the war's page shown, given the record as its reply comes.
            if (auto* events = qz::ui::data::manager<qz::ui::data::QiYuDataManager>())
                events->showFirePageType = "xueZhanIndex";
            open("09");
            run(10);
            const auto& pages = *root().pageBoard();
            std::shared_ptr<qz::ui::displays::fire::FirePage> hub;
            for (int i = 0; i < pages.numChildren() && !hub; ++i)
                hub = std::dynamic_pointer_cast<qz::ui::displays::fire::FirePage>(pages.pageAt(i));
            ASSERT_TRUE(hub);
            hub->setData(key, base::Json::parse(json));
            run(20);
        });
    }
    static qz::ui::data::XueZhanDataManager* war()
    {
        return dynamic_cast<qz::ui::data::XueZhanDataManager*>(handle().data()->xueZhanData.get());
    }
};

TEST_F(XueZhanPicturesTest, TheFrontPage)
{
    view("front_page", "xueZhanIndex", R"({"enter": 1, "gates": 12, "stars": 27, "paihang": 25})");
}

TEST_F(XueZhanPicturesTest, TheGateWithTheSkipHintAndWithout)
{
    const std::string opponents = R"("npclist": [{"role_id": 1001, "vs0": 5, "vs1": 4, "star": 1},
        {"role_id": 1002, "vs0": 5, "vs1": 5, "star": 2}, {"role_id": 1003, "vs0": 5, "vs1": 6, "star": 3}])";
    const std::string run = R"("maxGates": 12, "maxStars": 27, "currStars": 9, "starsRemain": 6, "historyStars": 26,
        "hp": 10, "mp": 0, "atk": 20, "def": 5, )";
    view("gate_skippable", "xueZhanGateInfo", "{" + run + R"("currGates": 1, )" + opponents + "}");
    view("gate", "xueZhanGateInfo", "{" + run + R"("currGates": 2, )" + opponents + "}");
}

TEST_F(XueZhanPicturesTest, TheHeadStart)
{
    view("head_start", "xueZhanYesterdayBuffer", R"({"yestodayStars": 27, "buffValue": 15})");
}

TEST_F(XueZhanPicturesTest, TheNodeBonusWithTwoCardsPaidFor)
{
    view("node_bonus", "xueZhanNodeBuffer",
         R"({"gates": 4, "currStars": 20, "starsRemain": 16, "hp": 10, "mp": 0, "atk": 30, "def": 5, "buff": 2})");
}

TEST_F(XueZhanPicturesTest, TheNodePrizeOnBothRoads)
{
    const auto threeMembers = [] {
        auto team = base::make<qz::net::data::player::TeamRes>();
        team->team = base::make<qz::net::data::player::TeamData>();
        for (int i = 0; i < 3; ++i)
            team->team->members.array.push_back(base::make<qz::net::data::player::TeamMember>());
        handle().data()->saveClintData("teamRes", team);
    };
    view("node_prize", "xueZhanNodePrize", R"({"gate": 5, "yinbi": 5000, "yuanbao": 10, "nodeStars": 14,
        "maxStars": 11, "items": [{"itemid": 25070001, "quantity": 2}]})",
         threeMembers);
    view("node_prize_none", "xueZhanNodePrize", R"({"gate": 10, "nodeStars": 11, "maxStars": 11})", threeMembers);
}

TEST_F(XueZhanPicturesTest, TheRankingsRows)
{
    expectScreen("", {}, std::string(GOLDEN) + "ranking_rows", {}, [this] {
        ASSERT_TRUE(war());
        war()->showRankWindow();
        run(30);
        auto ranking = base::make<qz::net::data::battle::BattlePaiHang>();
        ASSERT_TRUE(ranking->fromObject(base::Json::parse(R"({"players": 5, "oldPaihang": 2, "newPaihang": 1,
            "paihang": [
              {"serverid": 1, "playerid": 10520, "level": 40, "gates": 18, "stars": 45, "paihangCount": 1, "name": "忍者甲"},
              {"serverid": 0, "playerid": 10521, "level": 39, "gates": 12, "stars": 27, "paihangCount": 3, "name": "林风"},
              {"serverid": 2, "playerid": 10522, "level": 38, "gates": 11, "stars": 25, "paihangCount": 12, "name": "水影"}]})")));
        war()->onPaiHang(ranking);
        run(30);
    });
}

TEST_F(XueZhanPicturesTest, TheRunsResult)
{
    expectScreen("", {}, std::string(GOLDEN) + "result", {}, [this] {
        ASSERT_TRUE(war());
        auto result = base::make<qz::net::data::battle::BattleResult>();
        result->gate = 6;
        result->star = 13;
        war()->onBattleFail(result);
        run(30);
    });
}

} // namespace
