#pragma once
// The hero data manager.
// Reached as DataCenter::roleData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IRoleDataManger {
public:
    virtual ~IRoleDataManger() = default;

    // The hero table's records (record "Role" of table "Role"), keyed by hero id; set by DataCenter::init.
    virtual base::Value roleDats() const = 0;
    virtual void setRoleDats(base::Value value) = 0;

    // Asks the server for the hero bag.
    virtual void requestOpenBag() = 0;
    // Asks the server to recruit the hero of the soul.
    virtual void requestSoulRecruit(std::int32_t soul_id) = 0;

    // Takes the fusion reply.
    virtual void onFuseRes(const Rec<player::FuseRes>& res) = 0;

    // Switches to page "01010102" and delivers the record under "RoleTrainRes".
    virtual void onRoleTrain(const Rec<player::RoleTrainRes>& res) = 0;

    // Updates the selected hero, the stored hero bag and the line-up; delivers "RoleData".
    virtual void onUpdateRoleInfo(const Rec<player::RoleData>& role) = 0;

    // Plays the recruit effect and shows the recruited hero.
    virtual void onSoulRecruitRes(const Rec<player::SoulRecruitRes>& res) = 0;

    // Plays the transfer effect and writes the new level and experience into the hero bag.
    virtual void onRoleTransExpRes(const Rec<player::RoleTransRes>& res) = 0;

    // Hands the five numbers to the experience-transfer page when it is on the stage.
    virtual void onRoleTransExpPreviewRes(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                                          std::int32_t itemNum3, std::int32_t itemNum4) = 0;

    // Merges the soul into the stored "RoleBagData"; the first soul queues a new-function tip.
    virtual void onUpdateSoulInfo(const Rec<player::SoulData>& soul) = 0;

    // Delivers the record under "SoulBreakData".
    virtual void onSoulBreakThrough(const Rec<player::SoulBreakRes>& res) = 0;

    // The open experience-transfer pop-up (it sets itself when it opens and null when it closes);
    // it takes each new item bag under "BagData".
    virtual std::shared_ptr<engine::display::DisplayObject> chuangongPop() const = 0;
    virtual void setChuangongPop(std::shared_ptr<engine::display::DisplayObject> value) = 0;
};

} // namespace qz::game::dataCenter::managers
