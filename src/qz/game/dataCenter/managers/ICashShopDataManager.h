#pragma once
// The store data manager: recruiting, items and VIP gift packs.
// Reached as DataCenter::cashShopData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class ICashShopDataManager {
public:
    virtual ~ICashShopDataManager() = default;

    // Delivers the record under "LevelPrizeQueryRes".
    virtual void onQueryVipLibaoResult(const Rec<huodong::LevelPrizeQueryRes>& res) = 0;

    // Updates "LevelPrizeQueryRes" and opens the gift-pack pop-up.
    virtual void onBuyVipLibaoResult(const Rec<huodong::LevelPrizeGainRes>& res) = 0;

    // Delivers the record under "RecruitInfoRes".
    virtual void onRecruitCooldown(const Rec<cashshop::RecruitInfoRes>& res) = 0;

    // Plays the recruit effect and shows the recruited hero.
    virtual void onRoleRecruit(const Rec<cashshop::RecruitRes>& res) = 0;

    // Opens the purchase result pop-up.
    virtual void onBuyItem(const Rec<cashshop::BuyItemRes>& res) = 0;

    // Whether a purchase reply opens its result pop-up (true at start).
    virtual void setShowBuyResult(bool value) = 0;

    // The store's records of one kind ("daoju": items), as a list.
    virtual base::Value getCashItems(const std::string& kind) = 0;
};

} // namespace qz::game::dataCenter::managers
