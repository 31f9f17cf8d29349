#pragma once
// The scroll-fragment data manager.
// Reached as DataCenter::canjuanData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class ICanJuanDataManager {
public:
    virtual ~ICanJuanDataManager() = default;

    // When the protection from robbery ends.
    virtual std::int32_t overTime() const = 0;
    virtual void setOverTime(std::int32_t value) = 0;

    // Delivers the record under "CanjuanBag".
    virtual void onCanjuanList(const Rec<canjuan::CanjuanBag>& bag) = 0;

    // Delivers the record under "CanjuanOwnerList".
    virtual void onCanjuanOwnerList(const Rec<canjuan::CanjuanOwnerList>& owners) = 0;

    // Updates "CanjuanBag", delivers "CanjuanSkill" and plays the merge effect.
    virtual void onCanjuanMergeRes(const Rec<canjuan::CanjuanMergeRes>& res) = 0;

    // Queues the robbery's success or failure pop-up (flag 0: the kind also follows the game
    // configuration).
    virtual void onCanjuanRobberyRes(const Rec<canjuan::CanjuanRobRes>& res, std::int32_t flag) = 0;

    // Updates the skill's entry in "CanjuanBag" and delivers "CanjuanSkill".
    virtual void onCanjuanSingleSkillData(const Rec<canjuan::CanjuanSkill>& skill) = 0;
    // The events hub's fragment pages of the bag (an array of page rows).
    virtual base::Value getCanJuanList(const Rec<canjuan::CanjuanBag>& bag) = 0;

    // The skill whose fragment owners are listed.
    virtual std::int32_t selectSkillId() const = 0;
    virtual void setSelectSkillId(std::int32_t skillId) = 0;
    // Asks for another random set of owners of the skill's fragments.
    virtual void requestCanjuanOwnerQueryBySkillID(std::int32_t skillId) = 0;
    // Robs the fragment from the owner.
    virtual void requestCanjuanRobbery(std::int32_t serverId, std::int32_t playerId, std::int32_t canjuanId) = 0;
};

} // namespace qz::game::dataCenter::managers
