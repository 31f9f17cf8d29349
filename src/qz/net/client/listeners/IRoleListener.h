#pragma once
// What the hero module's replies and pushes are handed to (the game client's hero listener).
#include <cstdint>
#include <memory>

namespace qz::net::data::player {
class RoleBagData;
class RoleTrainRes;
class RoleData;
class SoulRecruitRes;
class RoleTransRes;
class SoulData;
class SoulBreakRes;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IRoleListener {
public:
    virtual ~IRoleListener() = default;

    virtual void onRoleBagData(const std::shared_ptr<data::player::RoleBagData>& bag) = 0;
    virtual void onRoleTrain(const std::shared_ptr<data::player::RoleTrainRes>& res) = 0;
    virtual void onUpdateRoleInfo(const std::shared_ptr<data::player::RoleData>& role) = 0;
    virtual void onSoulRecruitRes(const std::shared_ptr<data::player::SoulRecruitRes>& res) = 0;
    virtual void onRoleTransExpRes(const std::shared_ptr<data::player::RoleTransRes>& res) = 0;
    // The experience transfer's preview: the five counts the transfer screen shows, in the reply's
    // order (quantity, itemNum1 to itemNum4); a count the reply lacks is 0.
    virtual void onRoleTransExpPreviewRes(std::int32_t quantity, std::int32_t itemNum1 = 0, std::int32_t itemNum2 = 0,
                                          std::int32_t itemNum3 = 0, std::int32_t itemNum4 = 0) = 0;
    // One hero's souls (a push).
    virtual void onUpdateSoulInfo(const std::shared_ptr<data::player::SoulData>& soul) = 0;
    virtual void onSoulBreakThrough(const std::shared_ptr<data::player::SoulBreakRes>& res) = 0;
};

} // namespace qz::net::client::listeners
