/*
 * Builds one selectable row from a record and keeps the picker's count of marked rows in step with
 * it. create makes the row and runs initUI, which places parts by the coordinates of those before
 * them. Marks go through toggle, which reads and writes statics of SkillThinkSelectPage and then
 * has the page on stage redraw its count. The page's atlas must therefore be set before a row is
 * built, and its skillLength before a row is tapped.
 */
#include "qz/ui/displays/skill/SkillThinkSelectElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"

#include <utility>

namespace qz::ui::displays::skill {

namespace {

using components::listRender::field;
using components::listRender::integer;
using qz::common::Constants;

// The property bag of the row's labels: a width in pixels and a size in design points.
base::Value labelFormat(double width, std::int32_t points, bool withHeight = true)
{
    // The cast drops the fraction: at a scale of 0.75 a width of 150 * c arrives as 112.5 and is
    // stored as 112.
    base::Value props = base::Value::object({{"width", std::int32_t(width)}, {"size", points}});
    if (withHeight) props.set("height", std::int32_t(40 * Constants::uiScale()));
    return props;
}

} // namespace

SkillThinkSelectElementRender::SkillThinkSelectElementRender(base::Value data) : SelectRow(std::move(data)) {}

std::shared_ptr<SkillThinkSelectElementRender> SkillThinkSelectElementRender::create(base::Value data)
{
    // The constructor only hands the record to the base; the parts come from initUI, so rows are
    // made through create.
    auto row = base::make<SkillThinkSelectElementRender>(std::move(data));
    row->initUI();
    return row;
}

void SkillThinkSelectElementRender::initUI()
{
    const double c = Constants::uiScale();
    const auto& atlas = SkillThinkSelectPage::atlas;
    if (!atlas) qz::common::Debug::qzTrace("SkillThinkSelectElementRender: no page atlas; the row has no backgrounds");

    const Plate plate = addPlates(atlas, 20 * c, 150 * c);
    const double bgX = plate.x;
    const double bgWidth = plate.width;
    addIcon(integer(_data, "skill_id"), integer(_data, "poolid"), 1);

    auto name =
        addTextField(field(_data, "name"), 0, 0,
                     base::Value::object({{"width", 150 * c}, {"height", 40 * c}, {"size", 6}, {"bold", true}}));
    name->setMx(160);
    name->setMy(20);
    name->setTouchable(false);
    const double nameX = name->x();

    // A teamMember of -1 gives an empty text, yet the field is still made, so wornText() is set
    // for unworn rows too.
    const std::string worn = integer(_data, "teamMember") == -1 ? "" : "已装备于" + field(_data, "teamMemberName");
    wornText_ = addTextField(worn, bgX + bgWidth * 0.5, name->y(),
                             base::Value::object({{"width", 300 * c}, {"height", 60 * c}, {"size", 5}}));
    wornText_->setTouchable(false);

    // The lines below hang on qualityY; the requested spot stands in when the image is missing.
    // With c = 2 and neither label image found, quality is at name y + 76, the effects at + 126,
    // the price at + 196 and the gold label at + 182.
    const auto quality = addImageXYFromAtlas(atlas, "label_quality", nameX + 3 * c, name->y() + 38 * c);
    const double qualityX = quality ? quality->x() : nameX + 3 * c;
    const double qualityY = quality ? quality->y() : name->y() + 38 * c;
    if (auto grade = components::cellPictures::icon("icon_apt_" + field(_data, "apt"), false)) {
        grade->setScale(c);
        grade->setX(nameX + 60);
        grade->setY(qualityY - 5);
        addChildToLayer(grade, LAYER_GAME_ICON);
    }
    addIconLabel("label_level", field(_data, "level"), nameX + 113 * c, qualityY, labelFormat(150 * c, 6), atlas, c);
    attrText_ = addIconLabel("icon_" + field(_data, "skillType"), field(_data, "attr"), qualityX, qualityY + 25 * c,
                             labelFormat(150 * c, 6), nullptr, c);
    // dualText_ stays null for a record without a second effect, so users of dualText() must check
    // it.
    if (!_data.get("skillDualType").isNullish())
        dualText_ = addIconLabel("icon_" + field(_data, "skillDualType"), field(_data, "dualAttr"), qualityX + 100 * c,
                                 qualityY + 25 * c, labelFormat(150 * c, 6), nullptr, 1);

    const auto price = addImageXYFromAtlas(atlas, "label_price", nameX + 3 * c, qualityY + 60 * c);
    const double priceY = price ? price->y() : qualityY + 60 * c;
    addIconLabel("icon_gold", field(_data, "price"), nameX + 50 * c, priceY - 7 * c, labelFormat(150 * c, 5, false),
                 nullptr, c);

    addCheck(atlas, plate);

    // The page multiplies this height by the row's index to stack the rows, so it must be set
    // before create returns.
    _renderHeight = 150 * c;
}

void SkillThinkSelectElementRender::onIconTap()
{
    data::Screens::popUp("SkillInfoPanel",
                         base::Value::array({_data.get("content"), 0, "忍术信息", nullptr, true, true}));
}

bool SkillThinkSelectElementRender::toggle()
{
    // A marked row can always be unmarked; a new mark only while rows are left.
    if (!_selected && SkillThinkSelectPage::selectCount >= SkillThinkSelectPage::skillLength) {
        // A refused tap leaves _selected false; the box is set back to match it.
        if (_check) _check->setSelected(false);
        return false;
    }
    showSelected(!_selected);
    if (_selected) {
        ++SkillThinkSelectPage::selectCount;
    } else if (SkillThinkSelectPage::selectCount > 0) {
        // The counter is unsigned: a step below zero would wrap to 4294967295, and the test above
        // would then refuse new marks.
        --SkillThinkSelectPage::selectCount;
    }
    if (auto page = std::dynamic_pointer_cast<SkillThinkSelectPage>(data::Screens::onStage("SkillThinkSelectPage")))
        page->refreshCountTxt();
    return true;
}

} // namespace qz::ui::displays::skill
