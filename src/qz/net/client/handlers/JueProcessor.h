#pragma once
// Module 14, the techniques (jue): the player's list of them, and an upgrade paid for with the
// vigour of heroes or souls given up.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IJueListener;
}

namespace qz::net::client::handlers {

class JueProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY_JUE_INFO = 1;
    static constexpr std::int32_t ACT_UPGRADE_JUE = 2;

    JueProcessor();

    std::weak_ptr<listeners::IJueListener> listener;

    // {}.
    void requestQueryJueInfo();
    // {jue, roles}: the technique's attribute, and the caller's object mapping each hero or soul id
    // given up (as decimal text) to how many, sent as it is.
    void requestUpgradeJue(const std::optional<std::string>& jue, const base::Value& roles);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
