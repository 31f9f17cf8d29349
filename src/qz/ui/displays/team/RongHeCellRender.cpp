/*
 * Draws one fusion recipe as a row: the target member in the middle, its materials in a ring
 * around it and a fuse button at the left. The fixed parts are built once in the constructor, and
 * each `setData` replaces the slots, the target and the name. Slots, ring positions and material
 * descriptors share one index, which is how a tap on a slot finds its data. `_hasEnoughCaiLiao`,
 * worked out while the slots are built, decides both the button's picture and what pressing it
 * does.
 */
#include "qz/ui/displays/team/RongHeCellRender.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::team {

namespace {

using components::EquipIcon;
using components::RoleHeadCell;
using components::SkillIcon;
using components::cellPictures::release;
using engine::events::TouchEvent;
using qz::common::Constants;
using qz::common::QZUtil;

// "head_mask" of the icon atlas at `scale`, inside `icon`.
std::shared_ptr<engine::display::Image> mask(engine::display::DisplayObjectContainer& icon, double scale)
{
    // The mask becomes a child of the icon, so it moves and scales with it. It is untouchable so
    // that it does not catch the taps meant for the icon.
    auto image = QZUtil::getImage("head_mask", GameUI::atlas_icon());
    image->setScale(scale);
    image->setTouchable(false);
    icon.addChild(image);
    return image;
}

} // namespace

RongHeCellRender::RongHeCellRender(std::shared_ptr<engine::textures::TextureAtlas> atlas, double height, double offsetX)
    : _atlas(std::move(atlas)), _offsetX(offsetX)
{
    // The height has to be stored first, because `creatUI` centres everything by `_ownerHeight`.
    setOwnerHeight(height);
    creatUI();
}

RongHeCellRender::~RongHeCellRender() = default;

double RongHeCellRender::width() const
{
    return Constants::StageWidth;
}

double RongHeCellRender::height() const
{
    return _ownerHeight;
}

// Each part is placed from the measured size of an earlier one: skin, ring, name plate, name text.
// The skin must therefore be scaled and positioned before the rest, and `initPos` comes last.
void RongHeCellRender::creatUI()
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = _ownerHeight;

    _centerSkin = QZUtil::getImage("centerSkin", _atlas);
    _centerSkin->setScale(u);
    // Subtracting `_offsetX` cancels the row's own shift, so the skin is centred on the stage and
    // not on the row. The button and the target cell use the same correction.
    _centerSkin->setX((W - _centerSkin->width()) / 2 - _offsetX);
    _centerSkin->setY((H - _centerSkin->height()) / 2);
    addChild(_centerSkin);

    auto ring = QZUtil::getImage("img_circle", _atlas);
    ring->setScale(u);
    ring->setTouchable(false);
    ring->setX(_centerSkin->x() + (_centerSkin->width() - ring->width()) / 2);
    ring->setY(_centerSkin->y() + (_centerSkin->height() - ring->height()) / 2);
    addChild(ring);

    _targetNameSkin = QZUtil::getImage("targetNameSkin", _atlas);
    _targetNameSkin->setScaleY(u);
    _targetNameSkin->setScaleX(Constants::RationScreenWidth);
    // Widens the plate by a tenth of its already scaled width, for example from 200 to 220. The
    // centring below needs this final width.
    _targetNameSkin->setWidth(_targetNameSkin->width() * 1.1);
    _targetNameSkin->setX(ring->x() + (ring->width() - _targetNameSkin->width()) / 2);
    _targetNameSkin->setY(ring->y() + ring->height());
    addChild(_targetNameSkin);

    // The field is 200 units wider than the plate and starts 100 units to its left, so a long name
    // can overhang both sides and still be centred on it.
    _targetName = base::make<engine::text::TextField>(std::int32_t(_targetNameSkin->width() + 200 * u),
                                                      std::int32_t(_targetNameSkin->height()), "", "Verdana",
                                                      fonts::FontSize::LITTLE_SMALL(), 0xFFDB02, false);
    _targetName->setHAlign("center");
    _targetName->setVAlign("center");
    _targetName->setTouchable(false);
    _targetName->setX(_targetNameSkin->x() - 100 * u);
    _targetName->setY(_targetNameSkin->y());
    addChild(_targetName);

    _rongHeBtn = base::make<components::QZButton>();
    _rongHeBtn->setDefaultSkin(QZUtil::getImage("btn_ronghe1", _atlas));
    _rongHeBtn->setDownSkin(QZUtil::getImage("btn_ronghe2", _atlas));
    _rongHeBtn->setDisabledSkin(QZUtil::getImage("btn_ronghe3", _atlas));
    _rongHeBtn->setX(20 * u - _offsetX);
    _rongHeBtn->setY(_centerSkin->y() + 5 * u);
    listen(*_rongHeBtn);
    addChild(_rongHeBtn);

    initPos();
}

// Computes the eight slot positions clockwise from the top, in the order of the material list.
// They are top-left corners, hence the offsets: with the skin at x 100, a width of 400 and a unit
// of 1, the top slot starts at 100 + 200 - 50 = 250. `_centerSkin` must already be in place.
void RongHeCellRender::initPos()
{
    const double u = Constants::uiScale();
    const double cx = _centerSkin->x(), cy = _centerSkin->y();
    const double W = _centerSkin->width(), H = _centerSkin->height();
    _posVec = {
        {cx + W / 2 - 50 * u, cy},                   // top
        {cx + W - 130 * u, cy + H / 4 - 50 * u},     // upper right
        {cx + W - 90 * u, cy + H / 2 - 50 * u},      // right
        {cx + W - 130 * u, cy + 3 * H / 4 - 30 * u}, // lower right
        {cx + W / 2 - 50 * u, cy + H - 90 * u},      // bottom
        {cx + 40 * u, cy + 3 * H / 4 - 30 * u},      // lower left
        {cx, cy + H / 2 - 50 * u},                   // left
        {cx + 50 * u, cy + H / 4 - 50 * u},          // upper left
    };
}

void RongHeCellRender::listen(engine::display::DisplayObject& part)
{
    part.addEventListener(TouchEvent::TOUCH, Listener(this, &RongHeCellRender::touchEventHandle));
}

// Each slot is released before its pointer is dropped, and the list ends up empty, ready to be
// refilled or disposed.
void RongHeCellRender::dropSlots()
{
    while (!_rongHeCells.empty()) {
        release(_rongHeCells.back());
        _rongHeCells.pop_back();
    }
}

// Rebuilds the ring from the material descriptors. Every index gets an entry, a lock if nothing
// else, so `_rongHeCells[k]` always belongs to descriptor k. `SLOTS` must not exceed the number of
// positions from `initPos`.
void RongHeCellRender::creatHeadCell(const base::Value& materials)
{
    const double u = Constants::uiScale();
    dropSlots();
    // Assumed true until an icon turns out to lack its "has" flag. A single missing material is
    // enough to make it false, while locks have no influence.
    _hasEnoughCaiLiao = true;
    _materials = materials;
    for (std::size_t i = 0; i < SLOTS; ++i) {
        const base::Value d = materials.isArray() ? materials.at(i) : base::Value();
        const std::string type = d.isObject() ? d.get("type").toString() : std::string();
        const std::int32_t id = d.isObject() ? d.get("id").toInt() : 0;
        std::shared_ptr<engine::display::DisplayObjectContainer> icon;
        double maskScale = u;
        // Each known type gets its own icon class. An unknown type leaves `icon` null and ends as
        // a lock.
        if (type == "role") {
            icon = base::make<RoleHeadCell>(id, _poolId, false);
            icon->setScale(0.84);
        } else if (type == "equip") {
            icon = base::make<EquipIcon>(id, _poolId, false, std::nullopt, false, 0);
            icon->setScale(0.84);
        } else if (type == "skill") {
            icon = base::make<SkillIcon>(id, _poolId, 0.82);
            icon->setScale(0.84 * u);
            maskScale = 0.84 * u;
        }
        std::shared_ptr<engine::display::DisplayObject> slot;
        if (icon) {
            if (!d.get("has").toBool()) {
                _hasEnoughCaiLiao = false;
                mask(*icon, maskScale);
            }
            // Icons listen for taps, locks do not, so the descriptor read in `onTouch` is one with
            // a known type.
            listen(*icon);
            slot = icon;
        } else {
            // A lock, and so a slot without a descriptor or of a type no recipe gives.
            auto lock = QZUtil::getImage("head_lock", _atlas);
            lock->setScale(u);
            slot = lock;
        }
        slot->setX(_posVec[i].x);
        slot->setY(_posVec[i].y);
        addChild(slot);
        _rongHeCells.push_back(slot);
    }
    // Only the picture changes; the button is not disabled here, because pressing it without
    // enough materials has to bring up the notice.
    _buttonIcon = _hasEnoughCaiLiao ? "btn_ronghe1" : "btn_ronghe3";
    _rongHeBtn->setDefaultIcon(QZUtil::getImage(_buttonIcon, _atlas));
}

// The mask is a child of the target cell, so only the reference to it is cleared.
void RongHeCellRender::dropTarget()
{
    release(_targetCell);
    _targetMask.reset();
}

// Can be called again for another recipe, since it drops the old slots and target before making
// new ones. `_poolId` must be read before `creatHeadCell`, which hands it to each icon.
void RongHeCellRender::setData(std::string_view, const base::Value& data)
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    _data = data;
    _poolId = data.get("poolId").toInt();
    creatHeadCell(data.get("cailiaoDataArr"));
    const std::int32_t t = data.get("targetId").toInt();
    _popData = data.get("popData");
    // The confirmation pop-up receives only `_popData`, so the target's id is added to it here.
    if (_popData.isObject()) _popData.set("targetId", t);

    dropTarget();
    _targetCell = base::make<RoleHeadCell>(t, _poolId, false);
    _targetCell->setX(W / 2 - 55 * u - _offsetX);
    _targetCell->setY(_ownerHeight / 2 - 55 * u);
    listen(*_targetCell);
    addChild(_targetCell);
    const auto bag = data.get("roleBagData").asObject<net::data::player::RoleBagData>();
    // The target is masked while the player's bag has no such member. This is display only and
    // does not affect whether fusing is possible.
    if (!data::RoleDataManger::getRoleInBag(std::to_string(t), bag)) _targetMask = mask(*_targetCell, u);

    // The name comes from the "Role" table, not from the row's data, and is blank when the table
    // has no entry.
    const base::Value record = qz::common::dat::DatTool::getDatObj("Role", "Role").get(std::to_string(t));
    _targetName->setText(record.isObject() ? record.get("name").toString() : std::string());
}

// Compares the touched object with the target cell, then the button, then the slots, and stops at
// the first match. An object that matches none of them has no effect.
void RongHeCellRender::onTouch(TouchEvent* event)
{
    const auto* target = event->currentTarget();
    if (!target) return;
    if (_targetCell && target == _targetCell.get()) {
        data::Screens::popUp("RoleInfoPanel", base::Value::array({_data.get("targetRoleData"), nullptr, 1}));
        return;
    }
    if (_rongHeBtn && target == _rongHeBtn.get()) {
        // Fusing is not started from here: with all materials present the confirmation pop-up
        // opens, otherwise a system notice appears.
        if (_hasEnoughCaiLiao)
            data::Screens::popUp("RonghePopWindow", base::Value::array({_popData}));
        else
            game::handlers::GameHandle::getInstance().addSystemNotice(NOT_ENOUGH);
        return;
    }
    for (std::size_t k = 0; k < _rongHeCells.size(); ++k) {
        if (_rongHeCells[k].get() != target) continue;
        // The slot's index picks its descriptor, whose type selects the information pop-up and
        // whose "content" is passed to it as the record to show.
        const base::Value d = _materials.at(k);
        const std::string type = d.get("type").toString();
        const base::Value content = d.get("content");
        if (type == "role") {
            data::Screens::popUp("RoleInfoPanel", base::Value::array({content, nullptr, 1}));
        } else if (type == "skill") {
            data::Screens::popUp("SkillInfoPanel", base::Value::array({content, 101, "忍术信息", nullptr, true, true}));
        } else if (type == "equip") {
            data::Screens::popUp("EquipInfoPanel", base::Value::array({content, 3, "装备信息"}));
        }
        return;
    }
}

// The target and slots go through the same helpers that `setData` uses. The held values are
// cleared as well, so the row no longer refers to bag or recipe data, and the base class finishes
// last.
void RongHeCellRender::dispose()
{
    release(_centerSkin);
    dropTarget();
    release(_targetNameSkin);
    release(_targetName);
    release(_rongHeBtn);
    dropSlots();
    _atlas = nullptr;
    _data = nullptr;
    _popData = nullptr;
    _materials = nullptr;
    QzLayerPageListRender::dispose();
}

} // namespace qz::ui::displays::team
