#pragma once
// The feast's record: food ordered with coupons or premium currency, eaten by a member of the team
// for potential, and coupons exchanged. Every reply of the module carries the whole state.
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::huodong {

class TeaQueryResult : public Record<TeaQueryResult> {
public:
    // Coupons held, and gained today.
    std::int32_t teaBagCount = 0;
    std::int32_t teaBagCountToday = 0;
    // Orders made today (four are free).
    std::int32_t chooseCount = 0;
    // Eatings left today.
    std::int32_t drinkCount = 0;
    // The premium price of an order once no free one is left.
    std::int32_t yuanbaoCost = 0;
    // The food of the last order, an index into the screen's pictures.
    std::int32_t pos = 0;

    QZ_FIELDS(teaBagCount, teaBagCountToday, chooseCount, drinkCount, yuanbaoCost, pos);
};

} // namespace qz::net::data::huodong
