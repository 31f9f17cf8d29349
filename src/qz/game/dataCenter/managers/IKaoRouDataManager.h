#pragma once
// The feast data manager.
// Reached as DataCenter::kaorouData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IKaoRouDataManager {
public:
    virtual ~IKaoRouDataManager() = default;
    // The game layer calls nothing more of it: the screens of its feature reach it through the
    // data centre and declare what they call in its class.

    // The member chosen for the feast, {roleid, potentialOfTea, totalPotentialOfTea}, which the
    // member picker writes before it hands the choice to the events hub page; null until then.
    virtual const base::Value& dianCanData() const = 0;
    virtual void setDianCanData(base::Value value) = 0;
};

} // namespace qz::game::dataCenter::managers
