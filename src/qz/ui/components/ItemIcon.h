#pragma once
// Two simpler item pictures beside the universal prize icon (ItemIcon2):
//
// - ItemIcon, a cell for a consumable item, a gift pack, silver or a hero soul. It picks the table
//   by the second digit of the id ("5" TeShu, "4" FuZhu, "3" LiBao) rather than by the whole kind:
//   such an item with a record is "head_bg", "icon_item" and its small picture; silver (-2) is
//   "head_5", "icon_item" and "yinbi_b"; a soul is the hero's head (RoleHeadCell) with the soul
//   mark. Anything else, an equipment fragment included, is an empty cell. It measures 105 times
//   its own scale.
// - ItemCell, a plain screen control showing any item id as frame, plate and small picture: an
//   equipment's frame follows its aptitude (1 to 4; no frame otherwise), every other kind "head_5".
//
// Both are complete after their constructor; per-id pictures load through the texture pool given
// (-1: the current pool).
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::components {

class ItemIcon : public QZCell {
public:
    ItemIcon(std::int32_t itemId, std::int32_t poolId);

    double width() const override;
    double height() const override;

    // A touchable image of the atlas's texture `name` added to the icon at design units (mx, my)
    // with the two scales; null, adding nothing, when the atlas lacks it.
    ImagePtr addStaticImageMXY(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name,
                               double mx, double my, double scaleX, double scaleY);
};

class ItemCell : public QZKitControl {
public:
    ItemCell(std::int32_t itemId, std::int32_t poolId);

    std::int32_t itemId() const { return _itemId; }

protected:
    virtual void createItem();

    std::int32_t _itemId;
    std::int32_t _poolId;
};

} // namespace qz::ui::components
