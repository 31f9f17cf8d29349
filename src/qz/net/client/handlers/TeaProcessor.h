#pragma once
// Module 33, the feast: food ordered (free four times a day, then for premium currency), eaten by a
// member of the player's team for potential, and the coupons it gives exchanged. The action
// constants are named after their requests.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class ITeaListener;
}

namespace qz::net::client::handlers {

class TeaProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t QUERY_TEA = 1;
    static constexpr std::int32_t REQUEST_CHOOSE_TEA_BAG = 2;
    static constexpr std::int32_t REQUEST_DRINK = 3;
    static constexpr std::int32_t REQUEST_EXCHANGE = 4;

    TeaProcessor();

    std::weak_ptr<listeners::ITeaListener> listener;

    // {}.
    void requestQuery();
    // {"isAverage"}: order food.
    void requestDianCanQuery(std::int32_t isAverage);
    // {"roleId"}: the member of the team who eats.
    void requestKaiChiQuery(std::int32_t roleId);
    // {"type"}: the exchange (the screen sends 0 for the one of 5 coupons, 1 for the one of 50).
    void requestDuiHuanQuery(std::int32_t type);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
