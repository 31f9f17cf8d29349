#pragma once
// The prize-dig data manager.
// Reached as DataCenter::fudiManager; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

#include <string>

namespace qz::game::dataCenter::managers {

class IFudiManager {
public:
    virtual ~IFudiManager() = default;
    // The game layer calls nothing of it: the screens of its feature reach it through the data
    // centre and declare what they call in its class.

    // The event for which the prize definitions were last asked, and the event of the latest query
    // reply (the events hub asks again when they differ).
    std::string preHuoDongID;
    std::string curHuoDongID;
    // Whether the prize definitions (`fudis`) are held.
    virtual bool hasFudis() const = 0;
};

} // namespace qz::game::dataCenter::managers
