#pragma once
// The notices and announcements.
// Reached as DataCenter::noticeData; the data centre makes it once, through DataManagerFactory.
#include "base/Callback.h"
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

    // One tick of the notice schedule, which publishes the next client notice every third tick.
    // The main screen's notice bar registers the schedule with the shared timer (every 10 ticks,
    // not at once) while it has nothing to scroll, and takes it off when it is disposed; the
    // manager takes it off after publishing.
    virtual void checkAutoMsgByTime() = 0;
    // The schedule as the shared timer holds it: checkAutoMsgByTime bound to this manager. Every
    // call gives an equal callback, so that the bar's registration and removal and the manager's
    // own removal are one timer entry.
    virtual base::Callback<void()> autoMsgSchedule() = 0;
};

} // namespace qz::game::dataCenter::managers
