/*
 * Shows one equipment record as a tickable row and carries its tick into the record and the shared
 * smelt selection. initialize() makes the lasting texts and captions; applyData() then remakes
 * plates, pieces and box for the record in _data. A tap reaches onTouch(), which opens the details
 * or flips the tick. Taps and preselected records both go through setIsselected(), which works on
 * the record bound at that moment. Changes to the row's look end with flatten().
 */
#include "qz/ui/displays/chongzhu/FenJieListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/Managers.h"

namespace qz::ui::displays::chongzhu {

namespace {

using components::cellPictures::release;
using engine::display::Image;
using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using qz::common::Constants;
using qz::ui::common::ScreenAtlases;

} // namespace

FenJieListRender::FenJieListRender() : RecordRow(false) {}

double FenJieListRender::height() const
{
    return 150 * Constants::uiScale();
}

void FenJieListRender::initialize()
{
    RecordRow::initialize();
    const auto head = components::listRender::addBagRowHead(*this, ScreenAtlases::of("EquipPage"));
    if ((_bg = head.plate)) {
        _bg->setTouchable(true);
        _bg->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &FenJieListRender::touchEventHandle));
    }
    _bgselect = plate(true);
    if (_bgselect) _bgselect->setVisible(false);
    _nameTxt = head.name;
    _stateTxt = head.state;
    _captions = components::listRender::addBagRowCaptions(*this, ScreenAtlases::of("EquipPage"), *_nameTxt);
    flatten();
}

std::shared_ptr<Image> FenJieListRender::plate(bool ticked)
{
    const double u = Constants::uiScale();
    std::shared_ptr<Image> made;
    if (!ticked) {
        made = components::listRender::bagRowPlate(ScreenAtlases::of("EquipPage"));
    } else if ((made = components::cellPictures::fromAtlas(ScreenAtlases::of(SELECT_ATLAS), "list_select", false))) {
        // Where the plain plate lies, as wide.
        made->setScaleY(u);
        made->setWidth(Constants::StageWidth - 10 * u);
        made->setMx(10);
    }
    // A missing texture ends here, before any listener or child is added, so callers test the
    // result for null.
    if (!made) return nullptr;
    made->setTouchable(true);
    made->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &FenJieListRender::touchEventHandle));
    // Index 0 keeps plates remade for a later record below the texts and captions, which stay from
    // initialize().
    addChildAt(made, 0);
    return made;
}

void FenJieListRender::applyData()
{
    const base::Value& r = _data;
    const double u = Constants::uiScale();
    // Reset directly, not through setIsselected(false): _data is already the new record, and that
    // call would clear its flag and take its uid out of the shared selection.
    _isSelected = false;

    release(_bg);
    release(_bgselect);
    _bg = plate(false);
    _bgselect = plate(true);
    if (_bgselect) _bgselect->setVisible(false);

    components::listRender::showBagPiece(*this, {_bg, _nameTxt, _stateTxt}, _captions, _pieces, r);

    release(_check);
    _check = base::make<components::LeafCheckBox>(ScreenAtlases::of(SELECT_ATLAS), "select", "selected");
    _check->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &FenJieListRender::touchEventHandle));
    // Without a plate the nominal row size stands in: at u = 1 the bottom is 150, so a box 40 high
    // gets y = 75 - 20 = 55.
    const double bgWidth = _bg ? _bg->width() : Constants::StageWidth - 10 * u;
    const double bgBottom = _bg ? _bg->y() + _bg->height() : height();
    addChild(_check);
    _check->setX(bgWidth - 110 * u);
    _check->setY(bgBottom / 2 - _check->height() / 2);

    // Comes after the plates and the box are made, because the call switches them.
    if (r.isObject() && r.get("itemSelected").toBool()) setIsselected(true);
    flatten();
}

void FenJieListRender::setIsselected(bool value)
{
    _isSelected = value;
    if (_check) _check->setSelected(value);
    if (!_data.isObject()) {
        flatten();
        return;
    }
    _data.set("itemSelected", value);
    if (auto* equip = data::manager<data::EquipDataManager>()) {
        const base::Value& ids = equip->equipFenJieIds;
        const base::Value uid = _data.get("uid");
        // k equal to the length means not found. With ids [7, 9], unticking uid 9 finds k = 1 and
        // leaves [7]; ticking uid 5 keeps k = 2 and gives [7, 9, 5].
        std::size_t k = ids.length();
        for (std::size_t i = 0; i < ids.length(); ++i) {
            if (ids.at(i) == uid) {
                k = i;
                break;
            }
        }
        if (value && k == ids.length()) {
            if (ids.isArray()) ids.push(uid);
        } else if (!value && k < ids.length()) {
            ids.removeAt(k);
        }
    }
    if (_bgselect) _bgselect->setVisible(value);
    if (_bg) _bg->setVisible(!value);
    flatten();
}

void FenJieListRender::onTouch(TouchEvent* event)
{
    if (!event) return;
    if (_pieces.cell && event->currentTarget() == _pieces.cell.get()) {
        components::listRender::openPieceDetails(*this, _data);
        return;
    }
    setIsselected(!_isSelected);
}

// Clears the row's state without setIsselected(), so a disposed row leaves its uid in the shared
// selection and the flag on its record.
void FenJieListRender::dispose()
{
    release(_bg);
    release(_bgselect);
    release(_check);
    release(_pieces.cell);
    release(_pieces.qualityIcon);
    release(_pieces.jinglianIcon);
    release(_captions.levelLabel);
    release(_captions.qualityLabel);
    release(_captions.priceLabel);
    release(_captions.priceTxt);
    release(_captions.attLabel);
    release(_nameTxt);
    release(_stateTxt);
    _data = nullptr;
    _isSelected = false;
    RecordRow::dispose();
}

} // namespace qz::ui::displays::chongzhu
