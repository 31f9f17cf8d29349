/*
 * Delivers the hero bag as a whole under its key and passes each later change to data().roleData.
 * Records go on as the pointers received, and nothing is kept here.
 */
#include "qz/game/mod/ModRole.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

void ModRole::onRoleBagData(const std::shared_ptr<net::data::player::RoleBagData>& bag)
{
    // The bag bypasses the hero manager's methods; receivers get it through ROLE_BAG_DATA.
    deliver(ClientDataType::ROLE_BAG_DATA, bag);
}

void ModRole::onRoleTrain(const std::shared_ptr<net::data::player::RoleTrainRes>& res)
{
    data().roleData->onRoleTrain(res);
}

void ModRole::onUpdateRoleInfo(const std::shared_ptr<net::data::player::RoleData>& role)
{
    data().roleData->onUpdateRoleInfo(role);
}

void ModRole::onSoulRecruitRes(const std::shared_ptr<net::data::player::SoulRecruitRes>& res)
{
    data().roleData->onSoulRecruitRes(res);
}

void ModRole::onRoleTransExpRes(const std::shared_ptr<net::data::player::RoleTransRes>& res)
{
    data().roleData->onRoleTransExpRes(res);
}

void ModRole::onRoleTransExpPreviewRes(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                                       std::int32_t itemNum3, std::int32_t itemNum4)
{
    // The preview comes as plain numbers instead of a record. All five share one type, so a
    // swapped pair would still compile: (500, 3, 2, 1, 0) must arrive as quantity 500 and then
    // item counts 3, 2, 1, 0.
    data().roleData->onRoleTransExpPreviewRes(quantity, itemNum1, itemNum2, itemNum3, itemNum4);
}

void ModRole::onUpdateSoulInfo(const std::shared_ptr<net::data::player::SoulData>& soul)
{
    data().roleData->onUpdateSoulInfo(soul);
}

void ModRole::onSoulBreakThrough(const std::shared_ptr<net::data::player::SoulBreakRes>& res)
{
    data().roleData->onSoulBreakThrough(res);
}

} // namespace qz::game::mod
