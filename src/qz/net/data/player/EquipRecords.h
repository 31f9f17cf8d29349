#pragma once
// The records of the equipment module's own replies: the equipment bag, selling and decomposing
// pieces, the equipment fragments, and the gems (their bag and a merge). A single piece is an
// EquipData and a fragment's count a SoulData (PlayerRecords.h).
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>

namespace qz::net::data::player {

// Every equipment piece the player owns, worn or not.
class EquipBagData : public Record<EquipBagData> {
public:
    ArrayObj<EquipData> equips;

    QZ_FIELDS(equips);
};

// Pieces sold.
class EquipSellRes : public Record<EquipSellRes> {
public:
    // The uids of the pieces sold, as received.
    ArrayObj<base::Value> equips;
    // The silver received.
    std::int32_t yinbi = 0;

    QZ_FIELDS(equips, yinbi);
};

// Pieces decomposed into materials.
class EquipSmeltRes : public Record<EquipSmeltRes> {
public:
    // The uids of the pieces decomposed, as received.
    ArrayObj<base::Value> equips;
    // The materials received.
    ArrayObj<SimpleItemData> items;
    // The silver received.
    std::int32_t yinbi = 0;

    QZ_FIELDS(equips, items, yinbi);
};

// The equipment fragments held: each fragment's id and count.
class FragmentBagData : public Record<FragmentBagData> {
public:
    ArrayObj<SoulData> fragments;

    QZ_FIELDS(fragments);
};

// A gem merge: the gem used and how many, the gem obtained and how many.
class MergeStoneRes : public Record<MergeStoneRes> {
public:
    std::int32_t from = 0;
    std::int32_t from_quantity = 0;
    std::int32_t to = 0;
    std::int32_t to_quantity = 0;

    QZ_FIELDS(from, from_quantity, to, to_quantity);
};

// The gems held, by item id with their count.
class StoneBagData : public Record<StoneBagData> {
public:
    ArrayObj<SimpleItemData> items;

    QZ_FIELDS(items);
};

} // namespace qz::net::data::player
