#pragma once
// The equipment data manager.
// Reached as DataCenter::equipData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IEquipDataManager {
public:
    virtual ~IEquipDataManager() = default;

    // Updates the piece and plays the strengthening effect.
    virtual void onStrengthResult(const Rec<player::EquipData>& equip) = 0;

    // Replaces the piece in "EquipBagData" and, when worn, in "teamRes"; delivers nothing.
    virtual void updateEquipData(const Rec<player::EquipData>& equip) = 0;

    // Shows "共获得银币：" and the silver gained, then asks for the equipment bag again.
    virtual void onSellEquip(const Rec<player::EquipSellRes>& res) = 0;

    // Merges the fragment into "FragmentBagData" and delivers it.
    virtual void onUpdateFragmentInfo(const Rec<player::SoulData>& fragment) = 0;

    // Delivers the record under "FragmentBagData".
    virtual void onOpenFragmentBag(const Rec<player::FragmentBagData>& bag) = 0;

    // Opens the refining result and delivers the reply under "equipJingLian".
    virtual void onReslutJingLIian(const base::Value& data) = 0;

    // The page code to come back to after an equipment action.
    virtual std::string equipOperateFromPage() const = 0;
    virtual void setEquipOperateFromPage(std::string code) = 0;
    // The row record chosen for the next equipment action.
    virtual base::Value selectEquip() const = 0;
    virtual void setSelectEquip(base::Value record) = 0;
    // Prepare the refining, gem and reforging pages' data from selectEquip.
    virtual void getJingLianEquipData() = 0;
    virtual void getEquipXiangQianInfo() = 0;
    virtual void getEquipChongZhuData() = 0;

    // Asks the server for the equipment bag.
    virtual void requestOpenBag() = 0;

    // The player's piece of that item that costs least to consume; null when none.
    virtual Rec<player::EquipData> getEquipDataByItemIdWidthMinLossForPlayer(std::int32_t itemId,
                                                                             std::int32_t maxStrength,
                                                                             std::int32_t teamMember) = 0;

    // The first piece of that item at `maxStrength` or below, worn by `teamMember` (-1: by nobody),
    // and how many such pieces the player has; null and 0 when none.
    virtual Rec<player::EquipData> getEquipDataByItemId(std::int32_t itemId, std::int32_t maxStrength,
                                                        std::int32_t teamMember) = 0;
    virtual std::int32_t getEquipCountByItemId(std::int32_t itemId, std::int32_t maxStrength,
                                               std::int32_t teamMember) = 0;
};

} // namespace qz::game::dataCenter::managers
