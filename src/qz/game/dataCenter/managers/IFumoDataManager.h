#pragma once
// The enchantment data manager.
// Reached as DataCenter::fumoData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IFumoDataManager {
public:
    virtual ~IFumoDataManager() = default;

    // Updates the piece and plays the strengthening effect.
    virtual void onStrengthResult(const Rec<player::FumoData>& fumo) = 0;

    // Replaces the piece in "fumo_bag_data" and, when worn, in "teamRes".
    virtual void updateFumoData(const Rec<player::FumoData>& fumo) = 0;

    // Merges the fragment into "FragmentBagData" and delivers it.
    virtual void onUpdateFragmentInfo(const Rec<player::SoulData>& fragment) = 0;

    // Delivers the record under "FragmentBagData".
    virtual void onOpenFragmentBag(const Rec<player::FragmentBagData>& bag) = 0;

    // The page code to come back to after an enchantment action.
    virtual std::string fumoOperateFromPage() const = 0;
    virtual void setFumoOperateFromPage(std::string code) = 0;
    // The row record chosen for strengthening.
    virtual base::Value selectFumo() const = 0;
    virtual void setSelectFumo(base::Value record) = 0;
};

} // namespace qz::game::dataCenter::managers
