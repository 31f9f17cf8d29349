#pragma once
// The arena-ring data manager.
// Reached as DataCenter::leitaiData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class ILeitaiManager {
public:
    virtual ~ILeitaiManager() = default;

    // Keeps the shop and refreshes or opens its window.
    virtual void onShop(const Rec<arena::leitaiShopData>& shop) = 0;

    // Keeps the list and opens the ranking window.
    virtual void onPaiHang(const Rec<arena::ReportList>& list) = 0;

    // Keeps the list and opens the top-ranking window.
    virtual void onTopPaiHang(const Rec<worldboss::RankList>& list) = 0;
};

} // namespace qz::game::dataCenter::managers
