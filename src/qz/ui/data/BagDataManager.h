#pragma once
// The item bag's data manager (DataCenter::bagData): asks the item module for the bag, keeps the
// reply under "BagData" (the one copy, read afresh by every look-up), merges the server's single
// item changes into it, answers the count, uid and entry look-ups by item id, and opens the
// results of gift packs, chests and experience cards.
//
// Look-ups take the first entry of an item id; later entries of the same id are never seen.
#include "qz/game/dataCenter/managers/IBagDataManager.h"

#include "base/Object.h"
#include "base/Value.h"

#include <array>
#include <cstdint>
#include <string>

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class BagDataManager final : public base::Object, public managers::IBagDataManager {
public:
    // The three experience-transfer scrolls, in this order.
    static constexpr std::array<std::int32_t, 3> chuanChengJuanZhous = {25050001, 25050002, 25050003};
    // The training scroll.
    static constexpr std::int32_t XIU_LIAN_JUAN_ZHOU = 25070001;

    // The experience-transfer scroll chosen on the transfer screens (their rows write it).
    std::int32_t selectJuanZhou = 25050002;
    // Kept for the screens; never read here.
    std::int32_t selectedType = 0;

    void requestOpenBag() override;
    void onOpenBag(const managers::Rec<managers::player::ItemBagData>& bag) override;
    void onItemUpdate(const managers::Rec<managers::player::ItemData>& item) override;
    std::int32_t getItemCount(std::int32_t itemId) override;
    std::string getItemUid(std::int32_t itemId);
    void onOpenLibao(const managers::Rec<managers::player::LibaoData>& res) override;
    void onOpenBoxes(const managers::Rec<managers::player::LibaoData>& res) override;
    // Adds `delta` to the first entry's quantity; nothing is removed or delivered.
    void updateItemCount(std::int32_t itemId, std::int32_t delta);
    // The first entry of the item; null when none. While no bag is stored, asks for it (on every
    // call) and gives null.
    managers::Rec<managers::player::ItemData> getItemInBag(std::int32_t itemId) override;
    // The transfer scrolls' "TeShu" records, each a copy with `itemId` and `content` (the bag
    // entry, or null); an id without a record is skipped.
    base::Value getChuanGongJuans();
    void onUseExpCardRes(const managers::Rec<managers::player::ExpCardUseRes>& res) override;

private:
    // Hands the bag to the open experience-transfer pop-up.
    static void toTransferPopUp(const managers::Rec<managers::player::ItemBagData>& bag);
};

} // namespace qz::ui::data
