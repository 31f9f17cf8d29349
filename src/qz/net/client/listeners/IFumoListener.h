#pragma once
// What the enchantment module's replies and pushes are handed to (the game client's enchantment
// listener). The fragment operations belong to the interface, but the module never calls them.
#include <memory>

namespace qz::net::data::player {
class FragmentBagData;
class FumoBagData;
class FumoData;
class SoulData;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IFumoListener {
public:
    virtual ~IFumoListener() = default;

    virtual void onOpenBag(const std::shared_ptr<data::player::FumoBagData>& bag) = 0;
    // The strengthened enchantment.
    virtual void onStrengthResult(const std::shared_ptr<data::player::FumoData>& fumo) = 0;
    // A changed enchantment (a push).
    virtual void onUpdateFumoInfo(const std::shared_ptr<data::player::FumoData>& fumo) = 0;
    virtual void onOpenFragmentBag(const std::shared_ptr<data::player::FragmentBagData>& bag) = 0;
    virtual void onUpdateFragmentInfo(const std::shared_ptr<data::player::SoulData>& fragment) = 0;
};

} // namespace qz::net::client::listeners
