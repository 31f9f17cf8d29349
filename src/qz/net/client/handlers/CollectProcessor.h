#pragma once
// Module 12, the collection: the ids of the heroes, skills and equipment the player has collected.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class ICollectListener;
}

namespace qz::net::client::handlers {

class CollectProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_ROLE = 1;
    static constexpr std::int32_t ACT_SKILL = 2;
    static constexpr std::int32_t ACT_EQUIP = 3;

    CollectProcessor();

    std::weak_ptr<listeners::ICollectListener> listener;

    // {}.
    void requestRole();
    void requestSkill();
    void requestEquip();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
