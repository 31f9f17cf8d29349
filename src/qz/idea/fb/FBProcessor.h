#pragma once
// Module 99, the instanced dungeon: the dungeon list, one dungeon's chapters, a mission's fight and
// resetting a dungeon. A dungeon travels under the key "id" in both requests that name it.
//
// The fight request (3) has no reply handler: the battle arrives as the fight module's push (a
// report of kind FightReport::TYPE_FBSUB) and the mission's new state as this module's push 4.
// The reset's reply reaches no listener: it writes the runtime's plain trace line "重置返回", and
// nothing else, whatever it holds.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::idea::fb {

class IFBListener;

class FBProcessor : public net::client::AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN = 1;
    static constexpr std::int32_t ACT_QUERY = 2;
    static constexpr std::int32_t ACT_FIGHT = 3;
    static constexpr std::int32_t ACT_UPDATE_MISSION = 4; // pushed
    static constexpr std::int32_t ACT_RESET = 5;

    FBProcessor();

    std::weak_ptr<IFBListener> listener;

    // {}
    void requestOpen();
    // {id}
    void requestQuery(std::int32_t fbId);
    // {chapter, mission}
    void requestFight(std::int32_t chapter, std::int32_t mission);
    // {id}
    void requestReset(std::int32_t fbId);

protected:
    void onInit() override;

private:
    void handleReset(std::int32_t act, const base::Value& data);
};

} // namespace qz::idea::fb
