#pragma once
// The daily sign-in.
// Reached as DataCenter::qiandaoPopData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IQianDaoManager {
public:
    virtual ~IQianDaoManager() = default;

    // Takes the sign-in state.
    virtual void onQianDaoResult(const Rec<player::DailyLoginRes>& res) = 0;

    // Takes the login gift.
    virtual void onLoginGainRes(const Rec<player::LoginGainRes>& res) = 0;

    // Opens the sign-in notice; called with false right after a login.
    virtual void openNoticePopWindow(bool flag) = 0;
};

} // namespace qz::game::dataCenter::managers
