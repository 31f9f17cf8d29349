#pragma once
// The VIP and recharge data manager.
// Reached as DataCenter::vipData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IVipDataManager {
public:
    virtual ~IVipDataManager() = default;

    // The recharge pop-up while it is open, else null.
    virtual std::shared_ptr<engine::display::DisplayObject> chongzhiPop() const = 0;
    virtual void setChongzhiPop(std::shared_ptr<engine::display::DisplayObject> value) = 0;

    // Takes a recharge result.
    virtual void onUserChargeResult(const Rec<player::ChargeResult>& result) = 0;

    // Takes the first-recharge state.
    virtual void onFirstChargeResult(const Rec<player::FirstChargeRes>& res) = 0;

    // Takes the first-recharge yuanbao.
    virtual void onFirstChargeYuanbao(const Rec<player::FirstChargeYuanbaoRes>& res) = 0;
};

} // namespace qz::game::dataCenter::managers
