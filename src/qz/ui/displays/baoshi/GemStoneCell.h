#pragma once
// A gem's picture: the black frame "stone_heise" of the icon atlas and, for a gem with a "Stone"
// record from 27010001 on, its picture (RIStoneIcon) 17 u right and 7 u down in the frame; a
// locked socket shows only the seal "stone_fengyin". A gem without record shows the frame alone.
// The inlay and picker rows use it, and so do the merge screens.
//
// Ownership: owns the frame and the picture; the picture loads through the caller's texture pool.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display

namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::baoshi {

class GemStoneCell : public kit::core::KitControl {
public:
    // The first id whose gem has a picture.
    static constexpr std::int32_t FIRST_PICTURED = 27010001;

    GemStoneCell(std::int32_t itemid, std::int32_t poolid, bool locked);

    // The gem screens' level and attribute labels: 100 u wide, 5 points, black (or the colour
    // given), the icon `icon` of the icon atlas beside the text.
    static std::shared_ptr<components::QZIconLabel> iconLabel(std::string_view icon, const std::string& text,
                                                              std::uint32_t color = 0);
    // The frame of an attribute kind: the black frame for every kind.
    static std::string getAttrType(std::string_view attrType);

    const std::shared_ptr<engine::display::Image>& frame() const { return _cellBg; }
    const std::shared_ptr<engine::display::DisplayObject>& picture() const { return _icon; }

    void dispose() override;

private:
    void showStoneIcon();
    void showFrame(std::string_view name);

    std::int32_t _itemid;
    std::int32_t _poolid;
    std::shared_ptr<engine::display::Image> _cellBg;
    std::shared_ptr<engine::display::DisplayObject> _icon;
};

} // namespace qz::ui::displays::baoshi
