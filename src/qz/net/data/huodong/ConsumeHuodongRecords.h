#pragma once
// The paid-activity events beside the recharge rebate: the consumption rebate and the recruit event
// (tiers of a running total), the consumption and recruit rankings, the month card and the
// invitation-code prizes.
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::huodong {

class ConsumeHuodongItem : public Record<ConsumeHuodongItem> {
public:
    // The tier's threshold, also its key in claims.
    std::int32_t amount = 0;
    // 1 once claimed.
    std::int32_t fetched = 0;
    ArrayObj<player::SimpleItemData> prizes;

    QZ_FIELDS(amount, fetched, prizes);
};

class ConsumeHuodongQueryRes : public Record<ConsumeHuodongQueryRes> {
public:
    ArrayObj<ConsumeHuodongItem> nodes;
    // Seconds until the event ends; 0 ended; below 0 ended, and the time left to claim is its size.
    std::int32_t remain = 0;
    // The player's running total in the event.
    std::int32_t consume = 0;
    // A role the recruit screen shows.
    std::int32_t latestRole = 0;

    QZ_FIELDS(nodes, remain, consume, latestRole);
};

// A tier claimed (consumption, recruit, invitation) or the ranking prize handed out.
class ConsumeHuodongGainRes : public Record<ConsumeHuodongGainRes> {
public:
    std::int32_t amount = 0;

    QZ_FIELDS(amount);
};

class InvPrizeItem : public Record<InvPrizeItem> {
public:
    std::int32_t tasknum = 0;
    std::int32_t tasklevel = 0;
    // Claimable once it reaches tasknum.
    std::int32_t complete = 0;
    std::int32_t fetched = 0;
    ArrayObj<player::SimpleItemData> prizes;

    QZ_FIELDS(tasknum, tasklevel, complete, fetched, prizes);
};

class InvPrizeQueryRes : public Record<InvPrizeQueryRes> {
public:
    ArrayObj<InvPrizeItem> nodes;
    // The player's own invitation code.
    std::optional<std::string> invid;

    QZ_FIELDS(nodes, invid);
};

class ConsumeRankList : public Record<ConsumeRankList> {
public:
    // [{rank, name, vip, consume}], as sent; null when not sent.
    base::Value players = nullptr;
    std::int32_t myrank = 0;
    std::int32_t myconsume = 0;
    std::int32_t fetched = 0;
    std::optional<std::string> desc;

    QZ_FIELDS(players, myrank, myconsume, fetched, desc);
};

class MonthCardHuodongQueryRes : public Record<MonthCardHuodongQueryRes> {
public:
    // Seconds of validity left (the sign as in ConsumeHuodongQueryRes.remain).
    std::int32_t remain = 0;
    // Recharged this month.
    std::int32_t consume = 0;
    // 0 without a card.
    std::int32_t amount = 0;
    // Today's claim made.
    bool value = false;

    QZ_FIELDS(remain, consume, amount, value);
};

class MonthCardHuodongGainRes : public Record<MonthCardHuodongGainRes> {
public:
    // Non-zero when the day's claim succeeded.
    std::int32_t amount = 0;

    QZ_FIELDS(amount);
};

} // namespace qz::net::data::huodong
