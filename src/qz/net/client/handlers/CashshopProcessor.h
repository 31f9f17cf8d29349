#pragma once
// Module 17, the cash shop: buying store entries, recruiting members (three kinds, each with free
// recruits per day and a gold price) and the secret shop, a page of goods that refreshes by itself
// every few hours and can be refreshed early.
//
// The secret shop's refresh and purchase (6, 7) have no reply handler: a new shop state arrives as
// the push of action 8. The reply to opening the store (2) is taken and dropped.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class ICashShopListener;
}

namespace qz::net::client::handlers {

class CashshopProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_ROLE_RECRUIT = 1;
    static constexpr std::int32_t ACT_CASHSHOP_OPEN = 2;
    static constexpr std::int32_t ACT_BUY_ITEM = 3;
    static constexpr std::int32_t ACT_RECRUIT_COOLDOWN = 4;
    static constexpr std::int32_t ACT_OPEN_MYSTERY = 5;
    static constexpr std::int32_t ACT_REFRESH_MYSTERY = 6;
    static constexpr std::int32_t ACT_GAIN_MYSTERY = 7;
    static constexpr std::int32_t UPDATE_MYSTERY = 8;

    CashshopProcessor();

    std::weak_ptr<listeners::ICashShopListener> listener;

    // {type}: the recruit kind.
    void requestRoleRecruit(std::int32_t type);
    // {sn, count}: the store entry and how many.
    void requestBuyItem(std::int32_t sn, std::int32_t count);
    // {}.
    void requestRecruitCooldown();
    // {}.
    void requestOpenMystery();
    // {}. No reply handler.
    void requestRefreshMystery();
    // {id}: the good to buy. No reply handler.
    void requestGainMystery(std::int32_t id);

protected:
    void onInit() override;

private:
    // Takes the reply to opening the store and does nothing with it.
    void onCashshopOpen(std::int32_t act, const base::Value& data);
};

} // namespace qz::net::client::handlers
