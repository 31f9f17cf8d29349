// The world boss's screens through the shared picture fixture: the hub cell waiting (the countdown,
// the daily start) and running (the minutes, the enter button), both with the last result and the
// automatic-mode boxes; the fight page "0502" waiting for its revival with three log lines, and ready
// after a roll of six queued attacks, both with the live ranking of three; the live ranking panel
// alone with twenty lines; the ranking window in both modes (the last result's text, the killing
// blow and five places, at its top and at its end; the summary's text over the same list).
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"
#include "qz/ui/displays/qiyu/kouye/KouYeFightPage.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/KouYePaiHangWindow.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::qiyu::kouye::DamageRankPanel;
using qz::ui::displays::qiyu::kouye::KouYeFightPage;
using qz::ui::displays::qiyu::kouye::KouYeManager;
using qz::ui::displays::qiyu::kouye::KouYePaiHangWindow;
using qz::ui::displays::qiyu::kouye::PaiHangData;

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
            // The prices and the bonus under the buttons each on one line, above the log box.
            const auto fight = std::dynamic_pointer_cast<KouYeFightPage>(page);
            ASSERT_TRUE(fight && fight->tfBgImg());
            const double logTop = fight->tfBgImg()->getBounds(stage.get()).y;
            for (const auto& label : {fight->goldLabel(), fight->goldLabel2(), fight->gongjiLb()}) {
                ASSERT_TRUE(label && label->textField());
                const auto glyphs = label->textField()->glyphs();
                ASSERT_FALSE(glyphs.empty());
                for (const auto& glyph : glyphs)
                    EXPECT_DOUBLE_EQ(glyph.box.y, glyphs.front().box.y) << label->text() << " wraps";
                EXPECT_LE(label->getBounds(stage.get()).bottom(), logTop) << label->text() << " reaches into the log";
            }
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

TEST_F(KouYePicturesTest, TheLiveRankingPanelOfTwentyLines)
{
    expectScreen("", {}, std::string(GOLDEN) + "panel_twenty", {}, [this] {
        const double s = qz::common::Constants::uiScale();
        auto backdrop = base::make<engine::display::Quad>(qz::common::Constants::StageWidth,
                                                          qz::common::Constants::StageHeight, 0x1A2430);
        stage->addChild(backdrop);
        const char* names[] = {"忍者甲", "青山", "林风", "鸣人", "佐助"};
        DamageRankPanel::Entries entries;
        for (std::int32_t i = 0; i < 20; ++i) {
            auto entry = base::make<PaiHangData>();
            entry->type = PaiHangData::CONTENT;
            entry->index = i + 1;
            entry->playerName = names[i % 5];
            entry->level = 60 - i;
            entry->hurt = 2000000 - 97531 * i;
            entries.push_back(entry);
        }
        auto panel = base::make<DamageRankPanel>(entries);
        panel->setX(20 * s);
        panel->setY(40 * s);
        stage->addChild(panel);
        run(10);
    });
}

TEST_F(KouYePicturesTest, TheRankingWindowInBothModes)
{
    const auto boss = [] { return qz::ui::data::manager<KouYeManager>(); };
    // The killing blow and five places given out of order; the last event's opening record.
    const char* ranking =
        R"({"lastHit": {"serverid": 1, "playerid": 10022, "level": 34, "damage": 21000, "name": "忍者乙"},
        "paihang": [{"serverid": 1, "playerid": 10001, "level": 35, "damage": 18500, "name": "林风"},
                    {"serverid": 1, "playerid": 10021, "level": 36, "damage": 98000, "name": "忍者甲"},
                    {"serverid": 2, "playerid": 20031, "level": 38, "damage": 45000, "name": "青山"},
                    {"serverid": 0, "playerid": 30001, "level": 29, "damage": 12000, "name": "鸣人"},
                    {"serverid": 3, "playerid": 1001, "level": 41, "damage": 123456, "name": "佐助"}]})";
    expectScreen("", {}, std::string(GOLDEN) + "ranking_last", {}, [&] {
        ASSERT_TRUE(boss());
        qz::ui::data::ManagerSupport::save("kouYeLaiXiOpen", base::Json::parse(R"({"sec": -125, "totalSec": 754,
            "lastHitName": "青山", "bossLevel": 40, "tuoguan": 0})"));
        auto record = base::make<qz::net::data::worldboss::WorldBossPaiHang>();
        ASSERT_TRUE(record->fromObject(base::Json::parse(ranking)));
        boss()->onPaiHang(record);
        run(30);
    });
    // The same list at its end: the last places.
    expectScreen("", {}, std::string(GOLDEN) + "ranking_last_end", {}, [&] {
        ASSERT_TRUE(boss());
        auto record = base::make<qz::net::data::worldboss::WorldBossPaiHang>();
        ASSERT_TRUE(record->fromObject(base::Json::parse(ranking)));
        boss()->onPaiHang(record);
        run(30);
        std::shared_ptr<KouYePaiHangWindow> window;
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto shown = std::dynamic_pointer_cast<KouYePaiHangWindow>(popUp)) window = shown;
        ASSERT_TRUE(window && window->list());
        window->list()->setVerticalScrollPosition(window->list()->maxVerticalScrollPosition());
        run(10);
    });
    expectScreen("", {}, std::string(GOLDEN) + "ranking_summary", {}, [&] {
        ASSERT_TRUE(boss());
        auto summary = base::make<qz::net::data::worldboss::WorldBossSummary>();
        ASSERT_TRUE(summary->fromObject(base::Json::parse(ranking)));
        ASSERT_TRUE(summary->fromObject(base::Json::parse(
            R"({"last": 15, "count": 8, "damage": 51234, "yinbi": 3000, "quantity": 2, "rank": 14})")));
        boss()->worldBossSummaryData = summary;
        qz::ui::data::Screens::popUp("KouYePaiHangWindow", base::Json::parse(R"(["WorldBossSummary"])"));
        run(30);
    });
}

} // namespace
