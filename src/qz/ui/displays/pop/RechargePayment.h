#pragma once
// The payment road of a recharge tier, shared by the offers' rows and the first-recharge upsell:
//
//   flag below 0      the platform-currency balance is asked (VipDataManager::requestQuery2Bi);
//                     once it is in, `onBalance` runs, and the opener calls openPage
//   flag 0 or above   an order for the price goes to the channel's payment
//                     (VipDataManager::requestQuery91Bi); `onBalance` never runs
//
// The opener hands an `onBalance` bound to its own lifetime, so that a balance arriving after it
// closed opens nothing.
#include <cstdint>
#include <functional>

namespace qz::ui::displays::pop::rechargePayment {

using OnBalance = std::function<void(std::int32_t)>;

// Starts the payment of a tier of `value` yuan (nothing without the VIP data manager).
void pay(std::int32_t value, OnBalance onBalance);

// The recharge centre (the player's balance below `value`) or the recharge confirmation, made by
// name with [value, zengsong] and shown modal; then the busy indicator is hidden.
void openPage(std::int32_t value, std::int32_t zengsong);

} // namespace qz::ui::displays::pop::rechargePayment
