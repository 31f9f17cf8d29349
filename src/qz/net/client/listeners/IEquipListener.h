#pragma once
// What the equipment module's replies and pushes are handed to (the game client's equipment
// listener). Refining, reforging and advancing hand over the reply's data as received.
#include <memory>

namespace base {
class Value;
}

namespace qz::net::data::player {
class EquipBagData;
class EquipData;
class EquipSellRes;
class EquipSmeltRes;
class FragmentBagData;
class MergeStoneRes;
class SoulData;
class StoneBagData;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IEquipListener {
public:
    virtual ~IEquipListener() = default;

    virtual void onOpenBag(const std::shared_ptr<data::player::EquipBagData>& bag) = 0;
    // The strengthened piece.
    virtual void onStrengthResult(const std::shared_ptr<data::player::EquipData>& equip) = 0;
    // A changed piece (a push).
    virtual void onUpdateEquipInfo(const std::shared_ptr<data::player::EquipData>& equip) = 0;
    virtual void onSellEquip(const std::shared_ptr<data::player::EquipSellRes>& res) = 0;
    virtual void onOpenFragmentBag(const std::shared_ptr<data::player::FragmentBagData>& bag) = 0;
    // A fragment's new count (a push).
    virtual void onUpdateFragmentInfo(const std::shared_ptr<data::player::SoulData>& fragment) = 0;
    // The refining's reply: the very data received, keys the client does not know included.
    virtual void onReslutJingLIian(const base::Value& data) = 0;
    virtual void onOpenStoneBag(const std::shared_ptr<data::player::StoneBagData>& bag) = 0;
    virtual void onMergeStoneRes(const std::shared_ptr<data::player::MergeStoneRes>& res) = 0;
    // The piece after a gem was inlaid, or taken out.
    virtual void onInlayStoneRes(const std::shared_ptr<data::player::EquipData>& equip) = 0;
    virtual void onUnlayStoneRes(const std::shared_ptr<data::player::EquipData>& equip) = 0;
    virtual void onSmeltEquip(const std::shared_ptr<data::player::EquipSmeltRes>& res) = 0;
    // The reforging's and the advancing's replies: the very data received.
    virtual void onReslutRecart(const base::Value& data) = 0;
    virtual void onReslutAdvance(const base::Value& data) = 0;
};

} // namespace qz::net::client::listeners
