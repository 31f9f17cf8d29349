#pragma once
// Module 29, finger-guessing for items: three offers, each staking an item to win another. The
// request names the offer and the staked item only; the server decides the game.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class ICaiQuanListener;
}

namespace qz::net::client::handlers {

class CaiQuanProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_DO = 2;

    CaiQuanProcessor();

    std::weak_ptr<listeners::ICaiQuanListener> listener;

    // {}: the offers.
    void requestQueryItems();
    // {itemPos, uid}: the offer's index and the bag uid of the item staked.
    void requestCaiQuanAtIndex(std::int32_t itemPos, const std::optional<std::string>& uid);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
