#pragma once
// Module 31, the achievements: the server pushes each achievement whose state changed (2). The
// query (1) has neither a request nor a handler.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IChengJiuListener;
}

namespace qz::net::client::handlers {

class ChengJiuProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACTION_QUERY = 1;
    static constexpr std::int32_t ACTION_UPDATE = 2;

    ChengJiuProcessor();

    std::weak_ptr<listeners::IChengJiuListener> listener;

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
