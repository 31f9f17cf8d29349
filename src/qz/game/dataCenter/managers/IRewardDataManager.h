#pragma once
// The limited-time events data manager.
// Reached as DataCenter::rewardData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IRewardDataManager {
public:
    virtual ~IRewardDataManager() = default;

    // Delivers the record under "rewardPage".
    virtual void onQueryResult(const Rec<huodong::lt::LTHuodongRes>& res) = 0;

    // Delivers the record under "reward_update".
    virtual void onUpdateResult(const Rec<huodong::lt::LTHuodongRes>& res) = 0;

    // Shows the gains and delivers {result, id, index} under "rewardGetGain".
    virtual void onGainResult(const base::Value& gain) = 0;

    // Delivers the number under "reward_items_update".
    virtual void onGainNum(std::int32_t num) = 0;
};

} // namespace qz::game::dataCenter::managers
