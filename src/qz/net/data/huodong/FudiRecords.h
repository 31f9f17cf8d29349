#pragma once
// The welfare module's records: the blessed-land draw (pools of prizes, draws per day, one draw's
// outcome) and the continuous-login events' claims and home-screen state. The events themselves are
// ContinuousLoginQueryResult.
#include "base/Numbers.h"
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::huodong {

// Draws made from one pool today.
class FudiGainInfo : public Record<FudiGainInfo> {
public:
    std::int32_t fudiId = 0;
    std::int32_t gained = 0;

    QZ_FIELDS(fudiId, gained);
};

class FudiItemsInfo : public Record<FudiItemsInfo> {
public:
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;
    std::int32_t type = 0;
    std::int32_t weight = 0;

    QZ_FIELDS(itemid, quantity, type, weight);
};

// One pool: its prizes, draws allowed per day and the price of a draw in silver or gold.
class FudisInfo : public Record<FudisInfo> {
public:
    std::int32_t id = 0;
    ArrayObj<FudiItemsInfo> items;
    std::int32_t limit = 0;
    std::optional<std::string> name;
    std::int32_t reqYinbi = 0;
    std::int32_t reqYuanbao = 0;

    QZ_FIELDS(id, items, limit, name, reqYinbi, reqYuanbao);
};

class FudiQueryResult : public Record<FudiQueryResult> {
public:
    std::int32_t now = 0;
    // Seconds until the event ends.
    std::int32_t left = 0;
    ArrayObj<FudiGainInfo> gains;
    // Sent when asked for; the screens keep the last list.
    ArrayObj<FudisInfo> fudis;
    std::optional<std::string> huodongId;

    QZ_FIELDS(now, left, gains, fudis, huodongId);
};

// One draw: the prize the server drew and the pool's draws today, this one included.
class FudiGainResult : public Record<FudiGainResult> {
public:
    std::int32_t now = 0;
    double left = base::NaN;
    std::int32_t type = 0;
    std::int32_t itemId = 0;
    std::int32_t select = 0;
    std::int32_t gained = 0;
    // The prize's index in the pool's items.
    std::int32_t position = 0;

    QZ_FIELDS(now, left, type, itemId, select, gained, position);
};

// One event's entry in a continuous-login claim.
class ContinuousLoginPrizeResult : public Record<ContinuousLoginPrizeResult> {
public:
    // Days in the event's prize table.
    std::int32_t days = 0;
    // The reply's own `success`, whatever the entry says.
    std::int32_t success = 0;
    // The new claim state keyed by the day number as text; a missing day is state 0.
    base::Value gainInfo = nullptr;

    QZ_FIELDS(days, success, gainInfo);
};

// The continuous-login state the home screen shows.
class ContinuousLoginState : public Record<ContinuousLoginState> {
public:
    std::int32_t available = 0;

    QZ_FIELDS(available);
};

} // namespace qz::net::data::huodong
