#pragma once
// The records of the arena's replies (module 13): the arena page and the cross-server player list,
// points and prizes, a challenge's outcome, the will purchases and the cross-server inspiration.
// The cross-server reports and replays are ReportList (ReportList.h) and FightReport (fight.h).
// Beside them the arena ring's shop (module 40), whose records keep the wire's lower-case names.
//
// Ranks are numbers that stay NaN unless sent.
#include "base/Numbers.h"
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::arena {

// One listed player.
class ArenaRecord : public Record<ArenaRecord> {
public:
    // The player's game server and id: the two arguments of a challenge.
    std::int32_t serverid = 0;
    std::int32_t playerid = 0;
    std::optional<std::string> name;
    std::int32_t level = 0;
    double rank = base::NaN;
    // The face ids of the player's members.
    ArrayObj<base::Value> faces;
    ArrayObj<base::Value> attrs;
    // A player to strike back at.
    bool enemy = false;
    std::int32_t mobid = 0;
    ArrayObj<base::Value> realmArr;

    QZ_FIELDS(serverid, playerid, name, level, rank, faces, attrs, enemy, mobid, realmArr);
};

// The arena page (action 1) and the cross-server player list (action 21).
class ArenaPanel : public Record<ArenaPanel> {
public:
    // The player's current rank.
    double rank = base::NaN;
    std::int32_t score = 0;
    // Challenges left.
    std::int32_t challenge = 0;
    std::int32_t level = 0;
    std::int32_t open = 0;
    ArrayObj<base::Value> attrs;
    ArrayObj<ArenaRecord> showPlayers;
    // Players to strike back at, players that can be challenged, lower-ranked players.
    ArrayObj<ArenaRecord> enemyPlayers;
    ArrayObj<ArenaRecord> challengePlayers;
    ArrayObj<ArenaRecord> weakPlayers;

    QZ_FIELDS(rank, score, challenge, level, open, attrs, showPlayers, enemyPlayers, challengePlayers, weakPlayers);
};

// Points and prize state: the points' update (action 2) and the prize page (action 4).
class ArenaScore : public Record<ArenaScore> {
public:
    std::int32_t challenge = 0;
    std::int32_t score = 0;
    // Cross-server points.
    std::int32_t kuafuScore = 0;
    double rank = base::NaN;
    // Seconds until the prize list refreshes.
    std::int32_t remain = 0;
    // The ids of the prizes already claimed.
    ArrayObj<base::Value> gainedPrize;

    QZ_FIELDS(challenge, score, kuafuScore, rank, remain, gainedPrize);
};

// A challenge's outcome; its battle comes as the fight module's push.
class ArenaFightResult : public Record<ArenaFightResult> {
public:
    bool win = false;
    // Challenges left, and the rank after the fight.
    std::int32_t challenge = 0;
    double rank = base::NaN;

    QZ_FIELDS(win, challenge, rank);
};

// A claimed prize and what it gave.
class ArenaPrize : public Record<ArenaPrize> {
public:
    std::int32_t prizeId = 0;
    std::int32_t itemId = 0;
    std::int32_t itemCount = 0;

    QZ_FIELDS(prizeId, itemId, itemCount);
};

// The challenges left after using a challenge token.
class ArenaChallenge : public Record<ArenaChallenge> {
public:
    std::int32_t remainCount = 0;

    QZ_FIELDS(remainCount);
};

// Will purchases allowed and made.
class BuyYiZhiRes : public Record<BuyYiZhiRes> {
public:
    std::int32_t total = 0;
    std::int32_t used = 0;

    QZ_FIELDS(total, used);
};

// The cross-server inspiration: each attribute's current value as the text of an integer (the
// inspiration window stops asking above 9), and the seconds it still lasts.
class Attributes : public Record<Attributes> {
public:
    std::optional<std::string> hp;
    std::optional<std::string> mp;
    std::optional<std::string> atk;
    std::optional<std::string> def;
    std::int32_t left = 0;

    QZ_FIELDS(hp, mp, atk, def, left);
};

// What a cross-server prize gave, and the cross-server points after the claim.
class WorldPrizeRes : public Record<WorldPrizeRes> {
public:
    std::int32_t itemid = 0;
    std::int32_t count = 0;
    std::int32_t kuafuScore = 0;

    QZ_FIELDS(itemid, count, kuafuScore);
};

// One ware of the arena ring's shop: costNum of costId buys one of itemId.
class leitaiShopItem : public Record<leitaiShopItem> {
public:
    // The ware, sent back to buy it: a number that may lie above 2^31.
    double id = base::NaN;
    std::int32_t state = 0;
    std::int32_t itemId = 0;
    // How many may still be exchanged.
    std::int32_t num = 0;
    std::int32_t costId = 0;
    std::int32_t costNum = 0;
    // The best ring rank that may buy it (top N).
    std::int32_t rank = 0;
    // Whatever the server adds, as decoded; undefined when it adds nothing.
    base::Value extra;

    QZ_FIELDS(id, state, itemId, num, costId, costNum, rank, extra);
};

// The arena ring's shop: the player's latest ring rank and points, and the wares.
class leitaiShopData : public Record<leitaiShopData> {
public:
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::optional<std::string> info;
    ArrayObj<leitaiShopItem> goods;

    QZ_FIELDS(rank, score, info, goods);
};

} // namespace qz::net::data::arena
