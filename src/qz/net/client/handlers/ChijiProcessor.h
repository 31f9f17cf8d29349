#pragma once
// Module 18, the stamina meals: two meal times a day at which the player eats to regain stamina.
// The server keeps the times and says which meals were eaten.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IChiJiListener;
}

namespace qz::net::client::handlers {

class ChijiProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_EAT = 2;

    ChijiProcessor();

    std::weak_ptr<listeners::IChiJiListener> listener;

    // {}.
    void requestQuery();
    // {}: eat the meal of the time that is open.
    void requestEat();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
