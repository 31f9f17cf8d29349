#pragma once
// Module 8, the player's heroes: the hero bag with the souls, training with its confirmation, a
// hero's refreshed data, recruiting from souls, experience transfer with its preview, and
// breakthrough.
//
// Training is two steps on the server: the training's reply holds the changes, the confirmation
// keeps them (its reply is swallowed). The realm breakthrough's two requests have no reply handler.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IRoleListener;
}

namespace qz::net::client::handlers {

class RoleProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN_BAG = 1;
    static constexpr std::int32_t ACT_ROLE_TRAIN = 2;
    static constexpr std::int32_t ACT_ROLE_TRAIN_CONFIRM = 3;
    static constexpr std::int32_t ACT_QUERY_ROLE_INFO = 4;
    static constexpr std::int32_t ACT_SOUL_RECRUIT = 5;
    static constexpr std::int32_t ACT_ROLE_TRANS_EXP = 6;
    static constexpr std::int32_t ACT_QUERY_SOUL_INFO = 7;
    static constexpr std::int32_t ACT_SOUL_BREAK_THROUGH = 8;
    static constexpr std::int32_t ACT_ROLE_TRANS_EXP_PREVIEW = 9;
    static constexpr std::int32_t ACT_REALM_BREAK_THROUGH = 20;
    static constexpr std::int32_t ACT_REALM_BREAK_THROUGH_END = 21;

    RoleProcessor();

    std::weak_ptr<listeners::IRoleListener> listener;

    // {}.
    void requestOpenBag();
    // {role_id, type, cnt}: the hero, the kind of training and how many.
    void requestRoleTrain(std::int32_t roleId, std::int32_t type, std::int32_t cnt);
    // {role_id}: keeps the last training's changes.
    void requestRoleTrainConfirm(std::int32_t roleId);
    // {role_id}.
    void requestQueryRoleInfo(std::int32_t roleId);
    // {soul_id}: the souls to recruit from.
    void requestSoulRecruit(std::int32_t soulId);
    // {from_id, to_id, item}: the giving hero, the receiving hero and the transfer item.
    void requestRoleTransExp(std::int32_t fromId, std::int32_t toId, std::int32_t item);
    // {role_id}.
    void requestSoulBreakThrough(std::int32_t roleId);
    // {from_id, item}.
    void requestRoleTransExpPreview(std::int32_t fromId, std::int32_t item);
    // {role_id, soul_id, is_all}. No reply handler.
    void requestRealmBreakThrough(std::int32_t roleId, std::int32_t soulId, std::int32_t isAll);
    // {role_id, item_id}. No reply handler.
    void requestSoulBreakEndThrough(std::int32_t roleId, std::int32_t itemId);

protected:
    void onInit() override;

private:
    // The confirmation's reply: nothing to do.
    void handleTrainConfirm(std::int32_t act, const base::Value& data);
    // Hands over the reply's five counts as ints (0 for each one missing, all 0 with no data).
    void handleRoleTransExpPreview(std::int32_t act, const base::Value& data);
};

} // namespace qz::net::client::handlers
