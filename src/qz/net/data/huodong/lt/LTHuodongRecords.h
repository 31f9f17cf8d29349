#pragma once
// The limited-time events: each with its texts, a countdown and prize entries, either a prize to
// claim a number of times or an exchange (give `cost`, receive `prize`).
#include "base/Numbers.h"
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::huodong::lt {

class LTHuodongItem : public Record<LTHuodongItem> {
public:
    std::int32_t itemId = 0;
    std::int32_t num = 0;
    // Whatever came beside the item, as decoded; undefined when nothing did.
    base::Value extra;

    QZ_FIELDS(itemId, num, extra);
};

class LTHuodongPrizes : public Record<LTHuodongPrizes> {
public:
    // The entry's number in its event, sent back in claims.
    std::int32_t index = 0;
    // "prize" or "exchange".
    std::optional<std::string> prizeType;
    // The button state as the server reports it.
    std::int32_t state = 0;
    // Claims or exchanges still allowed.
    std::int32_t canGainNum = 0;
    ArrayObj<LTHuodongItem> prize;
    ArrayObj<LTHuodongItem> cost;
    std::optional<std::string> desc;

    QZ_FIELDS(index, prizeType, state, canGainNum, prize, cost, desc);
};

class LTHuodongData : public Record<LTHuodongData> {
public:
    std::int32_t id = 0;
    std::optional<std::string> title;
    std::optional<std::string> desc;
    std::int32_t priority = 0;
    // Milliseconds until the event ends.
    double remainTime = base::NaN;
    ArrayObj<LTHuodongPrizes> prizes;
    std::int32_t prizeNum = 0;

    QZ_FIELDS(id, title, desc, priority, remainTime, prizes, prizeNum);
};

class LTHuodongRes : public Record<LTHuodongRes> {
public:
    ArrayObj<LTHuodongData> huodongs;

    QZ_FIELDS(huodongs);
};

} // namespace qz::net::data::huodong::lt
