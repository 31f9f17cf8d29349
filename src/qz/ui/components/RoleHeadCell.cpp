/*
 * Looks up catalogue records, picks texture names from them and hands the pictures to the cell
 * base as one Layers object. The hero cell also keeps its own pointers to frame, backing and face,
 * because turning the frame golden later means handing over all three again. Its soul mark is
 * outside the layers, so the cell places, raises and releases it itself. The face and monster
 * cells hand over their layers once, in the constructor, and keep nothing of their own.
 */
#include "qz/ui/components/RoleHeadCell.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/CellPictures.h"

#include <string>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::image::RIFaceIcon;
using qz::game::handlers::GameHandle;

// Whether the hero has ascended, as the line-up (on the home and team pages) or the bag says.
bool ascended(std::int32_t roleId)
{
    const auto& data = GameHandle::getInstance().data();
    if (!data) return false;
    // Both searches can only turn this to true, so either source is enough. A hero with isRealm 1
    // in the line-up and 0 in the bag is ascended on page "01" but not on page "05".
    bool fly = false;
    if (const auto team = data->getDataByType("teamRes").asObject<qz::net::data::player::TeamRes>();
        team && team->team) {
        const auto& ui = GameHandle::getInstance().ui();
        // Without a ui the page matches neither number, which leaves the decision to the bag.
        const std::string page = ui ? ui->nowPageIndex() : std::string();
        for (const auto& member : team->team->members) {
            if (member && member->role && member->role->role_id == roleId && member->role->isRealm != 0 &&
                (page == "01" || page == "02")) {
                fly = true;
            }
        }
    }
    if (const auto bag = data->getDataByType("RoleBagData").asObject<qz::net::data::player::RoleBagData>()) {
        for (const auto& role : bag->roles) {
            if (role && role->role_id == roleId && role->isRealm != 0) fly = true;
        }
    }
    return fly;
}

} // namespace

RoleHeadCell::RoleHeadCell(std::int32_t roleId, std::int32_t poolId, bool showSoul) : _roleId(roleId)
{
    // Returns before any lookup: the frame stays null, the record undefined and isFly() false.
    if (roleId == -1 || poolId == -1) return;
    const base::Value role = qz::common::QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                               base::Value::array({base::Value(roleId)}));
    if (role.isObject()) _roleDat = role;
    // Worked out before the record check, so isFly() also answers for a hero the catalogue lacks.
    _isfly = ascended(roleId);
    if (!_roleDat.isObject()) return;
    const std::string apt = cellPictures::recordText(_roleDat, "apt");
    // The frame alone depends on ascension. With apt 3 and gender 1 the frame is "head_3", or
    // "head_gold" once ascended, while the backing is "role_head_3_1" in both cases.
    _RoleBg = cellPictures::icon(_isfly ? std::string("head_gold") : "head_" + apt, true);
    _RoleImg = cellPictures::head("role_head_" + apt + "_" + cellPictures::recordText(_roleDat, "gender"), true);
    _RoleIcon = RIFaceIcon::create(base::toInt32(_roleDat.get("face").toNumber()), poolId);
    showParts();
    if (showSoul) {
        _soulIcon = cellPictures::icon("icon_soul", true);
        if (_soulIcon) {
            // The scale is set before the height is read, because the y below uses the scaled
            // height to put the mark's lower edge at 100 units.
            _soulIcon->setScale(0.7 * Constants::uiScale());
            _soulIcon->setMx(1);
            _soulIcon->setY(cellPictures::units(100) - _soulIcon->height());
            addChild(_soulIcon);
        }
    }
}

void RoleHeadCell::showParts()
{
    auto layers = std::make_shared<Layers>();
    layers->bg = _RoleBg;
    layers->front = _RoleImg;
    layers->icon = _RoleIcon;
    setData(layers);
}

void RoleHeadCell::setGoldBg()
{
    if (!_RoleBg) return; // an empty cell has no frame to turn
    // The base may hold the same picture. Its pointer is dropped first, so it does not keep the
    // frame that the next line disposes.
    if (_bg == _RoleBg) _bg.reset();
    _RoleBg->removeFromParent(true);
    _RoleBg = cellPictures::icon("head_gold", true);
    showParts();
    // Added again so that the mark lies over the layers just handed in.
    if (_soulIcon) addChild(_soulIcon);
}

void RoleHeadCell::backBgImage(const ImagePtr& bg, const ImagePtr& front, const DisplayObjectPtr& icon)
{
    // These pictures never reach _RoleBg, so setGoldBg has no effect on an empty cell filled this
    // way.
    auto layers = std::make_shared<Layers>();
    layers->bg = bg;
    layers->front = front;
    layers->icon = icon;
    setData(layers);
}

double RoleHeadCell::width() const
{
    // A nominal size rather than the bounds of the parts: at scale 0.5 it is 52.5, even for an
    // empty cell.
    return 105 * scaleX();
}

double RoleHeadCell::height() const
{
    return 105 * scaleY();
}

void RoleHeadCell::dispose()
{
    cellPictures::release(_soulIcon);
    _RoleBg.reset();
    _RoleImg.reset();
    _RoleIcon.reset();
    QZCell::dispose();
}

FaceCell::FaceCell(std::int32_t faceId, std::int32_t poolId)
{
    auto layers = std::make_shared<Layers>();
    layers->bg = cellPictures::head("head_bg", false);
    layers->icon = DisplayObjectPtr(RIFaceIcon::create(faceId, poolId));
    setData(layers);
}

MobHeadCell::MobHeadCell(std::uint32_t mobId, std::int32_t poolId, std::int32_t bossLevel)
{
    // A double holds every 32-bit unsigned id exactly, so the key loses nothing.
    const base::Value mob = qz::common::image::ResAllItemBase::record("Mob", base::Value(double(mobId)));
    if (!mob.isObject()) return;
    auto layers = std::make_shared<Layers>();
    layers->bg = cellPictures::head("head_bg", false);
    // Boss level 0 gives "role_head_4_1" and level 3 gives "role_head_1_1".
    layers->front = cellPictures::head("role_head_" + std::to_string(4 - bossLevel) + "_1", false);
    layers->icon = DisplayObjectPtr(RIFaceIcon::create(base::toInt32(mob.get("face").toNumber()), poolId));
    setData(layers);
}

} // namespace qz::ui::components
