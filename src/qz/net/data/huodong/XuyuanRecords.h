#pragma once
// The wish tree's records: a member of the player's team placed under the tree wishes, once a day
// for free and, from VIP level 3, more often with wish stars.
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::huodong {

class XuyuanData : public Record<XuyuanData> {
public:
    // Wishes used today: free, and with wish stars.
    std::int32_t freeCount = 0;
    std::int32_t vipCount = 0;
    // The member under the tree.
    std::int32_t soulId = 0;

    QZ_FIELDS(freeCount, vipCount, soulId);
};

// One wish: the state as in XuyuanData, then what it gave.
class XuyuanRes : public Record<XuyuanRes, XuyuanData> {
public:
    std::int32_t souleGet = 0;
    std::int32_t count = 0;

    QZ_FIELDS(souleGet, count);
};

} // namespace qz::net::data::huodong
