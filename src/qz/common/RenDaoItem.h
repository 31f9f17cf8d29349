#pragma once
// A ninja-way item as the screens show it: the server's item (its id, level, experience, wearer
// and instance id) joined with its record of the game data table "Spirit" (name, grade, essence
// price, attribute keys and their values by level). Every builder of the ninja-way data manager
// makes a new one; screens change `selected`, `exp` and `addExp` on their copies.
//
// An item of one attribute (spiritType 0) has one key in attType with base and addAttribute; an
// item of two (spiritType 1) joins its keys with ";" ("attack_white;define_white") and has one
// entry per key in bases and addAttributes. At level L a key gives base + (L - 1) × addAttribute.
// Grades run from 1 (the best, "A") to 4.
//
// Made by the ninja-way data manager (IRenDaoManager); held by the item's cell and by the rows and
// pop-ups that show it.
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace base {
class Value;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::common {

class RenDaoItem : public base::Object {
public:
    std::int32_t spiritType = 0;
    std::vector<std::int32_t> addAttributes;
    std::vector<std::int32_t> bases;
    // The item's id (its key of the table's section "items").
    std::int32_t itemid = 0;
    // The texture pool its pictures load in.
    std::int32_t poolid = 0;
    std::int32_t count = 0;
    std::string name;
    std::int32_t apt = 0;
    // The essence price.
    std::int32_t jingqi = 0;
    // "" for none.
    std::string attType;
    std::int32_t addAttribute = 0;
    std::int32_t base = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    // The name of the member wearing it; "" in the bag.
    std::string zhuangbeizhe;
    // The wearing member's index, -1 in the bag, and the item slot on it.
    std::int32_t teamMember = 0;
    std::int32_t memberPos = 0;
    std::string uid;
    // The experience it gives when fed to another item.
    std::int32_t addExp = 0;
    bool selected = false;
    // The atlas the screens showing it draw from.
    std::shared_ptr<engine::textures::TextureAtlas> atlas;

    // The item a value holds, or one read from a plain object's properties of the same names (no
    // atlas); null for anything else.
    static std::shared_ptr<RenDaoItem> of(const base::Value& value);
};

} // namespace qz::common
