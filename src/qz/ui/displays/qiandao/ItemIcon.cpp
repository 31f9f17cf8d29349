/*
 * Draws the icon for one item id inside a cell of fixed nominal size. The constructor calls build,
 * which turns the id into a kind, looks the kind up in a table of member functions and runs the
 * one it finds. Some builders add finished child cells themselves; the others pass a frame, a
 * front and a picture to the cell base through showLayers. Count badge and caption can be added
 * later. kind_ is shared by all of this: it selects the builder, labels the layers and decides in
 * reflatten whether the cell is flattened.
 */
#include "qz/ui/displays/qiandao/ItemIcon.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>

namespace qz::ui::displays::qiandao {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::enums::ItemType;
using qz::common::image::ResAllItemBase;
using qz::common::image::RIItemSmallIcon;
using qz::common::image::RISpiritIcon;
using qz::common::image::RIStoneIcon;
namespace cellPictures = components::cellPictures;
using cellPictures::units;

constexpr const char* kYinBi = "YinBi";
constexpr const char* kYuanBao = "YuanBao";
constexpr const char* kSkillPicture = "SkillPicture";

// The equipment record of table "ZhuangBei"; undefined when there is none.
base::Value equipRecord(std::int32_t equipId)
{
    const base::Value record = ResAllItemBase::record(ItemType::ZhuangBei(), base::Value(equipId));
    // Anything that is not an object becomes undefined, so callers need only the isUndefined test.
    return record.isObject() ? record : base::Value();
}

} // namespace

// One row of the id → picture table.
struct ItemIcon::Rule {
    // Null only in the last row of the table, the fallback.
    const char* kind;
    void (ItemIcon::*build)();
};

const ItemIcon::Rule* ItemIcon::ruleFor(std::string_view kind)
{
    // The fallback must stay last and the array size must equal the number of rows. A larger size
    // would append zeroed rows, and the search would then compare against a null kind or return a
    // row without a builder.
    static const std::array<Rule, 10> rules = {{
        {kYinBi, &ItemIcon::buildYinBi},
        {kYuanBao, &ItemIcon::buildYuanBao},
        {kSkillPicture, &ItemIcon::buildSkillPicture},
        {"Skill", &ItemIcon::buildSkill},
        {"Soul", &ItemIcon::buildSoul},
        {"ZhuangBei", &ItemIcon::buildEquip},
        {"ZhuangBeiSuiPian", &ItemIcon::buildFragment},
        {"Stone", &ItemIcon::buildStone},
        {"Spirit", &ItemIcon::buildSpirit},
        {nullptr, &ItemIcon::buildItem}, // every other kind
    }};
    // The search stops before the last row, whose null kind must not be compared as text. When
    // nothing matches, find_if returns that end position, which is the fallback row itself, so the
    // result can always be dereferenced.
    const auto found =
        std::find_if(rules.begin(), rules.end() - 1, [kind](const Rule& rule) { return kind == rule.kind; });
    return &*found;
}

ItemIcon::ItemIcon(std::int32_t itemid, std::int32_t poolid, AtlasPtr atlas, base::Value data, std::int32_t count)
    : _itemid(itemid), _count(count), _poolid(poolid), _atlas(std::move(atlas)), _objData(std::move(data))
{
    build();
}

const char* ItemIcon::yinBiPicture(std::int32_t count)
{
    // The limits are inclusive: 300000 still gives "yinbi_s", 300001 gives "yinbi" and 1000001
    // gives "yinbi_b". Zero and negative counts take the small picture.
    if (count <= 300000) return "yinbi_s";
    if (count <= 1000000) return "yinbi";
    return "yinbi_b";
}

const char* ItemIcon::yuanBaoPicture(std::int32_t count)
{
    // Inclusive limits again: 100 gives "yuanbao_l", 101 gives "yuanbao", 1000 gives "yuanbao_b"
    // and 1001 gives "yuanbao_la".
    if (count <= 100) return "yuanbao_l";
    if (count <= 300) return "yuanbao";
    if (count <= 1000) return "yuanbao_b";
    return "yuanbao_la";
}

void ItemIcon::build()
{
    // The special ids are compared before the general lookup, so they never reach
    // getItemTypeByItemid.
    if (_itemid == TYPE_YINBI) {
        kind_ = kYinBi;
    } else if (_itemid == TYPE_YUANBAO) {
        kind_ = kYuanBao;
    } else if (_itemid == TYPE_SKILL) {
        if (_atlas) kind_ = kSkillPicture;
    } else if (_itemid >= 1) {
        // An id without a known type gets an empty kind, which is still a set one: it matches no
        // named row and is drawn by buildItem.
        kind_ = ItemType::getItemTypeByItemid(_itemid).value_or("");
    }
    // Kind stays unset for a skill picture without an atlas and for ids below 1 that are not
    // special; such a cell remains empty.
    if (!kind_) return;
    (this->*ruleFor(*kind_)->build)();
    reflatten();
}

void ItemIcon::reflatten()
{
    // A Spirit cell is kept unflattened, also after a badge or caption was added; every other cell
    // is flattened anew so that the added child shows.
    if (kind_ && *kind_ == ItemType::Spirit()) {
        unflatten();
        return;
    }
    flatten();
}

void ItemIcon::buildYinBi()
{
    // Without the icon atlas the cell stays empty, but its kind is set, so a badge or caption can
    // still be added.
    if (!qz::common::GameUIAtlases::inst().atlas_icon) {
        qz::common::Debug::qzTrace("ItemIcon: silver without the icon atlas");
        return;
    }
    const char* name = yinBiPicture(_count);
    // Wrapped in string_view so that the characters are compared and not the pointers. The names
    // must match those returned by yinBiPicture, since anything unknown falls through to the big
    // cell.
    _yinbiCell = name == std::string_view("yinbi_s") ? common::QZCommonUI::getYinBiCellSmall()
                 : name == std::string_view("yinbi") ? common::QZCommonUI::getYinBiCell()
                                                     : common::QZCommonUI::getYinBiCellBig();
    addChild(_yinbiCell);
}

void ItemIcon::buildYuanBao()
{
    if (!qz::common::GameUIAtlases::inst().atlas_icon) {
        qz::common::Debug::qzTrace("ItemIcon: yuanbao without the icon atlas");
        return;
    }
    const std::string_view name = yuanBaoPicture(_count);
    _yuanbaoCell = name == "yuanbao_l"   ? common::QZCommonUI::getYuanBaoCellLittle()
                   : name == "yuanbao"   ? common::QZCommonUI::getYuanBaoCell()
                   : name == "yuanbao_b" ? common::QZCommonUI::getYuanBaoCellBig()
                                         : common::QZCommonUI::getYuanBaoCellLarge();
    addChild(_yuanbaoCell);
}

void ItemIcon::buildSkillPicture()
{
    const double s = Constants::uiScale();
    auto frame = cellPictures::icon("head_5", false);
    auto slot = cellPictures::icon("icon_item", false);
    // Frame and slot are each optional, and the frame is added first so that it lies behind the
    // slot.
    if (frame) {
        frame->setScale(s);
        addChild(frame);
        _bg = frame;
    }
    if (slot) {
        slot->setScale(s);
        slot->setX(units(3));
        slot->setY(units(3));
        addChild(slot);
        _front = slot;
    }
    const base::Value name = _objData.isObject() ? _objData.get("icon") : base::Value();
    // Without a name the frame and slot already added stay visible, and only the picture is left
    // out.
    if (name.isNullish()) {
        qz::common::Debug::qzTrace("ItemIcon: a skill picture without its name");
        return;
    }
    _skillCell = QZUtil::getImage(name.toString(), _atlas, false);
    _skillCell->setScale(s);
    const double slotX = slot ? slot->x() : units(3);
    const double slotY = slot ? slot->y() : units(3);
    const double slotW = slot ? slot->width() : 0;
    const double slotH = slot ? slot->height() : 0;
    // Centres the picture in the slot: with the slot at 3 and 80 wide, a picture 60 wide goes to 3
    // + 10 = 13.
    _skillCell->setX(slotX + (slotW - _skillCell->width()) / 2);
    _skillCell->setY(slotY + (slotH - _skillCell->height()) / 2);
    addChild(_skillCell);
}

void ItemIcon::buildSkill()
{
    addChild(base::make<components::SkillIcon>(_itemid, _poolid, 1.0));
}

void ItemIcon::buildSoul()
{
    // The item id is that of a soul, so it is converted first; the head cell is built from the
    // converted id.
    addChild(base::make<components::RoleHeadCell>(ItemType::getSouldByFragment(_itemid), _poolid, true));
}

void ItemIcon::showLayers(const std::string& frame, const ImagePtr& front, const DisplayObjectPtr& picture)
{
    // A layer whose picture could not be made is left unset in the new object. The type comes from
    // kind_, so it names the item's kind even when a builder fell back to a plainer look.
    auto layers = std::make_shared<Layers>();
    layers->type = kind_.value_or("");
    if (auto bg = cellPictures::icon(frame, true)) layers->bg = bg;
    if (front) layers->front = front;
    if (picture) layers->icon = picture;
    setData(layers);
}

void ItemIcon::buildEquip()
{
    const base::Value equip = equipRecord(_itemid);
    if (equip.isUndefined()) {
        qz::common::Debug::qzTrace("ItemIcon: no ZhuangBei record for " + std::to_string(_itemid));
        // Falls back to the general look with frame "head_5", while kind_ stays "ZhuangBei".
        buildItem();
        return;
    }
    // The frame follows the record's aptitude: an aptitude of 4 gives "head_4".
    showLayers("head_" + cellPictures::recordText(equip, "aptitude"), cellPictures::icon("icon_item", true),
               RIItemSmallIcon::create(_itemid, _poolid));
}

void ItemIcon::buildFragment()
{
    // From here on the equipment's id is used for record, front and picture alike; the fragment's
    // own id appears only in the trace.
    const std::int32_t equipId = ItemType::getEquipIdByFragment(_itemid);
    const base::Value equip = equipRecord(equipId);
    if (equip.isUndefined()) {
        qz::common::Debug::qzTrace("ItemIcon: no ZhuangBei record for the fragment " + std::to_string(_itemid));
        showLayers("head_5", cellPictures::icon("icon_item", true), RIItemSmallIcon::create(equipId, _poolid));
        return;
    }
    const std::string aptitude = cellPictures::recordText(equip, "aptitude");
    showLayers("head_" + aptitude,
               cellPictures::equip("equip_" + aptitude + "_" + std::to_string(equipId % 2 + 1), true),
               RIItemSmallIcon::create(equipId, _poolid));
    // Added after showLayers so that it lies over the equipment's picture. It is reached only when
    // the record exists, and a missing mask leaves the rest of the icon as it is.
    _mask = cellPictures::icon("mask_suipian", true);
    if (!_mask) return;
    _mask->setScale(Constants::uiScale());
    _mask->setX(units(5));
    _mask->setY(units(5));
    addChild(_mask);
}

void ItemIcon::buildStone()
{
    showLayers("head_5", cellPictures::icon("icon_item", true), RIStoneIcon::create(_itemid, _poolid));
}

void ItemIcon::buildSpirit()
{
    const auto picture = RISpiritIcon::create(_itemid, _poolid);
    showLayers("head_5", cellPictures::icon("icon_item", true), picture);
    // The cell base scaled it; the pivot is read from the scaled size.
    picture->setPivotX(picture->width() / 2);
    picture->setPivotY(picture->height() / 2);
    picture->setX(units(59));
    picture->setY(units(59));
}

void ItemIcon::buildItem()
{
    showLayers("head_5", cellPictures::icon("icon_item", true), RIItemSmallIcon::create(_itemid, _poolid));
}

void ItemIcon::drawNumbg(std::int32_t n)
{
    // The old badge and number go first, so a repeated call replaces them and does not stack a
    // second pair.
    cellPictures::release(_numBg);
    cellPictures::release(_numtf);
    // Integer division drops the remainder: 25999 shows as "2万", 10000 as "1万" and 9999 in full.
    // Negative numbers are written out unchanged.
    const std::int32_t tenThousands = n / 10000;
    const bool wan = tenThousands >= 1;
    const std::string number = std::to_string(wan ? tenThousands : n);
    // Grows with the number of digits plus room for the "万" sign, but never below units(31).
    // Taking units(x) as x, "9999" needs 20 + 60 = 80 and "2万" needs 20 + 15 + 20 = 55.
    const double width = std::max(20 + units(15) * double(number.size()) + (wan ? units(20) : 0), units(31));
    // The right edge is fixed at units(105), so longer numbers grow to the left: a width of 80
    // starts at 25.
    const double x = units(105) - width;
    const double y = units(5);
    if (auto badge = cellPictures::countBadge(base::Rectangle{10, 8, 11, 9})) {
        badge->setWidth(width);
        badge->setHeight(units(25));
        badge->setX(x);
        badge->setY(y);
        addChild(badge);
        _numBg = badge;
    }
    // Made even when no badge picture is available, so the count is still readable as plain text.
    _numtf =
        base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(units(25)), number + (wan ? "万" : ""),
                                            "Verdana", fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, false);
    _numtf->setX(x);
    _numtf->setY(y);
    addChild(_numtf);
    reflatten();
}

void ItemIcon::setText(std::string_view value)
{
    // The field is made once and reused, so later calls change only its text and reset its
    // position.
    if (_text) {
        _text->setText(value);
    } else {
        _text = base::make<engine::text::TextField>(std::int32_t(units(100)), std::int32_t(units(30)), value, "Verdana",
                                                    fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, true);
        _text->setHAlign("center");
        _text->setVAlign("center");
        _text->setTouchable(false);
        addChild(_text);
    }
    _text->setX((units(105) - _text->width()) / 2);
    _text->setY(units(80));
    reflatten();
}

void ItemIcon::setTextPosY(double y)
{
    if (!_text) return;
    _text->setY(y);
}

double ItemIcon::width() const
{
    // Reports the nominal size times the cell's own scale and does not measure the children, so an
    // empty cell or a wide badge does not disturb a layout built on it.
    return 105 * scaleX();
}

double ItemIcon::height() const
{
    return 105 * scaleY();
}

void ItemIcon::dispose()
{
    cellPictures::release(_yinbiCell);
    cellPictures::release(_yuanbaoCell);
    cellPictures::release(_skillCell);
    cellPictures::release(_mask);
    cellPictures::release(_numtf);
    cellPictures::release(_numBg);
    // Drops only this cell's reference to the atlas it was given; the pieces drawn from it were
    // released above.
    _atlas.reset();
    _objData = nullptr;
    QZCell::dispose();
}

} // namespace qz::ui::displays::qiandao
