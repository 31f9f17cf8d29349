// The golden pictures of the player state, stamina top-up, item purchase and purchase result
// pop-ups through the shared fixture over the content build's tables: the state as the recovery
// answer opens it through its manager with the bar's atlas (a VIP 5 player with four in the
// line-up, the countdowns two seconds on), the top-up as a fight asked for without stamina opens
// it (with the day's counts come in), the others made by name with their openers' arguments.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/common/ShellLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/data/InfoPopDataManager.h"
#include "qz/ui/data/WarDataManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/golden/purchase_";

class PurchasePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] { qz::common::Constants::RatioDPI = 1; }; // a 326-dpi device, as the game sets it
    }
    void expectPopUp(const char* name, const char* args, const char* golden)
    {
        SCOPED_TRACE(name);
        qz::ui::ScreenData data;
        if (args) data = qz::ui::ScreenData::fromJson(base::Json::parse(args));
        expectScreen(name, data, std::string(GOLDEN) + golden);
    }
};

TEST_F(PurchasePicturesTest, ThePlayerState)
{
    expectScreen("", {}, std::string(GOLDEN) + "state", {}, [this] {
        auto* centre = handle().data().get();
        auto player = base::make<qz::net::data::player::PlayerData>();
        player->name = "林风";
        player->vip = 5;
        player->level = 32;
        player->yuanbao = 1280;
        player->yinbi = 34560;
        player->tili = 40;
        player->yuanqi = 8;
        centre->player = player;
        centre->playerDat = base::Json::parse(R"({"max_tili": 100, "max_yuanqi": 20})");
        auto team = base::make<qz::net::data::player::TeamRes>();
        team->team = base::make<qz::net::data::player::TeamData>();
        for (int i = 0; i < 4; ++i)
            team->team->members.array.push_back(base::make<qz::net::data::player::TeamMember>());
        centre->saveClintData("teamRes", team);
        qz::common::ShellLink::current().setAccountSession("1000207");
        auto res = base::make<qz::net::data::player::TiliRecoverRes>();
        res->nextTiliInc = 300;
        res->tiliFullSec = 3600;
        res->nextYizhiInc = 600;
        res->YizhiFullSec = 7200;
        auto& manager = dynamic_cast<qz::ui::data::InfoPopDataManager&>(*centre->infoPopData);
        manager._atlas = root().getAtlas("ui_title");
        centre->infoPopData->onTiliRecoverRes(res);
        run(30);
        // Two seconds on the clock: each line has shown its first two ticks.
        for (int i = 0; i < 20; ++i) {
            clock->advance(100);
            run(1);
        }
    });
}

TEST_F(PurchasePicturesTest, TheStaminaTopUp)
{
    // Opened as a fight asked for without stamina opens it, for a VIP 6 player; then the stand-in's
    // counts of today's bowls come in: 2 of 5.
    expectScreen("", {}, std::string(GOLDEN) + "stamina", {}, [this] {
        auto* centre = handle().data().get();
        auto player = base::make<qz::net::data::player::PlayerData>();
        player->vip = 6;
        centre->player = player;
        dynamic_cast<qz::ui::data::WarDataManager&>(*centre->warData).requestFight(1, 0, 3);
        run(30);
        auto counts = base::make<qz::net::data::player::BuyTiliRes>();
        counts->total = 5;
        counts->used = 2;
        centre->warData->onBuyTiliResult(counts);
        run(3);
    });
}

TEST_F(PurchasePicturesTest, ThePurchaseOfAGemAndItsResult)
{
    expectPopUp("BuyItemPop",
                R"([{"itemData": {"sn": 2, "itemid": 27000001, "onsale": 1, "origPrice": 50,
                                  "data": {"name": "攻击石"}}}, ""])",
                "buy_gem");
    expectPopUp("CashShopBuyResult", R"([{"sn": 2, "count": 1, "itemid": 27000001}, ""])", "result_gem");
}

} // namespace
