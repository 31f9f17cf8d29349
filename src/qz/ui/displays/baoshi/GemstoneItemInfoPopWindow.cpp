/*
 * Builds the pop-up for one piece of equipment: attribute, recast lines, gem sockets, description,
 * action buttons and enchantment texts. The constructor or construct stores the piece, initialize
 * names the atlases, and configUI looks up the piece's record and lays out the parts, many of them
 * placed from earlier ones. What describes the piece needs record_ to be an object; the frame and
 * buttons do not. Presses meet in onTrigger, which stores the piece as the selection, may open a
 * page and closes the pop-up.
 */
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/dat/DatType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/InfoPanelParts.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemParts.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/fumo/FumoInfoPanel.h"
#include "qz/ui/displays/fumo/FumoSetEffects.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qz::ui::displays::baoshi {

namespace {

using components::cellPictures::release;
using components::listRender::recordOf;
using data::GemStoneDataManger;
using data::ManagerSupport;
using guide::GuideManager;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

constexpr const char* kInfoAtlas = "ui_infopanel";
constexpr const char* kGemAtlas = "ui2_xiangqian_pop";
constexpr const char* kFumoAtlas = "ui3_fumo";
constexpr std::uint32_t kGemText = 0xFFD700;
constexpr std::uint32_t kWhite = 0xFFFFFE;

// The attribute keys: reforge icon, gem colour, enchantment text.
struct AttrKey {
    std::string_view key, icon, colour, text;
};
// The colour completes the gem atlas names, so HP with "hong" gives "bs_hong" and "stone_hong".
// The array length has to follow the rows: if it were larger, the spare rows would have empty
// keys, and an empty key would match one of them instead of falling through to kOtherKey.
constexpr std::array<AttrKey, 11> kAttrKeys{{
    {"HP", "hp_white", "hong", "血量+"},
    {"ATK", "attack_white", "zi", "攻击+"},
    {"DEF", "define_white", "huang", "防御+"},
    {"MP", "mp_white", "lan", "查克拉+"},
    {"BSK", "baoji", "hong", "暴击+"},
    {"UNTI_BSK", "fangbao", "zi", "hp"},
    {"ANTI_BSK", "", "hei", "抗暴+"},
    {"AVD", "shanbi", "lan", "闪避+"},
    {"HIT", "mingzhong", "lv", "命中+"},
    {"REDUCE", "gedang", "huang", "格挡+"},
    {"REFLECT", "pozhao", "lv", "破招+"},
}};
// Keys without a row end here, among them the empty key that getBaoshiInfo passes for a gem whose
// attrType is no string. The colour "hei" still completes a texture name.
constexpr AttrKey kOtherKey{"", "", "hei", "hp"};

const AttrKey& attrKeyOf(std::string_view key)
{
    const auto* found =
        std::find_if(kAttrKeys.begin(), kAttrKeys.end(), [&](const AttrKey& k) { return k.key == key; });
    return found != kAttrKeys.end() ? *found : kOtherKey;
}

void trace(const std::string& line)
{
    qz::common::Debug::qzTrace("GemstoneItemInfoPopWindow: " + line);
}

base::Value zhuangBei(std::int32_t itemid)
{
    // Anything but an object becomes null, so isNullish and isObject give matching answers on the
    // result; configUI tests it both ways.
    const base::Value record = qz::common::dat::DatTool::getDatObj("ZhuangBei", base::Value(itemid));
    return record.isObject() ? record : base::Value(nullptr);
}

double number(const base::Value& record, std::string_view name)
{
    return record.get(name).toNumber();
}

// Whether "ZhuangBei_advance" holds the rows the attribute rule reads at grade `apt` (above 1) and
// advance level `advance`.
bool advanceRowsFound(const base::Value& record, double apt, double advance)
{
    // q counts the whole fives in the advance level, and each of them moves the rows one down.
    // Grade 4 at level 3 needs row 3 alone; at level 7, q is 1 and rows 3 and 2 are needed. Grade
    // 2 at level 5 needs only row 1, because the next one down would be row 0.
    const base::Value rows = qz::common::dat::DatTool::getDatObj("ZhuangBei_advance", record.get("type"));
    const auto found = [&](double n) { return ManagerSupport::numberedEntry(rows, n).isObject(); };
    const double q = std::floor(advance / 5);
    if (advance < 5) return found(apt - 1 - q);
    return found(apt - q) && (apt - 1 - q < 1 || found(apt - 1 - q));
}

// The socket texts: "Verdana" at NORMAL in gold, left-aligned, centred vertically.
std::shared_ptr<engine::text::TextField> socketText(double width, const std::string& text)
{
    const double s = Constants::uiScale();
    auto field = gemparts::text(width * s, 40 * s, text, FontSize::NORMAL(), false, "left");
    field->setColor(kGemText);
    return field;
}

// Beside `left`, centred on it vertically.
void besideOf(engine::display::DisplayObject& part, const engine::display::DisplayObject& left, double partHeight)
{
    // The caller chooses the height to centre by; for the attribute label getBaoshiInfo passes the
    // icon's height, not the label's. With left at y 10 and 40 high, a part height of 20 gives y
    // 20.
    part.setX(left.x() + left.width());
    part.setY(left.y() + (left.height() - partHeight) * 0.5);
}

} // namespace

GemstoneItemInfoPopWindow::GemstoneItemInfoPopWindow(EquipPtr equip, std::int32_t type, bool isMe, std::string title)
    : QZPopupWindow(true, NORMAL), _equip(std::move(equip)), _type(type), _isMe(isMe), _titleStr(std::move(title))
{
    configSize(_width, 820 * Constants::uiScale());
    // The equipment pages read the stored bag: ask for it when there is none yet.
    if (ManagerSupport::dataCenter() && ManagerSupport::storedValue("EquipBagData").isNullish()) {
        // Nothing here waits for the reply, and without a client the request is left out.
        if (auto* client = ManagerSupport::client("requestOpenBag")) client->modEquip()->requestOpenBag();
    }
}

void GemstoneItemInfoPopWindow::construct(const base::Value& args)
{
    // The arguments go by position: piece, type, whether the piece is the player's own, title. A
    // null third argument counts as own, and a null title keeps the one already held. The values
    // are only stored, so this has to run before configUI reads them.
    _equip = recordOf<net::data::player::EquipData>(args.at(0));
    _type = args.at(1).toInt();
    _isMe = args.at(2).isNullish() || args.at(2).toBool();
    if (!args.at(3).isNullish()) _titleStr = args.at(3).toString();
}

std::string GemstoneItemInfoPopWindow::getAttrStr(std::string_view key)
{
    return std::string(attrKeyOf(key).icon);
}

std::string GemstoneItemInfoPopWindow::getAttrType(std::string_view key)
{
    return std::string(attrKeyOf(key).colour);
}

std::string GemstoneItemInfoPopWindow::getFumoTypeName(std::string_view key)
{
    return std::string(attrKeyOf(key).text);
}

// Works in two steps: the value by strength first, then the refinement on top. Recast additions
// are left out, since shownAttribute adds those. Grades above 1 use the advance rule when its rows
// are there; otherwise each strength level past the first adds "add" to "base", so base 100, add 5
// and strength 11 give 100 + 10 * 5 = 150.
double GemstoneItemInfoPopWindow::attributeOf(const net::data::player::EquipData& equip, const base::Value& record,
                                              data::EquipRules::AdvanceEntries* used)
{
    const double apt = number(record, "aptitude");
    const double strength = equip.strength;
    double value = 0;
    if (apt > 1 && advanceRowsFound(record, apt, equip.advanceLevel)) {
        value = data::EquipRules::attribute(record, strength, equip.advanceLevel, used);
    } else {
        if (apt > 1) {
            trace("no \"ZhuangBei_advance\" row of piece " + std::to_string(equip.itemid) + " at advance level " +
                  std::to_string(equip.advanceLevel) + "; the plain rule");
        }
        // The plain rule reads no advance rows, so entries the caller still holds from an earlier
        // call are cleared rather than passing for rows of this result.
        if (used) *used = {};
        value = number(record, "base") + (strength - 1) * number(record, "add");
    }
    if (equip.jingLianLevel > 0) {
        // The refinement is a tenth of the strength, times the refine level, times the looked-up
        // value: strength 25, level 3 and a value of 4 add 2.5 * 3 * 4 = 30. The division is done
        // in doubles, so strength 25 counts as 2.5 and not 2.
        const double add = data::EquipDataManager::getAddValue(data::EquipRules::getEquipTypeName(equip.itemid),
                                                               record.get("aptitude").toInt(), equip.advanceLevel);
        // A grade that refines nothing adds nothing, as the equipment lists count it.
        if (!std::isnan(add)) value += strength / 10.0 * equip.jingLianLevel * add;
    }
    return value;
}

std::int32_t GemstoneItemInfoPopWindow::shownAttribute(const net::data::player::EquipData& equip, double attribute)
{
    // The sum stays a double until the end, so a fraction in the attribute is not lost before the
    // additions. Null recasts are skipped; the open flag plays no part here, unlike in
    // buildInfoBlock.
    double value = attribute;
    for (const auto& recast : equip.recasts) {
        if (recast) value += recast->addValue;
    }
    return components::listRender::toInt32(value);
}

// Flattens the piece and its record into one plain object for setSelectEquip. "attr" is the value
// without the recast additions, so it can differ from the number the pop-up shows, and "uid" is
// null when the piece has none. The record must be an object; onTrigger checks that before it
// calls.
base::Value GemstoneItemInfoPopWindow::selection(const net::data::player::EquipData& equip, const base::Value& record)
{
    base::Value row = base::Value::object();
    row.set("name", record.get("name"));
    row.set("level", equip.strength);
    row.set("price", equip.shenjia);
    row.set("apt", record.get("aptitude"));
    row.set("advanceLevel", equip.advanceLevel);
    row.set("attr", attributeOf(equip, record));
    row.set("jingLianLevel", equip.jingLianLevel);
    row.set("attrType", data::EquipRules::getEquipTypeName(equip.itemid));
    row.set("uid", equip.uid ? base::Value(*equip.uid) : base::Value(nullptr));
    row.set("teamMember", equip.teamMember);
    row.set("memberPos", equip.memberPos);
    row.set("teamMemberName", data::EquipRules::memberName(equip.teamMember));
    row.set("stones", equip.stones.toValue());
    row.set("equip_id", equip.itemid);
    row.set("advanceLevel", equip.advanceLevel);
    return row;
}

std::int32_t GemstoneItemInfoPopWindow::getEquipQhLevel(std::int32_t index)
{
    const auto* gems = data::manager<GemStoneDataManger>();
    // A missing manager gives -1 too, and no strength of 0 or more is below that, so getBaoshiInfo
    // then shows its empty sockets as open.
    return gems ? gems->getEquipQhLevel(index) : -1;
}

void GemstoneItemInfoPopWindow::initialize()
{
    // The names are added before the base initialize runs; configUI fetches the atlases under the
    // same names.
    addAtlas(kInfoAtlas);
    addAtlas(kGemAtlas);
    addAtlas(kFumoAtlas);
    QZPopupWindow::initialize();
}

GemstoneItemInfoPopWindow::ImagePtr GemstoneItemInfoPopWindow::addStaticImageMXY(const AtlasPtr& from,
                                                                                 std::string_view textureName, double x,
                                                                                 double y, double scaleX, double scaleY)
{
    // The image is created at 0, 0 and moved afterwards, so x and y are taken exactly as given:
    // callers multiply by the ui scale themselves.
    auto image = components::infoPanel::addImageMXY(*_scroll, from, textureName, 0, 0, scaleX, scaleY);
    image->setX(x);
    image->setY(y);
    return image;
}

void GemstoneItemInfoPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle(_titleStr);
    infoAtlas_ = getAtlas(kInfoAtlas);
    gemAtlas_ = getAtlas(kGemAtlas);
    fumoAtlas_ = getAtlas(kFumoAtlas);
    // record_ can only be an object when there is a piece, because it is looked up by the piece's
    // id. The code below relies on this: it tests record_.isObject() alone and then uses _equip
    // without a further check.
    record_ = _equip ? zhuangBei(_equip->itemid) : base::Value(nullptr);
    if (!_equip) {
        trace("no piece; the frame and buttons only");
    } else if (record_.isNullish()) {
        trace("piece " + std::to_string(_equip->itemid) + " has no \"ZhuangBei\" record; the frame and buttons only");
    }

    _scroll = components::infoPanel::addScrollArea(*this, _bg->height(), 64);
    // The layout hangs on info_bg: the gem column takes its y and height, the description starts
    // at its lower edge, and the picture, recast lines and level dot are placed from it. It
    // therefore has to be built before all of them.
    info_bg = addStaticImageMXY(infoAtlas_, "info_bg", 15 * s, 20 * s, s, s);
    if (record_.isObject()) buildInfoBlock();
    const auto clouds = components::infoPanel::addClouds(*_scroll, infoAtlas_, *info_bg);
    _cloud1 = clouds.first;
    _cloud2 = clouds.second;

    txt_bg = addStaticImageMXY(gemAtlas_, "baoshibg", 0, info_bg->y(), s, s);
    txt_bg->setHeight(info_bg->height());
    // The x depends on the image's own width, so it can be set only once the image exists. With a
    // 640 wide frame, a 200 wide column and scale 1, x is 640 - 200 - 15 = 425.
    txt_bg->setX(_bg->width() - txt_bg->width() - 15 * s);
    if (record_.isObject()) buildGemColumn();

    txt_bg2 = addStaticImageMXY(gemAtlas_, "infodescbg", 15 * s, info_bg->y() + info_bg->height(), s, s);
    txt_bg2->setWidth(_width - 30 * s);
    // The buttons start below this edge, and so does the enchantment panel when the buttons are
    // hidden. It is measured on the background, not on the text, so it also holds when there is no
    // record to describe.
    const double descBottom = txt_bg2->y() + txt_bg2->height();
    if (record_.isObject()) {
        // The text sits 25 in from each side and 10 from top and bottom, which is why 50 and 20
        // come off the size: a 600 x 120 background at scale 1 leaves a field of 550 x 100.
        txt_desc = base::make<engine::text::TextField>(
            std::int32_t(txt_bg2->width() - 50 * s), std::int32_t(txt_bg2->height() - 20 * s),
            components::listRender::field(record_, "desc"), "Verdana", FontSize::LITTLE_SMALL(), 0x000000);
        txt_desc->setHAlign("left");
        txt_desc->setVAlign("top");
        txt_desc->setTouchable(false);
        txt_desc->setX(txt_bg2->x() + 25 * s);
        txt_desc->setY(txt_bg2->y() + 10 * s);
        _scroll->addChild(txt_desc);

        const auto dot = components::infoPanel::addLevelDot(*_scroll, *info_bg, std::to_string(_equip->strength));
        blackPoint = dot.dot;
        level = dot.level;
        // The level sits on the dot, as large as it, centred both ways.
        level->setWidth(blackPoint->width());
        level->setHeight(blackPoint->height());
        level->setX(blackPoint->x());
        level->setY(blackPoint->y());
        level->setHAlign("center");
        level->setVAlign("center");

        lb_attr = base::make<components::QZIconLabel>(300 * Constants::uiScale(), FontSize::LITTLE_SMALL(), kWhite,
                                                      "Verdana", "left");
        lb_attr->setX(blackPoint->x() + 100 * s);
        lb_attr->setY(blackPoint->y() + 30 * s);
        const base::Value kind = data::EquipRules::getEquipTypeName(_equip->itemid);
        if (kind.isString()) lb_attr->setIcon(kind.toString() + "_white", std::string("ICON"));
        // attributeOf reports the advance entries it worked with, and they are kept beside the
        // shown number. Under the plain rule they come back cleared.
        data::EquipRules::AdvanceEntries used;
        const double attribute = attributeOf(*_equip, record_, &used);
        _advanceDat = used.first;
        _advanceDat2 = used.second;
        lb_attr->setText(std::to_string(shownAttribute(*_equip, attribute)));
        _scroll->addChild(lb_attr);

        if (_equip->jingLianLevel > 0) {
            _jinglianIcon = components::cellPictures::refine("dengjie_" + std::to_string(_equip->jingLianLevel), false);
            if (_jinglianIcon) {
                _jinglianIcon->setScale(0.7 * s);
                _jinglianIcon->setX(lb_attr->x() + 105 * s);
                // The y is counted up from the lower edge of info_bg by the icon's own height,
                // which is read after the scale has been set.
                _jinglianIcon->setY(info_bg->y() + info_bg->height() - _jinglianIcon->height() - 40 * s);
                _scroll->addChild(_jinglianIcon);
            }
        }
    }

    // This runs without a record too, so a pop-up with nothing to show can still be closed by a
    // button press.
    buildButtons(descBottom);

    if (record_.isObject() && _equip->fumoId != 0) {
        const base::Value fumo = qz::common::dat::DatTool::getDatObj(qz::common::dat::DatType::Fumo, _equip->fumoId);
        if (!fumo.isObject()) {
            trace("no \"Fumo\" record of " + std::to_string(_equip->fumoId) + "; no enchantment panel");
        } else {
            // buttonsBottom does not look at visibility, so the choice is made here: under the
            // buttons for the player's own piece, directly under the description for another's,
            // whose buttons are hidden below.
            const double y = (_isMe ? buttonsBottom(descBottom) : descBottom) + 10 * s;
            _info_bg = addStaticImageMXY(fumoAtlas_, "img_info", 0, y, s, s);
            _info_bg->setMx(25);
            _info_bg->setAlpha(0.7);
            showInfo(_equip->fumoId, _equip->fmcombines.toValue());
        }
    }

    if (!_isMe) {
        for (const auto* button : {&_changeBtn, &_transformBtn, &_xiangqianBtn, &_advanceBtn, &_fumoBtn}) {
            if (*button) (*button)->setVisible(false);
        }
    }
    // The rings need the buttons where they show: the pop-up is centred once it is added.
    callater(Callater(this, [this] { showGuideView(); }));
}

void GemstoneItemInfoPopWindow::buildInfoBlock()
{
    const double s = Constants::uiScale();
    const auto& piece = *_equip;
    const double blockRight = info_bg->x() + info_bg->width();
    const double blockBottom = info_bg->y() + info_bg->height();

    _equipImg = base::make<components::EquipBodyCell>(piece.itemid, piece.advanceLevel);
    _equipImg->setX(info_bg->x() + 23 * s);
    _equipImg->setY(info_bg->y() + 23 * s);
    _equipImg->setScale(0.9);
    _scroll->addChild(_equipImg);

    for (std::size_t i = 0; i < piece.recasts.size(); ++i) {
        const auto& recast = piece.recasts[i];
        // A closed slot is skipped but i keeps counting, so the later lines stay in their own
        // places and a gap remains.
        if (!recast || recast->open != 1) continue;
        RecastLine line;
        line.slot = addStaticImageMXY(infoAtlas_, i == 0 ? "zhu" : i == 1 ? "zhi" : "lian", 0, 0, s, s);
        line.slot->setX(blockRight - 80 * s - line.slot->width());
        // Lines are 46 apart, counted from 250 above the lower edge: at scale 1 with that edge at
        // 500, the three positions are 250, 296 and 342.
        line.slot->setY(blockBottom - 250 * s + 46 * s * double(i));
        line.percent = base::make<engine::text::TextField>(std::int32_t(100 * s), std::int32_t(30 * s),
                                                           std::to_string(recast->add) + "%", "Verdana",
                                                           FontSize::LITTLE_SMALL(), kWhite);
        line.percent->setHAlign("left");
        line.percent->setVAlign("top");
        line.percent->setTouchable(false);
        line.percent->setX(line.slot->x() + 25 * s);
        line.percent->setY(line.slot->y() + 5 * s);
        _scroll->addChild(line.percent);
        // The attribute counts as absent when it is unset, empty or the literal text "null"; the
        // slot then shows only its name and percentage.
        if (recast->attr && !recast->attr->empty() && *recast->attr != "null") {
            line.attr = base::make<components::QZIconLabel>(300 * Constants::uiScale(), FontSize::LITTLE_SMALL(),
                                                            kWhite, "Verdana", "left");
            line.attr->setIcon(getAttrStr(*recast->attr), std::string("ICON"));
            line.attr->setText(std::to_string(recast->attrValue));
            // Slot 1 sits 120 in from the left edge and its neighbours 110 to either side, giving
            // 10, 120 and 230 at scale 1. The index is made a double before 1 is taken off,
            // because the unsigned i would wrap round at 0.
            line.attr->setX(info_bg->x() + 120 * s + (double(i) - 1) * 110 * s);
            line.attr->setY(blockBottom - 110 * s);
            _scroll->addChild(line.attr);
        }
        // The line is kept so that dispose can release its parts; it is moved last, since nothing
        // may use its pointers here afterwards.
        recastLines_.push_back(std::move(line));
    }
}

void GemstoneItemInfoPopWindow::buildGemColumn()
{
    const double s = Constants::uiScale();
    for (std::size_t i = 0; i < _equip->stones.size(); ++i) {
        const auto row = getBaoshiInfo(_equip->stones[i].toInt(), std::int32_t(i));
        row->setX(txt_bg->x());
        // The step uses the height of the row being placed, so the spacing is even only while the
        // rows are equally tall. Rows 50 high at scale 1 in a column at y 20 land at 35, 95 and
        // 155.
        row->setY(txt_bg->y() + double(i) * (row->height() + 10 * s) + 15 * s);
        _scroll->addChild(row);
        sockets_.push_back(row);
    }
    // Only the price follows, so leaving here is enough; anything added to the column for every
    // piece has to go above this line.
    if (_equip->shenjia <= 0) return;
    label_price = addStaticImageMXY(infoAtlas_, "label_price", txt_bg->x() + 10 * s,
                                    txt_bg->y() + txt_bg->height() - 80 * s, s, s);
    lb_price = base::make<components::QZIconLabel>(100 * Constants::uiScale(), FontSize::NORMAL(), 0xEDE4D1,
                                                   components::infoPanel::labelFontName(), "left");
    lb_price->setIcon("gold", std::string("ICON"));
    lb_price->setText(std::to_string(_equip->shenjia));
    lb_price->setX(label_price->x());
    lb_price->setY(label_price->y() + label_price->height() + 5 * s);
    _scroll->addChild(lb_price);
}

// Returns the row unplaced and without a parent; buildGemColumn positions and adds it. An entry
// from FIRST_GEM_ENTRY up is shown as a gem with level and attribute. Any lower entry is an empty
// socket, and whether that is sealed comes from the piece's strength, not from the entry.
std::shared_ptr<engine::display::Sprite> GemstoneItemInfoPopWindow::getBaoshiInfo(std::int32_t stone,
                                                                                  std::int32_t index)
{
    const double s = Constants::uiScale();
    auto row = base::make<engine::display::Sprite>();
    const auto image = [&](std::string_view name) {
        auto picture = QZUtil::getImage(name, gemAtlas_, false);
        picture->setScale(s);
        row->addChild(picture);
        return picture;
    };
    // The helper adds each picture as it makes it, so the background has to come first to lie
    // beneath the others.
    const auto bg = image("bs_bg");
    if (stone >= GemStoneDataManger::FIRST_GEM_ENTRY) {
        const base::Value gem = GemStoneDataManger::stoneRecord(stone);
        if (!gem.isObject()) {
            trace("gem " + std::to_string(stone) + " has no \"Stone\" record; its socket shows its background");
            return row;
        }
        // An attribute kind that is no string is looked up as an empty key, which gives the colour
        // of kOtherKey.
        const std::string colour = getAttrType(gem.get("attrType").isString() ? gem.get("attrType").toString() : "");
        const auto frame = image("bs_" + colour);
        frame->setX(10 * s);
        frame->setY((bg->height() - frame->height()) * 0.5);
        const auto picture = image("stone_" + colour);
        picture->setX(frame->x() + (frame->width() - picture->width()) * 0.5);
        picture->setY(frame->y() + (frame->height() - picture->height()) * 0.5);
        const auto lv = socketText(60, std::to_string(GemStoneDataManger::lv(stone)));
        besideOf(*lv, *frame, lv->height());
        row->addChild(lv);
        const auto attr = GemStoneCell::iconLabel(GemStoneDataManger::attrIcon(gem.get("attrType")),
                                                  gemparts::textOf(gem.get("attrValue")), kGemText);
        // Without an icon the height passed is 0, which puts the top of the label at the middle of
        // the level text.
        besideOf(*attr, *lv, attr->icon() ? attr->icon()->height() : 0);
        row->addChild(attr);
        return row;
    }
    // A socket without its row in "Stone"/"equip" (-1) counts as open.
    const bool locked = _equip && _equip->strength < getEquipQhLevel(index);
    // A socket opens at exactly the strength it asks for: with 30 needed, a piece of strength 29
    // shows the seal and one of strength 30 the open socket.
    const auto picture = image(locked ? "bs_feng" : "bs_hei");
    picture->setX(10 * s);
    picture->setY((bg->height() - picture->height()) * 0.5);
    const auto state = socketText(100, locked ? "未解封" : "未镶嵌");
    besideOf(*state, *picture, state->height());
    row->addChild(state);
    return row;
}

void GemstoneItemInfoPopWindow::buildButtons(double descBottom)
{
    const double s = Constants::uiScale();
    // The pair of buttons is made for every type, with strength 0 when there is no piece. For
    // types 4 and 5 buildActionGrid then replaces both.
    auto made = equip::EquipInfoPanel::addModeButtons(*_scroll, _atlas, infoAtlas_, _type,
                                                      _equip ? _equip->strength : 0, _bg->width(), descBottom + 10 * s,
                                                      Listener(this, &GemstoneItemInfoPopWindow::onTrigger));
    _changeBtn = std::move(made.change);
    _transformBtn = std::move(made.transform);
    spacer_ = std::move(made.spacer);
    if (spacer_) spacer_->setX(info_bg->x());
    changeCaption_ = std::move(made.changeCaption);
    transformCaption_ = std::move(made.transformCaption);
    strengthDisabled_ = made.strengthDisabled;
    if (_type == 4 || _type == 5) buildActionGrid(descBottom);
}

GemstoneItemInfoPopWindow::ButtonPtr GemstoneItemInfoPopWindow::gridButton(std::string_view skin,
                                                                           std::string_view downSkin,
                                                                           std::string_view text,
                                                                           std::string_view downText)
{
    auto button = common::QZCommonUI::getButton(gemAtlas_, skin, downSkin, text, downText);
    // The grid buttons share one handler, which tells them apart by comparing the event's current
    // target with the members. A new button therefore needs a member and a branch in onTrigger.
    button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &GemstoneItemInfoPopWindow::onTrigger));
    _scroll->addChild(button);
    return button;
}

void GemstoneItemInfoPopWindow::buildActionGrid(double descBottom)
{
    const double s = Constants::uiScale();
    // Both members are about to be assigned again. Without the release the buttons from
    // addModeButtons would stay in the scroll area under the new ones.
    release(_changeBtn);
    release(_transformBtn);
    strengthDisabled_ = false;

    // The caption matches what onTrigger does with the press: type 5 goes on to the change page,
    // type 4 only closes the pop-up.
    changeCaption_ = _type == 5 ? "btn_genghuan_up_txt" : "text_close";
    _changeBtn = gridButton("btn_skin_click", "btn_skin_clicked", changeCaption_, "");
    _changeBtn->setX(25 * s);
    _changeBtn->setY(descBottom + 5 * s);

    transformCaption_ = "btn_qianhua_up_txt";
    _transformBtn = gridButton("btn_skin2_click", "btn_skin2_clicked", transformCaption_, "btn_qianhua_down_txt");
    _transformBtn->setX(_width - 25 * s - _transformBtn->width());
    _transformBtn->setY(_changeBtn->y());

    _xiangqianBtn =
        gridButton("btn_skin2_click", "btn_skin2_clicked", "btn_xiangqian_up_txt", "btn_xiangqian_down_txt");
    // Centred by the width of the strengthen button, which is made from the same skin. The result
    // is cut to a whole pixel: (555 - 150) / 2 = 202.5 becomes 202.
    _xiangqianBtn->setX(std::trunc((_width - _transformBtn->width()) / 2));
    _xiangqianBtn->setY(_changeBtn->y());

    const double secondRow = _changeBtn->y() + _changeBtn->height() + 5 * s;
    const auto& switches = qz::common::SwitchConfig::values();
    // Every five advance levels take one off the grade, and the advance button needs more than 1
    // left. Aptitude 4 at level 10 leaves 2 and gets the button; at level 15 it leaves 1 and does
    // not.
    const double grade = number(record_, "aptitude") - std::floor((_equip ? _equip->advanceLevel : 0) / 5.0);
    if (switches.openEquipAdvance && grade > 1) {
        _advanceBtn = gridButton("btn_skin2_click", "btn_skin2_clicked", "btn_advance_up_txt", "btn_advance_down_txt");
        _advanceBtn->setX(_changeBtn->x());
        _advanceBtn->setY(secondRow);
    }
    if (switches.openfumo) {
        _fumoBtn = gridButton("btn_skin2_click", "btn_skin2_clicked", "btn_fumo_up_txt", "btn_fumo_down_txt");
        // The column is fixed under the gem button, so this one does not move to the left when the
        // advance button is missing.
        _fumoBtn->setX(_xiangqianBtn->x());
        _fumoBtn->setY(secondRow);
    }
}

double GemstoneItemInfoPopWindow::buttonsBottom(double otherwise) const
{
    double bottom = otherwise;
    bool any = false;
    for (const auto* button : {&_changeBtn, &_transformBtn, &_xiangqianBtn, &_advanceBtn, &_fumoBtn}) {
        if (!*button) continue;
        const double end = (*button)->y() + (*button)->height();
        // The first button found replaces the starting value instead of being compared with it, so
        // "otherwise" counts only when there are no buttons. With 500 passed in and ends at 480
        // and 490, the result is 490.
        bottom = any ? std::max(bottom, end) : end;
        any = true;
    }
    return bottom;
}

void GemstoneItemInfoPopWindow::showInfo(std::int32_t fumoId, const base::Value& levels)
{
    if (!_info_bg) return;
    fumo::SetEffects effects;
    effects.heading = "当前附魔套装效果";
    // Eight characters at this size take more than the 200 s of the other texts.
    effects.headingWidth = 300;
    effects.setName =
        fumo::setNameOf(qz::common::dat::DatTool::getDatObj(qz::common::dat::DatType::Fumo, base::Value(fumoId)));
    effects.combo = fumo::FumoInfoPanel::comboId(fumoId);
    effects.headingColor = INACTIVE;
    const std::size_t n = levels.isArray() ? levels.length() : 0;
    if (n > 0) effects.twoLevel = levels.at(0).toInt();
    if (n > 1) effects.threeLevel = levels.at(1).toInt();
    // The number of entries decides the colours: none leaves both lines inactive, one lights the
    // two-piece line, two light both, and more than two turn both black.
    effects.twoColor = n > 2 ? 0x000000 : n >= 1 ? ACTIVE : INACTIVE;
    effects.threeColor = n > 2 ? 0x000000 : n >= 2 ? ACTIVE : INACTIVE;
    effects.nameColor = effects.twoColor;
    for (std::size_t i = 0; i < effects.pieceColors.size(); ++i) {
        // A piece is lit only when its entry equals true; entries past the end of openEffects
        // count as not open.
        const bool open = _equip && i < _equip->openEffects.size() && _equip->openEffects[i] == base::Value(true);
        effects.pieceColors[i] = open ? ACTIVE : INACTIVE;
    }
    effects.typeName = &GemstoneItemInfoPopWindow::getFumoTypeName;
    // The texts of an earlier call are released first, so calling this again replaces them instead
    // of stacking a second set.
    for (auto& text : fumoTexts_) release(text);
    fumoTexts_ = fumo::setEffectTexts(_info_bg->x(), _info_bg->y(), effects, "GemstoneItemInfoPopWindow");
    for (const auto& text : fumoTexts_) _scroll->addChild(text);
}

// A null event means "store the selection only": onFinishFragmentGuide uses it that way and does
// the closing and the page change itself. With an event, the button decides the page, and the
// pop-up closes whichever button it was.
void GemstoneItemInfoPopWindow::onTrigger(engine::events::Event* event)
{
    if (!_equip || !record_.isObject()) {
        trace("a press without a piece to hand over; the pop-up closes");
        if (event) closeWindow();
        return;
    }
    auto* centre = ManagerSupport::dataCenter();
    // The selection is stored before any swapPage, so it is in place by the time the next page
    // opens.
    if (centre && centre->equipData) centre->equipData->setSelectEquip(selection(*_equip, record_));
    if (!event) return;
    const auto* target = event->currentTarget();
    const auto is = [target](const ButtonPtr& button) { return button && target == button.get(); };
    if (is(_changeBtn)) {
        // With other types, or a piece that is not the player's own, this button does nothing but
        // close.
        if (_isMe && (_type == 0 || _type == 5)) ManagerSupport::swapPage(CHANGE_PAGE);
    } else if (is(_transformBtn)) {
        ManagerSupport::swapPage(STRENGTH_PAGE);
    } else if (is(_xiangqianBtn)) {
        if (centre && centre->equipData) centre->equipData->getEquipXiangQianInfo();
        ManagerSupport::swapPage(GEM_PAGE);
    } else if (is(_advanceBtn)) {
        if (auto* equips = data::manager<data::EquipDataManager>()) equips->getEquipAdvanceInfo();
        ManagerSupport::swapPage(ADVANCE_PAGE);
    } else if (is(_fumoBtn)) {
        ManagerSupport::swapPage(FUMO_PAGE);
    }
    closeWindow();
}

void GemstoneItemInfoPopWindow::showGuideView()
{
    auto& guide = GuideManager::getInstance();
    // Each step has its own ending: the change step closes the pop-up and hands the guide over,
    // while the strengthen step also stores the piece and opens its page. A missing button gets no
    // ring.
    if (_changeBtn && guide.isNeedGuide(CHANGE_STEP)) {
        _changeBtn->validate(); // its skins laid out: the ring goes on its centre
        guide.showStep(CHANGE_STEP, _changeBtn.get(),
                       base::Callback<void()>(this, &GemstoneItemInfoPopWindow::onFinishGuide));
    }
    if (_transformBtn && guide.isNeedGuide(STRENGTH_STEP) && guide.getGuideLen() != 20) {
        _transformBtn->validate();
        guide.showStep(STRENGTH_STEP, _transformBtn.get(),
                       base::Callback<void()>(this, &GemstoneItemInfoPopWindow::onFinishFragmentGuide));
    }
}

void GemstoneItemInfoPopWindow::onFinishGuide()
{
    closeWindow();
    nextGuide();
}

void GemstoneItemInfoPopWindow::onFinishFragmentGuide()
{
    // Storing comes before closing, because dispose clears _equip and record_, which the selection
    // is made from. The page change afterwards uses no member.
    onTrigger(nullptr);
    closeWindow();
    ManagerSupport::swapPage(STRENGTH_PAGE);
}

void GemstoneItemInfoPopWindow::nextGuide()
{
    // The hand-over waits its 200 ms on the guide, past this pop-up's life.
    GuideManager::getInstance().handOver("BottomView");
}

void GemstoneItemInfoPopWindow::dispose()
{
    release(label_price);
    release(_xiangqianBtn);
    release(_advanceBtn);
    release(_fumoBtn);
    release(_equipImg);
    release(_transformBtn);
    release(_changeBtn);
    // The lists are emptied after their parts are released, so a repeated dispose finds nothing
    // left in them.
    for (auto& line : recastLines_) {
        release(line.slot);
        release(line.percent);
        release(line.attr);
    }
    recastLines_.clear();
    for (auto& row : sockets_) release(row);
    sockets_.clear();
    for (auto& text : fumoTexts_) release(text);
    fumoTexts_.clear();
    release(spacer_);
    release(_scroll);
    release(info_bg);
    release(txt_bg);
    release(txt_bg2);
    release(txt_desc);
    release(lb_price);
    release(blackPoint);
    release(level);
    release(lb_attr);
    release(_cloud1);
    release(_cloud2);
    release(_jinglianIcon);
    release(_info_bg);
    // The piece, its record and the atlases are let go only after the parts. The atlas pointers
    // are just dropped here, not disposed, and the base class comes last.
    _equip.reset();
    record_ = nullptr;
    infoAtlas_.reset();
    gemAtlas_.reset();
    fumoAtlas_.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::baoshi
