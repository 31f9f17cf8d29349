#pragma once
// The fight report: the server's whole record of one battle, which the client only plays back. The
// teams of each round with their members, every action with its targets, damage, buffs, revivals
// and rebound, the outcome, the reward and the experience each member gained.
//
// A report reaches the client as the fight module's push (11/0, whichever module's request started
// the battle) and as the replays of the cross-server arena and the arena ring.
#include "base/Numbers.h"
#include "base/Object.h"
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/huodong/RoleExp.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::fight {

// The effect of an action on one member.
class FightReportDamage : public Record<FightReportDamage> {
public:
    std::int32_t pos = 0;
    // The hit-point change.
    std::int32_t damage = 0;
    std::int32_t effect = 0;
    // The buff kind carried with the hit (FightBuff's constants).
    std::int32_t buffType = 0;
    // The revival value.
    std::int32_t relife = 0;
    std::int32_t team = 0;

    QZ_FIELDS(pos, damage, effect, buffType, relife, team);
};

// A buff laid by an action on the member at `pos`.
class FightBuff : public Record<FightBuff> {
public:
    static constexpr std::int32_t XUANYUN = 1;    // stunned
    static constexpr std::int32_t ADD_DAMAGE = 2; // damage raised

    std::int32_t pos = 0;
    std::int32_t buffType = 0;

    QZ_FIELDS(pos, buffType);
};

// One action of a round.
class FightReportOne : public Record<FightReportOne> {
public:
    std::int32_t fromTeam = 0;
    // The acting member's position in its team.
    std::int32_t fromPos = 0;
    // The skill used: the key of the skill animation catalogue.
    std::int32_t skill = 0;
    // The talent that took effect.
    std::int32_t talent = 0;
    std::int32_t toTeam = 0;
    // One entry per target.
    ArrayObj<FightReportDamage> toList;
    // The damage rebounded on the actor.
    std::shared_ptr<FightReportDamage> Rebound = base::make<FightReportDamage>();
    // The buffs the action lays.
    ArrayObj<FightBuff> buffList;
    std::int32_t effect = 0;
    // The buffs the action removes, as received.
    ArrayObj<base::Value> removedBuff;

    QZ_FIELDS(fromTeam, fromPos, skill, talent, toTeam, toList, Rebound, buffList, effect, removedBuff);
};

class FightMember : public Record<FightMember> {
public:
    // The face id: picture and figure.
    std::int32_t face = 0;
    std::optional<std::string> name;
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    // Chakra.
    std::int32_t mp = 0;
    // Passive skill ids, as received.
    ArrayObj<base::Value> passiveSkills;
    // The hit points and chakra the member enters the round with; NaN when not sent.
    double curhp = base::NaN;
    double curmp = base::NaN;

    QZ_FIELDS(face, name, hp, atk, def, mp, passiveSkills, curhp, curmp);
};

class FightTeam : public Record<FightTeam> {
public:
    std::int32_t teamid = 0;
    // The game server and player of the team.
    std::int32_t serverId = 0;
    std::int32_t playerId = 0;
    // The team's momentum.
    std::int32_t qishi = 0;
    // Never null: "" when not sent.
    std::string name;
    ArrayObj<FightMember> members;

    QZ_FIELDS(teamid, serverId, playerId, qishi, name, members);
};

// One round: the two teams that fight it and its actions in order. The server fights at most three;
// the third, when it comes, is the showdown.
class FightReportRound : public Record<FightReportRound> {
public:
    bool isSpecial = false;
    // The player's side and the opposing side.
    std::shared_ptr<FightTeam> team1 = base::make<FightTeam>();
    std::shared_ptr<FightTeam> team2 = base::make<FightTeam>();
    ArrayObj<FightReportOne> fight;

    QZ_FIELDS(isSpecial, team1, team2, fight);
};

// The rounds one member fought.
class FightReportMember : public Record<FightReportMember> {
public:
    std::int32_t role = 0;
    std::int32_t rounds = 0;

    QZ_FIELDS(role, rounds);
};

class FightResult : public Record<FightResult> {
public:
    // 1 when team1, the player's side, won; anything else is a defeat.
    std::int32_t winner = 0;
    // The rounds fought.
    std::int32_t round = 0;
    ArrayObj<FightReportMember> members;

    QZ_FIELDS(winner, round, members);
};

class FightReward : public Record<FightReward> {
public:
    // Prestige, experience and silver gained.
    std::int32_t weiwang = 0;
    std::int32_t exp = 0;
    std::int32_t meso = 0;
    // An item prize and its count.
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;

    QZ_FIELDS(weiwang, exp, meso, itemid, quantity);
};

class FightReport : public Record<FightReport> {
public:
    // The kinds of battle (`type`). A reader that knows only 1 to 7 takes the dungeon's 92 as unknown.
    static constexpr std::int32_t TYPE_SKILL_ROBBERY = 1;
    static constexpr std::int32_t TYPE_ARENA_FIGHT = 2;
    static constexpr std::int32_t TYPE_BATTLE_FIGHT = 3;    // the gate war
    static constexpr std::int32_t TYPE_QUEST = 4;           // the campaign
    static constexpr std::int32_t TYPE_KOUYELAIXI = 5;      // the world boss
    static constexpr std::int32_t TYPE_KUAFU_ZHANKUANG = 6; // the cross-server arena
    static constexpr std::int32_t TYPE_LEITAI = 7;          // the arena ring
    static constexpr std::int32_t TYPE_FBSUB = 92;          // a dungeon mission

    // The rounds in playing order.
    ArrayObj<FightReportRound> rounds;
    std::shared_ptr<FightResult> result = base::make<FightResult>();
    std::shared_ptr<FightReward> reward = base::make<FightReward>();
    // The experience each member gained.
    ArrayObj<huodong::RoleExp> expGains;
    std::int32_t type = 0;
    // Free-form data of the kind of battle.
    base::Value extra = base::Value::object();
    // The star rating shown on the result page.
    std::int32_t star = 0;

    QZ_FIELDS(rounds, result, reward, expGains, type, extra, star);
};

} // namespace qz::net::data::fight
