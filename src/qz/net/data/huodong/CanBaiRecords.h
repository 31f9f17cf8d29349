#pragma once
// The exploration activity's records: how far the player has come, and one exploration with its
// reward.
#include "base/Object.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <memory>

namespace qz::net::data::huodong {

class CanBaiQueryResult : public Record<CanBaiQueryResult> {
public:
    // The activity's entry in the game data's events, which holds the limit.
    std::int32_t id = 0;
    // Explorations made.
    std::int32_t days = 0;
    bool can = false;

    QZ_FIELDS(id, days, can);
};

class CanBaiItem : public Record<CanBaiItem> {
public:
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;

    QZ_FIELDS(itemid, quantity);
};

// One exploration: the progress as in CanBaiQueryResult, then the reward (a reply without one reads
// as item 0, quantity 0).
class CanBaiSignResult : public Record<CanBaiSignResult, CanBaiQueryResult> {
public:
    std::shared_ptr<CanBaiItem> item = base::make<CanBaiItem>();
    std::int32_t again = 0;

    QZ_FIELDS(item, again);
};

} // namespace qz::net::data::huodong
