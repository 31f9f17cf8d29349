#pragma once
// The notices and announcements.
// Reached as DataCenter::noticeData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class INoticeDataManager {
public:
    virtual ~INoticeDataManager() = default;

    // Starts loading the notices.
    virtual void loadNotice() = 0;

    // Starts loading the announcement page.
    virtual void loadGongGao() = 0;

    // Today's announcements (an array of records); null before the list has arrived.
    virtual base::Value gonggao() = 0;
    // Whether an announcement reply has been handled.
    virtual bool getShowGongGao() = 0;
};

} // namespace qz::game::dataCenter::managers
