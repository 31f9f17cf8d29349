#pragma once
// Module 25, the wish tree: a member of the player's team placed under the tree wishes, once a day
// for free and, from VIP level 3, more often with wish stars. Placing a member (action 2) has no
// handler: its reply is traced as an unknown action and dropped.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IXuyuanListener;
}

namespace qz::net::client::handlers {

class XuyuanProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_CHANGE = 2;
    static constexpr std::int32_t ACT_XUYUAN = 3;

    XuyuanProcessor();

    std::weak_ptr<listeners::IXuyuanListener> listener;

    // {}.
    void requestQuery();
    // {"role"}: the member of the team to place under the tree.
    void requestChangeRole(std::int32_t role);
    // {}: one wish.
    void requestXuyuan();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
