#pragma once
// The square cell of one ninja-way item, wherever the game shows one: the item's picture turning
// about its centre on the cell background ("rendao_cell_bg"), a count badge ("rendao_count") in
// the lower right corner, optionally the item's name below and the large background
// ("rendao_item_bg") behind the whole cell; or, for a locked item slot, the seal ("rendao_feng").
// The pictures come from the shared icon atlas (GameUI::atlas_icon), scaled by uiScale.
//
//   auto cell = base::make<RenDaoCell>(item->itemid, item->poolid, true);
//   cell->setData(item);
//   cell->setFengYin(false);      // builds it open; ids below 26000001 show no picture
//   cell->setCount(item->level);
//   cell->setShowName(true);
//
// A new cell is empty until its first build (setFengYin or showIcon); every build replaces the
// previous one whole, seal and large background included. An open build with a picture puts the
// cell on the animation clock (the current engine's juggler), which turns the picture a step per
// frame by the item's grade (0.06, 0.04, 0.025, else 0.01 radians; 0.02 without `data`), whatever
// the frame's length; removeIcon and dispose take it off again, so it is on the clock at most once.
// The count and the badge wait for an open build; the name label for `data`.
//
// The ninja-way screens make their cells directly; the team page, the item icon factory and the
// layered rows get them through qz::common::NinjaWayLink, which installLink sets to this class.
//
// Ownership: owns its pictures and texts; the juggler holds the cell while its picture turns.
#include "engine/animation/IAnimatable.h"
#include "qz/common/NinjaWayCell.h"

#include <cstdint>
#include <memory>

namespace engine::animation {
class Juggler;
}
namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::rendao {

class RenDaoCell : public qz::common::NinjaWayCell, public engine::animation::IAnimatable {
public:
    // Ids from this one on have a picture.
    static constexpr std::int32_t FIRST_ITEM_ID = 26000001;

    RenDaoCell(std::int32_t itemId, std::int32_t poolId, bool showBg);

    // Has the ninja-way link make cells of this class (the team page's, the item icons', the
    // layered rows').
    static void installLink();

    // Builds the cell sealed (true) or open (false); every setting rebuilds.
    void setFengYin(bool value) override;
    // Stores the three, then builds the cell open.
    void showIcon(std::int32_t itemId, std::int32_t poolId, bool showBg);
    // The number on the badge; nothing before an open build.
    void setCount(std::int32_t value) override;
    // Shows or hides the badge and its number.
    void setShowCount(bool value) override;
    // Makes the name label of `data` once (nothing without `data`), then shows or hides it.
    void setShowName(bool value) override;
    // Turns the picture or holds it; the cell stays on the clock.
    void setStartRotation(bool value) override;

    void advanceTime(double seconds) override;
    // Takes the cell off the clock and removes the open build's parts.
    void removeIcon();
    void dispose() override;

    // Whether the cell is on the animation clock.
    bool onClock() const;
    const std::shared_ptr<engine::display::Image>& fengImg() const { return _fengImg; }
    const std::shared_ptr<engine::display::Image>& cellBg() const { return _cellBg; }
    const std::shared_ptr<engine::display::Image>& countBg() const { return _countBg; }
    const std::shared_ptr<engine::text::TextField>& countTf() const { return _countTf; }
    const std::shared_ptr<engine::display::DisplayObject>& icon() const { return _icon; }
    const std::shared_ptr<engine::display::Image>& renDaoBg() const { return _renDaoBg; }
    const std::shared_ptr<engine::text::TextField>& nameTf() const { return _name; }

private:
    void build(bool sealed);

    std::int32_t _poolId;
    bool _showBg;
    bool _render = true;
    std::shared_ptr<engine::display::Image> _fengImg;
    std::shared_ptr<engine::display::Image> _cellBg;
    std::shared_ptr<engine::display::Image> _countBg;
    std::shared_ptr<engine::text::TextField> _countTf;
    std::shared_ptr<engine::display::DisplayObject> _icon;
    std::shared_ptr<engine::display::Image> _renDaoBg;
    std::shared_ptr<engine::text::TextField> _name;
    std::weak_ptr<engine::animation::Juggler> _clock;
};

} // namespace qz::ui::displays::rendao
