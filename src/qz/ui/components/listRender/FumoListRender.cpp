/*
 * Fills two kinds of list row from a record: one works out its attribute and gain from a looked-up
 * base record and the level, the other prints the values its own record carries. In both,
 * initialize builds the lasting parts and applyData then replaces the icon, rewrites the texts and
 * flattens the row again. The icon's touches go to the row's shared touch handler. Taps and
 * buttons act through the owner list, the data manager and the screen calls, and the owner list or
 * manager may be absent.
 */
#include "qz/ui/components/listRender/FumoListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/DecimalText.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFumoDataManager.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

// The piece's icon, made anew for the record, its touches going to the row's tap rule.
std::shared_ptr<FumoIcon> pieceIcon(QzListRender& row, std::int32_t id, const base::Value& record,
                                    std::optional<std::string> uid, double mx, double my)
{
    // This only adds a new child and does not remove an earlier one, so both applyData methods
    // release the old icon before they call it.
    auto icon = base::make<FumoIcon>(id, integer(record, "poolid"), false, std::move(uid), false, 0);
    icon->addEventListener(engine::events::TouchEvent::TOUCH,
                           engine::events::EventDispatcher::Listener(&row, &QzListRender::touchEventHandle));
    row.addChild(icon);
    icon->setMx(mx);
    icon->setMy(my);
    return icon;
}

// The piece's details, opened modally; the owner list stops scrolling.
void showInfo(const QzListRender& row, std::int32_t id)
{
    // The id is passed in because the two rows keep it under different keys, "equip_id" in the bag
    // and "FumoId" in the picker; the level is read from the row's record in both cases.
    data::Screens::popUp("FumoInfoPanel", base::Value::array({id, integer(row.data(), "level")}));
    if (const auto list = row.ownerList()) list->stopScrolling();
}

void toggleSelection(const QzListRender& row)
{
    // If row 3 is selected, a toggle on it sets -1; if another row or none is selected, it sets 3.
    // A row without an owner list does nothing.
    if (const auto list = row.ownerList())
        list->setSelectedIndex(list->selectedIndex() == row.index() ? -1 : row.index());
}

// The kind word of an effect gain: by the "Fumo" record's type (with a leading space, as the bag
// page writes it) or by the row's attribute kind.
std::string kindOfType(const std::string& type)
{
    // An unknown type gives an empty word, so the gain text then starts directly with "效果提升".
    if (type == "ATK") return " 武器";
    if (type == "DEF") return " 衣服";
    if (type == "HP") return " 饰品";
    return "";
}
std::string kindOfAttribute(const std::string& attrType)
{
    // The same three words as kindOfType, but keyed by the lower-case attribute names and without
    // the leading space.
    if (attrType == "attack") return "武器";
    if (attrType == "define") return "衣服";
    if (attrType == "hp") return "饰品";
    return "";
}

} // namespace

// --- FumoListRender -------------------------------------------------------------------------

FumoListRender::FumoListRender() : RecordRow(false) {}

double FumoListRender::height() const
{
    return 150 * Constants::uiScale();
}

void FumoListRender::initialize()
{
    RecordRow::initialize();
    const double u = Constants::uiScale();
    const auto atlas = qz::ui::common::ScreenAtlases::of("FumoPage");
    const auto head = addBagRowHead(*this, atlas);
    _bg = head.plate;
    _nameTxt = head.name;
    _stateTxt = head.state;
    // If the plate could not be made, the sizes fall back to 0 and the buttons are still created
    // and placed from that.
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;

    const auto font = fonts::FontManager::labelFont()->name();
    _levelLabel = rowIconLabel(font);
    if (atlas) _levelLabel->setIcon("label_level", atlas);
    // The labels hang from the name's position: the level 40 u below it and the attribute 65 u
    // below it, both 5 u to the right. Moving the name in the row head moves them too.
    _levelLabel->setX(_nameTxt->x() + 5 * u);
    _levelLabel->setY(_nameTxt->y() + 40 * u);
    addChild(_levelLabel);

    _attLabel = rowIconLabel(font);
    _attLabel->setX(_nameTxt->x() + 5 * u);
    _attLabel->setY(_nameTxt->y() + 65 * u);
    addChild(_attLabel);

    _attTxt = rowText({std::int32_t(350 * u), std::int32_t(40 * u), double(FontSize::LITTLE_SMALL())});
    _attTxt->setY(_attLabel->y());
    // The x is worked out once, from the width the label has at this point; applyData changes the
    // label's icon and text but does not place this text again.
    _attTxt->setX(_attLabel->x() + _attLabel->width() - 10 * u);
    addChild(_attTxt);

    const Listener trigger(this, &FumoListRender::onTrigger);
    _strengthBtn = pageButton(atlas, "btn_strength", "btn_strength1", "btn_strength2");
    _duanzaoBtn = pageButton(atlas, "btn_duanzao_click", "btn_duanzao_clicked");
    addActionButton(*this, _strengthBtn, bgWidth, bgHeight, trigger);
    // Takes the strengthening button's x, so that button must be added first. The two can share a
    // place because applyData shows at most one of them.
    addActionButton(*this, _duanzaoBtn, bgWidth, bgHeight, trigger, _strengthBtn->x());
    flatten();
}

void FumoListRender::applyData()
{
    const base::Value& r = _data;
    _nameTxt->setText(field(r, "name"));
    _levelLabel->setText(field(r, "level"));

    // Must come before _cell is assigned again, or the old icon would stay in the row beside the
    // new one.
    cellPictures::release(_cell);
    // A missing or null uid is passed on as no uid at all; any other value is turned into text.
    const auto uid = r.isObject() && r.has("uid") && !r.get("uid").isNullish()
                         ? std::optional<std::string>(r.get("uid").toString())
                         : std::nullopt;
    _cell = pieceIcon(*this, integer(r, "equip_id"), r, uid, 35, 15);

    // A teamMember of -1 means that nobody wears the piece, and the text is emptied so that a
    // reused row does not keep the last wearer.
    _stateTxt->setText(number(r, "teamMember") == -1 ? "" : "已装备于" + field(r, "teamMemberName"));

    // The growth figures come from the "Fumo" record found by equip_id, not from the row's own
    // record. It has to be looked up before the attribute and gain below are worked out.
    _datObj = qz::common::image::ResAllItemBase::record("Fumo", r.isObject() ? r.get("equip_id") : base::Value());
    // Level 1 is the base value, so growth counts from the second level. With base 100, add 20 and
    // level 5, steps is 4 and the attribute is 100 + 4 × 20 = 180; with rate 5 and rate_add 0.5
    // the gain is 5 + 4 × 0.5 = 7, shown with "%".
    const double steps = number(r, "level") - 1;
    _attLabel->setIcon(field(r, "attrType"));
    _attLabel->setText(qz::common::decimalText(number(_datObj, "base") + steps * number(_datObj, "add")));
    _attTxt->setText(kindOfType(field(_datObj, "type")) + "效果提升" +
                     qz::common::decimalText(number(_datObj, "rate") + steps * number(_datObj, "rate_add")) + "%");

    // Any index other than 0 or 1 hides both buttons.
    const std::int32_t tab = integer(r, "index");
    _strengthBtn->setVisible(tab == 0);
    _duanzaoBtn->setVisible(tab == 1);
    // Done last, so that the flattened row includes the new icon, texts and button visibility.
    flatten();
}

void FumoListRender::onTrigger(engine::events::Event* event)
{
    auto* data = dataCenter();
    // Without the data manager nothing happens, not even the page change, since the next page
    // relies on what is stored here.
    if (!data || !data->fumoData) return;
    auto& fumo = *data->fumoData;
    fumo.setFumoOperateFromPage("0111");
    if (event) {
        // Any source but the strengthening button stops here, with the return page already stored
        // but no piece selected and no page opened.
        if (event->currentTarget() != _strengthBtn.get()) return;
        fumo.setSelectFumo(_data);
        // The record goes to the strengthening window without the page's atlas.
        if (_data.isObject() && _data.has("atlas") && !_data.get("atlas").isNullish()) _data.set("atlas", nullptr);
    } else {
        toggleSelection(*this);
        fumo.setSelectFumo(_data);
    }
    swapPage("02011101");
}

void FumoListRender::onTouch(engine::events::TouchEvent* event)
{
    // Only touches listened for on the icon itself open the details. The null test matters because
    // _cell is empty until the first record and after dispose.
    if (event && _cell && event->currentTarget() == _cell.get()) showInfo(*this, integer(_data, "equip_id"));
}

void FumoListRender::dispose()
{
    // The row's own parts are released before the base is disposed, and the looked-up record is
    // dropped with them.
    cellPictures::release(_duanzaoBtn, _cell, _nameTxt, _stateTxt, _levelLabel, _attLabel, _attTxt, _strengthBtn, _bg);
    _datObj = nullptr;
    RecordRow::dispose();
}

// --- FumoSelectListRender -------------------------------------------------------------------

FumoSelectListRender::FumoSelectListRender() : PickerRow(kNoGuide) {}

double FumoSelectListRender::width() const
{
    // The fallback gives the row a size while it has no plate; it follows the row's own scale,
    // whereas the plate reports its own size.
    return _bg ? _bg->width() : 600 * scaleX();
}

double FumoSelectListRender::height() const
{
    return _bg ? _bg->height() : 162 * scaleY();
}

void FumoSelectListRender::makeBackground()
{
    // _bg is replaced only when a plate was made, so a missing texture leaves the current
    // background in place.
    if (auto bg = selectPlate(qz::ui::common::ScreenAtlases::of("FumoSelectPage"), _isSelected, *this)) _bg = bg;
}

QZCell* FumoSelectListRender::icon() const
{
    return _cell.get();
}

void FumoSelectListRender::openDetails()
{
    showInfo(*this, integer(_data, "FumoId"));
}

void FumoSelectListRender::initialize()
{
    PickerRow::initialize();
    const double u = Constants::uiScale();
    const auto atlas = qz::ui::common::ScreenAtlases::of("FumoSelectPage");
    const auto font = fonts::FontManager::commonFont()->name();
    // A background may already exist by now, so one is made only when needed. It must precede the
    // parts below, which are placed from its position and size.
    if (!_bg) makeBackground();
    const double bgX = _bg ? _bg->x() : 0;
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;
    // Each part is created only if it is still missing, so running initialize again neither
    // duplicates children nor loses their contents. The order matters: later parts read the
    // positions of earlier ones.
    if (!_nameTxt) {
        _nameTxt =
            rowText({std::int32_t(250 * u), std::int32_t(40 * u), double(FontSize::NORMAL()), "left", "top", 0, true});
        _nameTxt->setMx(160);
        _nameTxt->setMy(18);
        addChild(_nameTxt);
    }
    if (!_stateTxt) {
        _stateTxt = rowText(
            {std::int32_t(300 * u), std::int32_t(40 * u), double(FontSize::LITTLE_SMALL()), "left", "top", 0xFF0000});
        _stateTxt->setY(_nameTxt->y());
        _stateTxt->setX(bgX + bgWidth * 0.5);
        addChild(_stateTxt);
    }
    if (!_levelLabel) {
        _levelLabel = rowIconLabel(font);
        if (atlas) _levelLabel->setIcon("label_level", atlas);
        _levelLabel->setX(_nameTxt->x());
        _levelLabel->setY(_nameTxt->y() + 33 * u);
        addChild(_levelLabel);
    }
    // The attribute label comes first: the gain text is placed after it.
    if (!_attLabel) {
        _attLabel = rowIconLabel(font);
        _attLabel->setX(_nameTxt->x());
        _attLabel->setY(_nameTxt->y() + 58 * u);
        addChild(_attLabel);
    }
    if (!_attTxt) {
        _attTxt = rowText({std::int32_t(300 * u), std::int32_t(40 * u), double(FontSize::LITTLE_SMALL())});
        _attTxt->setY(_attLabel->y());
        _attTxt->setX(_attLabel->x() + _attLabel->width() + 2 * u);
        addChild(_attTxt);
    }
    if (!_check) {
        _check = base::make<PointRadioBox>(atlas);
        // The radio point reports to the same touch handler as the icon, so the row's own rule
        // decides what a tap on it means.
        _check->addEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &FumoSelectListRender::touchEventHandle));
        addChild(_check);
        // With u = 1, a plate 600 wide at x 0 and 162 high, and a point 42 high, this gives x =
        // 450 and y = (162 - 42) / 2 = 60.
        _check->setX(bgX + bgWidth - 150 * u);
        _check->setY((bgHeight - _check->height()) * 0.5);
    }
    flatten();
}

void FumoSelectListRender::applyData()
{
    const base::Value& r = _data;
    cellPictures::release(_cell);
    // No uid is given here, unlike in the bag row.
    _cell = pieceIcon(*this, integer(r, "FumoId"), r, std::nullopt, 40, 20);

    _nameTxt->setText(field(r, "name"));
    _levelLabel->setText(field(r, "level"));
    // Here an empty name, not a teamMember number, tells that nobody wears the piece.
    const std::string wearer = field(r, "teamMemberName");
    _stateTxt->setText(wearer.empty() ? "" : "已装备给" + wearer);
    const std::string kind = field(r, "attrType");
    _attLabel->setIcon(kind);
    // No level steps are applied: the record's attr and rate are shown directly, so they must
    // already match the level displayed.
    _attLabel->setText(std::to_string(integer(r, "attr")));
    _attTxt->setText(kindOfAttribute(kind) + "效果提升" + qz::common::decimalText(number(r, "rate")) + "%");
    // The icon is flattened before the row that contains it.
    _cell->flatten();
    flatten();
}

void FumoSelectListRender::dispose()
{
    cellPictures::release(_cell, _nameTxt, _stateTxt, _attTxt, _levelLabel, _attLabel);
    PickerRow::dispose();
}

} // namespace qz::ui::components::listRender
