#pragma once
// The two cells of refining, on the game-object cell base:
//
// - EquipJingLianCell(itemId, poolId, dengJie, jindu, atlas, advanceLevel): one equipment piece as
//   its quality frame ("head_" + base quality 1 to 4; "head_5" for an item that is no equipment),
//   the backing "equip_" + quality + "_" + (id % 2 + 1), the small picture and, for base quality 1
//   or 2 and with a badge atlas, the left badge with `jindu` (the strengthen level) and, from
//   grade 1, the right badge "icon_right_down_" + grade + "_" + quality.
//
//     auto cell = base::make<EquipJingLianCell>(22010021, pool, 3, 12, atlas, 0);
//
// - EquipCaiLiaoCell(data, poolId, atlas): one refining material with the number of pieces the
//   bag holds, written in its count label (there is no other counter). A cell built while the bag
//   holds none is masked, has no label and counts 0 whatever is set; one built with pieces keeps
//   its label down to 0.
//
// Both are complete after construction; their pictures load through the pool given, and their
// owner flattens them once it has loaded. Lengths are design units times Constants::uiScale().
#include "qz/ui/components/QZCell.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::textures {
class TextureAtlas;
}
namespace kit::display {
class Scale3Image;
}

namespace qz::ui::displays::equip::jinglian {

class JingLianCaiLiaoData;

class EquipJingLianCell : public components::QZCell {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    EquipJingLianCell(std::int32_t itemId, std::int32_t poolId, std::int32_t dengJie, std::int32_t jindu,
                      AtlasPtr atlas, std::int32_t advanceLevel);
    ~EquipJingLianCell() override;

    std::int32_t itemId() const { return _itemId; }
    const ImagePtr& leftBadge() const { return _dLeftIcon; }
    const ImagePtr& rightBadge() const { return _dRightIcon; }
    const std::shared_ptr<engine::text::TextField>& leftBadgeText() const { return _jinduTf; }
    const DisplayObjectPtr& itemIcon() const { return _itemIcon; }
    const ImagePtr& backing() const { return _equipBg; }

    // A touchable image of the atlas's texture at design units (mx, my) with the two scales,
    // added to the cell; null, adding nothing, when the atlas lacks it.
    ImagePtr addStaticImageMXY(const AtlasPtr& atlas, std::string_view name, double mx, double my, double scaleX,
                               double scaleY);

    void dispose() override;

private:
    void createItem();
    void createDownIcon(std::int32_t quality);

    std::int32_t _itemId;
    std::int32_t _poolId;
    std::int32_t _dengJie;
    std::int32_t _jindu;
    AtlasPtr _atlas;
    DisplayObjectPtr _itemIcon;
    ImagePtr _dLeftIcon;
    ImagePtr _dRightIcon;
    std::int32_t _advanceLevel;
    ImagePtr _equipBg;
    std::shared_ptr<engine::text::TextField> _jinduTf;
};

class EquipCaiLiaoCell : public components::QZCell {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    EquipCaiLiaoCell(std::shared_ptr<const JingLianCaiLiaoData> data, std::int32_t poolId, AtlasPtr atlas);
    ~EquipCaiLiaoCell() override;

    // The number the label shows; 0 without a label.
    std::int32_t count() const;
    // With a label: shows n (its background redrawn to fit); without one nothing happens.
    void setCount(std::int32_t n);
    // The count of the bag now (a cell without label stays without).
    void recsetCount();
    void setMaskVisible(bool v);

    const std::shared_ptr<const JingLianCaiLiaoData>& cellData() const { return _cellData; }
    std::int32_t itemid() const { return _itemid; }
    const ImagePtr& mask() const { return _mask; }
    const std::shared_ptr<engine::text::TextField>& numLabel() const { return _numtf; }
    const std::shared_ptr<kit::display::Scale3Image>& numBg() const { return _numBgImage; }

    ImagePtr addStaticImageMXY(const AtlasPtr& atlas, std::string_view name, double mx, double my, double scaleX,
                               double scaleY);

    void dispose() override;

    // The bag's count of an item (0 without a bag manager or a stored bag).
    static std::int32_t bagCount(std::int32_t itemid);

private:
    void createUI();
    void drawNumbg(std::int32_t n);

    std::int32_t _itemid;
    std::int32_t _poolid;
    AtlasPtr _atlas;
    ImagePtr _mask;
    std::shared_ptr<const JingLianCaiLiaoData> _cellData;
    std::shared_ptr<engine::text::TextField> _numtf;
    std::shared_ptr<kit::display::Scale3Image> _numBgImage;
};

} // namespace qz::ui::displays::equip::jinglian
