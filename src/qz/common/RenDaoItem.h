#pragma once
// A ninja-way item as the screens read it: its attribute keys and their values by level. An item
// of one attribute (spiritType 0) has one key in attType with base and addAttribute; an item of
// several joins its keys with ";" ("attack_white;define_white") and has one entry per key in bases
// and addAttributes. At level L a key gives int(base + (L - 1) × addAttribute).
//
// Made by the ninja-way data manager from a worn item (IRenDaoManager::getRenDaoItemBySpiritData);
// held by the item's cell.
#include "base/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz::common {

class RenDaoItem : public base::Object {
public:
    // The item's id (its key of the game data tables).
    std::int32_t id = 0;
    std::int32_t spiritType = 0;
    std::string attType;
    double base = 0;
    double addAttribute = 0;
    std::vector<double> bases;
    std::vector<double> addAttributes;
    std::int32_t level = 0;
};

} // namespace qz::common
