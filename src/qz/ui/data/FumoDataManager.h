#pragma once
// The enchantment data manager (DataCenter::fumoData): asks the enchantment module for the bag,
// keeps the stored "fumo_bag_data" (the one copy, which the enchantment listener delivers) and the
// worn pieces of "teamRes" up to date when a piece changes, fits a piece into a member's slot,
// builds the rows of the enchantment page and of its selection page, and strengthens a piece.
//
// A strengthening is the enchantment module's own (39/2, with the busy indicator). Its answer, the
// piece, goes into the bag and the team; when it is the piece selectFumo holds at a higher level,
// selectFumo takes the new level and price and the strengthening page on the stage shows it again
// (FumoStrengthenWindowCalls::refreshData); any other answer (another piece, the same level, none)
// is a refusal: the notice STRENGTH_REFUSED, the page as it was. It plays no effect and leaves the
// page (the equipment's strengthening effect and result page show equipment).
//
// It keeps the equipment manager's names (fields and operations) without deriving from it; the
// rules both use are EquipRules'. The fields this manager never reads are kept for the screens.
#include "qz/game/dataCenter/managers/IFumoDataManager.h"

#include "base/Object.h"
#include "base/Value.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/EquipRules.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class FumoDataManager final : public base::Object, public managers::IFumoDataManager {
public:
    using List = std::shared_ptr<kit::data::ListCollection>;
    using Fumo = managers::Rec<managers::player::FumoData>;
    using Bag = managers::Rec<managers::player::FumoBagData>;

    static constexpr auto& STRENGTH_MULTI = EquipRules::STRENGTH_MULTI;
    static constexpr const char* STRENGTH_REFUSED = "附魔强化失败！";

    base::Value equipJLData = nullptr;
    // The slot kind (0-2) the selection page lists and fits into.
    std::int32_t selectEquipPos = -1;
    std::shared_ptr<base::Object> guidecell;
    // The last strengthening result; cleared when the enchantment page's list is built.
    Fumo strengthResult;
    // The enchantment page's tab index minus one.
    std::int32_t selectType = 0;
    // The fragment of the last merge effect.
    managers::Rec<managers::player::SoulData> selectFragment;
    base::Value _jinglianItems = nullptr;
    base::Value equipXiangQianData = nullptr;
    base::Value equipFenJieIds = base::Value::array();
    base::Value equipChongZhuData = nullptr;
    base::Value _advanceDat = nullptr;
    base::Value _advanceDat2 = nullptr;

    // Requests: the bag (39/1), fitting a piece (9/4), and a strengthening (39/2, the busy
    // indicator shown).
    void requestOpenBag();
    void requestChangeEquip(std::int32_t teamMember, std::int32_t equipPos, const std::string& uid);
    void requestStrength(std::int32_t teamMember, std::int32_t memberPos, const std::string& uid);

    static std::int32_t getEquipType(std::int32_t itemId) { return EquipRules::getEquipType(itemId); }
    static base::Value getEquipTypeName(std::int32_t itemId) { return EquipRules::getEquipTypeName(itemId); }

    // Replies.
    void onStrengthResult(const Fumo& result) override;
    // Replaces the piece in "fumo_bag_data" and, when worn, in its member's slot of "teamRes";
    // delivers both.
    void updateFumoData(const Fumo& piece) override;
    void onOpenFragmentBag(const managers::Rec<managers::player::FragmentBagData>& bag) override;
    void onUpdateFragmentInfo(const managers::Rec<managers::player::SoulData>& fragment) override;

    // Effect ends.
    void oneEffectStopHandler(std::int32_t key);
    void oneEffectStopAuto(std::int32_t key);
    void onHechengOver(std::int32_t key);
    // Brings selectFumo to `piece`'s level and price.
    void updateLevelUpEquip(const Fumo& piece);

    // The enchantment page's rows (`atlas` is not read): `kind` -1 for all kinds; `index` 3 keeps
    // unworn pieces in reverse order; `autoSelect` ticks the first ten rows that are not accessories.
    List getFumoBagDataList(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t kind = -1,
                            std::int32_t index = 0, bool autoSelect = false);
    // The selection page's rows, with the attribute and effect rate at the piece's level; leaves
    // out selectFumo; with `useRank` (and a kind) the kind's filter setting applies.
    List getEquipSelectListData(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t kind = -1,
                                bool useRank = false, bool descending = false);

    // The page the strengthening window was opened from (the enchantment page and row write "0111").
    std::string fumoOperateFromPage() const override { return fumoOperateFromPage_; }
    void setFumoOperateFromPage(std::string code) override { fumoOperateFromPage_ = std::move(code); }
    // The row of the piece picked for strengthening or shown in the info pop-up; the selection list
    // leaves it out.
    base::Value selectFumo() const override { return selectFumo_; }
    void setSelectFumo(base::Value record) override { selectFumo_ = std::move(record); }

    const EffectSlot& effect() const { return effect_; }

private:
    std::string fumoOperateFromPage_ = "0111";
    base::Value selectFumo_ = nullptr;
    EffectSlot effect_;
};

} // namespace qz::ui::data
