#pragma once
// The eight-gates data manager.
// Reached as DataCenter::bamenData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IBaMenManager {
public:
    virtual ~IBaMenManager() = default;
    // The game layer calls nothing of it: the screens of its feature reach it through the data
    // centre and declare what they call in its class.
};

} // namespace qz::game::dataCenter::managers
