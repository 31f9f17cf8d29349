#pragma once
// What the item pop-ups read of an item: its fields, alike from a reply record (ItemData,
// SimpleItemData) or a plain object an opener built, and the one table of what each kind of item
// shows in a row: the record it is named from and the name (and, in the chest's rows, the second
// line).
//
//   BagItemRules::itemId(entry);               // 0 when the entry has no item id
//   BagItemRules::packRow(23000001).name;      // the gift pack row's name
//   BagItemRules::chestRow(-1, 100);           // {"元宝", "100"}
//
// A missing table, record or `info` names nothing (traced where a table or record fails): the row
// still shows its icon and count.
#include "base/Value.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::bag {

class BagItemRules {
public:
    BagItemRules() = delete;

    // The field `name` of a record or a plain object; undefined for anything else.
    static base::Value field(const base::Value& item, const char* name);
    // The item id and quantity of an entry (0 when missing).
    static std::int32_t itemId(const base::Value& item);
    static std::int32_t quantity(const base::Value& item);
    // Writes the item id into the entry itself: a record's field or a plain object's property.
    // False when the entry is neither.
    static bool writeItemId(const base::Value& item, std::int32_t id);
    // Whether the entry is something a row can read (a record or a plain object).
    static bool readable(const base::Value& item);

    struct Shown {
        std::string name;
        std::string detail; // the chest row's second line
    };
    // The gift pack row's name of the id (before `extra.name`, which the row applies).
    static Shown packRow(std::int32_t itemId);
    // The chest row's two lines of the id and quantity; its first line names the chest headline.
    static Shown chestRow(std::int32_t itemId, std::int32_t quantity);
    // The information window's description: `info.desc` of the item's record; "" without one.
    static std::string description(std::int32_t itemId);
};

} // namespace qz::ui::displays::bag
