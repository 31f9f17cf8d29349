#pragma once
// The records of the world boss's replies and pushes (module 27): the event's state, the player's
// on entering, each team's attack as it rolls by, the damage rankings, the prizes and the summary at
// the end. Beside them the arena ring's (module 40) state and its standings of the best players.
#include "base/Object.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/banghui/BanghuiRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::worldboss {

// The event's state (action 1).
class WorldBossOpenInfo : public Record<WorldBossOpenInfo> {
public:
    // Seconds until the fight opens; below 1 once it has.
    std::int32_t sec = 0;
    // The last fight's three best teams.
    std::optional<std::string> top3Name;
    // How long the last fight lasted, in seconds.
    std::int32_t totalSec = 0;
    // Who dealt the last fight's killing blow; "" when the boss retreated undefeated.
    std::optional<std::string> lastHitName;
    std::int32_t bossLevel = 0;
    // The player's automatic-mode state.
    std::int32_t tuoguan = 0;

    QZ_FIELDS(sec, top3Name, totalSec, lastHitName, bossLevel, tuoguan);
};

// The player's state on entering the fight (action 2).
class WorldBossPlayerInfo : public Record<WorldBossPlayerInfo> {
public:
    // Seconds of the revival count-down left; below 1 the team may attack.
    std::int32_t cd = 0;
    // Attacks made, and revivals bought.
    std::int32_t count = 0;
    std::int32_t buyCount = 0;
    std::int32_t totalDamage = 0;
    std::int32_t bossMaxHp = 0;
    std::int32_t bossCurHp = 0;

    QZ_FIELDS(cd, count, buyCount, totalDamage, bossMaxHp, bossCurHp);
};

// One team's attack (the push of action 4).
class WorldBossAttackInfo : public Record<WorldBossAttackInfo> {
public:
    // The attacking team and its attack number.
    std::optional<std::string> name;
    std::int32_t count = 0;
    std::int32_t hp = 0;
    std::int32_t damage = 0;

    QZ_FIELDS(name, count, hp, damage);
};

// One line of a damage ranking.
class DamageRecord : public Record<DamageRecord> {
public:
    std::int32_t serverid = 0;
    std::int32_t playerid = 0;
    std::int32_t level = 0;
    std::int32_t damage = 0;
    std::optional<std::string> name;

    QZ_FIELDS(serverid, playerid, level, damage, name);
};

// The running damage ranking (the push of action 9).
class WorldBossActivePaiHang : public Record<WorldBossActivePaiHang> {
public:
    ArrayObj<DamageRecord> ranks;

    QZ_FIELDS(ranks);
};

// The ranking on request (action 5).
class WorldBossPaiHang : public Record<WorldBossPaiHang> {
public:
    // Who dealt the killing blow: an empty line when the reply names nobody.
    std::shared_ptr<DamageRecord> lastHit = base::make<DamageRecord>();
    ArrayObj<DamageRecord> paihang;

    QZ_FIELDS(lastHit, paihang);
};

// The prize of one attack (the push of action 6).
class WorldBossFightPrize : public Record<WorldBossFightPrize> {
public:
    std::int32_t quantity = 0;
    std::int32_t yinbi = 0;

    QZ_FIELDS(quantity, yinbi);
};

// The ranking prize (action 7).
class WorldBossPaihangPrize : public Record<WorldBossPaihangPrize> {
public:
    std::int32_t yinbi = 0;
    std::int32_t yuanbao = 0;
    std::int32_t quantity = 0;
    std::int32_t rank = 0;

    QZ_FIELDS(yinbi, yuanbao, quantity, rank);
};

// The end-of-fight summary (the push of action 10).
class WorldBossSummary : public Record<WorldBossSummary> {
public:
    std::int32_t last = 0;
    // The team's attacks and total damage, what it won and its place.
    std::int32_t count = 0;
    std::int32_t damage = 0;
    std::int32_t yinbi = 0;
    std::int32_t quantity = 0;
    std::int32_t rank = 0;
    // As in WorldBossPaiHang.
    std::shared_ptr<DamageRecord> lastHit = base::make<DamageRecord>();
    ArrayObj<DamageRecord> paihang;

    QZ_FIELDS(last, count, damage, yinbi, quantity, rank, lastHit, paihang);
};

// One event of the arena ring: who, against whom, what kind, a value and its age in seconds, the
// shape of a guild log entry.
using LeitaiEvent = banghui::BangEvent;

// The arena ring's state (40/1).
class WorldLeitaiOpenInfo : public Record<WorldLeitaiOpenInfo> {
public:
    // Seconds until the ring's battle starts; below 1 it has started.
    std::int32_t time = 0;
    // The ring's state, which decides the ring page's buttons.
    std::int32_t status = 0;
    ArrayObj<LeitaiEvent> events;

    QZ_FIELDS(time, status, events);
};

// One standing of the arena ring's best players.
class RankRecord : public Record<RankRecord> {
public:
    std::int32_t rank = 0;
    // The face ids of the player's members, joined by ",".
    std::optional<std::string> faces;
    std::int32_t pid = 0;
    std::int32_t level = 0;
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::optional<std::string> name;
    // The hero shown with the entry.
    std::optional<std::string> hero;
    // The player's server.
    std::int32_t sid = 0;

    QZ_FIELDS(rank, faces, pid, level, win, lose, name, hero, sid);
};

class RankList : public Record<RankList> {
public:
    ArrayObj<RankRecord> reports;
    // A text sent with the list.
    std::optional<std::string> info;

    QZ_FIELDS(reports, info);
};

} // namespace qz::net::data::worldboss
