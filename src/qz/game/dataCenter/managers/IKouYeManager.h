#pragma once
// The world-boss data manager.
// Reached as DataCenter::kouyeData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IKouYeManager {
public:
    virtual ~IKouYeManager() = default;

    // Keeps the ranking and opens its window.
    virtual void onPaiHang(const Rec<worldboss::WorldBossPaiHang>& ranking) = 0;

    // Keeps the prize (1 fight, 2 ranking, 3 summary) and shows it now when `now` is true.
    virtual void showPrize(std::int32_t kind, const base::Value& record, bool now) = 0;

    // Shows the prize kept for later, if any.
    virtual void showPrizeNow() = 0;
};

} // namespace qz::game::dataCenter::managers
