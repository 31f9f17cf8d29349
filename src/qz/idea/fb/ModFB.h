#pragma once
// The instanced dungeon's listener: the dungeon, a chapter and a mission go to the dungeon's
// manager, untraced. The random event and the bought attempts are never called by the dungeon's
// processor and do nothing; its reset reply reaches no listener at all.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFBDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/idea/fb/IFBListener.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/idea/fb/protocol/GainEventRes.h"

namespace qz::idea::fb {

class ModFB final : public game::mod::ModBase, public IFBListener {
public:
    void onUpdateAll(const std::shared_ptr<protocol::FBData>& fb) override { data().fbDataM->receiveFBResult(fb); }
    void onQuerySubFBResult(const std::shared_ptr<protocol::FBSubData>& sub) override
    {
        data().fbDataM->receiveSubFBResult(sub);
    }
    void onRandomEvent(const std::shared_ptr<protocol::GainEventRes>&) override {}
    void onBuyTimes(const std::shared_ptr<protocol::FBTimesRes>&) override {}
    void onUpdateMission(const std::shared_ptr<protocol::FBSubMission>& mission) override
    {
        data().fbDataM->onUpdateMission(mission);
    }
};

} // namespace qz::idea::fb
