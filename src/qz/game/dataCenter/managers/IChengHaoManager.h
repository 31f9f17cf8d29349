#pragma once
// The titles data manager.
// Reached as DataCenter::chengHaoData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IChengHaoManager {
public:
    virtual ~IChengHaoManager() = default;

    // Shows the achievement's new level.
    virtual void showChengHaoUpGrade(const Rec<player::ChengJiuInfo>& info) = 0;
};

} // namespace qz::game::dataCenter::managers
