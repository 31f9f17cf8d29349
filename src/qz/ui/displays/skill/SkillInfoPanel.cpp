/*
 * Builds the skill detail pop-up from a skill and its "Skill" record, and answers the touches on
 * its buttons and seal slots. The layout runs in one fixed order, because later parts take their
 * place from earlier ones: the effect and seclusion lines from the level dot, the seal slots from
 * the left button. The seal slots can be built again while the panel is open, and
 * _tabenCellContainers ties a touched cell to its slot number and state. Button touches pass the
 * skill to SkillDataManager and swap the page, while slot touches open a picker, show a notice or
 * ask the server to remove a seal.
 */
#include "qz/ui/displays/skill/SkillInfoPanel.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/InfoPanelParts.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::skill {

namespace {

using components::cellPictures::release;
using components::listRender::number;
using components::listRender::recordOf;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

// The grade pictures of the seals by their record's `aptitude`.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kGradePictures = {{
    {"A", "taben_s_bg"},
    {"B", "taben_a_bg"},
    {"C", "taben_b_bg"},
    {"D", "taben_c_bg"},
}};

// The seal kinds by their record's `type`: icon and label (the first build adds a colon).
struct SealKind {
    // The views point at string literals, so the table owns no memory and its entries stay valid
    // for the whole run.
    std::string_view type, icon, label;
};
constexpr std::array<SealKind, 9> kSealKinds = {{
    {"STRENGTH", "keying_enhance_icon", "增强"},
    {"TRIGGER", "keying_trigger_icon", "触发"},
    {"BSK", "keying_crit_icon", "暴击"},
    {"VOLLEY", "keying_aoe_icon", "群伤"},
    {"ATK", "keying_attack_icon", "攻击"},
    {"DEF", "keying_defence_icon", "防御"},
    {"HP", "keying_hp_icon", "生命"},
    {"BSKHURT", "keying_violent_icon", "暴伤"},
    {"MP", "keying_mp_icon", "查克拉"},
}};

// The seclusion line's icons by attribute kind.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kBiguanIcons = {{
    {"REDUCE", "gedang"},
    {"REFLECT", "pozhao"},
    {"HIT", "mingzhong"},
    {"ANTI_BSK", "fangbao"},
    {"BSK", "baoji"},
    {"AVD", "shanbi"},
    {"MP", "mp"},
    {"ATK", "attack"},
    {"HP", "hp"},
    {"DEF", "define"},
}};

// The mode that shows no label, and the modes whose buttons belong to the player's own skill.
constexpr std::int32_t kLastOwnMode = 99;

// The split between adding skills and attacks: a kind other than these two, an empty one included,
// is shown as an attack by buildEffectLines and thinkSelection.
bool isAdding(std::string_view skillType)
{
    return skillType == "ADD_ATTR" || skillType == "ADD_ALL";
}

// Falls back to "Verdana" when the font manager has no label font, so the price label gets a
// usable name either way.
std::string labelFontName()
{
    const auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string("Verdana");
}

// The effect value at a level: base + (level - 1) × add.
double valueAt(const base::Value& rec, const char* base, const char* add, std::int32_t level)
{
    // Level 1 gives the base alone. With base 10, add 3 and level 4 the result is 10 + 3 × 3 = 19.
    return rec.get(base).toNumber() + (level - 1) * rec.get(add).toNumber();
}

} // namespace

// Stores the values but does not register the panel: weak_from_this() yields nothing until a
// shared pointer owns the object, so made() has to wait for construct or initialize.
SkillInfoPanel::SkillInfoPanel(SkillPtr skill, std::int32_t index, std::string title, base::Value biguan, bool isMe,
                               bool showTaBen)
    : QZPopupWindow(true), _skill(std::move(skill)), _index(index), _isMe(isMe), _showTaBen(showTaBen),
      _titleStr(std::move(title)), _biguan(std::move(biguan))
{
    const double s = Constants::uiScale();
    // On a tall screen the panel is 900 s high instead of the pop-ups' 800 s.
    if (Constants::StageHeight > 800 * s) _height = 900 * s;
}

// Replaces what the constructor stored, position by position, so the order of the array is the
// contract with the opener. A null title becomes the empty string instead of the text of a null.
void SkillInfoPanel::construct(const base::Value& args)
{
    _skill = recordOf<net::data::player::SkillData>(args.at(0));
    _index = args.at(1).toInt();
    _titleStr = args.at(2).isNullish() ? std::string() : args.at(2).toString();
    _biguan = args.at(3);
    _isMe = args.at(4).toBool();
    _showTaBen = args.at(5).toBool();
    made();
}

void SkillInfoPanel::made()
{
    // Both construct and initialize come here. The flag keeps the second call from sending another
    // bag request, or from taking the registration back from a panel opened in between.
    if (made_) return;
    made_ = true;
    const auto* centre = data::ManagerSupport::dataCenter();
    // A data centre that does not exist counts the same as an empty store: in both cases the bag
    // is requested, provided there is a client.
    if (!centre || !centre->getDataByType("SkillBagData").toBool()) {
        if (const auto client = data::ManagerSupport::client("requestOpenBag")) client->modSkill()->requestOpenBag();
    }
    // A weak pointer, so the registration does not keep a closed panel alive.
    Constants::currentSkillInfoPanel = weak_from_this();
}

void SkillInfoPanel::initialize()
{
    // Covers a panel that was created directly and so did not pass through construct; otherwise
    // this call does nothing.
    made();
    // configUI fetches this atlas by name, so it is added before the base class continues.
    addAtlas("ui_infopanel");
    QZPopupWindow::initialize();
}

// Linear search over the small table. The result views a literal, so the caller may keep it.
std::string_view SkillInfoPanel::biguanIcon(std::string_view attrType)
{
    for (const auto& [kind, icon] : kBiguanIcons) {
        if (kind == attrType) return icon;
    }
    return "hp";
}

std::string SkillInfoPanel::valueText(double value)
{
    return base::Value(value).toString();
}

// Needs _scroll to exist, as it is dereferenced without a check. configUI creates the scroll area
// before the first picture for this reason.
SkillInfoPanel::ImagePtr SkillInfoPanel::addStaticImageMXY(const AtlasPtr& from, std::string_view textureName,
                                                           double mx, double my, double scaleX, double scaleY)
{
    return components::infoPanel::addImageMXY(*_scroll, from, textureName, mx, my, scaleX, scaleY);
}

void SkillInfoPanel::configUI()
{
    const double s = Constants::uiScale();
    setTitle(_titleStr);
    atlas = getAtlas("ui_infopanel");
    // Leaving here keeps _scroll and both buttons null. That is why buildSeals, updateTabenData
    // and the touch handler test them before use.
    if (!_skill) {
        Debug::qzTrace("SkillInfoPanel: no skill; the frame only");
        return;
    }
    // A missing record does not stop the build. It is passed on as a non-object, and the parts
    // that depend on it test isObject() themselves or are skipped below.
    const base::Value rec = common::dat::DatTool::getDatObj("Skill", base::Value(_skill->itemid));
    if (!rec.isObject()) {
        Debug::qzTrace("SkillInfoPanel: skill " + std::to_string(_skill->itemid) +
                       " has no \"Skill\" record; no description or effect line");
    }

    _scroll = components::infoPanel::addScrollArea(*this, _bg->height());
    _scroll->setWidth(_bg->width());

    info_bg = addStaticImageMXY(atlas, "info_bg", 25, 20, s, s);
    buildTexts(rec);

    _skillImg = base::make<components::SkillBodyCell>(_skill->itemid);
    _skillImg->setMx(info_bg->mx() + 25);
    _skillImg->setMy(info_bg->my() + 20);
    _skillImg->setScale(0.9);
    _scroll->addChild(_skillImg);

    const auto clouds = components::infoPanel::addClouds(*_scroll, atlas, *info_bg);
    _cloud1 = clouds.first;
    _cloud2 = clouds.second;

    // The dot has to be in place before the effect and seclusion lines, which are positioned from
    // blackPoint.
    const auto dot = components::infoPanel::addLevelDot(*_scroll, *info_bg, std::to_string(_skill->level));
    blackPoint = dot.dot;
    level = dot.level;

    // The effect lines come before the seclusion line, which sits above lb_attr when there is one.
    if (rec.isObject()) buildEffectLines(rec);
    buildBiguanLine();
    buildButtons();

    // The seal area, from player level 20 when the opener wants it.
    if (components::listRender::playerLevel() <= 19 || !_showTaBen) return;
    // The buttons move up to make room below them, and this must happen before buildSeals, which
    // places the cells from the lower edge of _changeBtn. A rebuild does not repeat the move, so
    // the buttons do not creep upwards.
    _changeBtn->setY(_changeBtn->y() - 100 * s);
    if (_transformBtn) _transformBtn->setY(_transformBtn->y() - 100 * s);
    buildSeals(_skill->tuoBen.toValue(), false);
}

// Lays out the right frame. The price caption here and the price label further down share the
// condition shenjia > 0, so they appear together or not at all.
void SkillInfoPanel::buildTexts(const base::Value& rec)
{
    const double s = Constants::uiScale();
    txt_bg = addStaticImageMXY(atlas, "txt_bg", 0, 0, 1, 1);
    txt_bg->setScale(s);
    txt_bg->setHeight(info_bg->height());
    // The width is read after scaling, so the frame's right edge ends 45 s before the edge of _bg
    // whatever the size of the texture.
    txt_bg->setX(_bg->width() - txt_bg->width() - 45 * s);
    txt_bg->setMy(20);
    descCaption_ = addStaticImageMXY(atlas, "label_desc", txt_bg->mx() + 10, 35, s, s);
    if (_skill->shenjia > 0) priceCaption_ = addStaticImageMXY(atlas, "label_price", txt_bg->mx() + 10, 400, s, s);

    if (rec.isObject()) {
        txt_desc = base::make<engine::text::TextField>(std::int32_t(txt_bg->width() - 20 * s), std::int32_t(250 * s),
                                                       "", "Verdana", 12, 0x000000, false);
        txt_desc->setMy(70);
        txt_desc->setX(txt_bg->x() + 10 * s);
        txt_desc->setVAlign("top");
        txt_desc->setHAlign("left");
        txt_desc->setFontSize(FontSize::LITTLE_SMALL());
        txt_desc->setColor(0xEDE4D1);
        txt_desc->setText(components::listRender::field(rec, "desc"));
        txt_desc->setTouchable(false);
        _scroll->addChild(txt_desc);
    }

    if (_skill->shenjia > 0) {
        lb_price = base::make<components::QZIconLabel>(100 * s, FontSize::NORMAL(), 0xEDE4D1, labelFontName(), "left");
        lb_price->setX(txt_bg->x() + 10 * s);
        lb_price->setMy(420);
        lb_price->setIcon("gold", std::string("ICON"));
        lb_price->setText(std::to_string(_skill->shenjia));
        _scroll->addChild(lb_price);
    }
}

// Runs only with a record and after the level dot. An adding skill takes icon and name from the
// property of its `type`; other kinds get the fixed icon "qiang" and an attack text.
void SkillInfoPanel::buildEffectLines(const base::Value& rec)
{
    const double s = Constants::uiScale();
    const std::string kind = rec.get("skillType").toString();
    // An attack with a `dualType` in its record still gets one line, since a second effect counts
    // only for adding skills.
    const bool dual = isAdding(kind) && !rec.get("dualType").isNullish();

    lb_attr = base::make<components::QZIconLabel>(300 * s, 6, 0x000000, "Verdana", "left");
    lb_attr->setY(blackPoint->y() + 30 * s);
    lb_attr->setX(blackPoint->x() + 100 * s);

    std::string text1;
    if (isAdding(kind)) {
        const base::Value p = data::SkillDataManager::getSkillProperty(rec.get("type").toString());
        attrIcon_ = p.get("skillType").toString();
        text1 = valueText(valueAt(rec, "base", "add", _skill->level)) + p.get("skillTypeName").toString();
        // With base 10, add 3 and level 4, an ADD_ALL skill reads "(全体)19" followed by the
        // property's name, and an ADD_ATTR skill the same without the prefix.
        if (kind == "ADD_ALL") text1 = "(全体)" + text1;
    } else {
        attrIcon_ = "qiang";
        text1 =
            valueText(valueAt(rec, "base", "add", _skill->level)) + (kind == "ATTACK_ALL" ? " 群体攻击" : " 单体攻击");
    }
    lb_attr->setIcon(attrIcon_, std::string("ICON"));
    lb_attr->setText(text1);
    _scroll->addChild(lb_attr);

    // A second effect of an adding skill, 100 s to the right.
    if (!dual) return;
    // The second line follows the first one's position, so moving lb_attr moves both. Its value
    // grows by its own pair, "dualBase" and "dualAdd", with the same skill level.
    lb_attr2 = base::make<components::QZIconLabel>(100, 6, 0x000000, "Verdana", "left");
    lb_attr2->setX(lb_attr->x() + 100 * s);
    lb_attr2->setY(lb_attr->y());
    const base::Value p2 = data::SkillDataManager::getSkillProperty(rec.get("dualType").toString());
    attrIcon2_ = p2.get("skillType").toString();
    lb_attr2->setIcon(attrIcon2_, std::string("ICON"));
    lb_attr2->setText(valueText(valueAt(rec, "dualBase", "dualAdd", _skill->level)) +
                      p2.get("skillTypeName").toString());
    _scroll->addChild(lb_attr2);
}

void SkillInfoPanel::buildBiguanLine()
{
    // Written as a negated comparison so that a level that is not a number is turned away along
    // with zero and negative ones.
    if (!_biguan.isObject() || !(_biguan.get("biguan_level").toNumber() > 0)) return;
    const double s = Constants::uiScale();
    const base::Value info = _biguan.get("biguan");
    biguan_attr = base::make<components::QZIconLabel>(300 * s, 6, 0x000000, "Verdana", "left");
    // Both branches give the same height: lb_attr stands 30 s below the dot's y, so the line ends
    // up 20 s above it with or without an effect line.
    biguan_attr->setY((lb_attr ? lb_attr->y() : blackPoint->y() + 30 * s) - 50 * s);
    biguan_attr->setX(blackPoint->x() + 100 * s);
    biguan_attr->setIcon(biguanIcon(info.get("attrType").toString()), std::string("ICON"));
    // Grows like a skill effect, but the fraction is cut off for display: base 5, inc 1.5 and
    // level 4 give 5 + 3 × 1.5 = 9.5, shown as 9.
    const double value =
        info.get("base").toNumber() + (_biguan.get("biguan_level").toInt() - 1) * info.get("inc").toNumber();
    biguan_attr->setText(std::to_string(base::Value(std::trunc(value)).toInt()));
    _scroll->addChild(biguan_attr);
}

// Two atlases are in play: the inherited _atlas supplies the button skins and the "text_accept"
// label, the panel's own `atlas` the other labels. A mode outside the three cases leaves the left
// button without a label.
void SkillInfoPanel::buildButtons()
{
    const double s = Constants::uiScale();
    _changeBtn = base::make<components::QZButton>();
    _changeBtn->setDefaultSkin(QZUtil::getImage("btn_upSkin1", _atlas));
    _changeBtn->setDownSkin(QZUtil::getImage("btn_upSkin1_down", _atlas));
    if (_index >= 1 && _index <= kLastOwnMode) {
        _changeBtn->setIcon(QZUtil::getImage("txt_changeskill", atlas));
    } else if (_index == 0 || _index == 101) {
        _changeBtn->setIcon(QZUtil::getImage("txt_close", atlas));
    } else if (_index == 100) {
        _changeBtn->setIcon(QZUtil::getImage("text_accept", _atlas));
    }
    _scroll->addChild(_changeBtn);
    if (_index > kLastOwnMode) {
        // Centred with a fixed width of 215 s instead of the button's measured width.
        _changeBtn->setX((Constants::StageWidth - 215 * s) * 0.5);
    } else {
        _changeBtn->setMx(35);
    }
    _changeBtn->setY(info_bg->y() + info_bg->height() + 140 * s);
    _changeBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SkillInfoPanel::touchEventHandle));

    // Modes from 100 on end here with a null _transformBtn, which later code must test for. The
    // hiding for `isMe` false further down is therefore not reached, and their single button stays
    // visible.
    if (_index > kLastOwnMode) return;
    _transformBtn = base::make<components::QZButton>();
    _transformBtn->setDefaultSkin(QZUtil::getImage("btn_upSkin1", _atlas));
    _transformBtn->setDownSkin(QZUtil::getImage("btn_upSkin1_down", _atlas));
    _transformBtn->setDisabledSkin(QZUtil::getImage("btn_disabled", _atlas));
    if (_skill->level > 9) {
        _transformBtn->setIcon(QZUtil::getImage("txt_think_disabled", atlas));
        _transformBtn->setIsEnabled(false);
    } else {
        _transformBtn->setIcon(QZUtil::getImage("txt_think", atlas));
    }
    _scroll->addChild(_transformBtn);
    // Mirrors the left button: with a panel width of 600, a button width of 200 and the left
    // button at 35, x is 600 - 200 - 35 = 365, which leaves 35 on the right as well.
    _transformBtn->setX(_bg->width() - _transformBtn->width() - _changeBtn->x());
    _transformBtn->setY(_changeBtn->y());
    _transformBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                    Listener(this, &SkillInfoPanel::touchEventHandle));
    if (!_isMe) {
        _transformBtn->setVisible(false);
        _changeBtn->setVisible(false);
    }
}

// Takes down the four groups of seal parts together. The lists are emptied too, because buildSeals
// appends to them and uses the position in _tabenCellContainers as the slot number.
void SkillInfoPanel::clearSeals()
{
    for (auto& slot : _tabenCellContainers) release(slot.cell);
    for (auto& pictures : _tabenCells) {
        release(pictures.tabenIconBg);
        release(pictures.tabenIcon);
        release(pictures.typeIcon);
    }
    for (auto& line : _tabenDescriptions) release(line);
    for (auto& lock : locks_) release(lock);
    _tabenCellContainers.clear();
    _tabenCells.clear();
    _tabenDescriptions.clear();
    locks_.clear();
}

// Works in three passes: four open cells, then the locks by player level, then the seals from the
// list. Later passes overwrite the slot state, so a seal listed for a locked slot makes it Filled.
void SkillInfoPanel::buildSeals(const base::Value& seals, bool rebuild)
{
    const std::int32_t playerLevel = components::listRender::playerLevel();
    // The same limit as in configUI, since kSlotLevels[0] is 20. Returning before clearSeals
    // leaves the slots already shown untouched.
    if (playerLevel < kSlotLevels[0] || !_scroll || !_changeBtn) return;
    const double s = Constants::uiScale();
    const double w = _huaWen ? _huaWen->width() : _bg->width();
    clearSeals();

    const bool touchable = rebuild || (_isMe && _index <= kLastOwnMode);
    for (std::int32_t i = 0; i < 4; ++i) {
        auto cell = QZUtil::getImage("taben_cell_bg", atlas, true);
        cell->setScale(s);
        // The cells stand a quarter of the width less 60 s apart. With w 640 and s 1 the first is
        // at (160 - 116) × 0.5 - 20 = 2 and the others follow at 102, 202 and 302.
        cell->setX((w * 0.25 - 116 * s) * 0.5 + i * (w * 0.25 - 60 * s) - 20 * s);
        // Centres the cell between the lower edge of the left button and the lower edge of the
        // scroll area.
        cell->setY(halved(_scroll->height() + _changeBtn->y() + _changeBtn->height() - cell->height()));
        _scroll->addChild(cell);
        if (touchable) {
            cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SkillInfoPanel::onCellTouched));
        }
        _tabenCellContainers.push_back({cell, Open});
    }

    // Reads the picture's size, so the picture must be scaled first. A picture 80 wide on a cell
    // 116 wide at x 100 lands at 100 + 18 = 118.
    const auto centreOn = [](engine::display::Image& picture, const engine::display::Image& cell) {
        picture.setX(cell.x() + (cell.width() - picture.width()) * 0.5);
        picture.setY(cell.y() + (cell.height() - picture.height()) * 0.5);
    };
    // Slot 0 needs no test, as the method has already returned below its level. At player level 27
    // slots 0 and 1 stay open, while slots 2 and 3, which need 30 and 35, are locked.
    for (std::int32_t i = 1; i < 4; ++i) {
        if (playerLevel >= kSlotLevels[i]) continue;
        auto lock = QZUtil::getImage("taben_lock", atlas, false);
        lock->setScale(s);
        centreOn(*lock, *_tabenCellContainers[std::size_t(i)].cell);
        _scroll->addChild(lock);
        locks_.push_back(lock);
        _tabenCellContainers[std::size_t(i)].state = Locked;
    }

    // The seals in list order; one that cannot be placed ends the step, what was placed stays.
    const base::Value records = common::dat::DatTool::getDatObj("TuoBen", base::Value("tuoBen"));
    // Counts the seals placed, not the slots, so the description lines stack without gaps even
    // when the filled slots are not neighbours.
    std::int32_t n = 0;
    // A list that is not an array places nothing and leaves the slots as the lock pass set them.
    // Once false, the flag makes the callback skip the remaining elements.
    bool placing = seals.isArray();
    seals.forEachElement([&](const base::Value& seal) {
        if (!placing) return;
        const double pos = seal.isObject() ? seal.get("pos").toNumber() : NAN;
        const base::Value rec = seal.isObject() && records.isObject() && !seal.get("id").isNullish()
                                    ? records.get(seal.get("id").toString())
                                    : base::Value();
        // The negated range test also catches NaN, which fails both comparisons; the floor test
        // catches fractions such as 1.5. After this the cast to an index stays within the four
        // slots.
        if (!(pos >= 0 && pos <= 3) || pos != std::floor(pos)) {
            placing = false;
            Debug::qzTrace("SkillInfoPanel: a seal in no slot ends the seals");
            return;
        }
        SealSlot& slot = _tabenCellContainers[std::size_t(pos)];
        // Set before the record is checked: a seal with an unknown record gets no pictures, but
        // its slot still counts as occupied, and a touch offers the removal and not the picker.
        slot.state = Filled;
        const std::string grade = rec.isObject() ? rec.get("aptitude").toString() : "";
        const std::string type = rec.isObject() ? rec.get("type").toString() : "";
        const auto gradeAt =
            std::find_if(kGradePictures.begin(), kGradePictures.end(), [&](const auto& g) { return g.first == grade; });
        const auto kindAt =
            std::find_if(kSealKinds.begin(), kSealKinds.end(), [&](const SealKind& k) { return k.type == type; });
        if (!rec.isObject() || gradeAt == kGradePictures.end() || kindAt == kSealKinds.end()) {
            placing = false;
            Debug::qzTrace("SkillInfoPanel: seal " + seal.get("id").toString() +
                           " has no record of a known grade and kind; the seals end there");
            return;
        }
        SealPictures pictures;
        pictures.tabenIconBg = QZUtil::getImage(gradeAt->second, atlas, false);
        pictures.tabenIcon = QZUtil::getImage("taben_icon", atlas, false);
        for (const auto& picture : {pictures.tabenIconBg, pictures.tabenIcon}) {
            picture->setScale(s);
            centreOn(*picture, *slot.cell);
            _scroll->addChild(picture);
        }
        pictures.typeIcon = QZUtil::getImage(kindAt->icon, atlas, false);
        pictures.typeIcon->setScale(s);
        pictures.typeIcon->setY(slot.cell->y());
        // Aligns the icon's right edge 100 s from the cell's left edge, whatever the icon's width:
        // a 30 wide icon on a cell at x 2 with s 1 starts at 72 and ends at 102.
        pictures.typeIcon->setX(slot.cell->x() + 100 * s - pictures.typeIcon->width());
        _scroll->addChild(pictures.typeIcon);
        _tabenCells.push_back(pictures);

        auto line = base::make<engine::text::TextField>(std::int32_t(600 * s), std::int32_t(50 * s),
                                                        std::string(kindAt->label) + (rebuild ? "" : ":") +
                                                            components::listRender::field(rec, "desc"),
                                                        "Verdana", FontSize::NORMAL(), 0xFFFFFF, false);
        line->setTouchable(false);
        line->setVAlign("center");
        line->setHAlign("left");
        line->setMx(30);
        // Lines are 60 s apart, counted from 10 s below the cells. With s 1 the third seal's line
        // (n = 2) starts 10 + 120 = 130 below the cell's lower edge.
        line->setY(slot.cell->y() + slot.cell->height() + 10 * s + 60 * s * n);
        _scroll->addChild(line);
        _tabenDescriptions.push_back(line);
        ++n;
    });
}

void SkillInfoPanel::updateTabenData(const base::Value& skills)
{
    // A panel showing the frame alone, or one already disposed, can still be called and has
    // nothing to rebuild.
    if (!_skill || !_scroll) return;
    if (components::listRender::playerLevel() < kSlotLevels[0]) return;
    // Starts as an empty array, so a list without this skill clears the seals shown instead of
    // leaving stale ones. The first record with the uid wins.
    base::Value seals = base::Value::array();
    bool found = false;
    skills.forEachElement([&](const base::Value& entry) {
        if (found) return;
        const auto record = recordOf<net::data::player::SkillData>(entry);
        if (record && record->uid == _skill->uid) {
            seals = record->tuoBen.toValue();
            found = true;
        }
    });
    buildSeals(seals, true);
    flatten();
    _scroll->unflatten();
}

void SkillInfoPanel::onCellTouched(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(touch->currentTarget());
    if (!QZUtil::isTouchEnd(target, *touch)) return;
    touch->stopPropagation();
    // The cell's position in the list is the slot number sent to the picker and the server, and it
    // also selects the level in kSlotLevels. buildSeals adds the cells in slot order to keep this
    // true.
    std::size_t index = 0;
    while (index < _tabenCellContainers.size() && _tabenCellContainers[index].cell.get() != target) ++index;
    if (index == _tabenCellContainers.size() || !_skill) return;
    const auto slot = std::int32_t(index);
    switch (_tabenCellContainers[index].state) {
    case Open:
        data::Screens::popUp(
            "TaBenSelectPopWindow",
            base::Value::array({_skill->teamMember, _skill->memberPos,
                                _skill->uid ? base::Value(*_skill->uid) : base::Value(nullptr), slot, _skill->itemid}));
        break;
    case Locked:
        game::handlers::GameHandle::getInstance().addSystemNotice(
            common::Lang::substitute("需要等级{0}级开启", kSlotLevels[index]));
        break;
    default: {
        // What the removal names is taken now: a rebuild or another skill may follow before the OK.
        const std::int32_t teamMember = _skill->teamMember;
        const std::int32_t memberPos = _skill->memberPos;
        const std::optional<std::string> uid = _skill->uid;
        // The action captures plain copies and not `this`, so it can run after the panel is gone.
        // The client is looked up when the OK comes, not when the window opens.
        game::handlers::GameHandle::getInstance().addPopNoticeWindow(
            "提示", "是否要卸下该封印?", game::handlers::UiLink::OkAction([teamMember, memberPos, uid, slot] {
                if (const auto client = data::ManagerSupport::client("requestRemoveTuoben"))
                    client->modSkill()->requestRemoveTuoben(teamMember, memberPos, uid, slot);
            }),
            0);
        break;
    }
    }
}

// Without a record the kind is empty, so the row describes a single-target attack and its name and
// aptitude are undefined. The dual fields are set only for an adding skill with a `dualType`.
base::Value SkillInfoPanel::thinkSelection() const
{
    const base::Value rec = common::dat::DatTool::getDatObj("Skill", base::Value(_skill->itemid));
    const std::string kind = rec.isObject() ? rec.get("skillType").toString() : "";
    const base::Value row = base::Value::object({
        {"skill_id", _skill->itemid},
        {"name", rec.isObject() ? rec.get("name") : base::Value()},
        {"level", _skill->level},
        {"price", _skill->shenjia},
        {"exp", _skill->exp},
        {"apt", rec.isObject() ? rec.get("aptitude") : base::Value()},
    });
    bool dual = false;
    if (isAdding(kind)) {
        const base::Value p = data::SkillDataManager::getSkillProperty(rec.get("type").toString());
        row.set("skillType", p.get("skillType"));
        row.set("skillTypeName", p.get("skillTypeName"));
        if (!rec.get("dualType").isNullish()) {
            const base::Value p2 = data::SkillDataManager::getSkillProperty(rec.get("dualType").toString());
            row.set("skillDualType", p2.get("skillType"));
            row.set("skillDualTypeName", p2.get("skillTypeName"));
            dual = true;
        }
    } else {
        row.set("skillType", "qiang");
        row.set("skillTypeName", kind == "ATTACK_ALL" ? "群体攻击" : "单体攻击");
    }
    const double attr = valueAt(rec, "base", "add", _skill->level);
    // The type of "attr" depends on the kind: with a value of 19 it is the text "(全体)19" for
    // ADD_ALL and the number 19 otherwise. Readers of the row must accept both.
    row.set("attr", kind == "ADD_ALL" ? base::Value("(全体)" + valueText(attr)) : base::Value(attr));
    if (dual) row.set("dualAttr", valueAt(rec, "dualBase", "dualAdd", _skill->level));
    row.set("uid", _skill->uid ? base::Value(*_skill->uid) : base::Value(nullptr));
    row.set("teamMember", _skill->teamMember);
    row.set("memberPos", _skill->memberPos);
    auto* team = data::manager<data::TeamDataManager>();
    row.set("teamMemberName", team ? base::Value(team->getMemberName(_skill->teamMember)) : base::Value(""));
    return row;
}

// Fills the manager before the page swap, so the selection is in place when the page opens, and
// clears the result of an earlier comprehension. The swap takes place even without a manager.
void SkillInfoPanel::openThink()
{
    if (auto* skills = data::manager<data::SkillDataManager>()) {
        skills->thinkFromPage = "02";
        skills->selectThinkSkill = thinkSelection();
        skills->thinkResultSkill = nullptr;
    }
    data::ManagerSupport::swapPage("02010301");
}

// Serves both buttons and tells them apart by the object the listener sits on. For the left button
// in modes outside 1-99 no branch acts, so the touch just closes the panel.
void SkillInfoPanel::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(touch->currentTarget());
    if (!QZUtil::isTouchEnd(target, *touch)) return;
    touch->stopPropagation();
    if (_changeBtn && target == _changeBtn.get()) {
        if (_index >= 1 && _index <= kLastOwnMode && _skill) {
            if (auto* skills = data::manager<data::SkillDataManager>()) skills->selectSkill = _skill;
            data::ManagerSupport::swapPage("0205");
        }
    } else if (_transformBtn && target == _transformBtn.get() && _skill) {
        openThink();
    }
    // Comes last because the branches above still need _skill, which dispose drops.
    closeWindow();
}

void SkillInfoPanel::dispose()
{
    // Only this panel's own registration goes: a panel opened over it keeps its refreshes.
    if (Constants::currentSkillInfoPanel.lock().get() == static_cast<base::Object*>(this)) {
        Constants::currentSkillInfoPanel.reset();
    }
    // The seal parts and the other children are released before _scroll, which holds them, and the
    // base class is disposed after the panel's own members.
    clearSeals();
    release(biguan_attr);
    release(_skillImg);
    release(_transformBtn);
    release(_changeBtn);
    release(info_bg);
    release(txt_bg);
    release(txt_desc);
    release(lb_price);
    release(blackPoint);
    release(level);
    release(lb_attr);
    release(lb_attr2);
    release(_cloud1);
    release(_cloud2);
    release(priceCaption_);
    release(descCaption_);
    release(_scroll);
    _skill.reset();
    atlas.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::skill
