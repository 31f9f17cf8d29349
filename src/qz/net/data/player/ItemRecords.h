#pragma once
// The records of the item module's own replies: the bag, what opening a gift pack or boxes gave,
// and an experience card used on a hero. A single item is an ItemData, or one of its kinds
// (PlayerRecords.h).
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>

namespace qz::net::data::player {

// The items in the bag.
class ItemBagData : public Record<ItemBagData> {
public:
    ArrayObj<ItemData> items;

    QZ_FIELDS(items);
};

// What opening a gift pack, or several boxes, gave.
class LibaoData : public Record<LibaoData> {
public:
    ArrayObj<SimpleItemData> items;
    // The gift pack or box opened.
    std::int32_t itemid = 0;

    QZ_FIELDS(items, itemid);
};

// An experience card used on a hero: the hero, the experience added and its level before and after.
class ExpCardUseRes : public Record<ExpCardUseRes> {
public:
    std::int32_t roleId = 0;
    std::int32_t expAdd = 0;
    std::int32_t oldLevel = 0;
    std::int32_t curLevel = 0;

    QZ_FIELDS(roleId, expAdd, oldLevel, curLevel);
};

} // namespace qz::net::data::player
