#pragma once
// What the item module's replies and pushes are handed to (the game client's item listener).
#include <memory>

namespace qz::net::data::player {
class ExpCardUseRes;
class ItemBagData;
class ItemData;
class LibaoData;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IItemListener {
public:
    virtual ~IItemListener() = default;

    virtual void onOpenBag(const std::shared_ptr<data::player::ItemBagData>& bag) = 0;
    // A changed item (a push): a SkillData, an EquipData or a plain ItemData, by the kind its item
    // id tells.
    virtual void onItemUpdate(const std::shared_ptr<data::player::ItemData>& item) = 0;
    // What an opened gift pack gave (a push).
    virtual void onOpenLibao(const std::shared_ptr<data::player::LibaoData>& libao) = 0;
    virtual void onUseExpCardRes(const std::shared_ptr<data::player::ExpCardUseRes>& res) = 0;
    virtual void onOpenBoxes(const std::shared_ptr<data::player::LibaoData>& libao) = 0;
};

} // namespace qz::net::client::listeners
