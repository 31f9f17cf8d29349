#pragma once
// The records of the gate war's replies and push (module 24): the contest's front page, the
// current gate with its opponents, the bonuses bought, the end of a run, the rankings and the
// prizes.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::battle {

// The front page (action 1).
class BattleOpenInfo : public Record<BattleOpenInfo> {
public:
    // Runs made today (three a day).
    std::int32_t enter = 0;
    // Gates passed and stars earned in the day's best run.
    std::int32_t gates = 0;
    std::int32_t stars = 0;
    // The predicted place today.
    std::int32_t paihang = 0;

    QZ_FIELDS(enter, gates, stars, paihang);
};

// One opponent offered at a gate.
class BattleNpcInfo : public Record<BattleNpcInfo> {
public:
    std::int32_t role_id = 0;
    // The two values shown beside "VS".
    std::int32_t vs0 = 0;
    std::int32_t vs1 = 0;
    // Stars for beating it.
    std::int32_t star = 0;

    QZ_FIELDS(role_id, vs0, vs1, star);
};

// The current gate (action 2). The bonuses are in percent.
class BattleGateInfo : public Record<BattleGateInfo> {
public:
    std::int32_t enter = 0;
    // The day's best run.
    std::int32_t maxGates = 0;
    std::int32_t maxStars = 0;
    // This run: gates passed, stars earned, stars left to spend.
    std::int32_t currGates = 0;
    std::int32_t currStars = 0;
    std::int32_t starsRemain = 0;
    std::int32_t historyStars = 0;
    std::int32_t hp = 0;
    std::int32_t mp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    ArrayObj<BattleNpcInfo> npclist;

    QZ_FIELDS(enter, maxGates, maxStars, currGates, currStars, starsRemain, historyStars, hp, mp, atk, def, npclist);
};

// The run has ended (action 5): gates passed and stars earned.
class BattleResult : public Record<BattleResult> {
public:
    std::int32_t gate = 0;
    std::int32_t star = 0;

    QZ_FIELDS(gate, star);
};

// Yesterday's best single run's stars and the bonus in percent they buy (action 3).
class BattleYestodayBuff : public Record<BattleYestodayBuff> {
public:
    std::int32_t yestodayStars = 0;
    std::int32_t buffValue = 0;

    QZ_FIELDS(yestodayStars, buffValue);
};

// The state after buying a bonus (action 4). The bonuses are in percent.
class BattleNodeBuff : public Record<BattleNodeBuff> {
public:
    std::int32_t gates = 0;
    std::int32_t currStars = 0;
    std::int32_t starsRemain = 0;
    std::int32_t hp = 0;
    std::int32_t mp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    // The bonus just bought.
    std::int32_t buff = 0;

    QZ_FIELDS(gates, currStars, starsRemain, hp, mp, atk, def, buff);
};

// One line of a ranking.
class BattleRecord : public Record<BattleRecord> {
public:
    std::int32_t serverid = 0;
    std::int32_t playerid = 0;
    std::int32_t level = 0;
    std::int32_t gates = 0;
    std::int32_t stars = 0;
    std::int32_t paihangCount = 0;
    std::optional<std::string> name;

    QZ_FIELDS(serverid, playerid, level, gates, stars, paihangCount, name);
};

// One ranking (action 6): the team size it covers, the player's previous and predicted place.
class BattlePaiHang : public Record<BattlePaiHang> {
public:
    std::int32_t players = 0;
    std::int32_t oldPaihang = 0;
    std::int32_t newPaihang = 0;
    ArrayObj<BattleRecord> paihang;

    QZ_FIELDS(players, oldPaihang, newPaihang, paihang);
};

class BattlePrizeItem : public Record<BattlePrizeItem> {
public:
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;

    QZ_FIELDS(itemid, quantity);
};

// The prize of a fifth gate (the push of action 7), paid when the run beats the day's best.
class BattleNodePrize : public Record<BattleNodePrize> {
public:
    std::int32_t gate = 0;
    std::int32_t yinbi = 0;
    std::int32_t yuanbao = 0;
    ArrayObj<BattlePrizeItem> items;
    // The run's stars at this gate, and the day's best that it must exceed.
    std::int32_t nodeStars = 0;
    std::int32_t maxStars = 0;

    QZ_FIELDS(gate, yinbi, yuanbao, items, nodeStars, maxStars);
};

// The last contest's ranking prize (action 9): the team size of the ranking and the place reached.
class BattlePaihangPrize : public Record<BattlePaihangPrize> {
public:
    std::int32_t yinbi = 0;
    std::int32_t yuanbao = 0;
    std::int32_t memberSize = 0;
    std::int32_t rank = 0;

    QZ_FIELDS(yinbi, yuanbao, memberSize, rank);
};

} // namespace qz::net::data::battle
