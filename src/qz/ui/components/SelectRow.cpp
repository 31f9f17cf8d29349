/*
 * Builds the shared parts of a selectable row and sends the touches of all of them through one
 * inherited tap rule. When that rule reports a tap, onTouch compares the event's current target
 * with the stored parts to choose between the row's action and the icon's. Both backgrounds
 * listen, since the selection decides which of them is visible. The plate measured by addPlates is
 * what addCheck needs for its placement, so the backgrounds come first.
 */
#include "qz/ui/components/SelectRow.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/LeafCheckBox.h"

namespace qz::ui::components {

using qz::common::Constants;

SelectRow::Plate SelectRow::addPlates(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, double margin,
                                      double height)
{
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const Listener touch(this, &SelectRow::qzTouchEventHandle);
    const auto plate = [&](const char* name, bool shown) {
        auto image = addStaticImageXY(atlas, name);
        if (!image) return image;
        image->setScale(s);
        // Set after the scale, so the width is stretched to fit while the height keeps uiScale.
        image->setWidth(W - margin);
        // The shift halves a whole number, which keeps x on a whole pixel: a stage of 640 and a
        // width of 605 give 35 >> 1 = 17.
        image->setX(std::int32_t(W - image->width()) >> 1);
        image->setTouchable(true);
        image->setVisible(shown);
        image->addEventListener(engine::events::TouchEvent::TOUCH, touch);
        addChildToLayer(image, LAYER_BG);
        return image;
    };
    _bg = plate("list_bg", true);
    _bg_select = plate("list_select", false);
    return {_bg ? _bg->x() : 0, _bg ? _bg->width() : W - margin, _bg ? _bg->height() : height};
}

void SelectRow::addIcon(std::int32_t itemId, std::int32_t poolId, std::int32_t iconType)
{
    _cell = addItemIcon(itemId, poolId, iconType, 40, 20);
    if (!_cell) return;
    _cell->setTouchable(true);
    _cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SelectRow::qzTouchEventHandle));
}

void SelectRow::addCheck(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const Plate& plate)
{
    const double s = Constants::uiScale();
    _check = base::make<LeafCheckBox>(atlas, "select", "selected");
    // With uiScale 1 and a plate at x 20, 600 wide and 160 high, the box lands at x 508 and y 40.
    // The y counts on a box 80 units high.
    _check->setX(plate.x + plate.width - 112 * s);
    _check->setY((plate.height - 80 * s) * 0.5);
    _check->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SelectRow::qzTouchEventHandle));
    addChildToLayer(_check, LAYER_BG);
}

// Call it once the parts exist: a part added later starts in its unselected look, whatever
// _selected says.
void SelectRow::showSelected(bool value)
{
    _selected = value;
    if (_check) _check->setSelected(_selected);
    if (_bg_select) _bg_select->setVisible(_selected);
    if (_bg) _bg->setVisible(!_selected);
}

void SelectRow::onTouch(engine::events::TouchEvent* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    if (_cell && target == _cell.get()) {
        onIconTap();
        // Runs after onIconTap, so the row must still be alive when that returns.
        if (const auto container = layerScrollContainer()) container->stopScrolling();
    } else if ((_bg && target == _bg.get()) || (_bg_select && target == _bg_select.get()) ||
               (_check && target == _check.get())) {
        onRowTap();
    }
}

} // namespace qz::ui::components
