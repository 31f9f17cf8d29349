/*
 * Fills a row from the record in _data and keeps its selected state visible. applyData builds the
 * plate and the selection point once, when an atlas is there, rebuilds the value label for the new
 * record and ends by flattening the row. A touch goes to onTouch, which changes the owning list's
 * selected index and nothing in the row; setIsSelected then carries the state to the flag, the
 * record and the point.
 */
#include "qz/ui/displays/taben/TaBenSelectListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::taben {

namespace {

using components::cellPictures::release;
using components::listRender::field;
using qz::common::Constants;

} // namespace

TaBenSelectListRender::TaBenSelectListRender() : TaBenRowBase({320, 126, 55, 0xFFFFFE, false}) {}

void TaBenSelectListRender::applyData()
{
    const base::Value& r = _data;
    const double s = Constants::uiScale();
    const auto atlas = r.get("atlas").asObject<engine::textures::TextureAtlas>();
    // Made once, from the first record that brings an atlas; later records keep it. Index 0 puts
    // the plate beneath the parts already in the row.
    if (!_bg && atlas) {
        if (auto plate = qz::common::QZUtil::findImage("taben_cell_bg", atlas, true)) {
            plate->setScale(s);
            plate->setMy(45);
            plate->addEventListener(engine::events::TouchEvent::TOUCH,
                                    Listener(this, &TaBenSelectListRender::touchEventHandle));
            _bg = plate;
            addChildAt(_bg, 0);
        }
    }
    _tabenSkillName->setText(field(r, "skillName"));
    _tabenName->setText(field(r, "name"));
    _descTxt->setText("描述：" + field(r, "desc"));
    showSeal(false);

    if (!_check && atlas) {
        _check = base::make<components::PointRadioBox>(atlas);
        _check->setX(370 * s);
        _check->setY(70 * s);
        _check->setTouchable(false);
        addChild(_check);
    }
    // The flag may have been set while there was no point yet, which setIsSelected skips, so it is
    // applied again here.
    if (_check) _check->setSelected(_isSelected);

    release(_priceIcon);
    const auto font = fonts::FontManager::labelFont();
    _priceIcon = base::make<components::QZIconLabel>(150 * Constants::uiScale(), fonts::FontSize::LITTLE_SMALL(),
                                                     0x5C442A, font ? font->name() : std::string("Verdana"), "left");
    if (atlas) _priceIcon->setIcon("keying_icon", atlas);
    _priceIcon->setText(components::listRender::sealGrade(field(r, "apt")).value);
    _priceIcon->setTouchable(false);
    _priceIcon->setX(380 * s);
    // Measured from the seal's icon, so _cell has to exist and be placed before this runs.
    _priceIcon->setY(_cell->y() - 40 * s);
    addChild(_priceIcon);
    flatten();
}

void TaBenSelectListRender::onTouch(engine::events::TouchEvent*)
{
    const auto list = ownerList();
    if (!list) return;
    // With row 3 selected, a tap on row 3 sets -1, no selection; with row 1 selected it sets 3.
    list->setSelectedIndex(list->selectedIndex() == index() ? -1 : index());
}

void TaBenSelectListRender::setIsSelected(bool value)
{
    // A flattened sprite draws a stored snapshot, so the point's change shows only after the
    // flatten below.
    unflatten();
    _isSelected = value;
    if (_data.isObject()) _data.set("itemSelected", value);
    if (_check) _check->setSelected(value);
    flatten();
}

double TaBenSelectListRender::width() const
{
    return _bg ? _bg->width() : 480 * Constants::uiScale();
}

void TaBenSelectListRender::dispose()
{
    release(_check);
    release(_priceIcon);
    TaBenRowBase::dispose();
}

} // namespace qz::ui::displays::taben
