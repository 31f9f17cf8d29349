#pragma once
// What the dungeon module's replies and its mission push are handed to (the game client's dungeon
// listener). onRandomEvent and onBuyTimes belong to the interface, but the dungeon processor never
// calls them.
#include <memory>

namespace qz::idea::fb::protocol {
class FBData;
class FBSubData;
class FBSubMission;
class FBTimesRes;
class GainEventRes;
} // namespace qz::idea::fb::protocol

namespace qz::idea::fb {

class IFBListener {
public:
    virtual ~IFBListener() = default;

    virtual void onUpdateAll(const std::shared_ptr<protocol::FBData>& data) = 0;
    virtual void onQuerySubFBResult(const std::shared_ptr<protocol::FBSubData>& data) = 0;
    virtual void onRandomEvent(const std::shared_ptr<protocol::GainEventRes>& event) = 0;
    virtual void onBuyTimes(const std::shared_ptr<protocol::FBTimesRes>& res) = 0;
    // A mission's new state, pushed after its fight.
    virtual void onUpdateMission(const std::shared_ptr<protocol::FBSubMission>& mission) = 0;
};

} // namespace qz::idea::fb
