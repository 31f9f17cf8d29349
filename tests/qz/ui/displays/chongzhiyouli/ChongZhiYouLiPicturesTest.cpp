// The recharge rebate window as a golden picture: the stand-in's activity (two cumulative tiers,
// one claimable, and two per-amount tiers) opened by the rebate data manager for a level-20 player.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/CzylDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class ChongZhiYouLiPicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(ChongZhiYouLiPicturesTest, TheRebateWindow)
{
    std::ifstream file(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/28-1.json");
    std::stringstream text;
    text << file.rdbuf();
    const base::Value message = base::Json::parse(text.str()).at(0).get("data");
    expectScreen("", {}, "tests/qz/ui/displays/chongzhiyouli/golden/rebate", {}, [this, message] {
        auto player = base::make<qz::net::data::player::PlayerData>();
        player->level = 20;
        handle().data()->player = player;
        auto res = base::make<qz::net::data::huodong::cz::CzHuodongQueryRes>();
        ASSERT_TRUE(res->fromObject(message));
        auto& czyl = dynamic_cast<qz::ui::data::CzylDataManager&>(*handle().data()->czylData);
        czyl.setRes(res);
        czyl.openCZYLWindow();
        run(40);
    });
}

} // namespace
