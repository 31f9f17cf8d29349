#pragma once
// The dungeon data manager.
// Reached as DataCenter::fbDataM; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IFBDataManager {
public:
    virtual ~IFBDataManager() = default;

    // Switches to page "9901" and hands the record to the dungeon page.
    virtual void receiveFBResult(const Rec<fb::FBData>& data) = 0;

    // Switches to page "9902" and hands the record to the chapter page.
    virtual void receiveSubFBResult(const Rec<fb::FBSubData>& data) = 0;

    // Updates the mission in "FBSubData" and delivers it again.
    virtual void onUpdateMission(const Rec<fb::FBSubMission>& mission) = 0;
};

} // namespace qz::game::dataCenter::managers
