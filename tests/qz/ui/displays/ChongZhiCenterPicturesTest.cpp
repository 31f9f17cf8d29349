// The recharge centre's golden picture through the shared fixture: a tier of 100 for a player
// signed in as "abc" who holds 40, so 60 are still to pay, over the seven payment methods; and the
// recharge confirmation of that tier for the same player holding 150.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ProductSettings.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <gtest/gtest.h>

namespace {

class ChongZhiCenterPicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(ChongZhiCenterPicturesTest, TheCentreOfATierWithPartOfItsPriceInTheBalance)
{
    expectScreen("", {}, "tests/qz/ui/displays/golden/recharge_centre", {}, [this] {
        auto record = base::make<qz::net::data::player::PlayerData>();
        record->sorvelbi = 40;
        handle().data()->player = record;
        qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, "abc", true);
        open("ChongZhiCenterPage", qz::ui::ScreenData::fromJson(base::Json::parse("[100, 10]")));
        run(10);
    });
}

TEST_F(ChongZhiCenterPicturesTest, TheConfirmationOfATierTheBalanceCovers)
{
    expectScreen("", {}, "tests/qz/ui/displays/golden/recharge_confirmation", {}, [this] {
        auto record = base::make<qz::net::data::player::PlayerData>();
        record->sorvelbi = 150;
        handle().data()->player = record;
        qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, "abc", true);
        qz::common::ProductSettings::setProductName("忍界之旅");
        open("ChongZhiPage", qz::ui::ScreenData::fromJson(base::Json::parse("[100, 10]")));
        run(10);
    });
}

} // namespace
