#pragma once
// The equipment module's listener: the bags, gem, smelting, reforging and advancing results are
// delivered under their keys; strengthening, piece and fragment updates, selling and refining go to
// the equipment manager, gem merging to the gem manager. The refining, reforging and advancing
// replies go on as the data received, fields the client does not know included.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IEquipListener.h"

namespace qz::game::mod {

class ModEquip final : public ModBase, public net::client::listeners::IEquipListener {
public:
    void onOpenBag(const std::shared_ptr<net::data::player::EquipBagData>& bag) override;
    void onStrengthResult(const std::shared_ptr<net::data::player::EquipData>& equip) override;
    void onUpdateEquipInfo(const std::shared_ptr<net::data::player::EquipData>& equip) override;
    void onSellEquip(const std::shared_ptr<net::data::player::EquipSellRes>& res) override;
    void onUpdateFragmentInfo(const std::shared_ptr<net::data::player::SoulData>& fragment) override;
    void onOpenFragmentBag(const std::shared_ptr<net::data::player::FragmentBagData>& bag) override;
    void onReslutJingLIian(const base::Value& reply) override;
    void onOpenStoneBag(const std::shared_ptr<net::data::player::StoneBagData>& bag) override;
    void onMergeStoneRes(const std::shared_ptr<net::data::player::MergeStoneRes>& res) override;
    void onInlayStoneRes(const std::shared_ptr<net::data::player::EquipData>& equip) override;
    void onUnlayStoneRes(const std::shared_ptr<net::data::player::EquipData>& equip) override;
    void onSmeltEquip(const std::shared_ptr<net::data::player::EquipSmeltRes>& res) override;
    void onReslutRecart(const base::Value& reply) override;
    void onReslutAdvance(const base::Value& reply) override;
};

} // namespace qz::game::mod
