#pragma once
// The records of the guild's finger-guessing contest and of the guild challenge (module 34). The
// challenge's replay is FFFightReport, a record of the guild challenge screens.
//
// Throws: 1 rock, 2 scissors, 3 paper. A contest result (`win`), from the player's side: 1 won,
// 0 draw, -1 lost.
#include "base/Object.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/banghui/BanghuiRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::banghui {

// A party of the contest.
class BangCaiquanMember : public Record<BangCaiquanMember> {
public:
    std::int32_t server_id = 0;
    std::int32_t player_id = 0;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::optional<std::string> name;
    std::int32_t vip = 0;

    QZ_FIELDS(server_id, player_id, rank, level, name, vip);
};

// The contest as the player opens it: the holder and the challenger are made by the constructor.
class BangCaiquanStatus : public Record<BangCaiquanStatus> {
public:
    std::shared_ptr<BangCaiquanMember> defender = base::make<BangCaiquanMember>();
    std::shared_ptr<BangCaiquanMember> attacker = base::make<BangCaiquanMember>();
    // Seconds left on the contest's count-down; below 1 there is none.
    std::int32_t delay = 0;
    // Throws made today.
    std::int32_t caiquan_count = 0;
    std::int32_t in_progress = 0;
    // Today's results.
    ArrayObj<BangEvent> events;

    QZ_FIELDS(defender, attacker, delay, caiquan_count, in_progress, events);
};

// A decided throw (pushed).
class BangCaiquanResult : public Record<BangCaiquanResult> {
public:
    std::int32_t win = 0;
    // The other party's name.
    std::optional<std::string> attacker;
    // The prize tier: an index into the contest's prize list of the guild data table.
    std::int32_t prizeType = 0;
    std::int32_t my_chuquan = 0;
    std::int32_t other_chuquan = 0;

    QZ_FIELDS(win, attacker, prizeType, my_chuquan, other_chuquan);
};

// A member who joined the challenge.
class BangWarMember : public Record<BangWarMember> {
public:
    std::int32_t server_id = 0;
    std::int32_t player_id = 0;
    std::int32_t face = 0;
    std::optional<std::string> name;
    std::int32_t arena_rank = 0;
    std::int32_t level = 0;
    // Challenge tokens used.
    std::int32_t ling = 0;

    QZ_FIELDS(server_id, player_id, face, name, arena_rank, level, ling);
};

class BangWarMemberList : public Record<BangWarMemberList> {
public:
    ArrayObj<BangWarMember> members;

    QZ_FIELDS(members);
};

class BangMemberLing : public Record<BangMemberLing> {
public:
    std::optional<std::string> name;
    std::int32_t level = 0;
    std::int32_t ling = 0;

    QZ_FIELDS(name, level, ling);
};

// One guild in the challenge ranking.
class BangWarSimpleInfo : public Record<BangWarSimpleInfo> {
public:
    std::optional<std::string> bangName;
    std::int32_t level = 0;
    std::int32_t rank = 0;
    // Gates passed, and challenge tokens used.
    std::int32_t round = 0;
    std::int32_t ling = 0;

    QZ_FIELDS(bangName, level, rank, round, ling);
};

// The player's guild in the ranking.
class BangWarInfo : public Record<BangWarInfo> {
public:
    // The guild's best number of gates ever.
    std::int32_t historyRound = 0;
    // Tokens used on life, attack, defence and chakra.
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t mp = 0;
    ArrayObj<BangMemberLing> joiners;

    QZ_FIELDS(historyRound, hp, atk, def, mp, joiners);
};

class BangWarRankList : public Record<BangWarRankList> {
public:
    ArrayObj<BangWarSimpleInfo> top;
    // Made by the constructor and filled in place.
    std::shared_ptr<BangWarInfo> mybang = base::make<BangWarInfo>();
    // The player's guild's place, and the gates it passed.
    std::int32_t myrank = 0;
    std::int32_t myround = 0;

    QZ_FIELDS(top, mybang, myrank, myround);
};

// The challenge's state (pushed).
class BangWarJoinStatus : public Record<BangWarJoinStatus> {
public:
    // 0 and 4 sign-up phases; 1, 2 and 3 the phases of the attribute bonuses.
    std::int32_t status = 0;
    std::int32_t time = 0;
    ArrayObj<BangEvent> events;
    // Life, attack, defence, chakra, as received.
    ArrayObj<base::Value> attrs;

    QZ_FIELDS(status, time, events, attrs);
};

// Token use (pushed): tokens on life, attack, defence, chakra.
class BangWarLingStatus : public Record<BangWarLingStatus> {
public:
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t mp = 0;
    ArrayObj<BangEvent> events;

    QZ_FIELDS(hp, atk, def, mp, events);
};

// The prize's state (pushed).
class BangWarPrizeStatus : public Record<BangWarPrizeStatus> {
public:
    std::int32_t round = 0;
    // 1: today's prize is collected.
    std::int32_t prizeGained = 0;
    std::int32_t time = 0;
    ArrayObj<BangEvent> events;

    QZ_FIELDS(round, prizeGained, time, events);
};

// What collecting the prize gave.
class BangWarPrize : public Record<BangWarPrize> {
public:
    std::int32_t total = 0;
    std::int32_t gain = 0;
    // Silver coins, and the number of prize items.
    std::int32_t yinbi = 0;
    std::int32_t itemCount = 0;

    QZ_FIELDS(total, gain, yinbi, itemCount);
};

// The challenge chests the guild holds for the leader to hand out.
class BangPrizes : public Record<BangPrizes> {
public:
    std::int32_t warPrizeCount = 0;

    QZ_FIELDS(warPrizeCount);
};

} // namespace qz::net::data::banghui
