/*
 * Puts item icons, atlas pictures and texts on the named layers of a list element, and turns
 * touches into taps. For an item icon, build first collects the parts that the icon type calls
 * for, and addItemIcon then scales, places and files them, measuring the overlays against the
 * frame. Pictures and texts go to a layer straight from their own add methods. The touch handler
 * keeps the touch id and the starting point between events and calls onTouch when the finger has
 * hardly moved sideways.
 */
#include "qz/ui/components/QzLayerElementRender.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/NinjaWayCell.h"
#include "qz/common/NinjaWayLink.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"

#include <cmath>
#include <utility>

namespace qz::ui::components {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using qz::common::Constants;
using qz::common::GameUIAtlases;
using qz::common::QZUtil;
using qz::common::enums::ItemType;
using qz::common::image::ResAllItemBase;
namespace image = qz::common::image;

namespace {

using Part = std::shared_ptr<DisplayObject>;

// An image of an atlas with its touchable flag, or null (no atlas, no texture).
Part imageOf(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const std::string& name, bool touchable)
{
    if (!atlas) return nullptr;
    return QZUtil::findImage(name, atlas, touchable);
}

Part icon(const std::string& name, bool touchable)
{
    return imageOf(GameUIAtlases::inst().atlas_icon, name, touchable);
}

// The parts of one item icon and the layer of its picture and overlays.
struct IconParts {
    // Each part may be null, when the type has none or its texture is not found; addItemIcon
    // leaves such parts out.
    Part frame, plate, picture, sealMask, badge, fragmentMask, soul;
    std::string layer;
};

// The value as text, ready to be joined into a texture name: an apt of 3 gives "head_3".
std::string field(const base::Value& record, const char* name)
{
    return record.get(name).toString();
}

// A hero's frame, plate and face picture; false without its record.
bool hero(IconParts& parts, std::int32_t heroId, std::int32_t poolId)
{
    const base::Value h = QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                base::Value::array({base::Value(heroId)}));
    // Leaves before any part is filled, so an unknown hero adds nothing to the element.
    if (!h.isObject()) return false;
    parts.frame = icon("head_" + field(h, "apt"), true);
    parts.plate =
        imageOf(GameUIAtlases::inst().atlas_head, "role_head_" + field(h, "apt") + "_" + field(h, "gender"), true);
    // The picture and its layer go by the record's face number, not by the hero's id.
    const auto face = std::int32_t(h.get("face").toNumber());
    parts.picture = image::RIFaceIcon::create(face, poolId);
    parts.layer = QzLayerElementRender::getFaceLayerIconNameById(face);
    return true;
}

void itemFramed(IconParts& parts)
{
    parts.frame = icon("head_5", true);
    parts.plate = icon("icon_item", true);
}

// Fills the parts of the icon type; false when the type makes nothing.
bool build(IconParts& parts, std::int32_t itemId, std::int32_t poolId, std::int32_t iconType)
{
    using Self = QzLayerElementRender;
    // These two ids are tested before the icon type, so they give the same icon whatever type is
    // passed.
    if (itemId == -1 || itemId == -2) {
        itemFramed(parts);
        parts.picture = icon(itemId == -1 ? "yuanbao" : "yinbi", false);
        parts.layer = Self::getLayerIconNameByIndex(0);
        return true;
    }
    switch (iconType) {
    case 0: {
        const base::Value r = ResAllItemBase::record(ItemType::ZhuangBei(), base::Value(itemId));
        if (!r.isObject()) return false;
        parts.frame = icon("head_" + field(r, "aptitude"), true);
        // The plate comes in two variants chosen by the id's parity: 1000 ends in "_1" and 1001 in
        // "_2".
        parts.plate = imageOf(GameUIAtlases::inst().atlas_equip,
                              "equip_" + field(r, "aptitude") + "_" + std::to_string(itemId % 2 + 1), true);
        parts.picture = image::RIItemSmallIcon::create(itemId, poolId);
        parts.layer = Self::getEquipIconLayerIconNameById(itemId);
        return true;
    }
    case 1: {
        const base::Value r = ResAllItemBase::record(ItemType::Skill(), base::Value(itemId));
        if (!r.isObject()) return false;
        parts.frame = icon("head_" + field(r, "aptitude"), true);
        parts.picture = image::RISkillSmallIcon::create(itemId, poolId);
        parts.layer = Self::getSkillIconLayerIconNameById(itemId);
        return true;
    }
    case 2: return hero(parts, itemId, poolId);
    // Only a picture, without a frame, so addItemIcon leaves the stored icon size as it was.
    case 3:
        parts.picture = image::RIFaceIcon::create(itemId, poolId);
        parts.layer = Self::getFaceLayerIconNameById(itemId);
        return true;
    case 4:
        itemFramed(parts);
        parts.picture = image::RIItemSmallIcon::create(itemId, poolId);
        parts.layer = Self::getFaceLayerIconNameById(itemId);
        return true;
    case 5:
        itemFramed(parts);
        parts.picture = icon("icon_libao", true);
        parts.layer = Self::getFaceLayerIconNameById(itemId);
        return true;
    case 10: {
        // The hero's id is the item id less this offset: 1000012 stands for hero 12.
        const std::int32_t s = itemId - 1000000;
        if (!hero(parts, s, poolId)) return false;
        // Replaces the layer that hero() chose by the face number with one chosen by the hero's
        // id.
        parts.layer = Self::getFaceLayerIconNameById(s);
        parts.soul = icon("icon_soul", true);
        return true;
    }
    case 11: {
        // The picture, the layer and the record all go by the shifted id: item 1005 is looked up
        // as 9001005.
        const std::int32_t e = itemId + 9000000;
        itemFramed(parts);
        parts.picture = image::RIItemSmallIcon::create(e, poolId);
        parts.layer = Self::getFaceLayerIconNameById(e);
        // The mask marks only ids that have an equipment record; others keep the plain framed
        // picture.
        if (ResAllItemBase::record(ItemType::ZhuangBei(), base::Value(e)).isObject()) {
            parts.fragmentMask = icon("mask_suipian", true);
        }
        return true;
    }
    case 12: {
        auto cell = qz::common::NinjaWayLink::current().createCell(itemId, poolId, false);
        // The cell may be null; the type still counts as built, and addItemIcon then returns null
        // with nothing placed.
        if (cell) {
            cell->setFengYin(false);
            cell->setShowCount(false);
        }
        parts.picture = cell;
        parts.layer = Self::getLayerIconNameByIndex(0);
        return true;
    }
    case 13:
        itemFramed(parts);
        parts.picture = image::RIStoneIcon::create(itemId, poolId);
        parts.layer = Self::getLayerIconNameByIndex(0);
        return true;
    case 14:
    case 15: {
        // Both types share this path: 15 looks up the fragment's record and adds the fragment mask
        // on top of the seal mask and the badge.
        const bool fragment = iconType == 15;
        const auto rubbing = ResAllItemBase::rubbing(itemId, fragment);
        if (!rubbing) return false;
        parts.frame = icon("head_" + ResAllItemBase::rubbingGrade(rubbing->aptitude), false);
        // The picture belongs to the skill that the record names, so the item id alone is not
        // enough to find it.
        parts.picture = image::RISkillSmallIcon::create(rubbing->skillId, poolId);
        parts.layer = Self::getSkillIconLayerIconNameById(itemId);
        parts.sealMask = icon("keying_mask", false);
        parts.badge = icon(ResAllItemBase::rubbingBadge(rubbing->type), false);
        if (fragment) parts.fragmentMask = icon("mask_suipian", false);
        return true;
    }
    // An unknown type makes no icon, and addItemIcon returns null for it.
    default: return false;
    }
}

} // namespace

// NaN marks the icon size as not yet known; addItemIcon sets both values when it places a frame.
QzLayerElementRender::QzLayerElementRender(base::Value data)
    : _data(std::move(data)), _iconHeight(base::NaN), _iconWidth(base::NaN)
{
}

// Gives fifteen names: four for backgrounds and atlas pictures, ten for item pictures, and the
// text layer last. Pictures filed under indexes 0 to 9 rely on the loop covering that range.
std::vector<std::string> QzLayerElementRender::makeLayerNames() const
{
    std::vector<std::string> names = {LAYER_BG, LAYER_ATLAS, LAYER_ITEM_BG, LAYER_GAME_ICON};
    for (std::int32_t i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.emplace_back(LAYER_TEXT);
    return names;
}

std::shared_ptr<Image> QzLayerElementRender::fileImage(std::shared_ptr<Image> image, double scale,
                                                       const std::shared_ptr<engine::textures::TextureAtlas>& from)
{
    if (!image) return nullptr;
    image->setScale(scale);
    // The layer follows from the atlas object itself: pictures of the shared icon atlas go to
    // LAYER_GAME_ICON, those of any other atlas to LAYER_ATLAS.
    addChildToLayer(image, from == GameUIAtlases::inst().atlas_icon ? LAYER_GAME_ICON : LAYER_ATLAS);
    return image;
}

std::shared_ptr<Image> QzLayerElementRender::addImageXYFromAtlas(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double x, double y,
    double scale)
{
    // Here the scale is a factor on top of the UI scale: with a UI scale of 2, a scale of 0.5
    // draws the picture at 1.
    return fileImage(addStaticImageXY(atlas, textureName, x, y), Constants::uiScale() * scale, atlas);
}

std::shared_ptr<Image> QzLayerElementRender::addImageMXYFromAtlas(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double mx, double my,
    double scale)
{
    // Here the scale is final and the UI scale is not multiplied in, so callers must include it
    // themselves, unlike in addImageXYFromAtlas.
    return fileImage(addStaticImageMXY(atlas, textureName, mx, my), scale, atlas);
}

std::shared_ptr<Image> QzLayerElementRender::addImageMXY(std::string_view textureName, double mx, double my,
                                                         double scale)
{
    // Takes the element's own atlas and files the picture under LAYER_ATLAS without comparing
    // atlases.
    auto image = addStaticImageMXY(atlas, textureName, mx, my);
    if (!image) return nullptr;
    image->setScale(scale);
    addChildToLayer(image, LAYER_ATLAS);
    return image;
}

std::shared_ptr<engine::text::TextField> QzLayerElementRender::addTextField(std::string_view text, double x, double y,
                                                                            const base::Value& props)
{
    // A property that is absent, or props that is no object, yields the fallback, so callers name
    // only what differs from the defaults.
    const auto value = [&](const char* key, base::Value fallback) {
        return props.isObject() && props.has(key) ? props.get(key) : fallback;
    };
    const double width = value("width", 150).toNumber();
    const double height = value("height", 40).toNumber();
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana", 12,
                                                     0x000000, false);
    // Replaces the size 12 given to the constructor: the "size" property is a step that getFontDPI
    // converts, not a pixel size.
    field->setFontSize(QZUtil::getFontDPI(std::int32_t(value("size", 5).toNumber())));
    field->setColor(std::uint32_t(value("color", 0x5C442A).toNumber()));
    field->setHAlign(value("hAlign", "left").toString());
    field->setVAlign(value("vAlign", "top").toString());
    field->setX(x);
    field->setY(y);
    if (value("bold", false).toBool()) field->setBold(true);
    // Without this property the field keeps the Verdana given to its constructor.
    if (props.isObject() && props.has("fontName")) field->setFontName(props.get("fontName").toString());
    addChildToLayer(field, LAYER_TEXT);
    return field;
}

// Places a picture with a text to its right. Both x and y are pixels, and without an atlas the
// shared icon atlas is used.
std::shared_ptr<engine::text::TextField> QzLayerElementRender::addIconLabel(
    std::string_view textureName, std::string_view text, double x, double y, const base::Value& props,
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, double scale)
{
    const auto& from = atlas ? atlas : GameUIAtlases::inst().atlas_icon;
    auto picture = addImageXYFromAtlas(from, textureName, x, y, scale);
    if (!picture) return addTextField(text, x, y, props); // a missing icon: the text alone
    // Unless the caller sets a height, the text box is as tall as the picture, so a vertical
    // alignment in props works against the picture.
    if (props.isObject() && !props.has("height")) props.set("height", picture->height());
    // The text starts five scaled units after the picture: x 100, width 40 and UI scale 2 give 100
    // + 40 + 10 = 150.
    return addTextField(text, picture->x() + picture->width() + 5 * Constants::uiScale(), picture->y(), props);
}

// Takes mx and my in design units and returns the picture alone, which can be null even though
// other parts were placed. Overlays are added after the picture on the same layer, so they lie
// above it.
std::shared_ptr<DisplayObject> QzLayerElementRender::addItemIcon(std::int32_t itemId, std::int32_t poolId,
                                                                 std::int32_t iconType, std::int32_t mx,
                                                                 std::int32_t my)
{
    IconParts parts;
    // A failed build leaves before anything is added, and the stored icon size stays unchanged.
    if (!build(parts, itemId, poolId, iconType)) return nullptr;
    const double u = Constants::uiScale();
    const auto place = [&](const Part& part, double x, double y, double scale, const std::string& layer) {
        part->setScale(scale);
        part->setMx(x);
        part->setMy(y);
        addChildToLayer(part, layer);
    };
    if (parts.frame) {
        place(parts.frame, mx, my, u, LAYER_GAME_ICON);
        // Read after place has scaled the frame, so the stored size is the one on screen.
        _iconHeight = parts.frame->height();
        _iconWidth = parts.frame->width();
    }
    if (parts.plate) place(parts.plate, mx + 2, my + 2, u, LAYER_ITEM_BG);
    if (parts.picture) place(parts.picture, mx + 3, my + 3, u, parts.layer);
    // Centred on the frame in pixels, so it needs a frame that is already placed and its own scale
    // set before its size is read.
    if (parts.sealMask && parts.frame) {
        parts.sealMask->setScale(u);
        parts.sealMask->setX(parts.frame->x() + (parts.frame->width() - parts.sealMask->width()) * 0.5);
        parts.sealMask->setY(parts.frame->y() + (parts.frame->height() - parts.sealMask->height()) * 0.5);
        addChildToLayer(parts.sealMask, parts.layer);
    }
    if (parts.badge && parts.frame) {
        parts.badge->setScale(u);
        parts.badge->setY(parts.frame->y());
        // Flush with the frame's top right corner: a frame at x 100 and 90 wide puts a badge 30
        // wide at 160.
        parts.badge->setX(parts.frame->x() + parts.frame->width() - parts.badge->width());
        addChildToLayer(parts.badge, parts.layer);
    }
    if (parts.fragmentMask) place(parts.fragmentMask, mx + 2, my + 2, u, parts.layer);
    // Drawn at 0.7 of the other parts' scale and further down than they are.
    if (parts.soul) place(parts.soul, mx + 2, my + 10, 0.7 * u, parts.layer);
    return parts.picture;
}

// Maps an item id to the icon type that addItemIcon expects. An id of unknown kind, or of a kind
// not in the table, gets 4, the framed item picture. Types 2 and 3 do not come from here, so a
// caller wanting a hero or a bare face passes them itself.
std::int32_t QzLayerElementRender::getIconType(std::int32_t itemId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return 4;
    const std::pair<std::string, std::int32_t> types[] = {
        {ItemType::FuZhu(), 4},     {ItemType::TeShu(), 4},        {ItemType::LiBao(), 5},
        {ItemType::ZhuangBei(), 0}, {ItemType::Skill(), 1},        {"Soul", 10},
        {"ZhuangBeiSuiPian", 11},   {ItemType::Spirit(), 12},      {ItemType::Stone(), 13},
        {ItemType::Taben(), 14},    {ItemType::TaBenSuiPian(), 15}};
    for (const auto& [name, type] : types) {
        if (*kind == name) return type;
    }
    return 4;
}

void QzLayerElementRender::qzTouchEventHandle(engine::events::Event* touchEvent)
{
    auto* event = dynamic_cast<TouchEvent*>(touchEvent);
    if (!event) return;
    const auto* target = dynamic_cast<DisplayObject*>(event->currentTarget());
    // Only a touch on the object the listener belongs to counts; other events end here.
    const auto touch = event->getTouch(target);
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        touchPointID = touch->id();
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == TouchPhase::MOVED) {
        // Only sideways movement cancels a tap. Clearing the id makes that final: a finger that
        // moves 15 to the side and comes back no longer taps.
        if (_touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) > 10) {
            touchPointID = -1;
            _touchBeginPoint.reset();
        }
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        touchPointID = -1;
        // The bounds are strict on both sides: a shift of exactly 10 does not cancel while moving,
        // yet it is no tap at the end either.
        if (_touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) < 10) {
            // Stopped before onTouch runs, so the objects further up do not handle the same tap.
            event->stopPropagation();
            onTouch(event);
        }
        // Forgets the start after a tap and after a release that was none, so the next touch
        // begins afresh.
        _touchBeginPoint.reset();
    }
}

} // namespace qz::ui::components
