#pragma once
// The gem rules manager.
// Reached as DataCenter::gemStoneData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IGemStoneDataManger {
public:
    virtual ~IGemStoneDataManger() = default;

    // Passes the result to the gem level-up pop-up it holds.
    virtual void updateStoneLevelUpPop(const Rec<player::MergeStoneRes>& res) = 0;
};

} // namespace qz::game::dataCenter::managers
