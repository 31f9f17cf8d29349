#pragma once
// The store's data manager (DataCenter::cashShopData): the items on sale and the VIP gift packs of
// the table "CashItems", the purchase, gift-pack and recruit requests, the purchase result, and the
// recruit effect before the recruit result page.
//
// The lists hand out copies of the table's entries, each carrying `data` (the item's own game data
// record); the table's cached entries stay as they are.
#include "qz/game/dataCenter/managers/ICashShopDataManager.h"
#include "qz/ui/data/EffectSlot.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <string>

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class CashShopDataManager final : public base::Object, public managers::ICashShopDataManager {
public:
    // When false, a purchase reply opens no result pop-up (screens that buy on the player's behalf
    // set it false and back).
    bool showBuyResult = true;

    void requestRoleRecruit(std::int32_t type);
    void requestRecruitCooldown();
    // Sends nothing for a count of 0.
    void requestBuyItem(std::int32_t sn, std::int32_t count);
    void requestVipLibaoQuery();
    void requestBuyVipLibao(std::int32_t level);

    void onBuyItem(const managers::Rec<managers::cashshop::BuyItemRes>& res) override;
    void onRecruitCooldown(const managers::Rec<managers::cashshop::RecruitInfoRes>& res) override;
    void onQueryVipLibaoResult(const managers::Rec<managers::huodong::LevelPrizeQueryRes>& res) override;
    void onBuyVipLibaoResult(const managers::Rec<managers::huodong::LevelPrizeGainRes>& res) override;
    void onRoleRecruit(const managers::Rec<managers::cashshop::RecruitRes>& res) override;
    void setShowBuyResult(bool value) override { showBuyResult = value; }

    // The entries on sale of "CashItems"/`category`, in key order; gems only while the gem switch is
    // on. An empty array when the section is missing.
    base::Value getCashItems(const std::string& category) override;
    // The gift packs on sale that are not bought yet (by the stored "LevelPrizeQueryRes"; none
    // stored counts none bought) and whose VIP level is below the player's + 4.
    base::Value getLiBaoItems();
    // The first entry of the section with that item id: null when none matches, 0 when the section
    // is missing.
    base::Value getCashItem(std::int32_t itemid, const std::string& category);

    // The recruit effect while it plays.
    const EffectSlot& effect() const { return effect_; }

private:
    void zhaoMuEffectComplete(std::int32_t index);

    EffectSlot effect_;
};

} // namespace qz::ui::data
