#pragma once
// The guild challenge's replay: the fights of team against team, round by round (one round per gate
// climbed), with the outcome, the reward and the experience gained. The guild challenge screens
// play it back; the guild module builds it from the reply of its replay request (34/32).
//
// These records are network files that live beside the screens that show them: they include
// nothing of the interface.
#include "base/Numbers.h"
#include "base/Object.h"
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/huodong/RoleExp.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::ui::displays::family::familyFight {

using qz::net::data::ArrayObj;
using qz::net::data::Record;

// The effect of an action on one member.
class FFFightReportDamage : public Record<FFFightReportDamage> {
public:
    std::int32_t pos = 0;
    // The hit-point change.
    std::int32_t damage = 0;
    std::int32_t effect = 0;

    QZ_FIELDS(pos, damage, effect);
};

// One action of a round.
class FFFightReportOne : public Record<FFFightReportOne> {
public:
    std::int32_t fromTeam = 0;
    // The acting member's position in its team.
    std::int32_t fromPos = 0;
    std::int32_t skill = 0;
    std::int32_t toTeam = 0;
    // One entry per target.
    ArrayObj<FFFightReportDamage> toList;

    QZ_FIELDS(fromTeam, fromPos, skill, toTeam, toList);
};

class FFFightMember : public Record<FFFightMember> {
public:
    std::int32_t face = 0;
    std::optional<std::string> name;
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    // Chakra.
    std::int32_t mp = 0;
    // The passive skills, the decoded value as it came; undefined when not sent.
    base::Value passiveSkills;
    // The hit points and chakra the member enters the round with; NaN when not sent.
    double curhp = base::NaN;
    double curmp = base::NaN;

    QZ_FIELDS(face, name, hp, atk, def, mp, passiveSkills, curhp, curmp);
};

class FFFightTeam : public Record<FFFightTeam> {
public:
    std::int32_t teamid = 0;
    // The game server and player of the team.
    std::int32_t serverId = 0;
    std::int32_t playerId = 0;
    // The team's momentum.
    std::int32_t qishi = 0;
    std::optional<std::string> name;
    ArrayObj<FFFightMember> members;

    QZ_FIELDS(teamid, serverId, playerId, qishi, name, members);
};

// One round: the two teams that fight it and its actions in order.
class FFFightReportRound : public Record<FFFightReportRound> {
public:
    bool isSpecial = false;
    // The player's guild and the opposing side.
    std::shared_ptr<FFFightTeam> team1 = base::make<FFFightTeam>();
    std::shared_ptr<FFFightTeam> team2 = base::make<FFFightTeam>();
    ArrayObj<FFFightReportOne> fight;
    bool showBuff = false;
    // The gate the round is fought at.
    std::int32_t gate = 0;
    // Team 1's bonuses: hit points, attack, defence, chakra.
    ArrayObj<std::int32_t> attrs;

    // Bonus `i` (0 to 3); 0 where the list has none.
    std::int32_t attrAt(std::size_t i) const { return i < attrs.size() ? attrs[i] : 0; }

    QZ_FIELDS(isSpecial, team1, team2, fight, showBuff, gate, attrs);
};

// The rounds one member fought: the same record as an ordinary fight report's.
using FFFightReportMember = qz::net::data::fight::FightReportMember;

// The outcome: the same record as an ordinary fight report's.
using FFFightResult = qz::net::data::fight::FightResult;

class FFFightReward : public Record<FFFightReward> {
public:
    // Prestige, experience and silver gained.
    std::int32_t weiwang = 0;
    std::int32_t exp = 0;
    std::int32_t meso = 0;

    QZ_FIELDS(weiwang, exp, meso);
};

class FFFightReport : public Record<FFFightReport> {
public:
    // The kinds of battle (`type`).
    static constexpr std::int32_t TYPE_SKILL_ROBBERY = 1;
    static constexpr std::int32_t TYPE_ARENA_FIGHT = 2;
    static constexpr std::int32_t TYPE_BATTLE_FIGHT = 3;
    static constexpr std::int32_t TYPE_QUEST = 4;
    static constexpr std::int32_t TYPE_KOUYELAIXI = 5;
    static constexpr std::int32_t TYPE_KUAFU_ZHANKUANG = 6;

    // The rounds in playing order.
    ArrayObj<FFFightReportRound> rounds;
    std::shared_ptr<FFFightResult> result = base::make<FFFightResult>();
    std::shared_ptr<FFFightReward> reward = base::make<FFFightReward>();
    // The experience each member gained.
    ArrayObj<qz::net::data::huodong::RoleExp> expGains;
    std::int32_t type = 0;
    // Free-form data of the kind of battle.
    base::Value extra = base::Value::object();
    std::int32_t star = 0;

    QZ_FIELDS(rounds, result, reward, expGains, type, extra, star);
};

} // namespace qz::ui::displays::family::familyFight
