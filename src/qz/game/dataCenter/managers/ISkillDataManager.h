#pragma once
// The skill data manager.
// Reached as DataCenter::skillData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class ISkillDataManager {
public:
    virtual ~ISkillDataManager() = default;

    // Delivers "SkillData", applies the skill as onSkillInfo does and asks for the skill bag again.
    virtual void onLevelUp(const Rec<player::SkillData>& skill) = 0;

    // Replaces the skill in the stored "SkillBagData" and, when worn, in "teamRes".
    virtual void onSkillInfo(const Rec<player::SkillData>& skill) = 0;

    // Delivers the record under "Skill_ProbData".
    virtual void onLevelUpProb(const Rec<player::ProbData>& prob) = 0;

    // Delivers the number under "CanjuanNum".
    virtual void onCanjuanNumChange(std::int32_t num) = 0;

    // Replaces, removes or appends the seal in "SkillBagData" and, when worn, in "teamRes".
    virtual void updateTaBenData(const Rec<player::ItemData>& seal) = 0;

    // Updates the seal pieces in "SkillBagData".
    virtual void updateSuiPianData(const Rec<player::SimpleItemData>& pieces) = 0;

    // The uids of the whole seals picked for exchange: one shared array, which the seal rows add
    // to and take from and the skill page empties.
    virtual base::Value tanbenToBeSoldIds() const = 0;

    // Asks the server for the skill bag.
    virtual void requestOpenBag() = 0;

    // The seal rows (without an atlas) of the entries of item `itemId` in the skill bag `bag`.
    virtual base::Value getTabenBagListDataByID(const base::Value& bag, std::int32_t poolid, std::int32_t itemId) = 0;

    // The player's copy of the skill that costs least to consume; null when none.
    virtual Rec<player::SkillData> getSkillDataWidthMinLossForPlayer(std::int32_t itemid, std::int32_t level,
                                                                     std::int32_t teamMember) = 0;

    // The player's skill of that item at `level` or below, worn by `teamMember` (-1: by nobody);
    // null when none.
    virtual Rec<player::SkillData> getSkillData(std::int32_t itemid, std::int32_t level,
                                                std::int32_t teamMember) const = 0;
};

} // namespace qz::game::dataCenter::managers
