#pragma once
// The mind-arts data manager.
// Reached as DataCenter::xinFaData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IXinFaDataManager {
public:
    virtual ~IXinFaDataManager() = default;

    // Delivers the record under "XinFaListData".
    virtual void onJueInfoList(const Rec<player::JueListData>& list) = 0;

    // Replaces the mind art in "XinFaListData", switches to page "0104" and asks for the hero bag.
    virtual void onUpgradeJue(const Rec<player::JueData>& jue) = 0;

    // The mind-art row record the level-up page works on.
    virtual base::Value selectXinFa() const = 0;
    virtual void setSelectXinFa(base::Value record) = 0;
};

} // namespace qz::game::dataCenter::managers
