/*
 * Draws one selectable row for a piece of equipment: backgrounds, icon, name, wearer, grade,
 * level, attribute, refine badge, price and check box. The row's property bag supplies the values,
 * and initUI places them in a chain, each line measured from the one above it. Tapping the icon
 * opens the details, while tapping the row flips its selection. Rows are made through create,
 * which runs initUI after construction.
 */
#include "qz/ui/displays/equip/EquipSellElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"

#include <cstdint>
#include <utility>

namespace qz::ui::displays::equip {

namespace {

using components::listRender::field;
using components::listRender::integer;
using components::listRender::number;
using qz::common::Constants;
using qz::common::GameUIAtlases;

// The property bag of the row's labels: a width in pixels and a size in design points.
base::Value labelFormat(double width, std::int32_t points)
{
    return base::Value::object({{"width", width}, {"size", points}});
}

} // namespace

EquipSellElementRender::EquipSellElementRender(AtlasPtr atlas, base::Value data)
    : SelectRow(std::move(data)), pageAtlas_(std::move(atlas))
{
}

std::shared_ptr<EquipSellElementRender> EquipSellElementRender::create(AtlasPtr atlas, base::Value data)
{
    auto row = base::make<EquipSellElementRender>(std::move(atlas), std::move(data));
    // Run here and not in this class's constructor, so the children are added to a finished object
    // already held by its shared pointer.
    row->initUI();
    return row;
}

// Names 16 layers: five fixed ones, ten for icons and one for text. A layer used by initUI, such
// as the badge's, has to be listed here.
std::vector<std::string> EquipSellElementRender::makeLayerNames() const
{
    std::vector<std::string> names{LAYER_BG, LAYER_ATLAS, LAYER_GAME_ICON, LAYER_ITEM_BG, LAYER_BADGE};
    for (std::int32_t i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.emplace_back(LAYER_TEXT);
    return names;
}

void EquipSellElementRender::initUI()
{
    const double s = Constants::uiScale();
    // Only traced: building goes on, and the label positions below have fallbacks for pictures
    // that could not be made.
    if (!pageAtlas_) qz::common::Debug::qzTrace("EquipSellElementRender: no page atlas; the row has no backgrounds");

    // The two backgrounds, as wide as the stage less 40 s and centred on it.
    const Plate plate = addPlates(pageAtlas_, 40 * s, 160 * s);
    const double bgX = plate.x;
    const double bgWidth = plate.width;
    // The pool id travels in the row's data, so the icon loads in the pool of the page that built
    // the row.
    addIcon(integer(_data, "equip_id"), integer(_data, "poolid"), 0);

    nameText_ = addTextField(
        field(_data, "name"), 0, 0,
        base::Value::object({{"width", 150 * s}, {"height", 40 * s}, {"size", 6}, {"color", 0}, {"bold", true}}));
    nameText_->setMx(160);
    nameText_->setMy(20);
    nameText_->setTouchable(false);
    // Read back after setMx and setMy have placed the field, so that the labels below line up with
    // its final position in pixels.
    const double nameX = nameText_->x();

    // A teamMember of -1 means that nobody wears the piece. The field is still made, with empty
    // text.
    const std::string worn = integer(_data, "teamMember") == -1 ? "" : "已装备于" + field(_data, "teamMemberName");
    wornText_ = addTextField(worn, bgX + bgWidth * 0.5, nameText_->y(),
                             base::Value::object({{"width", 300 * s}, {"height", 60 * s}, {"size", 5}, {"color", 0}}));
    wornText_->setTouchable(false);

    const auto gradeLabel = addImageXYFromAtlas(pageAtlas_, "label_quality", nameX + 3 * s, nameText_->y() + 38 * s);
    // If the label's texture is missing, the same coordinates are worked out by hand, so the lines
    // below keep their places.
    const double gradeY = gradeLabel ? gradeLabel->y() : nameText_->y() + 38 * s;
    const double gradeX = gradeLabel ? gradeLabel->x() : nameX + 3 * s;
    // The grade picks the picture by name: an apt of 3 asks for "icon_apt_3". When there is no
    // such picture the row simply goes without it.
    if ((gradeIcon_ = components::cellPictures::icon("icon_apt_" + field(_data, "apt"), false))) {
        gradeIcon_->setScale(s);
        gradeIcon_->setX(nameX + 80 * s);
        gradeIcon_->setY(gradeY - 5);
        addChildToLayer(gradeIcon_, LAYER_GAME_ICON);
    }
    levelText_ = addIconLabel("label_level", field(_data, "level"), nameX + 113 * s, gradeY,
                              base::Value::object({{"width", 150 * s}, {"height", 40 * s}, {"size", 6}}), pageAtlas_);
    // The attribute's type selects its icon and its value is shown as a whole number. It sits 25
    // units below the grade line.
    attrText_ = addIconLabel("icon_" + field(_data, "attrType"),
                             std::to_string(components::listRender::toInt32(number(_data, "attr"))), gradeX,
                             gradeY + 25 * s, labelFormat(150 * s, 5));

    const auto priceLabel = addImageXYFromAtlas(pageAtlas_, "label_price", nameX + 3 * s, gradeY + 60 * s);
    // Same fallback as for the grade label. With both labels in place the price line is 38 + 60 =
    // 98 units below the name.
    const double priceY = priceLabel ? priceLabel->y() : gradeY + 60 * s;
    // Refine levels 1 to 10 have a badge, in a layer of its own: among the page atlas's labels (a
    // flattened layer) the two atlases in turn drew a batch per row and atlas.
    const std::int32_t refine = integer(_data, "jingLianLevel");
    // Level 0 and levels above 10 show no badge. Level 3 takes "dengjie_3", drawn at half the
    // usual scale.
    if (refine > 0 && refine <= 10) {
        refineBadge_ = addStaticImageXY(GameUIAtlases::inst().atlas_equip_jinglian, "dengjie_" + std::to_string(refine),
                                        nameX + 113 * s, gradeY + 5 * s);
        if (refineBadge_) {
            refineBadge_->setScale(s * 0.5);
            addChildToLayer(refineBadge_, LAYER_BADGE);
        }
    }
    priceText_ =
        addIconLabel("icon_gold", field(_data, "price"), nameX + 50 * s, priceY - 7 * s, labelFormat(150 * s, 5));

    addCheck(pageAtlas_, plate);

    // Equals the plate height given to addPlates; change the two together, or the row's reported
    // height no longer fits its background.
    _renderHeight = 160 * s;
}

void EquipSellElementRender::onIconTap()
{
    // The row's "content" holds the equipment record itself, while the other fields are values
    // prepared for display.
    const auto equip = components::listRender::equipOf(_data.get("content"));
    common::QZPopUpManager::addPopUp(base::make<EquipInfoPanel>(equip, 0, "装备信息"), true);
}

void EquipSellElementRender::onRowTap()
{
    showSelected(!_selected);
}

} // namespace qz::ui::displays::equip
