#pragma once
// What the layered selection rows share (the equipment sell list's EquipSellElementRender, the
// comprehension picker's SkillThinkSelectElementRender): a plain and a selected background, the
// item's icon, a check box and the selection, with their getters; a tap on either background or on
// the box reaches `onRowTap`, a tap on the icon `onIconTap` (then the container stops scrolling),
// each row's own.
//
//   const auto plate = addPlates(atlas, 40 * s, 160 * s);   // "list_bg", "list_select"
//   addIcon(integer(_data, "equip_id"), integer(_data, "poolid"), 0);
//   ... the row's texts ...
//   addCheck(atlas, plate);
//
// Every part takes the row's tap rule (qzTouchEventHandle). A missing texture leaves its part out.
#include "qz/ui/components/QzLayerElementRender.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace qz::ui::components {
class LeafCheckBox;
}

namespace qz::ui::components {

class SelectRow : public QzLayerElementRender {
public:
    bool selected() const { return _selected; }

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& bgSelect() const { return _bg_select; }
    const std::shared_ptr<LeafCheckBox>& check() const { return _check; }
    const std::shared_ptr<engine::display::DisplayObject>& cell() const { return _cell; }

protected:
    using QzLayerElementRender::QzLayerElementRender;

    // Where the plain background lies: left edge, width and height (the given margin and height
    // when the atlas lacks it).
    struct Plate {
        double x, width, height;
    };
    // The two backgrounds "list_bg" (shown) and "list_select" (hidden), scaled by uiScale, as wide
    // as the stage less `margin` and centred on it, into "layerBg".
    Plate addPlates(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, double margin, double height);
    // The item's icon 40 x 20 design units in, touchable.
    void addIcon(std::int32_t itemId, std::int32_t poolId, std::int32_t iconType);
    // The check box "select"/"selected" 112 u left of the plate's right end, centred on it.
    void addCheck(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const Plate& plate);
    // The selection shown: the box and the backgrounds follow `value`.
    void showSelected(bool value);

    void onTouch(engine::events::TouchEvent* event) override;
    // A tap on a background or on the box.
    virtual void onRowTap() = 0;
    // A tap on the icon.
    virtual void onIconTap() = 0;

    std::shared_ptr<engine::display::Image> _bg, _bg_select;
    std::shared_ptr<LeafCheckBox> _check;
    std::shared_ptr<engine::display::DisplayObject> _cell;
    bool _selected = false;
};

} // namespace qz::ui::components
