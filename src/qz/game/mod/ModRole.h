#pragma once
// The hero module's listener: the hero bag is delivered under its key; training, hero updates, soul
// recruiting, experience transfer and its preview, souls and breakthroughs go to the hero manager.
// No handler traces.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IRoleListener.h"

#include <cstdint>

namespace qz::game::mod {

class ModRole final : public ModBase, public net::client::listeners::IRoleListener {
public:
    void onRoleBagData(const std::shared_ptr<net::data::player::RoleBagData>& bag) override;
    void onRoleTrain(const std::shared_ptr<net::data::player::RoleTrainRes>& res) override;
    void onUpdateRoleInfo(const std::shared_ptr<net::data::player::RoleData>& role) override;
    void onSoulRecruitRes(const std::shared_ptr<net::data::player::SoulRecruitRes>& res) override;
    void onRoleTransExpRes(const std::shared_ptr<net::data::player::RoleTransRes>& res) override;
    // The five counts go on in the same order.
    void onRoleTransExpPreviewRes(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                                  std::int32_t itemNum3, std::int32_t itemNum4) override;
    void onUpdateSoulInfo(const std::shared_ptr<net::data::player::SoulData>& soul) override;
    void onSoulBreakThrough(const std::shared_ptr<net::data::player::SoulBreakRes>& res) override;
};

} // namespace qz::game::mod
