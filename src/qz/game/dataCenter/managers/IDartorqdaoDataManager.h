#pragma once
// The secret-shop data manager (it delivers under "0902").
// Reached as DataCenter::dartorqdaoData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IDartorqdaoDataManager {
public:
    virtual ~IDartorqdaoDataManager() = default;

    // Keeps the record and its time, switches to page "0902" and hands it over.
    virtual void onOpenMystery(const Rec<mystery::MysteryData>& data) = 0;

    // Asks for the secret shop (the cash shop module's open request); its answer opens the page.
    virtual void requestOpenMystery() = 0;
};

} // namespace qz::game::dataCenter::managers
