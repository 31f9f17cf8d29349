#pragma once
// The enchantment module's listener, the twin of the equipment one: the bag is delivered under its
// key, the rest goes to the enchantment manager. No reply reaches the two fragment handlers (the
// module answers nothing of fragments); they stand for the interface.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IFumoListener.h"

namespace qz::game::mod {

class ModFumo final : public ModBase, public net::client::listeners::IFumoListener {
public:
    void onOpenBag(const std::shared_ptr<net::data::player::FumoBagData>& bag) override;
    void onStrengthResult(const std::shared_ptr<net::data::player::FumoData>& fumo) override;
    void onUpdateFumoInfo(const std::shared_ptr<net::data::player::FumoData>& fumo) override;
    void onUpdateFragmentInfo(const std::shared_ptr<net::data::player::SoulData>& fragment) override;
    void onOpenFragmentBag(const std::shared_ptr<net::data::player::FragmentBagData>& bag) override;
};

} // namespace qz::game::mod
