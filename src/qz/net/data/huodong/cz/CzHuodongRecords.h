#pragma once
// The recharge rebate events: the event's state with its claim state per prize tier, and the reply
// to one claim. The claim state and the event's definition travel untyped; only the screens read
// them.
#include "base/Value.h"
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::huodong::cz {

class CzHuodongQueryRes : public Record<CzHuodongQueryRes> {
public:
    // The running event; the screens ask again, with its definition, when it is not the one they hold.
    std::int32_t huoDongId = 0;
    // The player's recharge total as the event counts it.
    std::int32_t chargeTotal = 0;
    // {"total": [...], "every": [...]}, each entry {index, value}; undefined when not sent.
    base::Value resultGainInfo;
    // The event's definition (texts, time span, tiers), sent only when asked for; the screens test
    // it for presence, so it stays undefined when not sent.
    base::Value resource;

    QZ_FIELDS(huoDongId, chargeTotal, resultGainInfo, resource);
};

class CzHuodongGainRes : public Record<CzHuodongGainRes> {
public:
    std::int32_t chargeTotal = 0;
    bool success = false;
    // The new claim state, in the query's form; null when not sent.
    base::Value resultGainInfo = nullptr;

    QZ_FIELDS(chargeTotal, success, resultGainInfo);
};

} // namespace qz::net::data::huodong::cz
