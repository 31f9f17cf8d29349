/*
 * Neither function keeps state: pay hands the callback to the VIP data manager and returns, and
 * openPage later reads the balance afresh from the data centre instead of taking the amount the
 * callback received.
 */
#include "qz/ui/displays/pop/RechargePayment.h"

#include "qz/common/ShellLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/VipDataManager.h"

#include <utility>

namespace qz::ui::displays::pop::rechargePayment {

void pay(std::int32_t value, OnBalance onBalance)
{
    auto* vip = data::manager<data::VipDataManager>();
    if (!vip) return;
    if (qz::common::ShellLink::current().platformFlag() < 0) {
        vip->requestQuery2Bi(std::move(onBalance));
    } else {
        vip->requestQuery91Bi(std::move(onBalance), value);
    }
}

void openPage(std::int32_t value, std::int32_t zengsong)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // A missing data centre or player counts as balance 0. The test below is strict, so a balance
    // of 30 for a tier of 30 already leads to the confirmation.
    const std::int32_t balance = centre && centre->player ? centre->player->sorvelbi : 0;
    data::Screens::popUp(balance < value ? "ChongZhiCenterPage" : "ChongZhiPage",
                         base::Value::array({value, zengsong}));
    common::Loading::hideLoading();
}

} // namespace qz::ui::displays::pop::rechargePayment
