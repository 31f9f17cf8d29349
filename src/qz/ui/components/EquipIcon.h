#pragma once
// Equipment pictures:
//
// - EquipIcon, one equipment piece on the cell base: quality frame "head_G", backing
//   "equip_G_(id % 2 + 1)" and the small picture, where the grade G is the record's aptitude less
//   one for every five advance levels (and one more with fullAdvance). A fragment adds the fragment
//   mask. A piece named by uid shows, from the bag ("EquipBagData"), the recast mark when one of
//   its first three recast lines is open and the enchantment corner "corner_bg_G" with the mark
//   "icon_" + the eighth digit of the enchantment id.
// - FumoIcon, one enchantment piece (table "Fumo"): its small picture on an invisible "head_4".
// - EquipCell, one equipment slot of a team member (a plain control): slot background and label,
//   the piece's picture, its name, the strengthening-level corner, the refine corner and a mask
//   over the label. Callers store data, type, index and state on it.
//
// Every part is optional: a missing record or texture gives no part. Icons measure 105 times their
// own scale.
#include "base/Value.h"
#include "kit/core/KitControl.h"
#include "qz/ui/components/QZCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::textures {
class Texture;
}

namespace qz::ui::components {

class EquipIcon : public QZCell {
public:
    EquipIcon(std::int32_t equipId, std::int32_t poolId, bool isFragment = false,
              std::optional<std::string> uid = std::nullopt, bool fullAdvance = false, std::int32_t advanceLevel = 0);

    // Frame and backing for another advance level; the marks stay on top. The frame, backing and
    // enchantment corner replaced are disposed. Nothing on an icon without a frame.
    void setAdvanceLv(std::int32_t advanceLevel, std::int32_t equipId);
    // The gold frame "head_gold" in the quality frame's place. Nothing on an icon without a frame.
    void setGoldBg();

    const ImagePtr& fragmentMask() const { return _mask; }
    const ImagePtr& recastMark() const { return _zhuIcon; }
    const ImagePtr& frame() const { return _headBg; }
    const ImagePtr& backing() const { return _equipBg; }
    const ImagePtr& enchantCorner() const { return _fmBg; }
    const ImagePtr& enchantMark() const { return _fmIcon; }

    double width() const override;
    double height() const override;
    // The icon's square (105 units before its scale), so that its bounds agree with its size.
    base::Rectangle getBounds(const engine::display::DisplayObject* targetSpace) const override;
    void dispose() override;

private:
    void showGrade(std::int32_t grade, std::int32_t equipId);
    void addEnchantCorner(std::int32_t grade);

    ImagePtr _mask;
    ImagePtr _zhuIcon;
    ImagePtr _headBg;
    ImagePtr _equipBg;
    DisplayObjectPtr _equipIcon;
    ImagePtr _fmBg;
    ImagePtr _fmIcon;
};

class FumoIcon : public QZCell {
public:
    // Only the first two arguments are used; the rest match EquipIcon's.
    FumoIcon(std::int32_t fumoId, std::int32_t poolId, bool isFragment = false,
             std::optional<std::string> uid = std::nullopt, bool fullAdvance = false, std::int32_t advanceLevel = 0);

    double width() const override;
    double height() const override;
    base::Rectangle getBounds(const engine::display::DisplayObject* targetSpace) const override;
};

class EquipCell : public kit::core::KitControl {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;
    using TexturePtr = std::shared_ptr<engine::textures::Texture>;

    EquipCell();

    const base::Value& data() const { return _data; }
    void setData(base::Value value) { _data = std::move(value); }
    std::int32_t type() const { return _type; }
    void setType(std::int32_t value) { _type = value; }
    std::int32_t index() const { return _index; }
    void setIndex(std::int32_t value) { _index = value; }
    std::int32_t state() const { return _state; }
    void setState(std::int32_t value) { _state = value; }

    void setBackground(const TexturePtr& texture);
    // The slot label, centred on the background; what the slot shows stays above it.
    void setLabel(const TexturePtr& texture);
    // The mask over the label; null removes it.
    void setMask(const TexturePtr& texture);
    const DisplayObjectPtr& icon() const { return _item; }
    // The picture in the slot (not disposed when replaced); the background hides while it shows.
    void setIcon(DisplayObjectPtr picture);
    // The piece's name under the slot.
    void setText(std::string_view value);
    // The strengthening level on the corner "corner_bg_GRADE" at the bottom left.
    void setLevel(std::int32_t level, std::int32_t grade);
    // The refine corner "icon_right_down_LEVEL_GRADE" at the bottom right; level 0 removes it.
    void setJingLian(std::int32_t level, std::int32_t grade);
    // Empties the slot: picture, level and refine corners go, background and label come back.
    void reset();
    // Scales the cell and multiplies the scale of every child but text by `factor` (so pictures
    // show scaled twice; callers may compensate).
    void setScale(double factor);

    const ImagePtr& background() const { return _bg; }
    const ImagePtr& label() const { return _label; }
    const ImagePtr& mask() const { return _mask; }
    const ImagePtr& levelCorner() const { return _lvBg; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return _lvTxt; }
    const ImagePtr& refineCorner() const { return _jinglianBg; }
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _txt; }

    double width() const override;
    double height() const override;
    // The slot's box (its background's), so that its bounds agree with its size.
    base::Rectangle getBounds(const engine::display::DisplayObject* targetSpace) const override;
    void dispose() override;

private:
    ImagePtr _bg;
    ImagePtr _label;
    std::int32_t _type = -1;
    std::shared_ptr<engine::text::TextField> _txt;
    DisplayObjectPtr _item;
    std::int32_t _index = -1;
    base::Value _data;
    ImagePtr _lvBg;
    std::shared_ptr<engine::text::TextField> _lvTxt;
    ImagePtr _jinglianBg;
    std::int32_t _state = -1;
    ImagePtr _mask;
};

} // namespace qz::ui::components
