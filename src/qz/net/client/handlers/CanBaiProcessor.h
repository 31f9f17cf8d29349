#pragma once
// Module 22, an exploration activity with an item reward; the server keeps the limit.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class ICanBaiListener;
}

namespace qz::net::client::handlers {

class CanBaiProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_SIGN = 2;

    CanBaiProcessor();

    std::weak_ptr<listeners::ICanBaiListener> listener;

    // {}.
    void requestQuery();
    // {}: one exploration.
    void requestSign();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
