#pragma once
// The guild data manager.
// Reached as DataCenter::familyData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IFamilyDataManager {
public:
    virtual ~IFamilyDataManager() = default;
    // The game layer calls nothing of it: the screens of its feature reach it through the data
    // centre and declare what they call in its class.
};

} // namespace qz::game::dataCenter::managers
