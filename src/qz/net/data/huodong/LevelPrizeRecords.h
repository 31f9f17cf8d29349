#pragma once
// The level prizes, the VIP packs and the growth fund: which levels are claimed or bought. The
// prizes themselves are the game data's.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::huodong {

// The prize levels claimed, or the VIP levels whose pack is bought, as received (readers take
// them as numbers).
class LevelPrizeQueryRes : public Record<LevelPrizeQueryRes> {
public:
    ArrayObj<base::Value> levels;

    QZ_FIELDS(levels);
};

// One claim or purchase; a refused one has suc false.
class LevelPrizeGainRes : public Record<LevelPrizeGainRes> {
public:
    std::int32_t level = 0;
    bool suc = false;

    QZ_FIELDS(level, suc);
};

class GrowHuodongQueryRes : public Record<GrowHuodongQueryRes> {
public:
    // The player levels whose return has been collected, as received.
    ArrayObj<base::Value> fetchedLevels;
    // Non-zero once the fund is bought.
    std::int32_t canFetch = 0;

    QZ_FIELDS(fetchedLevels, canFetch);
};

} // namespace qz::net::data::huodong
