/*
 * Draws one piece of equipment to choose from, with its plate, texts, icon, badges and radio box,
 * on top of the selection handling in PickerRow. initialize makes the fixed parts and places them;
 * applyData replaces the icon and the two badges and positions the badges by the captions, so it
 * relies on initialize having run. Touches on the icon and on the radio box enter through the same
 * handler, touchEventHandle. The short overrides supply the plate, the guide's next step, the icon
 * and the details pop-up.
 */
#include "qz/ui/components/listRender/EquipSelectListRender.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

cellPictures::AtlasPtr pageAtlas()
{
    return qz::ui::common::ScreenAtlases::of("EquipSelectPage");
}

// A caption of the row; it takes no touches, so a tap on it reaches the row's plate.
std::shared_ptr<QZIconLabel> iconLabel()
{
    auto label = base::make<QZIconLabel>(150 * Constants::uiScale(), FontSize::LITTLE_SMALL(), 0x5C442A,
                                         fonts::FontManager::commonFont()->name(), "left");
    label->setTouchable(false);
    return label;
}

} // namespace

EquipSelectListRender::EquipSelectListRender() : PickerRow(15) {}

double EquipSelectListRender::width() const
{
    // Without a plate the size falls back to 600 by 162 times the row's own scale, so a scaleY of
    // 0.5 gives a height of 81.
    return _bg ? _bg->width() : 600 * scaleX();
}

double EquipSelectListRender::height() const
{
    return _bg ? _bg->height() : 162 * scaleY();
}

void EquipSelectListRender::makeBackground()
{
    // The plate depends on _isSelected at the time of the call, so a change of selection needs
    // another call. When none can be made the present plate stays.
    if (auto bg = selectPlate(pageAtlas(), _isSelected, *this)) _bg = bg;
}

void EquipSelectListRender::initialize()
{
    PickerRow::initialize();
    const double u = Constants::uiScale();
    // This and the tests below make a part only while its field is null, so a second call adds no
    // duplicate children and just repeats the placing.
    if (!_bg) makeBackground();
    if (!_nameTxt) {
        _nameTxt =
            rowText({std::int32_t(250 * u), std::int32_t(40 * u), double(FontSize::NORMAL()), "left", "top", 0, true});
        addChild(_nameTxt);
    }
    if (!_stateTxt) {
        _stateTxt = rowText(
            {std::int32_t(300 * u), std::int32_t(40 * u), double(FontSize::LITTLE_SMALL()), "left", "top", 0xFF0000});
        addChild(_stateTxt);
    }
    const auto atlas = pageAtlas();
    // The condition both makes and tests the picture. A texture the atlas lacks leaves the field
    // null, which is why the placing below checks it again.
    if (!_qualityLabel && (_qualityLabel = cellPictures::fromAtlas(atlas, "label_quality", false)))
        addChild(_qualityLabel);
    if (!_priceLabel && (_priceLabel = cellPictures::fromAtlas(atlas, "label_price", false))) addChild(_priceLabel);
    if (!_levelLabel) {
        _levelLabel = iconLabel();
        // Without the atlas the label is still made, only with no icon, so the later code can use
        // it unchecked.
        if (atlas) _levelLabel->setIcon("label_level", atlas);
        addChild(_levelLabel);
    }
    if (!_priceTxt) {
        _priceTxt = iconLabel();
        _priceTxt->setIcon("gold");
        _priceTxt->setTouchable(false);
        addChild(_priceTxt);
    }
    if (!_attLabel) {
        _attLabel = iconLabel();
        addChild(_attLabel);
    }
    if (!_check) {
        _check = base::make<PointRadioBox>(atlas);
        _check->addEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &EquipSelectListRender::touchEventHandle));
        addChild(_check);
    }

    const double bgX = _bg ? _bg->x() : 0;
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;
    _nameTxt->setMx(160);
    _nameTxt->setMy(18);
    const double captionX = _nameTxt->x() + 2 * u;
    // The name's position is the anchor for the captions, so it has to be set first. With u at 1
    // and the name at y 18, the quality line falls at 51, the attribute at 76 and the price at
    // 111.
    const double qualityY = _nameTxt->y() + 33 * u;
    if (_qualityLabel) {
        _qualityLabel->setScale(u);
        _qualityLabel->setX(captionX);
        _qualityLabel->setY(qualityY);
    }
    _levelLabel->setX(captionX + 160 * u);
    _levelLabel->setY(qualityY);
    if (_priceLabel) {
        _priceLabel->setScale(u);
        _priceLabel->setX(captionX);
        _priceLabel->setY(qualityY + 60 * u);
    }
    _priceTxt->setY(qualityY + 60 * u);
    _priceTxt->setX(_nameTxt->x() + 65 * u);
    _attLabel->setX(captionX);
    _attLabel->setY(qualityY + 25 * u);
    _stateTxt->setY(_nameTxt->y());
    _stateTxt->setX(bgX + bgWidth * 0.5);
    _check->setY((bgHeight - _check->height()) * 0.5);
    _check->setX(bgX + bgWidth - 150 * u);
    flatten();
}

void EquipSelectListRender::applyData()
{
    const base::Value& r = _data;
    const double u = Constants::uiScale();
    _guide.cancel(); // another record: no guide of the last one acts on it
    // These three belong to a single record. They go before the fields are overwritten, or the old
    // children would remain in the row beside the new ones.
    cellPictures::release(_qualityIcon, _cell, _jinglianIcon);

    _cell = base::make<EquipIcon>(integer(r, "equipId"), integer(r, "poolid"), false, std::nullopt, false,
                                  integer(r, "advanceLevel"));
    // The icon is new for each record, so its listener has to be added each time, unlike the radio
    // box's.
    _cell->addEventListener(engine::events::TouchEvent::TOUCH,
                            Listener(this, &EquipSelectListRender::touchEventHandle));
    _cell->setMx(40);
    _cell->setMy(20);
    addChild(_cell);

    _nameTxt->setText(field(r, "name"));
    _priceTxt->setText(field(r, "price"));
    _levelLabel->setText(field(r, "level"));

    const auto grade = shownGrade(r);
    // Grade 3 asks for "icon_apt_3"; when there is no such picture the row goes without the badge.
    if ((_qualityIcon = cellPictures::icon("icon_apt_" + std::to_string(grade), false))) {
        _qualityIcon->setX(_nameTxt->x() + 60);
        // Either caption gives the same height, since initialize puts both at qualityY; the level
        // label is the one sure to exist.
        _qualityIcon->setY((_qualityLabel ? _qualityLabel->y() : _levelLabel->y()) - 5);
        addChild(_qualityIcon);
    }

    // A null result means no badge for this record; the field is then null as well.
    if ((_jinglianIcon = refineBadge(r, _levelLabel->x(), _attLabel->y() + 5 * u))) addChild(_jinglianIcon);

    const std::string wearer = field(r, "teamMemberName");
    // The empty text matters: the label outlives the record and would otherwise still name the
    // last wearer.
    _stateTxt->setText(wearer.empty() ? "" : "已装备给" + wearer);
    _attLabel->setIcon(field(r, "attrType"));
    _attLabel->setText(std::to_string(integer(r, "attr")));
    // The icon is flattened before the row, so the row's own flatten follows the last change to
    // its children.
    _cell->flatten();
    flatten();
    // The first row's guide check, for the row as it now is.
    if (_index == 0) setIndex(0);
}

void EquipSelectListRender::nextGuide()
{
    // When no page offers the guide calls, the step is passed over.
    if (auto* next = page<data::GuideViewCalls>()) next->showGuideView();
}

QZCell* EquipSelectListRender::icon() const
{
    // Null until a first record has been applied, and a different object after each one.
    return _cell.get();
}

void EquipSelectListRender::openDetails()
{
    // The details come from the record's nested `content`, not from the flat fields the row
    // displays. A record that is not an object passes an empty value on to equipOf.
    const auto equip = equipOf(_data.isObject() ? _data.get("content") : base::Value());
    qz::ui::common::QZPopUpManager::addPopUp(base::make<displays::equip::EquipInfoPanel>(equip, 1, "装备信息"), true);
}

void EquipSelectListRender::dispose()
{
    cellPictures::release(_cell, _nameTxt, _stateTxt, _qualityLabel, _levelLabel, _priceLabel, _priceTxt, _qualityIcon,
                          _attLabel, _jinglianIcon);
    PickerRow::dispose();
}

} // namespace qz::ui::components::listRender
