/*
 * Draws a hero row in two stages: a fixed layout that createUI builds once, and the texts, head
 * and badge that applyData renews for each record. Both stages hand over to the derived row
 * through createOwnUI and showOwn, then flatten the row once its parts are in place. Taps on the
 * head and the placed buttons share one listener, and onTouch tells them apart by the event's
 * current target. The atlas of the latest record that had one is kept in _atlas, from which the
 * plate, captions and button skins are taken.
 */
#include "qz/ui/components/listRender/HeroRow.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

HeroRow::HeroRow(std::string thirdCaption) : RecordRow(false), thirdCaption_(std::move(thirdCaption)) {}

double HeroRow::height() const
{
    return 150 * Constants::uiScale();
}

std::shared_ptr<net::data::player::RoleData> HeroRow::role() const
{
    return roleOf(_data.isObject() ? _data.get("content") : base::Value());
}

void HeroRow::initialize()
{
    RecordRow::initialize();
    // A row that has no record yet waits: applyData then calls createUI itself.
    if (!_data.isNullish()) createUI();
}

void HeroRow::createUI()
{
    // Both initialize and applyData come through here, so the flag keeps a second call from adding
    // the parts twice.
    if (_uiCreated) return;
    _uiCreated = true;
    const double s = Constants::uiScale();
    // Index 0 puts the plate below everything added later. A missing plate is tolerated, and the
    // code that measures it then counts its size as 0.
    if ((_bg = bagRowPlate(_atlas))) addChildAt(_bg, 0);

    _nameTxt =
        rowText({std::int32_t(250 * s), std::int32_t(40 * s), double(FontSize::NORMAL()), "left", "top", 0, true});
    _nameTxt->setMx(156);
    _nameTxt->setMy(10);
    addChild(_nameTxt);

    _stateTxt =
        rowText({std::int32_t(100 * s), std::int32_t(30 * s), double(FontSize::LITTLE_SMALL()), "left", "top", 0});
    _stateTxt->setY(_nameTxt->y());
    _stateTxt->setX(std::int32_t((_bg ? _bg->width() : 0) / 2));
    addChild(_stateTxt);

    if (_atlas) {
        // The captions stand 25 units apart (45, 70, 95); the badge, level and own value are
        // placed to match these lines.
        addStaticImageMXY(_atlas, "label_quality", 156, 45, s, s);
        addStaticImageMXY(_atlas, "label_level", 156, 70, s, s);
        addStaticImageMXY(_atlas, thirdCaption_, 156, 95, s, s);
    }

    _levelTxt = rowText(
        {std::int32_t(100 * s), std::int32_t(30 * s), double(FontSize::LITTLE_SMALL()), "left", "top", 0x5C442A, true});
    _levelTxt->setMx(220);
    _levelTxt->setMy(63);
    addChild(_levelTxt);

    // Comes after the plate and the name, because derived rows measure from them: RealmListRender
    // reads _nameTxt's x and placeButtons reads _bg's size.
    createOwnUI();
    flatten();
}

std::shared_ptr<QZButton> HeroRow::button(std::string_view up, std::string_view down, std::string_view disabled)
{
    return pageButton(_atlas, up, down, disabled);
}

void HeroRow::placeButtons(const std::shared_ptr<QZButton>& left, const std::shared_ptr<QZButton>& right)
{
    const double s = Constants::uiScale();
    for (const auto& btn : {left, right}) {
        btn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &HeroRow::touchEventHandle));
        addChild(btn);
    }
    // The right button goes first because the left one is measured from it. With a plate 600 wide,
    // buttons 100 wide and a scale of 1, right lands at 600 - 100 - 25 = 475 and left at 475 - 100
    // - 10 = 365.
    right->setX((_bg ? _bg->width() : 0) - right->width() - 25 * s);
    left->setX(right->x() - left->width() - 10 * s);
    const double y = std::int32_t(((_bg ? _bg->height() : 0) - right->height()) / 2);
    right->setY(y);
    left->setY(y);
}

void HeroRow::applyData()
{
    const base::Value& r = _data;
    const double s = Constants::uiScale();
    // Taken before createUI, whose one run needs the atlas for plate, captions and skins. A record
    // without an atlas leaves the held one in place.
    if (auto atlas = r.isObject() ? r.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr) {
        _atlas = std::move(atlas);
    }
    createUI();
    _nameTxt->setText(field(r, "name"));
    _levelTxt->setText(field(r, "level"));
    // The empty text wipes the mark left by an earlier record when this hero is not in the team.
    _stateTxt->setText(integer(r, "inTeam") == 1 ? "已出战" : "");

    // Head and badge are made anew below, so the previous record's must go first or they would
    // pile up in the row.
    cellPictures::release(_cell);
    cellPictures::release(_qualityIcon);
    _cell = base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"));
    _cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &HeroRow::touchEventHandle));
    _cell->setMx(35);
    _cell->setMy(15);
    addChild(_cell);
    // Quality 3 asks for "icon_apt_3"; when there is no such picture the badge is left out.
    if ((_qualityIcon = cellPictures::icon("icon_apt_" + field(r, "quality"), false))) {
        _qualityIcon->setScale(s);
        _qualityIcon->setMx(_nameTxt->mx() + 60);
        _qualityIcon->setMy(40);
        addChild(_qualityIcon);
    }
    showOwn(r);
    flatten();
}

void HeroRow::showDetails(const std::shared_ptr<engine::display::DisplayObject>& popUp)
{
    const auto list = ownerList();
    if (list) list->stopScrolling();
    qz::ui::common::QZPopUpManager::addPopUp(popUp, true);
    if (list) list->stopScrolling();
}

void HeroRow::onTouch(engine::events::TouchEvent* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    // The head's tap returns early, so it neither changes selectRole nor clears the record's
    // atlas.
    if (_cell && target == _cell.get()) {
        showDetails(base::make<displays::team::RoleInfoPanel>(role(), nullptr, 0));
        return;
    }
    // Stored before onButton runs, so a derived row can still replace it, as RealmListRender does
    // with the record's `role`.
    if (auto* manager = data::manager<data::RoleDataManger>()) manager->selectRole = _data;
    // The row goes on drawing from _atlas; a later applyData with this record finds no atlas and
    // keeps that one.
    if (_data.isObject() && _data.has("atlas") && !_data.get("atlas").isNullish()) _data.set("atlas", nullptr);
    onButton(target);
}

// Ends the row's use: _uiCreated stays true, so createUI would not build the released texts again.
void HeroRow::dispose()
{
    cellPictures::release(_bg);
    cellPictures::release(_cell);
    cellPictures::release(_nameTxt);
    cellPictures::release(_stateTxt);
    cellPictures::release(_levelTxt);
    cellPictures::release(_qualityIcon);
    _data = nullptr;
    _atlas.reset();
    RecordRow::dispose();
}

} // namespace qz::ui::components::listRender
