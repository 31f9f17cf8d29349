#pragma once
// The equipment data manager (DataCenter::equipData): sends the equipment bag, fragment bag,
// strengthening, selling, wearing and refining requests; keeps the stored "EquipBagData" (the one
// copy, which the equipment listener delivers) and the worn pieces of "teamRes" in step with every
// changed piece; plays the strengthening and fragment-merge effects and drives automatic
// strengthening; holds the selection the equipment screens share; and builds the equipment lists,
// the refining, reforging, gem and advancing records of the selected piece, and the look-ups of
// pieces by item id.
//
// The screen records (equipJLData, equipChongZhuData, equipXiangQianData) are plain objects with
// the screens' property names.
#include "qz/game/dataCenter/managers/IEquipDataManager.h"

#include "base/Object.h"
#include "base/Value.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/EquipRules.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class EquipDataManager final : public base::Object, public managers::IEquipDataManager {
public:
    using List = std::shared_ptr<kit::data::ListCollection>;
    using Equip = managers::Rec<managers::player::EquipData>;
    using Bag = managers::Rec<managers::player::EquipBagData>;

    static constexpr auto& STRENGTH_MULTI = EquipRules::STRENGTH_MULTI;

    // The refining record of the selected piece (getJingLianEquipData).
    base::Value equipJLData = nullptr;
    // The member slot chosen on the member screens.
    std::int32_t selectEquipPos = -1;
    // The equipment cell the new-player guide points at; held weakly, as it goes with its page.
    std::weak_ptr<base::Object> guidecell;
    // The last strengthening result; cleared by the bag and sell lists.
    Equip strengthResult;
    // Kept for the screens; never read here.
    std::int32_t selectType = 0;
    // The fragment whose merge effect is playing.
    managers::Rec<managers::player::SoulData> selectFragment;
    // The gem-inlay (and advancing) record of the selected piece.
    base::Value equipXiangQianData = nullptr;
    // The pieces chosen for smelting (kept by the equipment page and the smelting rows).
    base::Value equipFenJieIds = base::Value::array();
    // The reforging record of the selected piece.
    base::Value equipChongZhuData = nullptr;
    // The advance-table entries of the last attribute value (below and at the grade reached).
    base::Value _advanceDat = nullptr;
    base::Value _advanceDat2 = nullptr;

    // Requests.
    void requestOpenBag() override;
    void requestOpenFragmentBag();
    void requestChangeEquip(std::int32_t teamMember, std::int32_t equipPos, const std::string& uid);
    void requestStrength(std::int32_t teamMember, std::int32_t memberPos, const std::string& uid);
    // `uids`: an array of texts.
    void requestSellEquip(const base::Value& uids);
    // `request`: the record the refining screen builds.
    void requestEquipJingLian(const base::Value& request);

    static std::int32_t getEquipType(std::int32_t itemId) { return EquipRules::getEquipType(itemId); }
    static base::Value getEquipTypeName(std::int32_t itemId) { return EquipRules::getEquipTypeName(itemId); }

    // Replies.
    void onStrengthResult(const Equip& equip) override;
    void updateEquipData(const Equip& equip) override;
    void onSellEquip(const managers::Rec<managers::player::EquipSellRes>& res) override;
    void onUpdateFragmentInfo(const managers::Rec<managers::player::SoulData>& fragment) override;
    void onOpenFragmentBag(const managers::Rec<managers::player::FragmentBagData>& bag) override;
    void onReslutJingLIian(const base::Value& result) override;

    // Effect ends.
    void oneEffectStopHandler(std::int32_t key);
    void oneEffectStopAuto(std::int32_t key);
    void onHechengOver(std::int32_t key);
    // Brings selectEquip to `equip`'s level, price, advance level and attribute (no bonuses).
    void updateLevelUpEquip(const Equip& equip);

    // The refining bonus per refine level of a kind name at a grade: the "ZhuangBei_jingLian"
    // `jingLianAdd` value A or B for effective grade 1 or 2; NaN for every other grade.
    static double getAddValue(const base::Value& attrType, std::int32_t apt, std::int32_t advanceLevel);

    // The lists (`atlas` is not read). `kind` is a kind of getEquipType, or -1 for all.
    // `mode` 2 keeps effective grades 1 and 2, 3 keeps unworn pieces in reverse order; `autoSelect`
    // ticks the first ten rows below grade 2 that are not accessories.
    List getEquipBagDataList(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t kind,
                             std::int32_t mode, bool autoSelect);
    List getEquipSellList(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t kind,
                          bool unwornOnly);
    // Leaves out the piece of selectEquip; with `useRank` (and a kind) the equipment kind's filter
    // setting applies.
    List getEquipSelectListData(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t kind,
                                bool useRank, bool descending);
    List getEquipFragmentList(const managers::Rec<managers::player::FragmentBagData>& bag, std::int32_t poolid);

    // The screen records of selectEquip.
    base::Value getEquipJinglianData();
    void getJingLianEquipData() override { equipJLData = getEquipJinglianData(); }
    void getEquipChongZhuData() override;
    void getEquipXiangQianInfo() override;
    void getEquipAdvanceInfo();

    // Look-ups in the stored bag: the first piece of `itemId` at strength `maxStrength` or less
    // worn by `teamMember` (-1: by nobody); its quantity; the one whose loss costs least.
    Equip getEquipDataByItemId(std::int32_t itemId, std::int32_t maxStrength, std::int32_t teamMember) override;
    std::int32_t getEquipCountByItemId(std::int32_t itemId, std::int32_t maxStrength, std::int32_t teamMember) override;
    Equip getEquipDataByItemIdWidthMinLossForPlayer(std::int32_t itemId, std::int32_t maxStrength,
                                                    std::int32_t teamMember) override;

    std::string equipOperateFromPage() const override { return equipOperateFromPage_; }
    void setEquipOperateFromPage(std::string code) override { equipOperateFromPage_ = std::move(code); }
    base::Value selectEquip() const override { return selectEquip_; }
    void setSelectEquip(base::Value record) override { selectEquip_ = std::move(record); }

    const EffectSlot& effect() const { return effect_; }

private:
    enum class ListKind { Bag, Sell, Select };
    // One piece's row for a list; null (traced) when its "ZhuangBei" record is missing.
    base::Value equipRow(const Equip& equip, ListKind list, std::int32_t poolid);
    // The attribute rule for a record, keeping the advance entries it used.
    double attributeOf(const base::Value& record, double strength, double advance);
    std::vector<Equip> matches(std::int32_t itemId, std::int32_t maxStrength, std::int32_t teamMember) const;

    std::string equipOperateFromPage_ = "0102";
    base::Value selectEquip_ = nullptr;
    // The refining materials, read once.
    std::vector<base::Value> _jinglianItems;
    bool jinglianItemsRead_ = false;
    EffectSlot effect_;
};

} // namespace qz::ui::data
