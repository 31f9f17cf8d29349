#pragma once
// The player information pop-ups.
// Reached as DataCenter::infoPopData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IInfoPopDataManager {
public:
    virtual ~IInfoPopDataManager() = default;

    // Takes the stamina recovery.
    virtual void onTiliRecoverRes(const Rec<player::TiliRecoverRes>& res) = 0;
};

} // namespace qz::game::dataCenter::managers
