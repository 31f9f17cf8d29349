#pragma once
// What the cash shop's replies and pushes are handed to (the game client's cash shop listener).
#include <memory>

namespace qz::net::data::cashshop {
class RecruitInfoRes;
class RecruitRes;
class BuyItemRes;
} // namespace qz::net::data::cashshop

namespace qz::net::data::mystery {
class MysteryData;
}

namespace qz::net::client::listeners {

class ICashShopListener {
public:
    virtual ~ICashShopListener() = default;

    virtual void onRecruitCooldown(const std::shared_ptr<data::cashshop::RecruitInfoRes>& res) = 0;
    virtual void onRoleRecruit(const std::shared_ptr<data::cashshop::RecruitRes>& res) = 0;
    virtual void onBuyItem(const std::shared_ptr<data::cashshop::BuyItemRes>& res) = 0;
    // The secret shop asked for: opens its page.
    virtual void onOpenMystery(const std::shared_ptr<data::mystery::MysteryData>& data) = 0;
    // A new secret shop state (a push): replaces the goods shown.
    virtual void updateMystery(const std::shared_ptr<data::mystery::MysteryData>& data) = 0;
};

} // namespace qz::net::client::listeners
