/*
 * Assembles the layered icon of any item id. The caller passes an icon type, for which getIconType
 * gives the usual choice; build then looks up the records that type needs and fills a Parts with
 * frame, plate, picture, masks and badge. addItemIcon stacks those parts from back to front,
 * centring most of them on what the sprite measures at that moment, so the order of its steps
 * decides both overlap and position. Missing records and atlases leave parts null, and the result
 * is then a sparser or empty sprite, not a null one.
 */
#include "qz/common/image/ResAllItemBase.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/NinjaWayCell.h"
#include "qz/common/NinjaWayLink.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"

#include <cmath>
#include <optional>
#include <utility>

namespace qz::common::image {

using engine::display::DisplayObject;
using engine::display::Sprite;
using enums::ItemType;

namespace {

using Part = std::shared_ptr<DisplayObject>;

// The seven parts, each optional.
struct Parts {
    Part frame, plate, picture, rubbingMask, badge, fragmentMask;
    // Held as one sprite because its plate and picture are already placed against each other; it
    // is added without centring.
    std::shared_ptr<Sprite> gemGroup;
};

// Gives null while the icon atlas is not set; addItemIcon skips null parts, so the icon just lacks
// that layer.
Part icon(const std::string& name, bool touchable)
{
    if (!GameUIAtlases::inst().atlas_icon) return nullptr;
    return QZUtil::findImage(name, GameUIAtlases::inst().atlas_icon, touchable);
}

Part fromAtlas(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const std::string& name, bool touchable)
{
    if (!atlas) return nullptr;
    return QZUtil::findImage(name, atlas, touchable);
}

bool present(const base::Value& v)
{
    return !v.isNullish();
}

// Gives the text "undefined" when the record is no object or lacks the field, so the caller then
// asks for a name such as "head_undefined".
std::string field(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) ? record.get(name).toString() : std::string("undefined");
}

// Fills the frame, plate and face from the current role data. An unknown member leaves all three
// null.
void hero(Parts& parts, std::int32_t heroId, std::int32_t poolId)
{
    const base::Value role =
        QZUtil::getFromObject(RoleDataLink::current().roleDats(), base::Value::array({base::Value(heroId)}));
    if (!role.isObject()) return;
    parts.frame = icon("head_" + field(role, "apt"), true);
    const double gender = role.get("gender").toNumber();
    // Only the tens of the gender count: 21 / 10 floors to 2 and picks "role_head_2"; values
    // outside 20 to 29, NaN included, pick "role_head_1".
    const char* plate = std::floor(gender / 10) == 2 ? "role_head_2" : "role_head_1";
    parts.plate = fromAtlas(GameUIAtlases::inst().atlas_head, plate, true);
    parts.picture = RIFaceIcon::create(base::toInt32(role.get("face").toNumber()), poolId);
}

// The picture is the small icon of the skill the rubbing carries. A fragment differs in two ways:
// its rubbing mask is not touchable, and it gets the extra fragment mask.
void rubbing(Parts& parts, std::int32_t poolId, const std::optional<std::string>& apt,
             const std::optional<std::string>& type, std::int32_t skillId, bool fragment)
{
    parts.frame = icon("head_" + ResAllItemBase::rubbingGrade(apt), false);
    parts.picture = RISkillSmallIcon::create(skillId, poolId);
    parts.rubbingMask = icon("keying_mask", !fragment);
    parts.badge = icon(ResAllItemBase::rubbingBadge(type), false);
    if (fragment) parts.fragmentMask = icon("mask_suipian", false);
}

// Fills gemGroup alone. The record is found by the decimal id as a key in the section "items" of
// the table Stone.
void gem(Parts& parts, std::int32_t itemId, std::int32_t poolId)
{
    const base::Value items = ResAllItemBase::record("Stone", base::Value("items"));
    const std::string key = std::to_string(itemId);
    if (!items.isObject() || !items.has(key) || !present(items.get(key))) return;
    const base::Value stone = items.get(key);
    const base::Value attr = stone.isObject() && stone.has("attrType") ? stone.get("attrType") : base::Value();
    auto plate = icon(ResAllItemBase::getAttrType(attr.isString() ? attr.asString() : std::string()), false);
    // Without a plate no picture is made either, so the gem icon stays empty.
    if (!plate) return;
    auto picture = RIStoneIcon::create(itemId, poolId);
    parts.gemGroup = base::make<Sprite>();
    // The plate goes in first so that the gem is drawn over it.
    parts.gemGroup->addChild(plate);
    parts.gemGroup->addChild(picture);
}

// Fills the parts for one icon type. The types that need a record look it up before setting a
// part, so a missing record leaves the icon empty; an unknown type does the same.
void build(Parts& parts, std::int32_t itemId, std::int32_t poolId, std::int32_t iconType)
{
    // The currencies are told by id before the type is looked at, because getIconType files them
    // under 4 with the ordinary items.
    if (itemId == -1 || itemId == -2) {
        parts.frame = icon("head_5", true);
        parts.plate = icon("icon_item", true);
        parts.picture = icon(itemId == -1 ? "yuanbao" : "yinbi", false);
        return;
    }
    switch (iconType) {
    case 0: {
        const base::Value equip = ResAllItemBase::record(ItemType::ZhuangBei(), base::Value(itemId));
        if (!present(equip)) return;
        const std::string apt = field(equip, "aptitude");
        parts.frame = icon("head_" + apt, true);
        // Two plates alternate by the parity of the id: an even id ends in "_1", an odd one in
        // "_2".
        const std::string plate = "equip_" + apt + "_" + std::to_string(itemId % 2 + 1);
        parts.plate = fromAtlas(GameUIAtlases::inst().atlas_equip, plate, true);
        parts.picture = RIItemSmallIcon::create(itemId, poolId);
        return;
    }
    case 1: {
        // Skills and skill fragments share this type, so the id decides. Fragment 12000123 becomes
        // skill 21000123, whose record and picture are used, with the fragment mask on top.
        const bool fragment = ItemType::getDatTypeByItemid(itemId) == ItemType::CanJuan();
        const std::int32_t skillId = fragment ? ItemType::getSkillIdFromCanjuanId(itemId) : itemId;
        const base::Value skill = ResAllItemBase::record(ItemType::Skill(), base::Value(skillId));
        if (!present(skill)) return;
        parts.frame = icon("head_" + field(skill, "aptitude"), true);
        parts.picture = RISkillSmallIcon::create(skillId, poolId);
        if (fragment) parts.fragmentMask = icon("mask_suipian", true);
        return;
    }
    case 2: hero(parts, itemId, poolId); return;
    case 3: parts.picture = RIFaceIcon::create(itemId, poolId); return;
    case 4:
        parts.frame = icon("head_5", true);
        parts.plate = icon("icon_item", true);
        parts.picture = RIItemSmallIcon::create(itemId, poolId);
        return;
    case 5:
        parts.frame = icon("head_5", true);
        parts.plate = icon("icon_item", true);
        parts.picture = icon("icon_libao", true);
        return;
    // A soul shows its member: 11000005 becomes 10000005.
    case 10: hero(parts, ItemType::getSouldByFragment(itemId), poolId); return;
    case 11: {
        // The fragment borrows the frame and picture of its equipment: 13000123 becomes 22000123.
        // The plate is the general item plate.
        const std::int32_t equipId = ItemType::getEquipIdByFragment(itemId);
        const base::Value equip = ResAllItemBase::record(ItemType::ZhuangBei(), base::Value(equipId));
        if (!present(equip)) return;
        parts.frame = icon("head_" + field(equip, "aptitude"), true);
        parts.plate = icon("icon_item", true);
        parts.picture = RIItemSmallIcon::create(equipId, poolId);
        parts.fragmentMask = icon("mask_suipian", true);
        return;
    }
    case 12: {
        auto cell = NinjaWayLink::current().createCell(itemId, poolId, false);
        // The cell may be null, and the picture then stays null.
        if (cell) {
            cell->setFengYin(false);
            cell->setShowCount(false);
            cell->setStartRotation(false);
        }
        parts.picture = cell;
        return;
    }
    case 13: gem(parts, itemId, poolId); return;
    case 14:
    case 15: {
        const bool fragment = iconType == 15;
        if (const auto r = ResAllItemBase::rubbing(itemId, fragment)) {
            rubbing(parts, poolId, r->aptitude, r->type, r->skillId, fragment);
        }
        return;
    }
    default: return;
    }
}

// Adds the part at (0, 0) and centres it on what the icon measures then.
void addCentred(Sprite& sprite, const Part& part, double offset)
{
    if (!part) return;
    part->setX(0);
    part->setY(0);
    sprite.addChild(part);
    // Measured after adding, so the part itself counts. With a frame 90 wide at x 4, a plate 80
    // wide joins at 0, the sprite measures 94, and the plate moves to (94 - 80) / 2 = 7.
    const double w = sprite.width(), h = sprite.height();
    part->setX(offset + (w - part->width()) / 2);
    part->setY(offset + (h - part->height()) / 2);
}

} // namespace

// Maps an item kind to the icon type that build switches on. Kinds outside the list, and ids
// without a kind, fall to 4, the ordinary item. Type 3, a bare face, never comes from here; a
// caller has to pass it itself.
std::int32_t ResAllItemBase::getIconType(std::int32_t itemId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return 4;
    const std::pair<std::string, std::int32_t> families[] = {
        {ItemType::FuZhu(), 4},        {ItemType::TeShu(), 4},   {ItemType::ZhuangBei(), 0}, {ItemType::Skill(), 1},
        {ItemType::CanJuan(), 1},      {ItemType::Role(), 2},    {ItemType::LiBao(), 5},     {"Soul", 10},
        {"ZhuangBeiSuiPian", 11},      {ItemType::Spirit(), 12}, {ItemType::Stone(), 13},    {ItemType::Taben(), 14},
        {ItemType::TaBenSuiPian(), 15}};
    for (const auto& [name, family] : families) {
        if (*kind == name) return family;
    }
    return 4;
}

std::shared_ptr<Sprite> ResAllItemBase::addItemIcon(std::int32_t itemId, std::int32_t poolId, std::int32_t iconType)
{
    auto sprite = base::make<Sprite>();
    Parts parts;
    build(parts, itemId, poolId, iconType);

    // As the first child the frame is measured against itself alone, so it lands at (4, 4); the
    // later parts are centred on the extent that includes this shift.
    addCentred(*sprite, parts.frame, 4);
    addCentred(*sprite, parts.plate, 0);
    addCentred(*sprite, parts.picture, 0);
    addCentred(*sprite, parts.rubbingMask, 0);
    // The badge goes to the top right corner, 4 down, instead of the centre. It is put at (0, 0)
    // before the width is read, so that an old position cannot stretch the measure.
    if (parts.badge) {
        parts.badge->setX(0);
        parts.badge->setY(0);
        sprite->addChild(parts.badge);
        parts.badge->setX(sprite->x() + sprite->width() - parts.badge->width());
        parts.badge->setY(sprite->y() + 4);
    }
    // Added after the badge so that the mask covers it too.
    addCentred(*sprite, parts.fragmentMask, 0);
    if (parts.gemGroup) sprite->addChild(parts.gemGroup);
    return sprite;
}

// Turns the letters A to D into the digits 1 to 4 used in frame names: "B" gives "head_2". Other
// grades pass unchanged, and a missing one becomes the text "null".
std::string ResAllItemBase::rubbingGrade(const std::optional<std::string>& aptitude)
{
    static const std::pair<const char*, const char*> digits[] = {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}};
    const std::string grade = aptitude.value_or("null");
    for (const auto& [letter, digit] : digits) {
        if (grade == letter) return digit;
    }
    return grade;
}

std::string ResAllItemBase::rubbingBadge(const std::optional<std::string>& type)
{
    static const std::pair<const char*, const char*> badges[] = {{"STRENGTH", "keying_enhance_icon"},
                                                                 {"TRIGGER", "keying_trigger_icon"},
                                                                 {"BSK", "keying_crit_icon"},
                                                                 {"VOLLEY", "keying_aoe_icon"},
                                                                 {"ATK", "keying_attack_icon"},
                                                                 {"DEF", "keying_defence_icon"},
                                                                 {"HP", "keying_hp_icon"},
                                                                 {"BSKHURT", "keying_violent_icon"},
                                                                 {"MP", "keying_mp_icon"}};
    // An unlisted type is returned as it stands and serves as the icon name; a missing one becomes
    // "null".
    const std::string badge = type.value_or("null");
    for (const auto& [t, name] : badges) {
        if (badge == t) return name;
    }
    return badge;
}

base::Value ResAllItemBase::record(std::string_view table, const base::Value& id)
{
    // A failed lookup is traced and turned into an empty value, so one bad id costs its icon and
    // not the whole caller. Callers test the result before reading fields.
    try {
        return dat::DatTool::getDatObj(table, id);
    } catch (const base::Error& e) {
        Debug::qzTrace("ResAllItemBase: no record " + id.toString() + " in " + std::string(table) + ": " + e.message());
        return {};
    }
}

std::optional<ResAllItemBase::Rubbing> ResAllItemBase::rubbing(std::int32_t itemId, bool fragment)
{
    // The three lookups share one try: if one of them throws, no rubbing is returned. An id the
    // section merely lacks still yields a Rubbing, with skill 0 and no grade or type.
    try {
        Rubbing r;
        r.aptitude = fragment ? ItemType::getTaBenSuiPianAptById(itemId) : ItemType::getTaBenAptById(itemId);
        r.type = fragment ? ItemType::getTaBenSuiPianTypeById(itemId) : ItemType::getTaBenTypeById(itemId);
        r.skillId = fragment ? ItemType::getTaBenSuiPianSkillIdById(itemId) : ItemType::getTaBenSkillIdById(itemId);
        return r;
    } catch (const base::Error& e) {
        Debug::qzTrace("ResAllItemBase: no rubbing " + std::to_string(itemId) + ": " + e.message());
        return std::nullopt;
    }
}

// Pairs of attributes share a plate colour. Whatever is not listed gets "stone_heise", as does a
// gem whose "attrType" is missing or not a string.
std::string ResAllItemBase::getAttrType(std::string_view attribute)
{
    if (attribute == "HP" || attribute == "BSK") return "stone_hongse";
    if (attribute == "ATK" || attribute == "UNTI_BSK") return "stone_zise";
    if (attribute == "DEF" || attribute == "REDUCE") return "stone_huangse";
    if (attribute == "MP" || attribute == "AVD") return "stone_lanse";
    if (attribute == "HIT" || attribute == "REFLECT") return "stone_lvse";
    return "stone_heise";
}

} // namespace qz::common::image
