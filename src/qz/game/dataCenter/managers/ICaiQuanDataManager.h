#pragma once
// The finger-guessing data manager.
// Reached as DataCenter::caiQuanData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class ICaiQuanDataManager {
public:
    virtual ~ICaiQuanDataManager() = default;

    // Delivers the state under "caiQuan".
    virtual void onUpdateQueryResult(const Rec<huodong::CaiQuanQueryResult>& res) = 0;

    // Delivers the round under "caiQuanResult".
    virtual void onCaiQuanResult(const Rec<huodong::CaiQuanDoResult>& res) = 0;
};

} // namespace qz::game::dataCenter::managers
