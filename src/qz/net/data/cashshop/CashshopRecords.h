#pragma once
// The records of the cash shop's own replies: a purchase, the recruit state and a recruit. The
// secret shop's are in data/mystery.
#include "base/Object.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>
#include <memory>

namespace qz::net::data::cashshop {

// A purchase of a store entry.
class BuyItemRes : public Record<BuyItemRes> {
public:
    // The store entry.
    std::int32_t sn = 0;
    std::int32_t count = 0;
    std::int32_t itemid = 0;

    QZ_FIELDS(sn, count, itemid);
};

// One recruit kind's state.
class RecruitInfo : public Record<RecruitInfo> {
public:
    // Seconds until the next free recruit.
    std::int32_t cooldown_sec = 0;
    // Free recruits left today, and per day.
    std::int32_t free_count = 0;
    std::int32_t free_limit = 0;
    // The gold price of one recruit.
    std::int32_t yuanbao = 0;
    std::int32_t first_cash = 0;

    QZ_FIELDS(cooldown_sec, free_count, free_limit, yuanbao, first_cash);
};

// The three recruit kinds' states (the store shows them as t3, t2, t1). A kind the reply leaves out
// is all zeros, never missing.
class RecruitInfoRes : public Record<RecruitInfoRes> {
public:
    std::shared_ptr<RecruitInfo> t1 = base::make<RecruitInfo>();
    std::shared_ptr<RecruitInfo> t2 = base::make<RecruitInfo>();
    std::shared_ptr<RecruitInfo> t3 = base::make<RecruitInfo>();

    QZ_FIELDS(t1, t2, t3);
};

// The recruit event's extra prize: the prizes on offer and the one given.
class RecruitHuodong : public Record<RecruitHuodong> {
public:
    ArrayObj<player::SimpleItemData> items;
    // The index in items of the prize given.
    std::int32_t pos = 0;

    QZ_FIELDS(items, pos);
};

// A recruit.
class RecruitRes : public Record<RecruitRes> {
public:
    // What was recruited: the recruit screen builds the member shown from it.
    std::int32_t item_id = 0;
    std::int32_t is_soul = 0;
    std::int32_t item_count = 0;
    // Null unless the reply carries a hero; nothing reads it.
    std::shared_ptr<player::RoleData> role;
    // The recruit event's extra prize; an empty one when the reply has none.
    std::shared_ptr<RecruitHuodong> bonus = base::make<RecruitHuodong>();

    QZ_FIELDS(item_id, is_soul, item_count, role, bonus);
};

} // namespace qz::net::data::cashshop
