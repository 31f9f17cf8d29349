/*
 * Declares the five item replies the listener interface calls back, all of them record pointers.
 */
#pragma once
// The item module's listener: every reply goes to the bag manager.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IItemListener.h"

namespace qz::game::mod {

class ModItem final : public ModBase, public net::client::listeners::IItemListener {
public:
    void onOpenBag(const std::shared_ptr<net::data::player::ItemBagData>& bag) override;
    void onItemUpdate(const std::shared_ptr<net::data::player::ItemData>& item) override;
    // Takes the same record type as onOpenBoxes, so only the method called tells a gift pack's
    // reply from a box opening.
    void onOpenLibao(const std::shared_ptr<net::data::player::LibaoData>& libao) override;
    void onUseExpCardRes(const std::shared_ptr<net::data::player::ExpCardUseRes>& res) override;
    void onOpenBoxes(const std::shared_ptr<net::data::player::LibaoData>& libao) override;
};

} // namespace qz::game::mod
