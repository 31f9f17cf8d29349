#pragma once
// What the collection module's replies are handed to: the ids of the heroes, skills and equipment
// collected.
#include <memory>

namespace qz::net::data::player {
class CollectData;
}

namespace qz::net::client::listeners {

class ICollectListener {
public:
    virtual ~ICollectListener() = default;

    virtual void onRoleCollections(const std::shared_ptr<data::player::CollectData>& data) = 0;
    virtual void onSkillCollections(const std::shared_ptr<data::player::CollectData>& data) = 0;
    virtual void onEquipCollections(const std::shared_ptr<data::player::CollectData>& data) = 0;
};

} // namespace qz::net::client::listeners
