#pragma once
// The records of the enchantment module: an enchantment, an item worn and strengthened like an
// equipment piece, and the bag of them.
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::player {

// One enchantment.
class FumoData : public Record<FumoData, ItemData> {
public:
    // Strengthening level.
    std::int32_t strength = 0;
    // The link id (an equipment piece carries the same field).
    std::optional<std::string> fid;
    // Combination ids, as received (an equipment piece's are its fmcombines).
    ArrayObj<base::Value> combines;

    QZ_FIELDS(strength, fid, combines);
};

// The enchantments owned.
class FumoBagData : public Record<FumoBagData> {
public:
    ArrayObj<FumoData> fumos;

    QZ_FIELDS(fumos);
};

} // namespace qz::net::data::player
