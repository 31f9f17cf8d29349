/*
 * Turns an item id into a layered prize icon. The constructor looks up the kind once, build()
 * picks the branch for it, which gathers the pictures and the name, and the result is flattened. A
 * branch that finds no record returns before setData, which leaves the icon empty. drawNumbg and
 * setText may be called afterwards, and each ends with another flatten so that the batched drawing
 * takes in the change. The count is shared state: it is 0 while building, so a currency starts
 * with its smallest picture until drawNumbg supplies the real number.
 */
#include "qz/ui/components/ItemIcon2.h"

#include "base/Numbers.h"
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::enums::ItemType;
using qz::common::image::ResAllItemBase;
using namespace qz::common::image;
using cellPictures::units;

base::Value hero(std::int32_t heroId)
{
    // Whatever is not an object becomes undefined, so the caller needs only one test for a missing
    // hero.
    const base::Value role = QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                   base::Value::array({base::Value(heroId)}));
    return role.isObject() ? role : base::Value();
}

// The currency pictures by count: gold up to 100, 300, 1000 and above; silver up to 300000,
// 1000000 and above.
const char* currencyPicture(bool gold, std::int32_t count)
{
    // The upper bounds are inclusive: 100 gold is still "yuanbao_l" and 101 is "yuanbao"; 300000
    // silver is "yinbi_s" and 300001 is "yinbi". Zero and negative counts fall in the smallest
    // tier.
    if (gold) {
        if (count <= 100) return "yuanbao_l";
        if (count <= 300) return "yuanbao";
        if (count <= 1000) return "yuanbao_b";
        return "yuanbao_la";
    }
    if (count <= 300000) return "yinbi_s";
    if (count <= 1000000) return "yinbi";
    return "yinbi_b";
}

} // namespace

ItemIcon2::ItemIcon2(std::int32_t itemId, std::int32_t poolId)
    : _itemId(itemId), _type(ItemType::getItemTypeByItemid(itemId))
{
    build(poolId);
    flatten();
}

void ItemIcon2::build(std::int32_t poolId)
{
    if (!_type) return;
    const std::string& kind = *_type;
    auto layers = std::make_shared<Layers>();
    layers->type = kind;
    // A mark that must lie above all the layers; it is held back here and added after setData.
    DisplayObjectPtr extra;

    const auto plainItem = [&](const DisplayObjectPtr& picture) {
        layers->bg = cellPictures::icon("head_5", true);
        layers->front = cellPictures::icon("icon_item", true);
        layers->icon = picture;
    };
    const auto heroParts = [&](const base::Value& role) {
        layers->bg = cellPictures::icon("head_" + cellPictures::recordText(role, "apt"), true);
        layers->front = cellPictures::head("role_head_" + cellPictures::recordText(role, "gender"), true);
        layers->icon = DisplayObjectPtr(RIFaceIcon::create(base::toInt32(role.get("face").toNumber()), poolId));
    };
    const auto equipParts = [&](const base::Value& equip, std::int32_t equipId) {
        const std::string apt = cellPictures::recordText(equip, "aptitude");
        layers->bg = cellPictures::icon("head_" + apt, true);
        // The plate has two variants chosen by the id's parity: an even id takes "_1", an odd one
        // "_2".
        layers->front = cellPictures::equip("equip_" + apt + "_" + std::to_string(equipId % 2 + 1), true);
        layers->icon = DisplayObjectPtr(RIItemSmallIcon::create(equipId, poolId));
    };

    if (kind == ItemType::Stone()) {
        // All stones sit in one "items" object keyed by the id as text, so the entry is checked
        // there rather than fetched as a record of its own.
        const base::Value items = ResAllItemBase::record(kind, base::Value("items"));
        const std::string key = std::to_string(_itemId);
        if (!items.isObject() || !items.has(key) || !items.get(key).isObject()) return;
        plainItem(RIStoneIcon::create(_itemId, poolId));
        _name = cellPictures::recordText(items.get(key), "name");
    } else if (kind == ItemType::Role() || kind == ItemType::Soul()) {
        const bool soul = kind == ItemType::Soul();
        // A soul is first turned into its hero's id, so both kinds share the same record, frame
        // and face; only the name's suffix and the mark differ.
        const base::Value role = hero(soul ? ItemType::getSouldByFragment(_itemId) : _itemId);
        if (role.isUndefined()) return;
        heroParts(role);
        _name = cellPictures::recordText(role, "name") + (soul ? " 灵魂" : "");
        if (soul) {
            if (auto mark = cellPictures::icon("icon_soul", true)) {
                mark->setScale(0.7 * Constants::uiScale());
                mark->setX(units(5));
                // The mark is scaled before its height is read, which puts its bottom edge at 100
                // units whatever the texture's size.
                mark->setY(units(100) - mark->height());
                extra = mark;
            }
        }
    } else if (kind == ItemType::ZhuangBeiSuiPian() || kind == ItemType::ZhuangBei()) {
        const bool fragment = kind == ItemType::ZhuangBeiSuiPian();
        // A fragment borrows the record and pictures of the whole piece, with the mask laid over
        // them. The name and the pictures therefore go by equipId, while _itemId keeps the
        // fragment's own id.
        const std::int32_t equipId = fragment ? ItemType::getEquipIdByFragment(_itemId) : _itemId;
        const base::Value equip = ResAllItemBase::record(ItemType::ZhuangBei(), base::Value(equipId));
        if (!equip.isObject()) return;
        equipParts(equip, equipId);
        _name = fragment ? qz::common::Lang::substitute("{0}碎片", cellPictures::recordText(equip, "name"))
                         : cellPictures::recordText(equip, "name");
        if (fragment) {
            if (auto mask = cellPictures::icon("mask_suipian", true)) {
                mask->setScale(Constants::uiScale());
                mask->setX(units(5));
                mask->setY(units(5));
                extra = mask;
            }
        }
    } else if (kind == ItemType::YuanBao() || kind == ItemType::YinBi()) {
        const bool gold = kind == ItemType::YuanBao();
        plainItem(cellPictures::icon(currencyPicture(gold, _count), false));
        _name = gold ? "元宝" : "银币";
    } else if (kind == ItemType::LiBao()) {
        // The picture is set before the record is looked up, so a pack without a record still
        // shows and merely has no name.
        plainItem(RIItemSmallIcon::create(23000001, poolId));
        const base::Value pack = ResAllItemBase::record(kind, base::Value(_itemId));
        if (pack.isObject() && pack.has("info") && pack.get("info").isObject())
            _name = cellPictures::recordText(pack.get("info"), "name");
    } else if (kind == ItemType::Skill()) {
        const base::Value skill = ResAllItemBase::record(kind, base::Value(_itemId));
        if (!skill.isObject()) return;
        // Skills have no plate: front stays unset.
        layers->bg = cellPictures::icon("head_" + cellPictures::recordText(skill, "aptitude"), true);
        layers->icon = DisplayObjectPtr(RISkillSmallIcon::create(_itemId, poolId));
        _name = cellPictures::recordText(skill, "name");
    } else if (kind == ItemType::TeShu() || kind == ItemType::FuZhu()) {
        const base::Value item = ResAllItemBase::record(kind, base::Value(_itemId));
        if (!item.isObject()) return;
        plainItem(RIItemSmallIcon::create(_itemId, poolId));
        if (item.has("info") && item.get("info").isObject()) _name = cellPictures::recordText(item.get("info"), "name");
    } else if (kind == ItemType::Taben() || kind == ItemType::TaBenSuiPian()) {
        const bool fragment = kind == ItemType::TaBenSuiPian();
        const auto rubbing = ResAllItemBase::rubbing(_itemId, fragment);
        if (!rubbing || !rubbing->aptitude) return;
        layers->bg = cellPictures::icon("head_" + ResAllItemBase::rubbingGrade(rubbing->aptitude), true);
        // The picture goes by the skill the rubbing belongs to, not by the item id. The seal marks
        // and the fragment mask travel inside the layers here, not through extra.
        layers->icon = DisplayObjectPtr(RISkillSmallIcon::create(rubbing->skillId, poolId));
        layers->keyingMask = cellPictures::icon("keying_mask", false);
        layers->keyingType = cellPictures::icon(ResAllItemBase::rubbingBadge(rubbing->type), false);
        if (fragment) layers->mask = cellPictures::icon("mask_suipian", false);
    } else {
        return;
    }
    setData(layers);
    if (extra) addChild(extra);
}

void ItemIcon2::setCurrencyPicture(const char* name)
{
    // Nothing happens unless the present icon is an image and the new texture differs, so going
    // from 50 to 90 gold, both "yuanbao_l", leaves the picture alone.
    const auto now = std::dynamic_pointer_cast<engine::display::Image>(_icon);
    auto picture = cellPictures::icon(name, false);
    if (!picture || !now || now->texture() == picture->texture()) return;
    picture->setScale(Constants::uiScale());
    picture->setX(now->x());
    picture->setY(now->y());
    picture->setTouchable(false);
    // The new picture goes in at the old one's index while the old one is still a child, which
    // keeps its depth below the marks and the badge. _icon is then repointed, so the next change
    // of tier replaces this picture.
    addChildAt(picture, getChildIndex(now.get()));
    now->removeFromParent(true);
    _icon = picture;
}

void ItemIcon2::drawNumbg(std::int32_t n)
{
    // The count is stored and the currency picture changed before the early return below, so small
    // silver amounts get the right tier too.
    _count = n;
    const bool silver = _type && *_type == ItemType::YinBi();
    if (_type && (silver || *_type == ItemType::YuanBao())) setCurrencyPicture(currencyPicture(!silver, n));
    if (silver && n < 10000) {
        // Flattening is needed even without a badge, because the currency picture may just have
        // been swapped.
        flatten();
        return;
    }
    cellPictures::release(_numBg);
    // Silver is rounded down, so 29999 shows as "2万"; any other kind shows the full number,
    // "29999".
    const std::string label = silver ? std::to_string(std::int64_t(std::floor(n / 10000.0))) + "万" : std::to_string(n);
    const double w = QZUtil::getTextWidth(label, fonts::FontSize::LITTLE_SMALL(), false);
    if (auto badge = cellPictures::countBadge(base::Rectangle{10, 8, 11, 9})) {
        badge->setWidth(w + units(5));
        badge->setHeight(units(25));
        // The badge's right edge stays at 110 units, so a longer label makes it grow to the left.
        // Its width has to be set before this line reads it.
        badge->setX(units(110) - badge->width());
        badge->setY(0);
        addChild(badge);
        _numBg = badge;
    }
    cellPictures::release(_numtf);
    // Without a badge picture the number is placed as if one of the same width were there.
    const double badgeWidth = _numBg ? _numBg->width() : w + units(5);
    const double badgeX = _numBg ? _numBg->x() : units(110) - badgeWidth;
    // The field is 60 units wider than the badge and starts 30 units to its left, so the centred
    // text shares the badge's centre with room to spare. In units, a badge 40 wide at 70 gives a
    // field from 40 to 140, and both are centred on 90.
    _numtf = base::make<engine::text::TextField>(std::int32_t(badgeWidth + units(60)), std::int32_t(units(35)), label,
                                                 "Verdana", fonts::FontSize::LITTLE_SMALL(), 0, false);
    _numtf->setHAlign("center");
    _numtf->setX(badgeX - units(30));
    _numtf->setY(-units(5));
    _numtf->setColor(0xFFFFFE);
    addChild(_numtf);
    flatten();
}

void ItemIcon2::setText(std::string_view value)
{
    showCaption(value, 120, 30);
    // The caption is centred on the icon's 110 units; a field 120 wide starts at -5 and overhangs
    // by 5 on each side.
    _text->setX((units(110) - _text->width()) * 0.5);
    _text->setY(units(109));
    flatten();
}

double ItemIcon2::width() const
{
    // Fixed on purpose of layout: the badge and the caption, which may reach past the icon, do not
    // change the size reported.
    return units(110) * scaleX();
}

double ItemIcon2::height() const
{
    return units(110) * scaleY();
}

void ItemIcon2::dispose()
{
    // The number and its badge are fields of this class, so they are released here, before the
    // base disposes of the cell.
    cellPictures::release(_numtf);
    cellPictures::release(_numBg);
    QZCell::dispose();
}

} // namespace qz::ui::components
