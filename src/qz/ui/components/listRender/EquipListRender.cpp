/*
 * Lays out and drives the two kinds of row in the equipment bag. An owned piece makes its fixed
 * parts and four buttons once in initialize; applyData then swaps the parts that depend on the
 * record and chooses which buttons show, so it needs initialize to have run. Its onTrigger hands
 * the record to the equipment manager before the page changes. A fragment row instead makes its
 * icon, and a button when enough are held, between beginStack and endStack for each record.
 */
#include "qz/ui/components/listRender/EquipListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowRequests.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::components::listRender {

using engine::display::Image;
using qz::common::Constants;
using qz::ui::fonts::FontSize;
using ImagePtr = std::shared_ptr<Image>;

namespace {

cellPictures::AtlasPtr pageAtlas()
{
    return qz::ui::common::ScreenAtlases::of("EquipPage");
}

std::shared_ptr<QZButton> button(std::string_view up, std::string_view down, std::string_view disabled = {})
{
    return pageButton(pageAtlas(), up, down, disabled);
}

// A part left out for want of a texture is null and counts as 0, so the layout arithmetic needs no
// checks of its own.
double widthOf(const std::shared_ptr<engine::display::DisplayObject>& part)
{
    return part ? part->width() : 0;
}
double heightOf(const std::shared_ptr<engine::display::DisplayObject>& part)
{
    return part ? part->height() : 0;
}

} // namespace

// --- EquipListRender ------------------------------------------------------------------------

EquipListRender::EquipListRender() : RecordRow(false) {}

double EquipListRender::height() const
{
    return 150 * Constants::uiScale();
}

void EquipListRender::initialize()
{
    RecordRow::initialize();
    const double u = Constants::uiScale();
    // The head comes first: the captions are placed with its name text and the buttons with its
    // plate's size.
    const auto head = addBagRowHead(*this, pageAtlas());
    _bg = head.plate;
    _nameTxt = head.name;
    _stateTxt = head.state;
    const auto captions = addBagRowCaptions(*this, pageAtlas(), *_nameTxt);
    _qualityLabel = captions.qualityLabel;
    _levelLabel = captions.levelLabel;
    _priceLabel = captions.priceLabel;
    _priceTxt = captions.priceTxt;
    _attLabel = captions.attLabel;

    // One listener serves all four buttons; onTrigger tells them apart by the event's current
    // target.
    const Listener trigger(this, &EquipListRender::onTrigger);
    _strengthBtn = button("btn_strength", "btn_strength1", "btn_strength2");
    addActionButton(*this, _strengthBtn, widthOf(_bg), heightOf(_bg), trigger);

    _xiangQianBtn = button("btn_xiangqian_up", "btn_xiangqian_down", "btn_xiangqian_down2");
    // Measured leftwards from the strengthen button, which must have its position by now: x 500, a
    // width of 100 and u at 1 give 390.
    _xiangQianBtn->setX(_strengthBtn->x() - _xiangQianBtn->width() - 10 * u);
    _xiangQianBtn->setY(_strengthBtn->y());
    _xiangQianBtn->addEventListener(engine::events::Event::TRIGGERED, trigger);
    addChild(_xiangQianBtn);

    _jinglianBtn = button("btn_jinglian_click", "btn_jinglian_clicked");
    _duanzaoBtn = button("btn_duanzao_click", "btn_duanzao_clicked");
    // Both are given the strengthen button's x. They can share the spot because applyData shows
    // the buttons of one tab at a time.
    for (const auto& btn : {_jinglianBtn, _duanzaoBtn})
        addActionButton(*this, btn, widthOf(_bg), heightOf(_bg), trigger, _strengthBtn->x());

    // Hidden by alpha, not visibility, because applyData makes this button visible again for each
    // record with `index` 0. Disabling it as well keeps the unseen button from acting.
    if (!qz::common::SwitchConfig::values().openBaoShi) {
        _xiangQianBtn->setAlpha(0);
        _xiangQianBtn->setIsEnabled(false);
    }
    flatten();
}

void EquipListRender::applyData()
{
    const base::Value& r = _data;
    // Carries the current icon and badges in and their replacements out. The three fields must be
    // read back afterwards, or they would go on naming the parts just replaced.
    BagRowPieces pieces{_cell, _qualityIcon, _jinglianIcon};
    showBagPiece(*this, {std::dynamic_pointer_cast<Image>(_bg), _nameTxt, _stateTxt},
                 {_qualityLabel, _levelLabel, _priceLabel, _priceTxt, _attLabel}, pieces, r);
    _cell = pieces.cell;
    _qualityIcon = pieces.qualityIcon;
    _jinglianIcon = pieces.jinglianIcon;

    // At player level 20 a piece of level 59 can still be strengthened and one of level 60 cannot.
    _strengthBtn->setIsEnabled(number(r, "level") < 3.0 * playerLevel());
    // Hiding all four first clears what an earlier record showed; an `index` outside 0 to 2 leaves
    // the row without buttons.
    for (const auto& btn : {_strengthBtn, _xiangQianBtn, _jinglianBtn, _duanzaoBtn}) btn->setVisible(false);
    switch (integer(r, "index")) {
    case 0:
        _strengthBtn->setVisible(true);
        _xiangQianBtn->setVisible(true);
        break;
    case 1:
        _jinglianBtn->setVisible(true);
        // Has the final say over the line before, and hides the button again when grade or level
        // does not allow it.
        showJingLianBtn();
        break;
    case 2: _duanzaoBtn->setVisible(true); break;
    default: break;
    }
    flatten();
}

void EquipListRender::showJingLianBtn()
{
    if (!_jinglianBtn) return;
    // Lower grade numbers pass: grade 1 or 2 at player level 18 shows the button, while grade 3 or
    // level 17 hides it.
    _jinglianBtn->setVisible(shownGrade(_data) <= PINJIE && playerLevel() >= LEVEL);
}

void EquipListRender::onTrigger(engine::events::Event* event)
{
    auto* data = dataCenter();
    // Without the manager the tap is dropped whole, page switch included.
    if (!data || !data->equipData) return;
    auto& equip = *data->equipData;
    equip.setEquipOperateFromPage("0102");
    // The record goes to the action's page without the page's atlas.
    const auto choose = [&](void (game::dataCenter::managers::IEquipDataManager::*prepare)(), const char* code) {
        equip.setSelectEquip(_data);
        // A null prepare means the action has nothing to call between storing the record and
        // changing the page.
        if (prepare) (equip.*prepare)();
        // Comes after prepare and before the page switch. Records without the key are left alone,
        // so none gains an empty `atlas`.
        if (_data.isObject() && _data.has("atlas") && !_data.get("atlas").isNullish()) _data.set("atlas", nullptr);
        swapPage(code);
    };
    using I = game::dataCenter::managers::IEquipDataManager;
    if (!event) {
        // If this row is 3 and already selected, the index becomes -1, otherwise 3. A row with no
        // owner list skips this and still opens the page. This path does not go through choose, so
        // the record keeps its atlas.
        if (const auto list = ownerList()) list->setSelectedIndex(list->selectedIndex() == _index ? -1 : _index);
        equip.setSelectEquip(_data);
        swapPage("02010201");
        return;
    }
    const auto* target = event->currentTarget();
    if (target == _strengthBtn.get()) {
        choose(nullptr, "02010201");
    } else if (target == _jinglianBtn.get()) {
        choose(&I::getJingLianEquipData, "02010204");
    } else if (target == _xiangQianBtn.get()) {
        choose(&I::getEquipXiangQianInfo, "0517");
    } else if (target == _duanzaoBtn.get()) {
        choose(&I::getEquipChongZhuData, "0600");
    }
}

void EquipListRender::onTouch(engine::events::TouchEvent* event)
{
    // Accepts touches through the icon's own listener alone, and nothing before a first record has
    // made the icon.
    if (!event || !_cell || event->currentTarget() != _cell.get()) return;
    openPieceDetails(*this, _data);
}

void EquipListRender::dispose()
{
    // A part added to the row as a field belongs in this list too, ahead of the base's own
    // disposal.
    cellPictures::release(_bg, _cell, _nameTxt, _stateTxt, _qualityLabel, _levelLabel, _priceLabel, _priceTxt,
                          _strengthBtn, _qualityIcon, _attLabel, _jinglianBtn, _xiangQianBtn, _jinglianIcon,
                          _duanzaoBtn);
    RecordRow::dispose();
}

// --- EquipFragmentListRender ----------------------------------------------------------------

EquipFragmentListRender::EquipFragmentListRender() : StackRow(0x5C442A) {}

PageAtlas EquipFragmentListRender::stackAtlas() const
{
    return pageAtlas();
}

void EquipFragmentListRender::dropPieces()
{
    // The base does not know this class's icon, so it is released here before the base drops its
    // own pieces.
    cellPictures::release(_cell);
    StackRow::dropPieces();
}

void EquipFragmentListRender::applyData()
{
    const base::Value& r = _data;
    beginStack(field(r, "name"), " 碎片", field(r, "count"));
    // Nothing missing means enough are held: the button appears and the text is emptied, in case
    // an earlier record filled it. With 3 missing there is no button and the text reads 加3可合成.
    if (number(r, "leftCount") == 0) {
        placeButton(button("btn_hecheng", "btn_hecheng_down"), 20);
        _stateTxt->setText("");
    } else {
        _stateTxt->setText("加" + field(r, "leftCount") + "可合成");
    }

    _cell = base::make<EquipIcon>(integer(r, "equip_id"), integer(r, "poolid"), true);
    addChild(_cell);
    _cell->setMx(40);
    _cell->setMy(20);
    endStack(field(r, "apt"));
}

void EquipFragmentListRender::onTouch(engine::events::TouchEvent* event)
{
    if (!event) return;
    // The touch may begin on a child of the button or icon, so the innermost target is tested with
    // within instead of being compared directly.
    const auto* target = event->target();
    if (_btn && within(target, _btn.get())) {
        // The count is tested again here, so no merge is sent while fragments are missing.
        if (number(_data, "leftCount") == 0) requestMergeFragment(integer(_data, "id"));
    } else if (_cell && within(target, _cell.get())) {
        // Built just for the panel, with the finished piece's id and a strength of 1; the other
        // fields keep their defaults.
        auto equip = base::make<net::data::player::EquipData>();
        equip->itemid = integer(_data, "equip_id");
        equip->strength = 1;
        qz::ui::common::QZPopUpManager::addPopUp(base::make<displays::equip::EquipInfoPanel>(equip, 3, "装备信息"),
                                                 true);
    }
}

void EquipFragmentListRender::dispose()
{
    cellPictures::release(_cell);
    StackRow::dispose();
}

} // namespace qz::ui::components::listRender
