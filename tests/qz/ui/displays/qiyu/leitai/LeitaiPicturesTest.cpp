// The arena ring's sign-up page "0903" with six members and with none (the prompt), the ring's top
// ranking over the ring manager's reply, the gate war's cell over its front page's stand-in, and the
// gate war's ranking on two tabs, through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/qiyu/XueZhanRankWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/leitai/golden/";

base::Value bag(std::initializer_list<std::pair<int, int>> heroes)
{
    base::Value roles = base::Value::array();
    for (const auto& [id, level] : heroes) roles.push(base::Value::object({{"role_id", id}, {"level", level}}));
    return base::Value::object({{"roles", roles}, {"souls", base::Value::array()}});
}

class LeitaiPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static qz::game::dataCenter::DataCenter& centre() { return *handle().data(); }
};

TEST_F(LeitaiPicturesTest, TheSignUpPageListsTheFreeMembers)
{
    qz::ui::ScreenData data;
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
        ASSERT_TRUE(ranking->fromObject(base::Json::parse(R"({"info": "本周擂台前八名", "reports": [
            {"rank": 1, "faces": "3001,3002", "pid": 30021, "level": 38, "win": 9, "lose": 1, "name": "水影", "sid": 3},
            {"rank": 2, "faces": "1001", "pid": 10001, "level": 35, "win": 8, "lose": 2, "name": "林风", "sid": 1},
            {"rank": 3, "faces": "1002", "pid": 10002, "level": 33, "win": 7, "lose": 3, "name": "寒霜", "sid": 1}]})")));
        centre().leitaiData->onTopPaiHang(ranking);
        run(30);
    });
}

TEST_F(LeitaiPicturesTest, TheGateWarCellShowsItsFrontPage)
{
    qz::ui::ScreenData data;
    data.keys = {{"xueZhanIndex", base::Value::object({{"enter", 1}, {"gates", 12}, {"stars", 27}, {"paihang", 25}})}};
    expectScreen("XueZhanCell", data, std::string(GOLDEN) + "gate_war_cell");
}

TEST_F(LeitaiPicturesTest, TheGateWarRankingOnTwoTabs)
{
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
    const auto war = [] { return dynamic_cast<qz::ui::data::XueZhanDataManager*>(centre().xueZhanData.get()); };
    expectScreen("", {}, std::string(GOLDEN) + "gate_war_ranking_5", {}, [&] {
        ASSERT_TRUE(war());
        war()->showRankWindow();
        run(30);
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
        window->tabPanel()->setSelectIndex(2);
        run(10);
        war()->onPaiHang(ranking(7, 21, 21, 2));
        run(30);
    });
}

} // namespace
