/*
 * Builds the large equipment, skill and hero cards with one shared sequence, in which BodyCell
 * fixes the order and the subclasses supply pictures and positions. A constructor looks up its
 * table record and calls describe. initialize then requests the named atlas, initUI stacks the
 * parts, and imgLoaded does the placing that needs a loaded name picture. The pool id taken in the
 * base constructor ties these steps together, since the pictures are created with it and its
 * completion calls imgLoaded.
 */
#include "qz/ui/components/BodyCells.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/CellPictures.h"

#include <cmath>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::image::ResAllItemBase;
using qz::common::image::ResTexturePool;
using namespace qz::common::image;
using cellPictures::units;

using cellPictures::recordNumber;
using cellPictures::recordText;
using cellPictures::release;

} // namespace

// --- the family ---------------------------------------------------------------------------------

BodyCell::BodyCell()
{
    // The callback is a pointer to a virtual method, so EquipBodyCell's override runs for
    // equipment. The pool is opened here so that its id exists before makeBody and makeName pass
    // it to the pictures.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &BodyCell::imgLoaded));
}

// Must run before initialize, which reads the atlas name once. An empty name marks a card without
// a record.
void BodyCell::describe(std::string atlas, std::string texture, std::int32_t grade)
{
    atlasName_ = std::move(atlas);
    texture_ = std::move(texture);
    grade_ = grade;
}

void BodyCell::initialize()
{
    QZKitControl::initialize();
    if (atlasName_.empty()) return; // no record: nothing to show
    addAtlas(atlasName_);
    loadAtlas();
}

// Parts are added back to front: background, body, name, aptitude mark. Each is tested for null,
// so a missing picture leaves the others in place. The mark gets its x here, while its y waits for
// imgLoaded because it depends on the name's height.
void BodyCell::initUI()
{
    const double u = Constants::uiScale();
    if (const auto atlas = getAtlas(atlasName_)) {
        if ((_bg = addStaticImageMXY(atlas, texture_, 0, 0, 1, 1))) _bg->setScale(2 * u);
    }
    if ((_body = makeBody())) addChild(_body);
    if ((_name = makeName())) {
        _name->setScale(u);
        addChild(_name);
    }
    if ((_aptIcon = cellPictures::icon("icon_apt_" + std::to_string(grade_), false))) {
        _aptIcon->setScale(u);
        if (_name) placeAptitude();
        addChild(_aptIcon);
    }
    // RoleBodyCell answers false because it adds its soul mark after this method returns; its
    // flatten comes in imgLoaded.
    if (flattenWhenBuilt()) flatten();
}

// The marks must be moved before flatten, and the card is flattened before its parent. A parent
// that is absent or not a Sprite is skipped by the cast.
void BodyCell::imgLoaded()
{
    if (_name && _aptIcon) placeBelowName();
    flatten();
    if (auto* parent = dynamic_cast<engine::display::Sprite*>(this->parent())) parent->flatten();
}

// The pool is released last, after the pictures created with its id are gone.
void BodyCell::dispose()
{
    release(_bg);
    release(_body);
    release(_name);
    release(_aptIcon);
    QZKitControl::dispose();
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

// --- equipment ----------------------------------------------------------------------------------

EquipBodyCell::EquipBodyCell(std::int32_t equipId, std::int32_t advanceLevel)
    : _equipId(equipId), _advanceLevel(advanceLevel)
{
    const base::Value equip = ResAllItemBase::record("ZhuangBei", base::Value(equipId));
    if (!equip.isObject()) return;
    _equipDat = equip;
    // Five advance levels lower the grade by one. Aptitude 5 at advance level 7 gives 5 -
    // floor(1.4) = 4, and with id 1001 the variant is "4_2", hence "ui_equip_bg_4_2" and
    // "equip_4_2".
    const std::int32_t grade = std::int32_t(recordNumber(equip, "aptitude") - std::floor(advanceLevel / 5.0));
    const std::string variant = std::to_string(grade) + "_" + std::to_string(equipId % 2 + 1);
    describe("ui_equip_bg_" + variant, "equip_" + variant, grade);
}

BodyCell::DisplayObjectPtr EquipBodyCell::makeBody()
{
    return RIItemIcon::create(_equipId, _poolid); // at (0, 0), scaled when it has loaded
}

BodyCell::DisplayObjectPtr EquipBodyCell::makeName()
{
    auto name = RIItemName::create(_equipId, _poolid);
    name->setMx(5);
    name->setMy(5);
    return name;
}

void EquipBodyCell::placeAptitude()
{
    _aptIcon->setMx(_name->mx() + 15);
}

void EquipBodyCell::placeBelowName()
{
    _aptIcon->setY(_name->y() + _name->height() + units(40));
}

void EquipBodyCell::imgLoaded()
{
    // The scale has to be set before the base method runs, because that one flattens the card.
    if (_body) _body->setScale(Constants::uiScale());
    BodyCell::imgLoaded();
}

// --- skill --------------------------------------------------------------------------------------

SkillBodyCell::SkillBodyCell(std::int32_t skillId) : _skillId(skillId)
{
    const base::Value skill = ResAllItemBase::record("Skill", base::Value(skillId));
    if (!skill.isObject()) return;
    _skillDat = skill;
    describe("ui_skill_bg", "ui_skill_bg", std::int32_t(recordNumber(skill, "aptitude")));
}

BodyCell::DisplayObjectPtr SkillBodyCell::makeBody()
{
    auto body = RISkillIcon::create(_skillId, _poolid);
    body->setScale(Constants::uiScale());
    body->setX(units(63));
    body->setY(units(139));
    return body;
}

BodyCell::DisplayObjectPtr SkillBodyCell::makeName()
{
    auto name = RISkillName::create(_skillId, _poolid);
    name->setMx(5);
    name->setMy(5);
    return name;
}

void SkillBodyCell::placeAptitude()
{
    _aptIcon->setMx(_name->x() + 10);
}

void SkillBodyCell::placeBelowName()
{
    _aptIcon->setY(_name->y() + _name->height() + units(20));
}

// --- hero ---------------------------------------------------------------------------------------

RoleBodyCell::RoleBodyCell(std::int32_t roleId, bool isSoul) : _roleId(roleId), _isSoul(isSoul)
{
    setHero(roleId, isSoul);
}

// The old record and description are cleared first, so an unknown hero id leaves the card blank
// instead of showing the previous hero. Nothing already built is changed here.
void RoleBodyCell::setHero(std::int32_t roleId, bool isSoul)
{
    _roleId = roleId;
    _isSoul = isSoul;
    _roleDat = base::Value();
    describe("", "", 0);
    const base::Value role = qz::common::QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                               base::Value::array({base::Value(roleId)}));
    if (!role.isObject()) return;
    _roleDat = role;
    const std::string look = recordText(role, "apt") + "_" + recordText(role, "gender");
    describe("ui_role_bg_" + look, "role_bg_" + look, base::toInt32(recordNumber(role, "apt")));
}

void RoleBodyCell::initUI()
{
    // The base builds its parts first, so the soul mark is added above them. Its y is set later,
    // in placeBelowName.
    BodyCell::initUI();
    if (!_isSoul) return;
    if ((_soulIcon = cellPictures::icon("icon_soul", false))) {
        _soulIcon->setScale(Constants::uiScale());
        _soulIcon->setMx(4);
        addChild(_soulIcon);
    }
}

BodyCell::DisplayObjectPtr RoleBodyCell::makeBody()
{
    const std::int32_t face = base::toInt32(recordNumber(_roleDat, "face"));
    const base::Value faceDat = ResAllItemBase::record("Face", base::Value(face));
    auto body = RIFaceBody::create(face, _poolid);
    body->setScale(Constants::uiScale());
    // Subtracting the foot offset of the Face record lines up faces of different sizes on one foot
    // point. With footX 100 and footY 420 the picture goes to mx 72, my 80; a missing record
    // counts as offset 0.
    body->setMx(172 - recordNumber(faceDat, "footX"));
    body->setMy(500 - recordNumber(faceDat, "footY"));
    return body;
}

BodyCell::DisplayObjectPtr RoleBodyCell::makeName()
{
    return RIFaceBodyName::create(base::toInt32(recordNumber(_roleDat, "face")), _poolid);
}

void RoleBodyCell::placeAptitude()
{
    _aptIcon->setX(_name->x() + units(10));
}

void RoleBodyCell::placeBelowName()
{
    _aptIcon->setY(_name->y() + (_name->height() + 10) * Constants::uiScale());
    // The soul mark hangs below the aptitude mark, so that mark's y must be set first.
    if (_soulIcon) _soulIcon->setY(_aptIcon->y() + (_aptIcon->height() + 10) * Constants::uiScale());
}

void RoleBodyCell::dispose()
{
    release(_soulIcon);
    _roleDat = base::Value();
    _roleId = 0;
    BodyCell::dispose();
}

} // namespace qz::ui::components
