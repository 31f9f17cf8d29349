/*
 * Sends requests about heroes, their souls and the transfer of experience, and routes the replies
 * to a weakly held listener. Seven replies are decoded into records and go directly to a callback.
 * Two take a detour through handlers: the training confirmation is swallowed, and the transfer
 * preview is unpacked into plain integers. The processor does not remember which hero a request
 * concerned, so the listener must learn that from the reply or keep it itself.
 */
#include "qz/net/client/handlers/RoleProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IRoleListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"

namespace qz::net::client::handlers {

using listeners::IRoleListener;
using namespace data::player;

RoleProcessor::RoleProcessor() : AbstractProcessor(ModuleCodes::MOD_ROLE) {}

void RoleProcessor::onInit()
{
    registerRecord<RoleBagData>(ACT_OPEN_BAG, &RoleProcessor::listener, &IRoleListener::onRoleBagData);
    registerRecord<RoleTrainRes>(ACT_ROLE_TRAIN, &RoleProcessor::listener, &IRoleListener::onRoleTrain);
    // Registered although its handler does nothing, so that the confirmation's reply has a taker.
    registerAction(ACT_ROLE_TRAIN_CONFIRM, &RoleProcessor::handleTrainConfirm);
    registerRecord<RoleData>(ACT_QUERY_ROLE_INFO, &RoleProcessor::listener, &IRoleListener::onUpdateRoleInfo);
    registerRecord<SoulRecruitRes>(ACT_SOUL_RECRUIT, &RoleProcessor::listener, &IRoleListener::onSoulRecruitRes);
    registerRecord<RoleTransRes>(ACT_ROLE_TRANS_EXP, &RoleProcessor::listener, &IRoleListener::onRoleTransExpRes);
    registerAction(ACT_ROLE_TRANS_EXP_PREVIEW, &RoleProcessor::handleRoleTransExpPreview);
    registerRecord<SoulData>(ACT_QUERY_SOUL_INFO, &RoleProcessor::listener, &IRoleListener::onUpdateSoulInfo);
    registerRecord<SoulBreakRes>(ACT_SOUL_BREAK_THROUGH, &RoleProcessor::listener, &IRoleListener::onSoulBreakThrough);
}

void RoleProcessor::requestOpenBag()
{
    sendWithKeys(ACT_OPEN_BAG, {});
}

void RoleProcessor::requestRoleTrain(std::int32_t roleId, std::int32_t type, std::int32_t cnt)
{
    // Type and count go out as given, without a range check, so the caller is responsible for
    // sensible values.
    sendWithKeys(ACT_ROLE_TRAIN, {{"role_id", roleId}, {"type", type}, {"cnt", cnt}});
}

void RoleProcessor::requestRoleTrainConfirm(std::int32_t roleId)
{
    sendWithKeys(ACT_ROLE_TRAIN_CONFIRM, {{"role_id", roleId}});
}

void RoleProcessor::requestQueryRoleInfo(std::int32_t roleId)
{
    sendWithKeys(ACT_QUERY_ROLE_INFO, {{"role_id", roleId}});
}

void RoleProcessor::requestSoulRecruit(std::int32_t soulId)
{
    // This takes a soul id, while the soul breakthrough below takes a role id; both are plain
    // integers and easily confused.
    sendWithKeys(ACT_SOUL_RECRUIT, {{"soul_id", soulId}});
}

void RoleProcessor::requestRoleTransExp(std::int32_t fromId, std::int32_t toId, std::int32_t item)
{
    sendWithKeys(ACT_ROLE_TRANS_EXP, {{"from_id", fromId}, {"to_id", toId}, {"item", item}});
}

void RoleProcessor::requestSoulBreakThrough(std::int32_t roleId)
{
    sendWithKeys(ACT_SOUL_BREAK_THROUGH, {{"role_id", roleId}});
}

void RoleProcessor::requestRoleTransExpPreview(std::int32_t fromId, std::int32_t item)
{
    // The receiving hero is not part of a preview, unlike the transfer itself. Giver 12 with item
    // 3 sends {from_id: 12, item: 3}, and the same preview holds whichever receiver is chosen
    // later.
    sendWithKeys(ACT_ROLE_TRANS_EXP_PREVIEW, {{"from_id", fromId}, {"item", item}});
}

void RoleProcessor::requestRealmBreakThrough(std::int32_t roleId, std::int32_t soulId, std::int32_t isAll)
{
    // No callback is registered for this action or for ACT_REALM_BREAK_THROUGH_END, so the caller
    // gets no direct answer through the listener. The flag travels as an integer, not a boolean.
    sendWithKeys(ACT_REALM_BREAK_THROUGH, {{"role_id", roleId}, {"soul_id", soulId}, {"is_all", isAll}});
}

void RoleProcessor::requestSoulBreakEndThrough(std::int32_t roleId, std::int32_t itemId)
{
    sendWithKeys(ACT_REALM_BREAK_THROUGH_END, {{"role_id", roleId}, {"item_id", itemId}});
}

// The reply carries nothing onward; a listener that needs the hero's new values can get them
// through requestQueryRoleInfo.
void RoleProcessor::handleTrainConfirm(std::int32_t, const base::Value&) {}

void RoleProcessor::handleRoleTransExpPreview(std::int32_t act, const base::Value& data)
{
    if (const auto l = reach(listener, act)) {
        // The values are read by key without a record, so the spelling must match the reply
        // exactly. The callback takes five integers in a row: the quantity first, then the item
        // counts from 1 to 4. Reordering them would still compile and show counts against the
        // wrong items.
        l->onRoleTransExpPreviewRes(data["quantity"].toInt(), data["itemNum1"].toInt(), data["itemNum2"].toInt(),
                                    data["itemNum3"].toInt(), data["itemNum4"].toInt());
    }
}

} // namespace qz::net::client::handlers
