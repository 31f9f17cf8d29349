/*
 * Keeps a fixed layout for a stack row and swaps the parts that depend on the record. A subclass's
 * refresh starts at beginStack, which makes sure the layout exists, clears the last record's
 * button and badge and sets the name and count. placeButton may follow, and endStack adds the
 * badge and flattens last. A button placed before beginStack would be dropped again by its
 * dropPieces call.
 */
#include "qz/ui/components/listRender/StackRow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

StackRow::StackRow(std::uint32_t textColour) : RecordRow(true), textColour_(textColour) {}

double StackRow::height() const
{
    return 150 * Constants::uiScale();
}

void StackRow::initialize()
{
    RecordRow::initialize();
    if (!_data.isNullish()) createUI();
}

void StackRow::createUI()
{
    // Both initialize and beginStack come here, so whichever first has a record builds the layout
    // and the later calls find it done.
    if (_uiCrated) return;
    _uiCrated = true;
    const double u = Constants::uiScale();
    const auto atlas = stackAtlas();
    if ((_bg = bagRowPlate(atlas))) addChildAt(_bg, 0);

    _nameTxt = rowText(
        {std::int32_t(300 * u), std::int32_t(40 * u), double(FontSize::NORMAL()), "left", "top", textColour_, true});
    _nameTxt->setMx(156);
    _nameTxt->setMy(20);
    addChild(_nameTxt);

    _stateTxt =
        rowText({std::int32_t(200 * u), std::int32_t(40 * u), double(FontSize::NORMAL()), "left", "top", textColour_});
    _stateTxt->setY(60);
    _stateTxt->setX(std::int32_t(Constants::StageWidth / 2));
    addChild(_stateTxt);

    std::shared_ptr<engine::display::Image> count;
    if (atlas) {
        addStaticImageMXY(atlas, "label_quality", 156, 60, u, u);
        count = addStaticImageMXY(atlas, "lb_num", 156, 90, u, u);
    }
    _countTxt = rowText({std::int32_t(100 * u), std::int32_t(30 * u), double(FontSize::LITTLE_SMALL()), "left", "top",
                         textColour_, true});
    if (count) {
        // The count shares the line of its caption image; without that image it takes my 90, the
        // height the caption would have had.
        _countTxt->setY(count->y());
    } else {
        _countTxt->setMy(90);
    }
    _countTxt->setMx(205);
    addChild(_countTxt);
    flatten();
}

void StackRow::dropPieces()
{
    cellPictures::release(_qualityIcon);
    cellPictures::release(_btn);
}

void StackRow::beginStack(const std::string& name, const std::string& word, const std::string& count)
{
    createUI();
    dropPieces();
    _nameTxt->setText(name + word);
    _countTxt->setText(count);
}

void StackRow::placeButton(std::shared_ptr<QZButton> made, double right)
{
    const double u = Constants::uiScale();
    const double bgWidth = _bg ? _bg->width() : 0, bgHeight = _bg ? _bg->height() : 0;
    _btn = std::move(made);
    // With a plate 600 wide, a button 120 wide, `right` 20 and u 1, x is 600 - 120 - 20 = 460.
    _btn->setX(bgWidth - _btn->width() - right * u);
    _btn->setY(std::int32_t((bgHeight - _btn->height()) / 2));
    addChild(_btn);
}

void StackRow::endStack(const std::string& grade)
{
    if ((_qualityIcon = cellPictures::icon("icon_apt_" + grade, false))) {
        _qualityIcon->setScale(Constants::uiScale());
        // The badge is placed from the name's left edge: 156 + 60 gives mx 216, right of the grade
        // caption at 156.
        _qualityIcon->setMx(_nameTxt->mx() + 60);
        _qualityIcon->setMy(54);
        addChild(_qualityIcon);
    }
    flatten();
}

void StackRow::dispose()
{
    cellPictures::release(_bg);
    cellPictures::release(_nameTxt);
    cellPictures::release(_stateTxt);
    cellPictures::release(_countTxt);
    cellPictures::release(_qualityIcon);
    cellPictures::release(_btn);
    _data = nullptr;
    RecordRow::dispose();
}

} // namespace qz::ui::components::listRender
