#pragma once
// The stamina meals' record: which of the day's two meals were eaten, and the server's clock.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::huodong {

class ChiJiRes : public Record<ChiJiRes> {
public:
    // One entry per meal time, truthy once eaten: 0 the noon meal (12:00 to 14:00), 1 the evening
    // meal (18:00 to 20:00). The values as received.
    ArrayObj<base::Value> eatUp;
    // The server's time, in seconds since 1970 (UTC); the meal screen reads the hour in UTC+8.
    std::int32_t nowTime = 0;

    QZ_FIELDS(eatUp, nowTime);
};

} // namespace qz::net::data::huodong
