#pragma once
// The secret shop's state: the goods on offer, and what refreshing them early costs.
#include "base/Numbers.h"
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::mystery {

// One good on offer: costNum of item costId buys num of item itemId.
class MysteryGoodItem : public Record<MysteryGoodItem> {
public:
    // The good, sent back to buy it.
    std::int32_t id = 0;
    // The good's state as the server reports it; the shop row is drawn from it.
    std::int32_t state = 0;
    std::int32_t itemId = 0;
    std::int32_t num = 0;
    std::int32_t costId = 0;
    std::int32_t costNum = 0;
    // Whatever the server adds, as decoded; undefined when it adds nothing.
    base::Value extra;

    QZ_FIELDS(id, state, itemId, num, costId, costNum, extra);
};

class MysteryData : public Record<MysteryData> {
public:
    std::int32_t freeNum = 0;
    // Refreshes that can still be bought with gold.
    std::int32_t yuanBaoNum = 0;
    // Milliseconds from the reply's arrival to the next refresh of its own.
    double nextFreeTime = base::NaN;
    // The gold price of a refresh.
    std::int32_t constYuanbao = 0;
    ArrayObj<MysteryGoodItem> goods;

    QZ_FIELDS(freeNum, yuanBaoNum, nextFreeTime, constYuanbao, goods);
};

} // namespace qz::net::data::mystery
