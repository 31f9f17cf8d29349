#pragma once
// The item bag data manager.
// Reached as DataCenter::bagData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IBagDataManager {
public:
    virtual ~IBagDataManager() = default;

    // Asks the server for the item bag.
    virtual void requestOpenBag() = 0;

    // Hands the bag to the bag page it holds and delivers it under "BagData".
    virtual void onOpenBag(const Rec<player::ItemBagData>& bag) = 0;

    // Updates the item in "BagData"; the first training item queues a new-function tip.
    virtual void onItemUpdate(const Rec<player::ItemData>& item) = 0;

    // Opens the result of the opened gift pack.
    virtual void onOpenLibao(const Rec<player::LibaoData>& res) = 0;

    // Opens the experience result pop-up.
    virtual void onUseExpCardRes(const Rec<player::ExpCardUseRes>& res) = 0;

    // Opens the box result pop-up.
    virtual void onOpenBoxes(const Rec<player::LibaoData>& res) = 0;

    // The quantity of the first entry of that item in "BagData"; 0 when none or no bag.
    virtual std::int32_t getItemCount(std::int32_t itemId) = 0;

    // The first bag entry of the item; null when none.
    virtual Rec<player::ItemData> getItemInBag(std::int32_t itemId) = 0;
};

} // namespace qz::game::dataCenter::managers
