/*
 * Builds one item row on named layers: the framed icon, the name and the count. create()
 * constructs the row and runs initUI(), which settles the id first, then derives icon, name and
 * texts from it and finally the render size by which lists space their rows. The layer names and
 * the text helper are free functions, so other rows can share them.
 */
#include "qz/ui/displays/bag/LiBaoItemRanderer.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/enum/ItemType.h"
#include "qz/ui/displays/bag/BagItemRules.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::bag {

using qz::common::Constants;

// Gives 13 names: icon, background, ten indexed layers (0 to 9) and text. addRowText() files into
// the text layer, so a row using it needs that name in its list.
std::vector<std::string> itemRowLayerNames()
{
    std::vector<std::string> names{components::QzLayerElementRender::LAYER_GAME_ICON,
                                   components::QzLayerElementRender::LAYER_ITEM_BG};
    for (std::int32_t i = 0; i < 10; ++i) names.push_back(components::QzLayerElementRender::getLayerIconNameByIndex(i));
    names.push_back(components::QzLayerElementRender::LAYER_TEXT);
    return names;
}

// Width and height are cut to whole pixels (333.6 becomes 333), while x and y keep their
// fractions. The caller applies the scale beforehand.
std::shared_ptr<engine::text::TextField> addRowText(components::QzLayerElementRender& row, const std::string& text,
                                                    double x, double y, double width, double height, std::int32_t size,
                                                    std::uint32_t color)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana", size,
                                                     color, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    row.addChildToLayer(field, components::QzLayerElementRender::LAYER_TEXT);
    return field;
}

// The base receives an empty value; the entry is kept in _itemData, which initUI() reads.
LiBaoItemRanderer::LiBaoItemRanderer(const base::Value& item, std::int32_t poolId)
    : QzLayerElementRender(base::Value()), _itemData(item), _poolId(poolId)
{
}

// Building is a separate step after construction. Until initUI() has run there are no text fields
// and no render height to place the row by.
std::shared_ptr<LiBaoItemRanderer> LiBaoItemRanderer::create(const base::Value& item, std::int32_t poolId)
{
    auto row = base::make<LiBaoItemRanderer>(item, poolId);
    row->initUI();
    return row;
}

std::vector<std::string> LiBaoItemRanderer::makeLayerNames() const
{
    return itemRowLayerNames();
}

void LiBaoItemRanderer::initUI()
{
    const double s = Constants::uiScale();
    if (!BagItemRules::readable(_itemData)) {
        qz::common::Debug::qzTrace("LiBaoItemRanderer: an entry that is no item; its row is empty");
    }
    // The rewrite comes before the id is read, so icon, name and height all follow -1.
    if (BagItemRules::itemId(_itemData) == -3) BagItemRules::writeItemId(_itemData, -1);
    const std::int32_t itemid = BagItemRules::itemId(_itemData);
    if (itemid != 0) addItemIcon(itemid, _poolId, getIconType(itemid), 35, 25);

    // The table's name is the default, and a non-empty `extra.name` replaces it. An empty one
    // counts as absent.
    name_ = BagItemRules::packRow(itemid).name;
    const base::Value extra = BagItemRules::field(_itemData, "extra");
    const base::Value extraName = BagItemRules::field(extra, "name");
    if (!extraName.isNullish() && !extraName.toString().empty()) name_ = extraName.toString();

    const std::int32_t size = fonts::FontSize::NORMAL();
    nameField_ = addRowText(*this, name_, 150 * s, 30 * s, 400 * s, 2 * size, size, 0x5C442A);
    // Placed relative to the name: at scale 1 the name is at y 30 and the count at y 80, with the
    // same x.
    countField_ = addRowText(*this, "x" + std::to_string(BagItemRules::quantity(_itemData)), nameField_->x(),
                             nameField_->y() + 50 * s, 400 * s, 2 * size, size, 0x5C3822);

    // Reaches to the name field's right edge, at scale 1 150 + 400 = 550, however short the text
    // is.
    _renderWidth = nameField_->x() + nameField_->width();
    const bool spirit =
        qz::common::enums::ItemType::getItemTypeByItemid(itemid) == qz::common::enums::ItemType::Spirit();
    // A row without a frame (an item whose record is missing) keeps the ninja-way row's height.
    _renderHeight = spirit || std::isnan(_iconHeight) ? 120 * s : _iconHeight;
}

} // namespace qz::ui::displays::bag
