#pragma once
// Module 11, the fight: no requests, one push. Every battle the player fights reaches the client
// here as a fight report, whichever module's request started it (the campaign, the dungeon, the
// arena, the world boss, the gate war).
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IFightListener;
}

namespace qz::net::client::handlers {

class FightProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_FIGHT_RESULT = 0;

    FightProcessor();

    std::weak_ptr<listeners::IFightListener> listener;

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
