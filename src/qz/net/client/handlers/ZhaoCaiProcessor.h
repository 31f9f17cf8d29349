#pragma once
// Module 26, the lucky cat: gold paid for a draw that pays gold back, a limited number of times
// while the event lasts, and the ticker's messages, pushed by the server (action 3).
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IZhaoCaiListener;
}

namespace qz::net::client::handlers {

class ZhaoCaiProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_REQUEST_QUERY = 1;
    static constexpr std::int32_t ACT_REQUEST_YBRESULT = 2;
    static constexpr std::int32_t ACT_NOTICE_ROLLMESSAGE = 3;

    ZhaoCaiProcessor();

    std::weak_ptr<listeners::IZhaoCaiListener> listener;

    // {}.
    void requestQuery();
    // {}: one draw.
    void requestZhaoCai();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
