#pragma once
// The cash shop module's listener: recruiting and purchases go to the store manager, the secret
// shop, opened or updated, to the secret-shop manager.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ICashShopListener.h"

namespace qz::game::mod {

class ModCashShop final : public ModBase, public net::client::listeners::ICashShopListener {
public:
    void onRecruitCooldown(const std::shared_ptr<net::data::cashshop::RecruitInfoRes>& res) override;
    void onRoleRecruit(const std::shared_ptr<net::data::cashshop::RecruitRes>& res) override;
    void onBuyItem(const std::shared_ptr<net::data::cashshop::BuyItemRes>& res) override;
    void onOpenMystery(const std::shared_ptr<net::data::mystery::MysteryData>& mystery) override;
    // An update takes the open reply's road, so it too brings up the secret-shop page.
    void updateMystery(const std::shared_ptr<net::data::mystery::MysteryData>& mystery) override;
};

} // namespace qz::game::mod
