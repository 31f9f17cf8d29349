#pragma once
// The item icon factory: a complete icon for any item id, as one sprite made of up to seven
// parts (quality frame, plate, picture, rubbing mask, badge, fragment mask, gem group). Frames,
// plates and overlays come from the interface shell's icon, head and equipment atlases; pictures
// are per-id pictures loading through the texture pool given.
//
// Icon families (getIconType, and the third argument of addItemIcon): 0 equipment, 1 skill and
// skill fragment, 2 hero, 3 face by id (callers pass it), 4 plain item (and any other kind),
// 5 gift pack, 10 hero soul, 11 equipment fragment, 12 ninja-way item, 13 gem, 14 rubbing,
// 15 rubbing fragment. The ids -1 and -2 are the two currencies whatever the family.
//
// Records that are missing (an equipment, skill or hero record, a gem's entry) leave the parts
// that depend on them out instead of failing: the icon of an equipment, skill or hero without
// its record is empty.
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::display {
class Sprite;
}

namespace qz::common::image {

class ResAllItemBase {
public:
    ResAllItemBase() = delete;

    static std::int32_t getIconType(std::int32_t itemId);
    // A new icon, not placed; the caller adds and places it.
    static std::shared_ptr<engine::display::Sprite> addItemIcon(std::int32_t itemId, std::int32_t poolId,
                                                                std::int32_t iconType);
    // The colour plate of a gem attribute ("stone_hongse" ... "stone_heise").
    static std::string getAttrType(std::string_view attribute);

    // What the layered rows' item icons share with these icons:
    // the frame grade of a rubbing's aptitude letter ("1" for "A" ... "4" for "D"; any other text
    // stays as it is, "null" for none, and names no frame);
    static std::string rubbingGrade(const std::optional<std::string>& aptitude);
    // the badge texture of a rubbing's seal type ("HP": "keying_hp_icon"...; any other type is
    // its own name, "null" for none);
    static std::string rubbingBadge(const std::optional<std::string>& type);
    // a record of a game data table, or undefined when the table or the record is missing (traced);
    static base::Value record(std::string_view table, const base::Value& id);
    // what a rubbing (or, with `fragment`, a rubbing fragment) id names in table "TuoBen"; none,
    // traced, without the table.
    struct Rubbing {
        std::optional<std::string> aptitude;
        std::optional<std::string> type;
        std::int32_t skillId = 0;
    };
    static std::optional<Rubbing> rubbing(std::int32_t itemId, bool fragment);
};

} // namespace qz::common::image
