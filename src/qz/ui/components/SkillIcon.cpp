/*
 * Draws a skill's icon from its "Skill" record as background, front and picture, followed by marks
 * that depend on the class. Constructors gather the pictures into a layers object, setData places
 * them, and the virtual addMarks adds the rest before the whole is flattened. A virtual call made
 * during construction reaches only the class being constructed. That is why SkillIcon2 has a
 * Deferred constructor that builds nothing: TaBenIcon uses it and calls build from its own body,
 * where its own addMarks is in force. Refinement and keying marks are set separately, after
 * construction.
 */
#include "qz/ui/components/SkillIcon.h"

#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/ui/components/CellPictures.h"

#include <algorithm>

namespace qz::ui::components {

namespace {

using cellPictures::release;
using cellPictures::units;
using qz::common::Constants;
using qz::common::image::ResAllItemBase;
using qz::common::image::RISkillSmallIcon;

// Accepts a single digit from 1 to 4 and turns everything else into 0: "3" gives 3, while "7" and
// "12" give 0.
std::int32_t gradeOfLetter(std::string_view letter)
{
    const std::string digit = ResAllItemBase::rubbingGrade(std::string(letter));
    return digit.size() == 1 && digit[0] >= '1' && digit[0] <= '4' ? digit[0] - '0' : 0;
}

// Null, an empty string and the number 0 count as absent. The string "0" counts as present.
bool present(const base::Value& v)
{
    return !v.isNullish() && !(v.isString() && v.asString().empty()) && !(v.isNumber() && v.toNumber() == 0);
}

} // namespace

SkillIconBase::SkillIconBase(std::int32_t skillId, double scaleValue, std::int32_t gradeCap)
    : _skillId(skillId), _scaleValue(scaleValue), gradeCap_(gradeCap)
{
}

// Anything that is not an object becomes undefined, so callers need only the isObject() test.
base::Value SkillIconBase::record() const
{
    const base::Value skill = ResAllItemBase::record("Skill", base::Value(_skillId));
    return skill.isObject() ? skill : base::Value();
}

void SkillIconBase::setData(std::shared_ptr<const Layers> layers)
{
    // Compares pointers, not contents: a new layers object holding the same pictures is laid out
    // again.
    if (layers == _data) return;
    _data = layers;
    // A null hand-over clears _data and leaves the drawn pictures as they are.
    if (!layers) return;
    const double u = Constants::uiScale();
    if (auto bg = layerImage(layers->bg, false)) {
        _bg = std::move(bg);
        _bg->setScale(u);
        addChild(_bg);
    }
    if (auto front = layerImage(layers->front, true)) {
        _front = std::move(front);
        _front->setScale(u);
        _front->setMx(3);
        _front->setMy(2);
        addChild(_front);
    }
    if (auto icon = layerPicture(layers->icon)) {
        _icon = std::move(icon);
        _icon->setScale(u);
        _icon->setMx(4);
        _icon->setMy(2);
        _icon->setTouchable(false);
        addChild(_icon);
    }
    // The marks must be children before flatten() so that they become part of the flattened
    // picture.
    addMarks(*layers);
    flatten();
}

void SkillIconBase::addMarks(const Layers& layers)
{
    const auto* skill = dynamic_cast<const SkillLayers*>(&layers);
    // Plain Layers, as SkillIcon hands in, get no marks. Only aptitudes below 4 other than 0 are
    // marked, and the background is required because the position is taken from it.
    if (!skill || !present(skill->fruitType) || skill->aptitude == 0 || skill->aptitude >= 4 || !_bg) return;
    const double u = Constants::uiScale();
    auto apt = cellPictures::icon("icon_skill_apt_" + std::to_string(skill->aptitude), false);
    if (!apt) return;
    apt->setScale(u * _scaleValue);
    // At _scaleValue 1, a background at x 0 and 100 wide with a mark 30 wide gives x 70, so their
    // right edges meet.
    apt->setX((_bg->x() + _bg->width() - apt->width()) * _scaleValue);
    apt->setY(_bg->y() - 2 * u);
    addChild(apt);
    auto fruit = cellPictures::icon("icon_fruitType_" + skill->fruitType.toString(), false);
    // The fruit is placed relative to the aptitude mark, which is why it is tried only after that
    // mark exists.
    if (!fruit) return;
    fruit->setScale(u * _scaleValue);
    fruit->setX(apt->x() + (apt->width() - fruit->width()) * 0.5);
    // Centres the fruit in the upper 80 percent of the mark. For heights 40 and 20 the offset is
    // (32 - 20) * 0.5 = 6, where plain centring would give 10.
    fruit->setY(apt->y() + (apt->height() * 0.8 - fruit->height()) * 0.5);
    addChild(fruit);
}

void SkillIconBase::setXiuLian(std::int32_t level, std::int32_t grade)
{
    // Released before the level test, so level 0 serves to remove the mark and repeated calls
    // leave only one.
    release(_xiulianImg);
    if (level == 0) return;
    level = std::min(level, 9);
    // The cap comes from the subclass. Level 12 with grade 5 asks for "icon_right_down_9_2" on a
    // SkillIcon, whose cap is 2, and for "icon_right_down_9_3" on a SkillIcon2, whose cap is 3.
    grade = std::min(grade, gradeCap_);
    _xiulianImg = cellPictures::refine("icon_right_down_" + std::to_string(level) + "_" + std::to_string(grade), false);
    if (!_xiulianImg) return;
    _xiulianImg->setScale(Constants::uiScale());
    _xiulianImg->setX(units(110) - _xiulianImg->width());
    _xiulianImg->setY(units(110) - _xiulianImg->height());
    addChild(_xiulianImg);
}

std::int32_t SkillIconBase::skillAptitude() const
{
    const base::Value skill = record();
    return skill.isObject() && skill.has("aptitude") ? skill.get("aptitude").toInt() : 0;
}

// Gives the layers this scale in place of the uiScale set by setData; it is not multiplied in.
// Marks keep the scale they were made with.
void SkillIconBase::setScale(double s)
{
    for (const DisplayObjectPtr& layer : {DisplayObjectPtr(_bg), DisplayObjectPtr(_front), _icon}) {
        if (layer) layer->setScale(s);
    }
}

double SkillIconBase::width() const
{
    return 105 * scaleX();
}

double SkillIconBase::height() const
{
    return 105 * scaleY();
}

void SkillIconBase::dispose()
{
    QZCell::dispose();
    release(_xiulianImg);
}

SkillIcon::SkillIcon(std::int32_t skillId, std::int32_t poolId, double scaleValue)
    : SkillIconBase(skillId, scaleValue, 2)
{
    const base::Value skill = record();
    if (!skill.isObject()) return;
    // Kept in a member because setGoldBg later names it as the background to replace.
    _skillBg = cellPictures::icon("head_" + skill.get("aptitude").toString(), true);
    auto picture = RISkillSmallIcon::create(skillId, poolId);
    picture->setTouchable(true);
    auto layers = std::make_shared<Layers>();
    layers->bg = _skillBg;
    layers->icon = DisplayObjectPtr(picture);
    setData(layers);
    _skillName = skill.get("name").toString();
}

void SkillIcon::addKeyingIcon()
{
    // Calling this twice must not leave two marks, so the earlier one goes first.
    release(_keyingIcon);
    _keyingIcon = cellPictures::icon("keying_icon", false);
    if (!_keyingIcon) return;
    _keyingIcon->setScale(Constants::uiScale());
    _keyingIcon->setMx(-6);
    _keyingIcon->setMy(-6);
    addChild(_keyingIcon);
}

void SkillIcon::removeKeyingIcon()
{
    release(_keyingIcon);
}

void SkillIcon::setGoldBg()
{
    replaceBackground(_skillBg, cellPictures::icon("head_gold", true));
}

SkillIcon2::SkillIcon2(std::int32_t skillId, std::int32_t poolId, double scaleValue, std::string_view aptitude)
    : SkillIcon2(Deferred{}, skillId, scaleValue, aptitude)
{
    build(poolId);
}

// Only fills in the fields. Whoever picks this constructor has to call build itself, or the icon
// stays empty.
SkillIcon2::SkillIcon2(Deferred, std::int32_t skillId, double scaleValue, std::string_view aptitude)
    : SkillIconBase(skillId, scaleValue, 3), _apt(gradeOfLetter(aptitude))
{
}

void SkillIcon2::build(std::int32_t poolId)
{
    const base::Value skill = record();
    if (!skill.isObject()) return;
    auto picture = RISkillSmallIcon::create(_skillId, poolId);
    picture->setTouchable(true);
    auto layers = std::make_shared<SkillLayers>();
    // The frame follows the grade letter given by the caller, not the record's own aptitude; a
    // letter without a grade gives "head_0".
    layers->bg = cellPictures::icon("head_" + std::to_string(_apt), true);
    layers->icon = DisplayObjectPtr(picture);
    layers->aptitude = _apt;
    layers->fruitType = skill.has("fruitType") ? skill.get("fruitType") : base::Value();
    setData(layers);
    _skillName = skill.get("name").toString();
}

TaBenIcon::TaBenIcon(std::int32_t skillId, std::int32_t poolId, double scaleValue, std::string_view aptitude,
                     std::string type, bool isFragment, std::string iconPosition)
    : SkillIcon2(Deferred{}, skillId, scaleValue, aptitude), _type(std::move(type)), _isFragment(isFragment),
      _iconPosition(std::move(iconPosition))
{
    // By now _type, _isFragment and _iconPosition are set, and addMarks reads all three during
    // this call.
    build(poolId);
}

// Replaces the base's marks, so no aptitude or fruit mark is drawn here. Order matters: the type
// badge lies over the keying mask, and the fragment mask over both.
void TaBenIcon::addMarks(const Layers&)
{
    const double u = Constants::uiScale();
    const auto centre = [&](const ImagePtr& image) {
        image->setScale(u);
        // Centres within a square of 110 units: where a unit is one pixel, an image 90 wide gets x
        // 10.
        image->setX((units(110) - image->width()) * 0.5);
        image->setY((units(110) - image->height()) * 0.5);
        addChild(image);
    };
    release(_keyingMask);
    _keyingMask = cellPictures::icon("keying_mask", false);
    if (_keyingMask) centre(_keyingMask);
    release(_typeIcon);
    _typeIcon = cellPictures::icon(ResAllItemBase::rubbingBadge(_type), false);
    if (_typeIcon) {
        _typeIcon->setScale(u);
        _typeIcon->setY(0);
        // Any position other than "right" puts the badge at the left edge.
        _typeIcon->setX(_iconPosition == "right" ? units(110) - _typeIcon->width() : 0);
        addChild(_typeIcon);
    }
    if (!_isFragment) return;
    release(_fragmentIcon);
    _fragmentIcon = cellPictures::icon("mask_suipian", false);
    if (_fragmentIcon) centre(_fragmentIcon);
}

void TaBenIcon::dispose()
{
    // These marks are not in the layers object, so they are released here, ahead of the base's own
    // disposal.
    release(_keyingMask);
    release(_typeIcon);
    release(_fragmentIcon);
    SkillIcon2::dispose();
}

} // namespace qz::ui::components
