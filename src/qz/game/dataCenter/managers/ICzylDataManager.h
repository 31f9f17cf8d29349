#pragma once
// The recharge-rebate data manager.
// Reached as DataCenter::czylData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class ICzylDataManager {
public:
    virtual ~ICzylDataManager() = default;

    // The rebate activity is open (a query result said so).
    virtual bool czylOpen() const = 0;
    virtual void setCzylOpen(bool value) = 0;

    // The next query result opens the rebate window.
    virtual bool gameUIClickbtn() const = 0;
    virtual void setGameUIClickbtn(bool value) = 0;

    // The kept query result.
    virtual Rec<huodong::cz::CzHuodongQueryRes> res() const = 0;
    virtual void setRes(Rec<huodong::cz::CzHuodongQueryRes> value) = 0;

    // The newest query result.
    virtual Rec<huodong::cz::CzHuodongQueryRes> newRes() const = 0;
    virtual void setNewRes(Rec<huodong::cz::CzHuodongQueryRes> value) = 0;

    // Sends the rebate query (true after a level-up to 2 or more, false at login).
    virtual void requestOpenCZYLWindow(bool flag) = 0;

    // Keeps the state and opens the rebate window or shows its entry button.
    virtual void receiveCZYLResult(const Rec<huodong::cz::CzHuodongQueryRes>& res) = 0;

    // Shows the gain window.
    virtual void receiveCZYLGainResult(const Rec<huodong::cz::CzHuodongGainRes>& res) = 0;
};

} // namespace qz::game::dataCenter::managers
