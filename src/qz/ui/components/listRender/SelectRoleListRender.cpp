/*
 * Shows a hero as a selectable row of a picker list and keeps the row's check in step with the
 * record and the list. The fixed parts are built once, while the head and grade icon are made anew
 * for each record. Filling a row also queues a callback that applies the record's `selected` flag,
 * and a fill counter makes callbacks from earlier fills do nothing. Static helpers set up the
 * list, read the bag record and bind the rows to the list.
 */
#include "qz/ui/components/listRender/SelectRoleListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

// A caption of the row; it takes no touches, so a tap on it reaches the row's plate.
std::shared_ptr<QZIconLabel> iconLabel()
{
    auto label = base::make<QZIconLabel>(150 * Constants::uiScale(), FontSize::LITTLE_SMALL(), 0x5C442A,
                                         fonts::FontManager::labelFont()->name(), "left");
    label->setTouchable(false);
    return label;
}

// The record's `enableXuYuan` is present and false.
bool refusesWish(const base::Value& record)
{
    return record.isObject() && record.has("enableXuYuan") && !record.get("enableXuYuan").toBool();
}

} // namespace

SelectRoleListRender::SelectRoleListRender() : SelectRoleListRender(7) {}

SelectRoleListRender::SelectRoleListRender(std::int32_t guideStep) : PickerRow(guideStep)
{
    // Lets setData pass a record the row already holds, so changes made inside it, such as to
    // `selected`, show when the list hands it over again.
    refillsSameRecord_ = true;
}

double SelectRoleListRender::width() const
{
    // Before the plate exists, or when its texture is missing, a nominal width of 600 stands in.
    return _bg ? _bg->width() : 600 * scaleX();
}

double SelectRoleListRender::height() const
{
    // Depends on the screen scale alone, so the row reports the same height before and after its
    // parts are built.
    return 160 * Constants::uiScale();
}

void SelectRoleListRender::makeBackground()
{
    const double s = Constants::uiScale();
    auto bg = cellPictures::fromAtlas(_atlas, _isSelected ? "list_select" : "list_bg", true);
    if (!bg) return;
    bg->setScale(s);
    // Has to follow setScale, which would otherwise overwrite the fitted width; the height keeps
    // the scale s.
    bg->setWidth(Constants::StageWidth - 20 * s);
    addChildAt(bg, 0);
    bg->setX((Constants::StageWidth - bg->width() * scaleX()) * 0.5);
    bg->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SelectRoleListRender::touchEventHandle));
    _bg = bg;
}

void SelectRoleListRender::initialize()
{
    PickerRow::initialize();
    // A record that arrived before initialization gets its parts here; for a later one applyData
    // builds them. The flag in createUI keeps the two paths from building twice.
    if (!_data.isNullish()) createUI();
}

void SelectRoleListRender::createUI()
{
    if (uiCreated) return;
    uiCreated = true;
    const double s = Constants::uiScale();
    makeBackground();

    _nameTxt =
        rowText({std::int32_t(250 * s), std::int32_t(40 * s), double(FontSize::NORMAL()), "left", "top", 0, true});
    _nameTxt->setMx(160);
    _nameTxt->setMy(20);
    addChild(_nameTxt);

    // The state stands in the middle of its field's height, level with the name's line.
    _stateTxt =
        rowText({std::int32_t(150 * s), std::int32_t(40 * s), double(FontSize::LITTLE_SMALL()), "left", "center", 0});
    _stateTxt->setY(_nameTxt->y());
    _stateTxt->setX(std::int32_t(Constants::StageWidth / 2));
    addChild(_stateTxt);

    const double captionX = _nameTxt->x();
    // The captions go down in steps: with the name at y 20 and s 1, the grade is at 60, the level
    // at 85 and the price at 110. The steps are taken even when a caption's texture is missing, so
    // the others stay in place.
    double y = _nameTxt->y() + 40 * s;
    if ((_qualityLabel = cellPictures::fromAtlas(_atlas, "label_quality", false))) {
        _qualityLabel->setScale(s);
        _qualityLabel->setX(captionX);
        _qualityLabel->setY(y);
        addChild(_qualityLabel);
    }
    _levelLabel = iconLabel();
    if (_atlas) _levelLabel->setIcon("label_level", _atlas);
    _levelLabel->setX(captionX);
    _levelLabel->setY(y += 25 * s);
    addChild(_levelLabel);
    y += 25 * s;
    if ((_priceLabel = cellPictures::fromAtlas(_atlas, "label_price", false))) {
        _priceLabel->setScale(s);
        _priceLabel->setX(captionX);
        _priceLabel->setY(y);
        addChild(_priceLabel);
    }
    _priceTxt = iconLabel();
    _priceTxt->setIcon("gold");
    _priceTxt->setTouchable(false);
    _priceTxt->setY(y);
    _priceTxt->setMy(_priceTxt->my() - 5);
    _priceTxt->setX(220 * s);
    addChild(_priceTxt);

    _check = base::make<PointRadioBox>(_atlas);
    addChild(_check);
    // Placed from the plate's size, so makeBackground must have run. With a stage 640 wide and
    // both scales 1, the plate is 620 wide at x 10 and the check stands at 10 + 620 - 150 = 480.
    _check->setY(((_bg ? _bg->height() : 0) - _check->height()) * 0.5);
    _check->setX((_bg ? _bg->x() + _bg->width() : 0) - 150 * s);
    _check->setTouchable(false);
    flatten();
}

void SelectRoleListRender::applyData()
{
    const base::Value& r = _data;
    const double s = Constants::uiScale();
    // Drops guide work left from the previous record; the first row starts it again at the end of
    // the fill.
    _guide.cancel();
    ++_fill;
    // Must come before createUI, which takes the plate and captions from _atlas only on its first
    // run. A record without an atlas keeps the one already held.
    if (auto atlas = r.isObject() ? r.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr) {
        _atlas = std::move(atlas);
    }
    createUI();
    cellPictures::release(_qualityIcon);
    cellPictures::release(_cell);

    _cell = base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"));
    _cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SelectRoleListRender::touchEventHandle));
    _cell->setMx(40);
    _cell->setMy(20);
    addChild(_cell);

    _nameTxt->setText(field(r, "name"));
    _priceTxt->setText(field(r, "price"));
    _levelLabel->setText(field(r, "level"));

    if ((_qualityIcon = cellPictures::icon("icon_apt_" + field(r, "quality"), false))) {
        _qualityIcon->setScale(s);
        _qualityIcon->setMx(_nameTxt->mx() + 40);
        // Without the grade caption, the name's my plus 40 gives the same line; with the name at
        // 20 the icon stands at 20 + 40 - 5 = 55.
        _qualityIcon->setMy((_qualityLabel ? _qualityLabel->my() : _nameTxt->my() + 40) - 5);
        addChild(_qualityIcon);
    }

    std::string state;
    // The first match wins: a refused wish hides the line-up state, and the line-up state hides
    // the guard state. With no match the text is empty, which clears the state of the record shown
    // before.
    if (refusesWish(r)) {
        state = "无法许愿";
    } else if (integer(r, "inTeam") == 1) {
        state = "已出战";
    } else if (auto* data = dataCenter();
               data && data->teamData && data->teamData->isInSubTeam(integer(r, "role_id"))) {
        state = "守护";
    }
    _stateTxt->setText(state);
    // Follows the last change to the children, so the flattened row includes the new head, icon
    // and texts.
    flatten();

    // The callback carries the number of its own fill. If it was queued with 3 and the row is
    // refilled first, _fill is 4 and the old callback does nothing.
    const std::uint32_t fill = _fill;
    callater(Callater(this, [this, fill] {
        if (fill == _fill) initSelected();
    }));
    if (_index == 0) _guide.indexChanged(0, 0);
}

void SelectRoleListRender::initSelected()
{
    // A record without the flag leaves the row's current selection as it is.
    if (!_data.isObject() || !_data.has("selected")) return;
    setIsSelected(_data.get("selected").toBool());
    // The list holds the selection that its page's OK reads.
    if (const auto list = ownerList(); list && _isSelected && list->selectedIndex() != _index)
        list->setSelectedIndex(_index);
}

// A record without `enableXuYuan` may be selected. A refusal shows a notice on each call, so do
// not use this as a silent check.
bool SelectRoleListRender::takesSelection()
{
    if (!refusesWish(_data)) return true;
    game::handlers::GameHandle::getInstance().addSystemNotice("不能对该队员许愿哦~");
    return false;
}

void SelectRoleListRender::nextGuide()
{
    if (auto* next = page<data::GuideViewCalls>()) next->showGuideView();
}

QZCell* SelectRoleListRender::icon() const
{
    // The head belongs to the row and is replaced at each fill, so callers should not keep this
    // pointer. It is null before the first fill.
    return _cell.get();
}

void SelectRoleListRender::openDetails()
{
    const auto role = roleOf(_data.isObject() ? _data.get("content") : base::Value());
    qz::ui::common::QZPopUpManager::addPopUp(base::make<displays::team::RoleInfoPanel>(role, nullptr, 0), true);
}

void SelectRoleListRender::dispose()
{
    // Makes a selection callback that is still waiting see a different number and skip its work.
    ++_fill;
    cellPictures::release(_cell);
    cellPictures::release(_nameTxt);
    cellPictures::release(_qualityLabel);
    cellPictures::release(_stateTxt);
    cellPictures::release(_levelLabel);
    cellPictures::release(_priceLabel);
    cellPictures::release(_priceTxt);
    cellPictures::release(_qualityIcon);
    _atlas.reset();
    // The base class goes last, after this row has released its own parts.
    PickerRow::dispose();
}

std::shared_ptr<QzList> SelectRoleListRender::makePickerList()
{
    auto list = base::make<QzList>();
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setGap(10);
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    list->setLayout(layout);
    list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    list->scrollerProperties()->set("verticalScrollPolicy", "on");
    return list;
}

// A held bag is returned as the shared object itself, while a plain object is read into a new bag.
// Anything else, or a failed read, gives null, so callers must test the result.
std::shared_ptr<net::data::player::RoleBagData> SelectRoleListRender::bagOf(const base::Value& data)
{
    if (auto bag = data.asObject<net::data::player::RoleBagData>()) return bag;
    auto read = base::make<net::data::player::RoleBagData>();
    return data.isObject() && read->fromObject(data) ? read : nullptr;
}

void SelectRoleListRender::showRows(QzList& list, const std::shared_ptr<kit::data::ListCollection>& rows)
{
    list.setDataProvider(rows);
    list.setItemRendererType(QzList::RendererClass::of<SelectRoleListRender>());
}

} // namespace qz::ui::components::listRender
