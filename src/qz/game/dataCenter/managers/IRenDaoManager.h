#pragma once
// The ninja-way data manager.
// Reached as DataCenter::rendaoData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

#include <cstdint>
#include <memory>

namespace engine::textures {
class TextureAtlas;
}
namespace kit::data {
class ListCollection;
}
namespace qz::common {
class RenDaoItem;
}

namespace qz::game::dataCenter::managers {

class IRenDaoManager {
public:
    using Atlas = std::shared_ptr<engine::textures::TextureAtlas>;
    using List = std::shared_ptr<kit::data::ListCollection>;

    virtual ~IRenDaoManager() = default;

    // Replaces or removes the item in "openRenDaoPage" and, when worn, in "teamRes".
    virtual void onUpdateSpiritInfo(const Rec<player::SpiritData>& spirit) = 0;
    // Removes the item of that uid from "openRenDaoPage".
    virtual void deleteOpenRenDaoRes(const Rec<player::SpiritData>& spirit) = 0;

    // The item record of an item the player has (its keys and values from the table "Spirit");
    // null for none, or when the table has no record of it.
    virtual std::shared_ptr<common::RenDaoItem> getRenDaoItemBySpiritData(const Rec<player::SpiritData>& spirit,
                                                                          std::int32_t poolId, const Atlas& atlas) = 0;
    // The item record of a table item at level 1; null when the table has no record of it.
    virtual std::shared_ptr<common::RenDaoItem> getRenDaoItemByItemId(std::int32_t itemid, std::int32_t poolId,
                                                                      const Atlas& atlas) = 0;

    // The lists of the ninja-way screens, built anew on every call from "openRenDaoPage" (empty
    // without it): the player's items by grade, best first; the same in record order in rows of
    // four (the last row holds the rest, empty when none is left); the bag items that may be fed
    // to the item being levelled, in rows of four. The exchange list is built from the table.
    virtual List getOwenRenDaoItems(std::int32_t poolId, const Atlas& atlas) = 0;
    virtual List getRenDaoItemListData(std::int32_t poolId) = 0;
    virtual List getRenDaoShengJiListData(std::int32_t poolId) = 0;
    virtual List getRenDaoItemsByCanDuiHuan(std::int32_t poolId, const Atlas& atlas) = 0;
    // The items in the bag (worn ones not counted); 0 without "openRenDaoPage".
    virtual std::int32_t getRenDaototalCount() = 0;

    // The ninja-way position (0-7) the member page worked on last, for the choice page.
    virtual std::int32_t pos() const = 0;
    virtual void setPos(std::int32_t value) = 0;
};

} // namespace qz::game::dataCenter::managers
