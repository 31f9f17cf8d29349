#pragma once
// The ninja-way data manager.
// Reached as DataCenter::rendaoData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IRenDaoManager {
public:
    virtual ~IRenDaoManager() = default;

    // Replaces or removes the item in "openRenDaoPage" and, when worn, in "teamRes".
    virtual void onUpdateSpiritInfo(const Rec<player::SpiritData>& spirit) = 0;
};

} // namespace qz::game::dataCenter::managers
