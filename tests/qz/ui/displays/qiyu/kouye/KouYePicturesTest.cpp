// The world boss's screens through the shared picture fixture: the hub cell waiting (the countdown,
// the daily start) and running (the minutes, the enter button), both with the last result and the
// automatic-mode boxes; the fight page "0502" waiting for its revival with three log lines, and ready
// after a roll of six queued attacks, both with the live ranking; the ranking window in both modes.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::qiyu::kouye::KouYeManager;

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/kouye/golden/";

class KouYePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] { qz::common::SwitchConfig::values().openKouyeAuto = true; };
    }

    static qz::ui::ScreenData opening(const char* json)
    {
        qz::ui::ScreenData data;
        data.keys = {{"kouYeLaiXiOpen", base::Json::parse(json)}};
        return data;
    }
    // The fight page's state and live ranking, the attacks delivered once it is built.
    void fightPage(std::int32_t cd, std::int32_t attacks, const std::string& golden)
    {
        qz::ui::ScreenData data;
        data.keys = {{"kouYeLaiXiEnterFight", base::Json::parse(R"({"cd": )" + std::to_string(cd) + R"(, "count": 4,
                          "buyCount": 2, "totalDamage": 96500, "bossMaxHp": 5000000, "bossCurHp": 3150000})")},
                     {"kouYeLaiXiActivePaiHang", base::Json::parse(R"({"ranks": [
                          {"serverid": 1, "playerid": 10001, "level": 35, "damage": 96500, "name": "林风"},
                          {"serverid": 1, "playerid": 10021, "level": 36, "damage": 188000, "name": "忍者甲"},
                          {"serverid": 2, "playerid": 20031, "level": 38, "damage": 45000, "name": "青山"}]})")}};
        scissors = true;
        expectScreen("0502", data, std::string(GOLDEN) + golden, {}, [this, attacks] {
            const auto page = qz::ui::data::Screens::onStage("KouYeFightPage");
            ASSERT_TRUE(page);
            const char* names[] = {"忍者甲", "青山", "林风"};
            for (std::int32_t i = 1; i <= attacks; ++i) {
                auto attack = base::make<qz::net::data::worldboss::WorldBossAttackInfo>();
                attack->name = names[i % 3];
                attack->count = i;
                attack->damage = 30000 + 1000 * i;
                attack->hp = 3150000 - 31000 * i;
                std::dynamic_pointer_cast<qz::game::handlers::DataScreen>(page)->setData("kouYeLaiXiPlayerInfo",
                                                                                         base::Value(attack));
            }
            run(40); // a second of the countdown; a roll's tweens arrive
        });
    }
};

TEST_F(KouYePicturesTest, TheCellWaitingShowsTheCountdownTheResultAndTheBoxes)
{
    expectScreen("KouYeCell",
                 opening(R"({"sec": 3725, "top3Name": "青山、鸣人、佐助", "totalSec": 754, "lastHitName": "青山",
                             "bossLevel": 40, "tuoguan": 1})"),
                 std::string(GOLDEN) + "cell_waiting");
}

TEST_F(KouYePicturesTest, TheCellRunningShowsTheMinutesTheEnterButtonAndTheWithdrawal)
{
    expectScreen("KouYeCell",
                 opening(R"({"sec": -754, "top3Name": "青山、鸣人、佐助", "totalSec": 1859, "lastHitName": "",
                             "bossLevel": 42, "tuoguan": 2})"),
                 std::string(GOLDEN) + "cell_running");
}

TEST_F(KouYePicturesTest, TheFightPageWaitingForItsRevivalWithThreeLogLines)
{
    fightPage(30, 3, "fight_waiting");
}

TEST_F(KouYePicturesTest, TheFightPageReadyAfterARollOfTheLog)
{
    fightPage(0, 6, "fight_ready");
}

TEST_F(KouYePicturesTest, TheRankingWindowInBothModes)
{
    const auto boss = [] { return qz::ui::data::manager<KouYeManager>(); };
    const char* ranking =
        R"({"lastHit": {"serverid": 1, "playerid": 10022, "level": 34, "damage": 21000, "name": "忍者乙"},
        "paihang": [{"serverid": 1, "playerid": 10001, "level": 35, "damage": 18500, "name": "林风"},
                    {"serverid": 1, "playerid": 10021, "level": 36, "damage": 98000, "name": "忍者甲"},
                    {"serverid": 2, "playerid": 20031, "level": 38, "damage": 45000, "name": "青山"}]})";
    expectScreen("", {}, std::string(GOLDEN) + "ranking_last", {}, [&] {
        ASSERT_TRUE(boss());
        auto record = base::make<qz::net::data::worldboss::WorldBossPaiHang>();
        ASSERT_TRUE(record->fromObject(base::Json::parse(ranking)));
        boss()->onPaiHang(record);
        run(30);
    });
    expectScreen("", {}, std::string(GOLDEN) + "ranking_summary", {}, [&] {
        ASSERT_TRUE(boss());
        auto summary = base::make<qz::net::data::worldboss::WorldBossSummary>();
        ASSERT_TRUE(summary->fromObject(base::Json::parse(ranking)));
        summary->rank = 14;
        boss()->worldBossSummaryData = summary;
        qz::ui::data::Screens::popUp("KouYePaiHangWindow", base::Json::parse(R"(["WorldBossSummary"])"));
        run(30);
    });
}

} // namespace
