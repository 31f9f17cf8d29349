#pragma once
// The records of the hero module's own replies: the hero bag, training, recruiting from souls,
// experience transfer and breakthrough.
#include "base/Object.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>
#include <memory>

namespace qz::net::data::player {

// The hero bag.
class RoleBagData : public Record<RoleBagData> {
public:
    // The heroes owned.
    ArrayObj<RoleData> roles;
    // The souls held, per hero.
    ArrayObj<SoulData> souls;

    QZ_FIELDS(roles, souls);
};

// A training's outcome, waiting for its confirmation.
class RoleTrainRes : public Record<RoleTrainRes> {
public:
    // The attribute changes of this training.
    std::shared_ptr<RoleAttr> train_delta = base::make<RoleAttr>();
    // The hero's potential after it.
    std::int32_t potential = 0;
    // The count of training items.
    std::int32_t item_count = 0;

    QZ_FIELDS(train_delta, potential, item_count);
};

// An experience transfer: the hero that received it, in its new state, and the one that gave it
// (which leaves the bag).
class RoleTransRes : public Record<RoleTransRes> {
public:
    std::shared_ptr<RoleData> role = base::make<RoleData>();
    std::int32_t src_role_id = 0;

    QZ_FIELDS(role, src_role_id);
};

// A hero recruited from souls.
class SoulRecruitRes : public Record<SoulRecruitRes> {
public:
    // The souls used and their count.
    std::int32_t soul_id = 0;
    std::int32_t soul_count = 0;
    std::shared_ptr<RoleData> role = base::make<RoleData>();

    QZ_FIELDS(soul_id, soul_count, role);
};

// A hero after a breakthrough: its tier and its realm.
class SoulBreakRes : public Record<SoulBreakRes> {
public:
    std::int32_t role_id = 0;
    std::int32_t cengci = 0;
    std::int32_t realm_Num = 0;
    std::int32_t realm_Lv = 0;
    // The realm's attributes: current, next, growth and limit.
    std::shared_ptr<RoleAttr> cur_realm = base::make<RoleAttr>();
    std::shared_ptr<RoleAttr> next_realm = base::make<RoleAttr>();
    std::shared_ptr<RoleAttr> grow_realm = base::make<RoleAttr>();
    std::shared_ptr<RoleAttr> limit_realm = base::make<RoleAttr>();

    QZ_FIELDS(role_id, cengci, realm_Num, realm_Lv, cur_realm, next_realm, grow_realm, limit_realm);
};

} // namespace qz::net::data::player
