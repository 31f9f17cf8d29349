// The recharge pop-ups' golden pictures through the shared fixture: the offers with the
// first-recharge head row and without it (both rewards claimed), the upsell, the not-enough-ingots
// window in both forms, the VIP privileges, the month-card hint, the code windows and the redeemed gift. The player
// and the first-recharge state are set once the root has started (the offers rebuild their list in
// place on the state, as they do in the game).
#include "support/ScreenPictures.h"

#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "qz/ui/displays/pop/VipContentPop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace player = qz::net::data::player;
using qz::ui::common::QZPopUpManager;

constexpr const char* GOLDEN = "tests/qz/ui/displays/golden/recharge_";

class RechargePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] { qz::common::Constants::RatioDPI = 1; }; // a 326-dpi device, as the game sets it
    }
    static qz::ui::data::VipDataManager& vip()
    {
        return dynamic_cast<qz::ui::data::VipDataManager&>(*handle().data()->vipData);
    }
    // A VIP 3 player, 100 ingots from VIP 4, who recharged `charged` ingots, and that first-recharge state.
    static void playerWith(std::int32_t charged, std::int32_t yuanbaoFetched, std::int32_t libaoFetched)
    {
        auto record = base::make<player::PlayerData>();
        record->vip = 3;
        record->vip_levelup_need = 100;
        record->yuanbao_charge = charged;
        handle().data()->player = record;
        auto res = base::make<player::FirstChargeRes>();
        res->charge = charged;
        res->yuanbaoFetched = yuanbaoFetched;
        res->libaoFetched = libaoFetched;
        vip().onFirstChargeResult(res);
        vip().getChonZhiList();
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto offers = std::dynamic_pointer_cast<qz::ui::displays::pop::ChongZhiPopWindow>(popUp)) {
                offers->refreshData();
            }
        }
    }
    // The window shown modal and stepped until built.
    void show(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        QZPopUpManager::addPopUp(window, true);
        run(30);
    }
};

TEST_F(RechargePicturesTest, TheOffersWithTheFirstRechargeGift)
{
    expectScreen("ChongZhiPopWindow", {}, std::string(GOLDEN) + "offers_first", {}, [this] {
        playerWith(0, 0, 0);
        run(10);
    });
}

TEST_F(RechargePicturesTest, TheOffersOnceBothRewardsAreClaimed)
{
    expectScreen("ChongZhiPopWindow", {}, std::string(GOLDEN) + "offers_claimed", {}, [this] {
        playerWith(60, 1, 1);
        run(10);
    });
}

TEST_F(RechargePicturesTest, TheUpsellOfTheLargestTier)
{
    expectScreen("", {}, std::string(GOLDEN) + "upsell", {}, [this] {
        playerWith(0, 0, 0);
        show(base::make<qz::ui::displays::pop::FirstChongZhiMoreWindow>(vip().chongzhiObjectArr.at(1)));
    });
}

TEST_F(RechargePicturesTest, NotEnoughIngotsInBothForms)
{
    for (const std::int32_t charged : {0, 60}) {
        expectScreen("", {}, std::string(GOLDEN) + (charged ? "short_recharged" : "short_first"), {}, [this, charged] {
            playerWith(charged, 0, 0);
            show(base::make<qz::ui::displays::pop::ChongZhiConfirmWindow>());
        });
    }
}

TEST_F(RechargePicturesTest, TheVipPrivileges)
{
    expectScreen("", {}, std::string(GOLDEN) + "vip", {}, [this] {
        playerWith(60, 1, 1);
        show(base::make<qz::ui::displays::pop::VipContentPop>());
    });
}

TEST_F(RechargePicturesTest, TheMonthCardHintAndTheRedeemedGift)
{
    qz::ui::ScreenData monthCard;
    monthCard.args = base::Value::array({base::Value::object({{"consume", 120}}), 30, 180});
    expectScreen("MonthCardPopWindow", monthCard, std::string(GOLDEN) + "month_card");
    expectScreen("CDKeyResult", {}, std::string(GOLDEN) + "cdkey_result");
}

TEST_F(RechargePicturesTest, TheCodeWindows)
{
    expectScreen("CDKeyWindow", {}, std::string(GOLDEN) + "cdkey");
    expectScreen("InvitationCodeWindow", {}, std::string(GOLDEN) + "invitation");
}

} // namespace
