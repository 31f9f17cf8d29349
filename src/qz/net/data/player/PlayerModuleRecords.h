#pragma once
// The records of the player module's own replies and pushes (the shared player records are in
// PlayerRecords.h).
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::player {

// The player's own team, loaded with the player.
class TeamRes : public Record<TeamRes> {
public:
    // The player's name and level.
    std::optional<std::string> name;
    std::int32_t level = 0;
    std::shared_ptr<TeamData> team = base::make<TeamData>();
    // How many members the team may hold.
    std::int32_t team_capacity = 0;
    ArrayObj<ChengJiuInfo> chengJiu;
    std::shared_ptr<FormationData> formation = base::make<FormationData>();

    QZ_FIELDS(name, level, team, team_capacity, chengJiu, formation);
};

// One collection of the collection book.
class HistoryRes : public Record<HistoryRes> {
public:
    // The collection: 0 heroes, 1 equipment, 2 skills.
    std::int32_t id = 0;
    // Item type ids of the collection, as received.
    ArrayObj<base::Value> self;
    ArrayObj<base::Value> others;

    QZ_FIELDS(id, self, others);
};

// An entry newly recorded in the collection book (a push).
class HistoryItem : public Record<HistoryItem> {
public:
    // The item type; its kind selects the collection.
    std::int32_t itemid = 0;
    std::int32_t from = 0;

    QZ_FIELDS(itemid, from);
};

// The outcome of a recharge: `suc` 1 is success; -1 and 2 to 6 name the reasons of a failure.
class ChargeResult : public Record<ChargeResult> {
public:
    std::int32_t suc = 0;
    std::int32_t gain = 0;
    std::int32_t remain = 0;
    std::optional<std::string> order_id;

    QZ_FIELDS(suc, gain, remain, order_id);
};

// The first-recharge offer (a push).
class FirstChargeRes : public Record<FirstChargeRes> {
public:
    std::int32_t charge = 0;
    std::int32_t libaoFetched = 0;
    std::int32_t yuanbaoFetched = 0;
    std::int32_t firstChargeReset = 0;
    // The offer's items, as received (null when the reply has none).
    base::Value items = nullptr;
    std::optional<std::string> ybao_msg;
    std::optional<std::string> yinb_msg;

    QZ_FIELDS(charge, libaoFetched, yuanbaoFetched, firstChargeReset, items, ybao_msg, yinb_msg);
};

// The first recharge's yuanbao reward: above 0, the items gained are shown.
class FirstChargeYuanbaoRes : public Record<FirstChargeYuanbaoRes> {
public:
    std::int32_t charge = 0;

    QZ_FIELDS(charge);
};

// The stamina and will recovery timers (will is the arena's challenge energy).
class TiliRecoverRes : public Record<TiliRecoverRes> {
public:
    std::int32_t nextTiliInc = 0;
    std::int32_t tiliFullSec = 0;
    std::int32_t nextYizhiInc = 0;
    std::int32_t YizhiFullSec = 0;

    QZ_FIELDS(nextTiliInc, tiliFullSec, nextYizhiInc, YizhiFullSec);
};

// The daily sign-in: one state per day of the cycle, in day order, as received.
class DailyLoginRes : public Record<DailyLoginRes> {
public:
    ArrayObj<base::Value> loginStat;

    QZ_FIELDS(loginStat);
};

// A sign-in day's new state (a push): `status` 2 means claimed.
class LoginGainRes : public Record<LoginGainRes> {
public:
    // The day, counted from 1.
    std::int32_t day = 0;
    std::int32_t status = 0;

    QZ_FIELDS(day, status);
};

// Closed-door training: the hero in training (0: none) and the time left (0: over).
class RoleBiguanRes : public Record<RoleBiguanRes> {
public:
    std::int32_t roleId = 0;
    std::int32_t delay = 0;

    QZ_FIELDS(roleId, delay);
};

// A fusion's result: the hero that received it, after the fusion, and the skill after it.
class FuseRes : public Record<FuseRes> {
public:
    std::int32_t targetId = 0;
    std::int32_t soulCount = 0;
    std::shared_ptr<RoleData> role = base::make<RoleData>();
    std::shared_ptr<SkillData> skillInfo = base::make<SkillData>();

    QZ_FIELDS(targetId, soulCount, role, skillInfo);
};

// The comment prize's status; no reply of this module carries it.
class SimpleRes : public Record<SimpleRes> {
public:
    std::int32_t value = 0;

    QZ_FIELDS(value);
};

} // namespace qz::net::data::player
