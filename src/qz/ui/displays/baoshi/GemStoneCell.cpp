/*
 * Draws a gem or a sealed socket as a frame from the icon atlas with an optional picture on top.
 * The constructor picks the case once from its arguments, and dispose takes both parts off again.
 * The static helpers serve other gem screens and need no cell.
 */
#include "qz/ui/displays/baoshi/GemStoneCell.h"

#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/RIPicture.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::baoshi {

using qz::common::Constants;

GemStoneCell::GemStoneCell(std::int32_t itemid, std::int32_t poolid, bool locked) : _itemid(itemid), _poolid(poolid)
{
    if (locked) {
        showFrame("stone_fengyin");
    } else {
        showStoneIcon();
    }
}

std::shared_ptr<components::QZIconLabel> GemStoneCell::iconLabel(std::string_view icon, const std::string& text,
                                                                 std::uint32_t color)
{
    auto label = base::make<components::QZIconLabel>(
        100 * Constants::uiScale(), std::int32_t(fonts::FontSize::getFontSizeFromPC(5)), color, "Verdana", "left");
    label->setIcon(icon);
    label->setText(text);
    label->setTouchable(false);
    return label;
}

std::string GemStoneCell::getAttrType(std::string_view)
{
    return "stone_heise";
}

void GemStoneCell::showFrame(std::string_view name)
{
    const auto& atlas = GameUI::atlas_icon();
    // Without the atlas or the texture the cell simply has no frame, so frame() can be null while
    // showStoneIcon still adds the picture.
    if (!atlas) return;
    _cellBg = qz::common::QZUtil::getImage(name, atlas);
    if (!_cellBg) return;
    _cellBg->setScale(Constants::uiScale());
    addChild(_cellBg);
}

void GemStoneCell::showStoneIcon()
{
    const base::Value record = data::GemStoneDataManger::stoneRecord(_itemid);
    if (record.isUndefined()) {
        showFrame("stone_heise");
        return;
    }
    showFrame(getAttrType(data::ManagerSupport::property(record, "attrType").toString()));
    // The frame is already a child at this point, so the picture is added after it and lies over
    // it.
    if (_itemid < FIRST_PICTURED) return;
    const double s = Constants::uiScale();
    auto picture = qz::common::image::RIStoneIcon::create(_itemid, _poolid);
    picture->setScale(s);
    picture->setX(17 * s);
    picture->setY(7 * s);
    _icon = picture;
    addChild(_icon);
}

void GemStoneCell::dispose()
{
    // The checks cover a locked cell, which has no picture, and a second call after the resets.
    if (_cellBg) _cellBg->removeFromParent(true);
    if (_icon) _icon->removeFromParent(true);
    _cellBg.reset();
    _icon.reset();
    KitControl::dispose();
}

} // namespace qz::ui::displays::baoshi
