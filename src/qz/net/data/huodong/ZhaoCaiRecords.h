#pragma once
// The records of the lucky cat: gold paid for a draw that pays gold back, a few times while the
// event lasts, and the ticker's messages.
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::huodong {

// The event's state.
class ZhaoCaiRes : public Record<ZhaoCaiRes> {
public:
    // Draws left.
    std::int32_t left = 0;
    // The gold price of the next draw.
    std::int32_t cost = 0;
    // Seconds from the reply to the event's end.
    std::int32_t endTime = 0;
    // Recent ticker messages, as received.
    ArrayObj<base::Value> msg;
    // Never sent: the game client's listener writes the client clock at receipt (milliseconds) here,
    // and the screen counts endTime down from it.
    std::int32_t initTime = 0;

    QZ_FIELDS(left, cost, endTime, msg, initTime);
};

// One draw. The screen merges it into the state it holds.
class ZhaoCaiResult : public Record<ZhaoCaiResult> {
public:
    std::int32_t left = 0;
    // Gold won.
    std::int32_t ybCount = 0;
    // The price of the next draw.
    std::int32_t nextCost = 0;
    std::int32_t endTime = 0;
    std::int32_t cost = 0;

    QZ_FIELDS(left, ybCount, nextCost, endTime, cost);
};

// One ticker message (a push).
class ZhaoCaiMessege : public Record<ZhaoCaiMessege> {
public:
    std::optional<std::string> msg;

    QZ_FIELDS(msg);
};

} // namespace qz::net::data::huodong
