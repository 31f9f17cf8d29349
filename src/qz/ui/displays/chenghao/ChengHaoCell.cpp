/*
 * Builds a title badge once, in the constructor, from atlas images stacked on each other, and
 * releases them in dispose. A title not held ends early with a single frame. For a held one, a
 * single number, taken from the rank tier or the limited level, completes the names of the frame,
 * overlay and plate images. Parts are created in the order their positions depend on and added
 * afterwards in drawing order.
 */
#include "qz/ui/displays/chenghao/ChengHaoCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::chenghao {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

// A null type reads as an empty text, matches nothing and so falls to the level badge.
bool isRankTitle(const base::Value& type)
{
    const std::string t = type.isNullish() ? std::string() : type.toString();
    return t == "WITH_WORLDBOSS" || t == "WITH_RENJIEWAR" || t == "LASTHIT";
}

} // namespace

// 1001 gives 6 and 1006 gives 1; 1007 gives 6 again and 1010 gives 3.
std::int32_t ChengHaoCell::rankTier(std::int32_t id)
{
    if (id >= 1001 && id <= 1006) return 1007 - id;
    if (id >= 1007 && id <= 1010) return 1013 - id;
    return 0;
}

// Level 0 gives 1 and level 9 gives 6, so the image suffix stays within 1 to 6.
std::int32_t ChengHaoCell::levelBadge(std::int32_t level)
{
    return std::clamp(level, 1, 6);
}

ChengHaoCell::ChengHaoCell(std::shared_ptr<ChengHaoInfo> info,
                           const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
    : _data(std::move(info))
{
    const double u = Constants::uiScale();
    // A null record is drawn like a title not held; past this block _data can be used without
    // checks.
    if (!_data || !_data->owen) {
        cell = QZUtil::getImage("cell", atlas, false);
        cell->setScale(u);
        addChild(cell);
        return;
    }
    cell = QZUtil::getImage(titleIcon(_data->id, _data->iconName), atlas, true);
    cell->setScale(u);
    cell->setX(6 * u);
    cell->setY(6 * u);
    if (!_data->available) {
        _mask = QZUtil::getImage("mask", atlas, true);
        _mask->setScale(u);
        _mask->setX(6 * u);
        _mask->setY(6 * u);
    }
    const bool rank = isRankTitle(_data->type);
    // A level 9 title that is no rank title uses "level_bg_6" while its label says 9; a rank title
    // with id 1002 uses "level_bg_5".
    const std::string n = std::to_string(rank ? rankTier(_data->id) : levelBadge(_data->level));
    level_bg_down = QZUtil::getImage("level_bg_" + n, atlas, true);
    level_bg_down->setScale(u);
    if (rank) {
        level_bg_up = QZUtil::getImage("level_icon_" + n, atlas, true);
        level_bg_up->setScale(u);
    }
    _levelIcon = QZUtil::getImage("level_jb_" + n, atlas, true);
    _levelIcon->setScale(u);
    _levelIcon->setX(level_bg_down->x() + 1 * u);
    // Both heights are read after scaling. With u = 1, a frame 100 high and a plate 30 high, the
    // plate starts at 65 and ends 5 above the frame's bottom.
    _levelIcon->setY(level_bg_down->y() + level_bg_down->height() - _levelIcon->height() - 5 * u);
    _lvTxt = base::make<engine::text::TextField>(std::int32_t(_levelIcon->width()), std::int32_t(_levelIcon->height()),
                                                 std::to_string(_data->level), "Verdana");
    _lvTxt->setFontSize(fonts::FontSize::LITTLE_SMALL());
    _lvTxt->setColor(0xFFFFFE);
    _lvTxt->setHAlign("center");
    _lvTxt->setVAlign("bottom");
    _lvTxt->setX(_levelIcon->x());
    _lvTxt->setY(_levelIcon->y());
    // The list runs from back to front: the mask comes right after the icon, so it shades the icon
    // and frame but not the overlay, plate or number. Parts this badge lacks are null and skipped.
    for (const std::shared_ptr<engine::display::DisplayObject>& part :
         {std::shared_ptr<engine::display::DisplayObject>(level_bg_down),
          std::shared_ptr<engine::display::DisplayObject>(cell), std::shared_ptr<engine::display::DisplayObject>(_mask),
          std::shared_ptr<engine::display::DisplayObject>(level_bg_up),
          std::shared_ptr<engine::display::DisplayObject>(_levelIcon),
          std::shared_ptr<engine::display::DisplayObject>(_lvTxt)}) {
        if (part) addChild(part);
    }
}

void ChengHaoCell::dispose()
{
    using components::cellPictures::release;
    release(level_bg_down);
    release(level_bg_up);
    release(cell);
    release(_levelIcon);
    release(_lvTxt);
    release(_mask);
    Sprite::dispose();
}

} // namespace qz::ui::displays::chenghao
