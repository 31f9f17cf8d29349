/*
 * Draws equipment and enchantment icons in a fixed 105 box, and provides an equipment cell that
 * its user fills part by part. EquipIcon derives a grade from aptitude and advance level, and that
 * grade names its frame, backing and enchant corner. When a uid is given, the matching bag entry
 * supplies the advance level, recast state and enchantment. EquipCell takes textures and values
 * through setters that work in relation to each other: the background gives the size, the label is
 * centred on it, and the mask follows the label. Child order decides what covers what, so several
 * methods add or reorder children on purpose.
 */
#include "qz/ui/components/EquipIcon.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "qz/common/Constants.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <vector>

namespace qz::ui::components {

namespace {

using cellPictures::release;
using cellPictures::units;
using qz::common::Constants;
using qz::common::image::ResAllItemBase;
using qz::common::image::RIItemSmallIcon;

// The aptitude of an equipment id, none without a record.
std::optional<double> aptitudeOf(std::int32_t equipId)
{
    const base::Value equip = ResAllItemBase::record("ZhuangBei", base::Value(equipId));
    // None is kept apart from an aptitude of 0, so that callers can leave the icon alone when
    // there is no record.
    if (!equip.isObject() || !equip.has("aptitude")) return std::nullopt;
    return equip.get("aptitude").toNumber();
}

// Aptitude 5 at advance level 12 gives 5 - 0 - 2 = 3, and full advance lowers that to 2.
std::int32_t gradeOf(double aptitude, std::int32_t advanceLevel, bool fullAdvance)
{
    return std::int32_t(aptitude - (fullAdvance ? 1 : 0) - std::floor(advanceLevel / 5.0));
}

// The box (0, 0, w, h) of `object`'s own space, in `targetSpace`.
base::Rectangle boxIn(const engine::display::DisplayObject& object, double w, double h,
                      const engine::display::DisplayObject* targetSpace)
{
    if (targetSpace == &object) return {0, 0, w, h};
    const base::Matrix m = object.getTransformationMatrix(targetSpace);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The first corner seeds all four extremes. Starting from 0 instead would stretch a box that
    // lies wholly away from the origin. Taking all four corners keeps a rotated box enclosed: a
    // 105 box scaled by 2 and moved to x 10 becomes (10, 0, 210, 210).
    bool first = true;
    for (const base::Point corner : {base::Point{0, 0}, base::Point{w, 0}, base::Point{0, h}, base::Point{w, h}}) {
        const base::Point p = m.transformPoint(corner);
        if (first || p.x < minX) minX = p.x;
        if (first || p.x > maxX) maxX = p.x;
        if (first || p.y < minY) minY = p.y;
        if (first || p.y > maxY) maxY = p.y;
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

// An id without a record leaves the icon empty. A fragment gets its mask and stops there, so its
// uid is not looked up. An absent or empty uid ends the work after the graded pictures.
EquipIcon::EquipIcon(std::int32_t equipId, std::int32_t poolId, bool isFragment, std::optional<std::string> uid,
                     bool fullAdvance, std::int32_t advanceLevel)
{
    const auto aptitude = aptitudeOf(equipId);
    if (!aptitude) return;
    const std::int32_t grade = gradeOf(*aptitude, advanceLevel, fullAdvance);
    auto picture = RIItemSmallIcon::create(equipId, poolId);
    picture->setTouchable(true);
    _equipIcon = picture;
    showGrade(grade, equipId);

    if (isFragment) {
        _mask = cellPictures::icon("mask_suipian", true);
        if (_mask) {
            _mask->setScale(Constants::uiScale());
            _mask->setX(units(1));
            _mask->setY(0);
            addChild(_mask);
        }
        return;
    }
    if (!uid || uid->empty()) return;

    std::vector<std::shared_ptr<qz::net::data::player::RecastData>> recasts;
    std::int32_t fumoId = 0;
    if (const auto& data = qz::game::handlers::GameHandle::getInstance().data()) {
        if (const auto bag = data->getDataByType("EquipBagData").asObject<qz::net::data::player::EquipBagData>()) {
            for (const auto& entry : bag->equips) {
                if (!entry || entry->uid != uid) continue;
                // The entry's own advance level replaces the pictures just made from the
                // constructor's arguments.
                setAdvanceLv(entry->advanceLevel, entry->itemid);
                recasts.assign(entry->recasts.begin(), entry->recasts.end());
                fumoId = entry->fumoId;
                break;
            }
        }
    }
    // Just the first three recasts count, and one open recast is enough for the single mark. With
    // five entries, indexes 4 and 3 are skipped, then 2, 1 and 0 are tried. The decrement inside
    // the condition keeps the unsigned index from wrapping below 0.
    for (std::size_t i = recasts.size(); i-- > 0;) {
        if (i > 2 || !recasts[i] || recasts[i]->open != 1) continue;
        _zhuIcon = cellPictures::icon("icon_chongzhu", false);
        if (_zhuIcon) {
            _zhuIcon->setScale(Constants::uiScale());
            addChild(_zhuIcon);
        }
        break;
    }
    if (fumoId == 0) return;
    addEnchantCorner(grade);
    const std::string digits = std::to_string(fumoId);
    // The eighth digit of the enchantment id picks the picture, so 12345678 gives "icon_8". An id
    // of seven digits or fewer shows the corner without a picture.
    _fmIcon = digits.size() > 7 ? cellPictures::icon("icon_" + digits.substr(7, 1), false) : nullptr;
    if (_fmIcon) {
        _fmIcon->setMy(3);
        _fmIcon->setScale(0.5 * Constants::uiScale());
        // The width is read after setScale, so those two lines must keep their order. At a UI
        // scale of 1 and a width of 20, x is 113 - 27 = 86.
        _fmIcon->setX(units(113) - 1.35 * _fmIcon->width());
        addChild(_fmIcon);
    }
}

// Grade 3 with id 1001 gives "head_3" and "equip_3_2". The item picture is reused on each call,
// while frame and backing are made anew and remembered so that setAdvanceLv can find and release
// them.
void EquipIcon::showGrade(std::int32_t grade, std::int32_t equipId)
{
    _headBg = cellPictures::icon("head_" + std::to_string(grade), true);
    _equipBg = cellPictures::equip("equip_" + std::to_string(grade) + "_" + std::to_string(equipId % 2 + 1), true);
    auto layers = std::make_shared<Layers>();
    layers->bg = _headBg;
    layers->front = _equipBg;
    layers->icon = _equipIcon;
    setData(layers);
}

void EquipIcon::addEnchantCorner(std::int32_t grade)
{
    _fmBg = cellPictures::icon("corner_bg_" + std::to_string(grade), false);
    if (!_fmBg) return;
    // A negative scale on both axes gives the picture a half turn, so it extends left and up from
    // its position. Placing it at y = height and x = 110 units therefore puts it in the top right
    // corner.
    _fmBg->setScale(-Constants::uiScale());
    _fmBg->setY(_fmBg->height());
    _fmBg->setX(units(110));
    addChild(_fmBg);
}

// Does nothing unless a frame picture exists and the id has an aptitude, so it cannot fill an icon
// that was built empty.
void EquipIcon::setAdvanceLv(std::int32_t advanceLevel, std::int32_t equipId)
{
    if (!_headBg) return;
    const auto aptitude = aptitudeOf(equipId);
    if (!aptitude) return;
    const std::int32_t grade = gradeOf(*aptitude, advanceLevel, false);
    // The cell base keeps an earlier record's pictures: the replaced ones go here.
    if (_bg == _headBg) _bg.reset();
    if (_front == _equipBg) _front.reset();
    release(_headBg);
    release(_equipBg);
    showGrade(grade, equipId);
    // The new pictures were added last, so the marks are added again to lie above them. The corner
    // is remade because its texture name contains the grade, and the enchant picture follows so
    // that it stays on top of the corner.
    if (_zhuIcon) addChild(_zhuIcon);
    if (_fmBg) {
        release(_fmBg);
        addEnchantCorner(grade);
    }
    if (_fmIcon) addChild(_fmIcon);
}

void EquipIcon::setGoldBg()
{
    replaceBackground(_headBg, cellPictures::icon("head_gold", true));
}

// The size is the fixed box times the scale, not the extent of the children, so loading pictures
// and overhanging marks do not disturb a layout.
double EquipIcon::width() const
{
    return 105 * scaleX();
}

double EquipIcon::height() const
{
    return 105 * scaleY();
}

// The unscaled 105 is passed because the transformation matrix already includes the scale; using
// width() would apply it twice.
base::Rectangle EquipIcon::getBounds(const engine::display::DisplayObject* targetSpace) const
{
    return boxIn(*this, 105, 105, targetSpace);
}

void EquipIcon::dispose()
{
    release(_mask);
    release(_zhuIcon);
    QZCell::dispose();
}

// The unnamed parameters are ignored. The frame is kept as the background layer but made invisible
// with alpha 0, and an id without a record leaves the icon empty.
FumoIcon::FumoIcon(std::int32_t fumoId, std::int32_t poolId, bool, std::optional<std::string>, bool, std::int32_t)
{
    if (!ResAllItemBase::record("Fumo", base::Value(fumoId)).isObject()) return;
    auto picture = RIItemSmallIcon::create(fumoId, poolId);
    picture->setTouchable(true);
    auto frame = cellPictures::icon("head_4", true);
    if (frame) frame->setAlpha(0);
    auto layers = std::make_shared<Layers>();
    layers->bg = frame;
    layers->icon = DisplayObjectPtr(picture);
    setData(layers);
}

double FumoIcon::width() const
{
    return 105 * scaleX();
}

double FumoIcon::height() const
{
    return 105 * scaleY();
}

base::Rectangle FumoIcon::getBounds(const engine::display::DisplayObject* targetSpace) const
{
    return boxIn(*this, 105, 105, targetSpace);
}

// --- EquipCell ---------------------------------------------------------------------------------

EquipCell::EquipCell() = default;

// Set this before the label and the text, since both take measurements from it. Null keeps the
// present background, whereas null in setLabel or setMask removes the part.
void EquipCell::setBackground(const TexturePtr& texture)
{
    if (!texture) return;
    _bg = base::make<engine::display::Image>(texture);
    _bg->setScale(Constants::uiScale());
    addChild(_bg);
}

void EquipCell::setLabel(const TexturePtr& texture)
{
    release(_label);
    if (!texture) return;
    _label = base::make<engine::display::Image>(texture);
    addChild(_label);
    _label->setScale(Constants::uiScale());
    const double w = _bg ? _bg->width() : 0, h = _bg ? _bg->height() : 0;
    // A label 60 wide on a background 110 wide goes to x = 25.
    _label->setX((w - _label->width()) * 0.5);
    _label->setY((h - _label->height()) * 0.5);
    for (const DisplayObjectPtr& part :
         {_item, DisplayObjectPtr(_txt), DisplayObjectPtr(_lvBg), DisplayObjectPtr(_lvTxt)}) {
        // The label was just added on top, so the parts that belong above it are added again.
        // Those without a parent are off display and stay off.
        if (part && part->parent()) addChild(part);
    }
    invalidate("skin");
}

void EquipCell::setMask(const TexturePtr& texture)
{
    release(_mask);
    if (!texture) return;
    _mask = base::make<engine::display::Image>(texture);
    _mask->setTouchable(false);
    _mask->setScale(Constants::uiScale());
    const double u = Constants::uiScale();
    if (_label && _label->parent()) {
        _mask->setX(_label->x() + (_label->width() - _mask->width()) * 0.5 - 2 * u);
        _mask->setY(_label->y() + (_label->height() - _mask->height()) * 0.5 - 2 * u);
    }
    // The mask goes directly above the item, or above the label when no item is shown. Otherwise
    // it takes index 1, over a background, and the bound keeps that valid in an empty cell.
    std::int32_t at = 1;
    if (_item && _item->parent() == this) {
        at = getChildIndex(_item.get()) + 1;
    } else if (_label && _label->parent() == this) {
        at = getChildIndex(_label.get()) + 1;
    }
    addChildAt(_mask, std::min(at, numChildren()));
}

// The previous picture is detached without being disposed, so another holder may still use it. A
// new picture also takes the background off display, but _bg is kept because the size and later
// placements are measured from it. Null removes the old picture and does not bring the background
// back; reset does that.
void EquipCell::setIcon(DisplayObjectPtr picture)
{
    if (_item) _item->removeFromParent(false);
    if (_bg && picture) _bg->removeFromParent(false);
    _item = std::move(picture);
    if (!_item) return;
    _item->setMx(3);
    _item->setMy(3);
    addChild(_item);
}

// The field is made once and afterwards changes just its text, so its width stays that of the
// background at the first call.
void EquipCell::setText(std::string_view value)
{
    if (_txt) {
        _txt->setText(value);
        return;
    }
    const double u = Constants::uiScale();
    _txt = base::make<engine::text::TextField>(std::int32_t(_bg ? _bg->width() : 0), std::int32_t(40 * u), value,
                                               "Verdana");
    _txt->setVAlign("top");
    _txt->setFontSize(fonts::FontSize::LITTLE_SMALL());
    _txt->setColor(0xFFFFFE);
    _txt->setBold(true);
    _txt->setY(110 * u);
    addChild(_txt);
}

void EquipCell::setLevel(std::int32_t level, std::int32_t grade)
{
    release(_lvBg);
    _lvBg = cellPictures::icon("corner_bg_" + std::to_string(grade), false);
    if (!_lvBg) return;
    _lvBg->setMx(3);
    _lvBg->setScale(Constants::uiScale());
    // Subtracting the height puts the badge's lower edge at 110 units: at a UI scale of 0.5 and a
    // height of 15, y is 55 - 15 = 40.
    _lvBg->setY(units(110) - _lvBg->height());
    addChild(_lvBg);
    if (_lvTxt) {
        // The new badge was added on top of the existing number. Moving the number to the badge's
        // index pushes the badge down one place, so the number is readable again.
        setChildIndex(_lvTxt.get(), getChildIndex(_lvBg.get()));
        _lvTxt->setText(std::to_string(level));
        return;
    }
    _lvTxt = base::make<engine::text::TextField>(std::int32_t(_lvBg->width()), std::int32_t(_lvBg->height()),
                                                 std::to_string(level), "Verdana");
    _lvTxt->setY(_lvBg->y());
    _lvTxt->setBold(true);
    _lvTxt->setColor(0xFFFFFE);
    _lvTxt->setVAlign("bottom");
    _lvTxt->setFontSize(fonts::FontSize::getFontSizeFromPC(4));
    addChild(_lvTxt);
}

// Level 0 just removes the badge. Level 2 with grade 4 uses "icon_right_down_2_4", set against the
// lower right corner at 110 units.
void EquipCell::setJingLian(std::int32_t level, std::int32_t grade)
{
    release(_jinglianBg);
    if (level == 0) return;
    _jinglianBg = cellPictures::refine("icon_right_down_" + std::to_string(level) + "_" + std::to_string(grade), false);
    if (!_jinglianBg) return;
    _jinglianBg->setScale(Constants::uiScale());
    _jinglianBg->setX(units(110) - _jinglianBg->width());
    _jinglianBg->setY(units(110) - _jinglianBg->height());
    addChild(_jinglianBg);
}

// Prepares the cell for another item. Unlike setIcon, this disposes the picture it holds, so that
// picture must not be used elsewhere afterwards. The background returns at index 0, beneath
// everything else, and the text field is emptied but kept.
void EquipCell::reset()
{
    release(_item);
    release(_lvTxt);
    release(_lvBg);
    release(_jinglianBg);
    if (_bg && _bg->parent() != this) addChildAt(_bg, 0);
    if (_label && _label->parent() != this) addChild(_label);
    if (_txt) _txt->setText("");
    _data = base::Value();
}

void EquipCell::setScale(double factor)
{
    // Repeating the present factor must return early, because the children's scales are multiplied
    // by it, not set to it.
    if (factor == scale()) return;
    KitControl::setScale(factor);
    std::vector<DisplayObjectPtr> children;
    for (std::int32_t i = 0; i < numChildren(); ++i) children.push_back(getChildAt(i));
    for (const auto& child : children) {
        if (!std::dynamic_pointer_cast<engine::text::TextField>(child)) child->setScale(child->scale() * factor);
    }
}

// A background that setIcon took off display still gives the size; the constant applies when none
// was ever set.
double EquipCell::width() const
{
    return _bg ? _bg->width() : Constants::RationScreenMax * 105;
}

double EquipCell::height() const
{
    return _bg ? _bg->height() : Constants::RationScreenMax * 105;
}

base::Rectangle EquipCell::getBounds(const engine::display::DisplayObject* targetSpace) const
{
    return boxIn(*this, width(), height(), targetSpace);
}

void EquipCell::dispose()
{
    release(_bg);
    release(_label);
    release(_txt);
    release(_item);
    release(_lvTxt);
    release(_lvBg);
    release(_jinglianBg);
    _data = base::Value();
    KitControl::dispose();
}

} // namespace qz::ui::components
