/*
 * Shows one line-up slot as a page: skill and equipment cells around the member's body, attribute
 * totals and bonds, or eight ninja-way cells, with switchViewNow choosing the group. The
 * constructor and construct keep their arguments; initUI builds the parts once the background
 * atlas is in and ends with setData, which clears the previous member and calls showMember. One
 * page is reused for different members, so whatever showMember fills must be cleared or
 * overwritten on the next delivery. In _cells, indexes 0 to 2 are skills, 3 to 5 equipment and 6
 * the fourth skill. Taps meet in onTouch, which sorts them by target.
 */
#include "qz/ui/displays/team/TeamRoleCellRender.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Lang.h"
#include "qz/common/NinjaWayCell.h"
#include "qz/common/NinjaWayLink.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRenDaoManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/displays/team/TeamRoleView.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace qz::ui::displays::team {

namespace {

using components::EquipCell;
using net::data::player::EquipData;
using net::data::player::SkillData;
using net::data::player::TeamMember;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::SwitchConfig;
using qz::ui::fonts::FontSize;

constexpr const char* kBackgrounds = "ui3_team_bg";
// Index of the fourth skill's cell in _cells. Skill records call that place memberPos 3, which
// here is the first equipment cell, so showMember maps 3 to 6 and onTouch maps 6 back to 3.
constexpr std::int32_t kSkill4Slot = 6;

double S()
{
    return Constants::uiScale();
}

template <class T>
void drop(std::shared_ptr<T>& part)
{
    // Clears the caller's pointer after disposing the part, so dropping it again does nothing.
    if (!part) return;
    part->removeFromParent(true);
    part = nullptr;
}

// The attribute line's icon: the white mark of the four base attributes, else the key itself.
std::string attributeIcon(const std::string& key)
{
    // For example "hp" becomes "hp_white", while a key outside the four is used as the icon name
    // unchanged.
    return key == "attack" || key == "define" || key == "hp" || key == "mp" ? key + "_white" : key;
}

std::vector<std::string> split(const std::string& text, char by)
{
    // "a;b" gives "a" and "b". Empty text gives no parts and a trailing separator adds none, but
    // "a;;b" has an empty part in the middle.
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) out.push_back(part);
    return out;
}

} // namespace

TeamRoleCellRender::TeamRoleCellRender(base::Value data, AtlasPtr atlas, std::int32_t poolid, bool isMe)
    : QzLayerPageListRender(false), _atlas(std::move(atlas)), _poolid(poolid), _isMe(isMe)
{
    keep(data);
}

TeamRoleCellRender::~TeamRoleCellRender() = default;

void TeamRoleCellRender::construct(const base::Value& args)
{
    keep(args.at(0));
    _atlas = args.at(1).asObject<engine::textures::TextureAtlas>();
    // Anything but a number becomes -1, the id used for no pool.
    _poolid = args.at(2).isNumber() ? args.at(2).toInt() : -1;
    // An undefined fourth argument means the player's own team, so a caller showing another team
    // has to pass false.
    _isMe = args.at(3).isUndefined() || args.at(3).toBool();
}

void TeamRoleCellRender::keep(const base::Value& data)
{
    _data = data;
    // The record is read once here, so member() and role() give the same object until the next
    // keep. They must not be asked about new data before keep has run.
    content_ = _data.isObject() ? components::listRender::recordOf<TeamMember>(_data.get("content")) : nullptr;
}

std::shared_ptr<TeamMember> TeamRoleCellRender::member() const
{
    return content_;
}

std::shared_ptr<net::data::player::RoleData> TeamRoleCellRender::role() const
{
    const auto content = member();
    return content ? content->role : nullptr;
}

std::int32_t TeamRoleCellRender::roleId() const
{
    // 0 stands for no member; setData, updateRenDaoCell and onTouch rely on it to recognise a free
    // slot.
    return _data.isObject() ? _data.get("role_id").toInt() : 0;
}

double TeamRoleCellRender::width() const
{
    // Reports the stage width whatever the children cover, so the page's size does not change with
    // the member shown.
    return Constants::StageWidth;
}

void TeamRoleCellRender::initialize()
{
    QzLayerPageListRender::initialize();
    addAtlas(kBackgrounds);
    loadAtlas();
    if (!owner()) createUIWidthData(); // opened alone
}

void TeamRoleCellRender::loadAtlasComplete()
{
    atlasReady_ = true;
    // Pairs with initUI: if the build was asked for before the atlas arrived, it runs now. If the
    // atlas came first, nothing is pending and initUI builds when it is called.
    if (buildWanted_) {
        buildWanted_ = false;
        initUI();
    }
}

void TeamRoleCellRender::listen(engine::display::DisplayObject& control)
{
    control.addEventListener(engine::events::TouchEvent::TOUCH,
                             Listener(this, &QzLayerPageListRender::touchEventHandle));
}

void TeamRoleCellRender::makeBackground()
{
    const auto content = role();
    const bool realm = content && content->isRealm != 0;
    // The picture depends on the member's isRealm, so each delivery replaces it. Without the atlas
    // _bgImage stays null, which initUI and setData read as not built.
    drop(_bgImage);
    const auto backgrounds = getAtlas(kBackgrounds);
    if (!backgrounds) return;
    _bgImage = QZUtil::getImage(realm ? "qz_ui_team_bg_2" : "qz_ui_team_bg", backgrounds, false);
    _bgImage->setScale(S());
    // NaN means the owner gave no size; the stage's is used instead.
    const double ownerWidth = base::isNaN(_ownerWidth) ? Constants::StageWidth : _ownerWidth;
    const double ownerHeight = base::isNaN(_ownerHeight) ? Constants::StageHeight : _ownerHeight;
    // Centres on whole pixels: a spare width of 25 gives x = 12, not 12.5.
    _bgImage->setX(std::int32_t(ownerWidth - _bgImage->width()) >> 1);
    _bgImage->setY(std::int32_t(ownerHeight - _bgImage->height()) >> 1);
    // Goes in at index 0 because a replaced background would otherwise cover the parts already on
    // the page.
    addChildAt(_bgImage, 0);
}

void TeamRoleCellRender::initUI()
{
    QzLayerPageListRender::initUI();
    // removeDisExceptData hides a built page instead of taking it apart, so coming back needs just
    // visibility and the rotation of the filled ninja-way cells.
    if (_bgImage) { // built before and only hidden
        setVisible(true);
        for (const auto& cell : _rendaoCells) {
            if (cell && cell->itemid() > 0) cell->setStartRotation(true);
        }
        return;
    }
    if (!atlasReady_) {
        buildWanted_ = true;
        return;
    }
    makeBackground();
    if (!_bgImage) return;
    const double s = S();
    const double W = Constants::StageWidth;
    const double R = Constants::RationScreenWidth;
    const double bx = _bgImage->x(), by = _bgImage->y(), bw = _bgImage->width(), bh = _bgImage->height();

    _attBg = QZUtil::getImage("qz_ui_team_attbg", _atlas, true);
    _attBg->setScale(s);
    _attBg->setX(bx + (std::int32_t(bw - _attBg->width()) >> 1));
    _attBg->setY(by + bh - _attBg->height() - 53 * s);
    listen(*_attBg);
    // Recorded so that switchViewNow does not register the same listener a second time.
    _attBgListened = true;

    // On another player's team the cells react to taps only with the gemstone switch on.
    const bool slotTaps = _isMe || SwitchConfig::values().openBaoShi;
    const auto makeCell = [&](std::int32_t type, std::int32_t index, const char* label) {
        auto cell = base::make<EquipCell>();
        cell->setType(type);
        cell->setIndex(index);
        cell->setBackground(QZUtil::getImage("qz_ui_cell_bg", _atlas)->texture());
        cell->setLabel(QZUtil::getImage(label, _atlas)->texture());
        if (!_isMe) cell->setScale(0.95);
        if (slotTaps) listen(*cell);
        return cell;
    };
    const std::int32_t types[] = {0, 1, 1, 2, 3, 4};
    for (std::int32_t i = 0; i < 6; ++i) {
        auto cell = makeCell(types[i], i, ("label_" + std::to_string(types[i])).c_str());
        if (i < 3) {
            cell->setMx(_isMe ? 5 : 20);
        } else {
            cell->setX(W - cell->width() - (_isMe ? 5 : 15) * R);
        }
        // The first three cells run down the left edge and the next three down the right. Cell 4
        // is in row 1, so its y is by + height + 90 * s.
        cell->setY(by + (i % 3) * (cell->height() + 50 * s) + 40 * s);
        _cells.push_back(cell);
        addChild(cell);
    }
    _cellSkill4 = makeCell(5, kSkill4Slot, "label_lock");
    _cellSkill4->setState(0);
    _cellSkill4->setMx(_isMe ? 5 : 20);
    _cellSkill4->setY(by + 3 * (_cells[5]->height() + 50 * s) + 40 * s);
    // Kept in _cells so that reset, visibility and dispose reach it, but not added to the page:
    // showMember adds it when the member and player qualify. It must stay last, since the slot
    // number is its index.
    _cells.push_back(_cellSkill4);

    _yuanSprite = base::make<engine::display::Sprite>();
    _yuanSprite->setX(_attBg->x());
    _yuanSprite->setY(_attBg->y() + 27 * s);
    // Lets taps on the bond labels reach the panel beneath, which opens the bond window.
    _yuanSprite->setTouchable(false);
    _yuan = QZUtil::getImage("icon_yuan", _atlas, false);
    _yuan->setScale(s);
    _yuan->setMx(_yuanSprite->mx() + 15);
    _yuan->setY(_attBg->y() + (std::int32_t(_attBg->height() - _yuan->height()) >> 1) + 15 * s);
    addChild(_attBg);
    addChild(_yuanSprite);
    addChild(_yuan);

    const char* const icons[] = {"hp", "attack", "define", "mp"};
    for (std::size_t k = 0; k < _attributes.size(); ++k) {
        auto label = base::make<components::QZIconLabel>(100 * s, FontSize::getFontSizeFromPC(4), 0x000000,
                                                         labelFontName(), "left");
        label->setIcon(icons[k]);
        label->setTouchable(false); // a tap on a total reaches the panel under it
        label->setX(bx + 53 * s + double(k) * 86 * s);
        label->setY(_attBg->y() + 3 * s);
        // Not a child yet. showMember adds the labels, so a page that has had no member shows no
        // totals. Their order, hp, attack, define, mp, must match the values array there.
        _attributes[k] = label;
    }

    const struct {
        double sx, sy;
    } corners[] = {{s, s}, {-s, s}, {s, -s}, {-s, -s}};
    // One picture serves four corners through negative scales: odd k is mirrored to the right
    // side, k of 2 or 3 to the bottom.
    for (std::size_t k = 0; k < 4; ++k) {
        auto corner = QZUtil::getImage("qz_ui_team_cloud_corner", _atlas, false);
        corner->setScaleX(corners[k].sx);
        corner->setScaleY(corners[k].sy);
        corner->setX(k % 2 == 0 ? bx + 40 * s : bx + bw - 50 * s);
        corner->setY(k < 2 ? by + 33 * s : by + bh - 50 * s);
        _cornerImgs.push_back(corner);
        addChild(corner);
    }
    _cloud1 = QZUtil::getImage("qz_ui_team_cloud_up", _atlas, false);
    _cloud1->setScale(s);
    _cloud1->setX(bx);
    _cloud1->setY(by);
    addChild(_cloud1);
    _cloud2 = QZUtil::getImage("qz_ui_team_cloud_bottom", _atlas, false);
    _cloud2->setScale(s);
    _cloud2->setX(bx + bw - _cloud2->width());
    _cloud2->setY(by + bh - _cloud2->height());
    addChild(_cloud2);

    // Needs _bgImage and _yuanSprite, whose positions it builds on.
    initRendao();
    // Comes after the parts are made, since setData resets and fills them. _bgImage is set by now,
    // so setData does not call initUI again.
    if (!_data.isNullish()) setData("", _data);
    callater(Callater(this, [this] { showGuideView(); }));
}

void TeamRoleCellRender::initRendao()
{
    const double s = S();
    const double R = Constants::RationScreenWidth;
    const double by = _bgImage->y(), bh = _bgImage->height();
    const auto content = role();
    const std::int32_t level = content ? content->level : 0;
    // Indexed by ninja-way position, not by place on the screen, so a spirit's memberPos finds its
    // cell directly. kRendaoPos therefore has to name each of 0 to 7 once: updateRenDaoCell uses
    // the entries without a null test.
    _rendaoCells.assign(8, nullptr);
    _attsVec.clear();
    for (std::size_t i = 0; i < 8; ++i) {
        auto cell = qz::common::NinjaWayLink::current().createCell(0, _poolid, false);
        cell->pos = kRendaoPos[i];
        cell->setFengYin(level < kOpenLevel[std::size_t(cell->pos)]);
        if (_isMe) {
            listen(*cell);
        } else {
            cell->setScale(0.95);
        }
        // Places 0 to 3 go left and 4 to 7 right. Place 5 is the second on the right, at y = by +
        // 140 * s + 20 * s.
        if (i < 4) {
            cell->setMx(_isMe ? 5 : 20);
        } else {
            cell->setX(Constants::StageWidth - 130 * R);
        }
        cell->setY(by + double(i % 4) * 140 * s + 20 * s);
        addChild(cell);
        _rendaoCells[std::size_t(cell->pos)] = cell;
    }

    const auto priceBg = _atlas ? _atlas->getTexture("qz_ui_team_pricebg") : nullptr;
    // The texture's height is unscaled, hence the factor s; a missing texture counts as height 0.
    const double lineY = by + bh - 20 * s - (priceBg ? priceBg->height() : 0) * s;
    // The buttons share one handler, because a tap moves on to the next view whichever button is
    // showing.
    const auto button = [&](const char* up, const char* down) {
        auto btn = base::make<components::QZButton>();
        btn->setDefaultSkin(QZUtil::getImage(up, _atlas, false));
        btn->setDownSkin(QZUtil::getImage(down, _atlas, false));
        btn->addEventListener(engine::events::Event::TRIGGERED,
                              Listener(this, &TeamRoleCellRender::onSwitchViewHandler));
        addChild(btn);
        return btn;
    };
    _rendaoBtn = button("btn_rendao_click", "btn_rendao_clicked");
    _rendaoBtn->setX(Constants::StageWidth - 120 * s);
    _rendaoBtn->setY(lineY - 10 * s);
    _teamBtn = button("btn_duiyuan_click", "btn_duiyuan_clicked");
    _teamBtn->setX(_rendaoBtn->x() - 5 * s);
    _teamBtn->setY(_rendaoBtn->y());
    _teamBtn->setVisible(false);
    // Without the switch _juexingBtn stays null and _teamBtn takes its part in the ninja view.
    if (SwitchConfig::values().openBaMen) {
        _juexingBtn = button("juexing_btn_up", "juexing_btn_down");
        _juexingBtn->setX(_rendaoBtn->x());
        _juexingBtn->setY(_rendaoBtn->y());
        _juexingBtn->setVisible(false);
    }

    _attSprite = base::make<engine::display::Sprite>();
    _attSprite->setX(_yuanSprite->x() + 10 * s);
    _attSprite->setY(_yuanSprite->y() + 20 * s);
    addChild(_attSprite);
    updateAtts();
}

void TeamRoleCellRender::setData(std::string_view, const base::Value& data)
{
    // Empty data keeps the member on show and just flattens the page.
    if (data.isNullish()) {
        flatten();
        return;
    }
    resetRendaoCells();
    for (const auto& cell : _cells) cell->reset();
    // Detaches the bond labels without disposing them, as _yuanCells still holds them and
    // showBonds uses them again.
    if (_yuanSprite) _yuanSprite->removeChildren(0, -1, false);
    if (_body) {
        // Logged before keep, while roleId() still reads the data held so far.
        qz::common::Debug::qzTrace("TeamRoleCellRender " + std::to_string(_index) + " replaces member " +
                                       std::to_string(roleId()) + " by " + std::to_string(data.get("role_id").toInt()),
                                   3);
        _body->setVisible(false);
        drop(_body);
    }
    drop(_noBody);
    keep(data);
    // The data is already kept, so nothing is lost when the atlas is still loading: the build that
    // follows shows it.
    if (!_bgImage) {
        initUI(); // ends by showing the data, once its atlas is in
        return;
    }
    // Redone before the member is shown, because the new member may need the other background and
    // the body is placed relative to it.
    makeBackground();

    const auto content = member();
    if (roleId() == 0 || !content) {
        const base::Value shape = _data.get("content");
        if (shape.isObject() && shape.get("type").toString() == "open") {
            _noBody = QZUtil::getImage("bg_no_role", _atlas, true);
            if (_isMe) listen(*_noBody);
            _noBody->setScale(2 * S());
            _noBody->setMx(_bgImage->mx() + 40);
            _noBody->setMy(_bgImage->my() + 20);
            // Put just beneath the attribute panel: with the panel at index 7 the picture goes in
            // at 6. The clamp avoids a negative index.
            addChildAt(_noBody, std::max(0, getChildIndex(_attBg.get()) - 1));
        }
    } else {
        showMember(content);
    }
    const auto* team = data::manager<data::TeamDataManager>();
    // A page in the other-team popup starts in the line-up view; the player's own follows the
    // current view, so a delivery does not throw it back. This comes last because the new parts
    // need their visibility set before the page is flattened.
    switchViewNow(team && !team->isOtherTeamPop ? team->curTeamView : data::TeamDataManager::VIEW_TYPE_TEAM);
}

void TeamRoleCellRender::showMember(const std::shared_ptr<TeamMember>& content)
{
    const double s = S();
    const auto& who = content->role;
    const bool realm = who && who->isRealm != 0;
    qz::common::Debug::qzTrace("TeamRoleCellRender member " + std::to_string(roleId()), 3);
    _body = base::make<TeamRoleView>(who, _atlas, false, false, false);
    _body->setX(_bgImage->x() + 50 * s);
    _body->setY(_bgImage->y() + 40 * s);
    if (_isMe) listen(*_body);
    // Takes the panel's index and pushes the panel up by one, so the totals stay in front of the
    // body.
    addChildAt(_body, getChildIndex(_attBg.get()));

    for (const auto& equip : content->equips.array) {
        if (!equip) continue;
        const base::Value record = qz::common::dat::DatTool::getDatObj("ZhuangBei", base::Value(equip->itemid));
        auto icon = base::make<components::EquipIcon>(equip->itemid, _poolid, false, equip->uid, true, 0);
        icon->setAdvanceLv(equip->advanceLevel, equip->itemid);
        if (realm) icon->setGoldBg();
        // Equipment types 0 to 2 map to cells 3 to 5, so type 1 lands in cell 4. Other types have
        // no cell and are skipped.
        const std::int32_t slot = 3 + data::EquipDataManager::getEquipType(equip->itemid);
        if (slot < 3 || slot > 5) continue;
        const auto& cell = _cells[std::size_t(slot)];
        // Integer division: the grade drops by one for every five advance levels. Aptitude 4 at
        // advance level 12 gives 4 - 2 = 2, and levels 0 to 4 change nothing.
        const std::int32_t grade = record.get("aptitude").toInt() - equip->advanceLevel / 5;
        cell->setIcon(icon);
        cell->setData(base::Value(equip));
        cell->setText(record.isObject() ? record.get("name").toString() : "");
        cell->setLevel(equip->strength, grade);
        cell->setJingLian(equip->jingLianLevel, grade);
    }

    auto* roles = data::manager<data::RoleDataManger>();
    // Falls back to -1 without a manager or role, meant to match no skill, so the practice mark
    // below is left out.
    const std::int32_t talent = roles && who ? roles->getTianFuSkillIdByRoleid(who->role_id) : -1;
    for (const auto& skill : content->skills.array) {
        if (!skill) continue;
        const base::Value record = qz::common::dat::DatTool::getDatObj("Skill", base::Value(skill->itemid));
        auto icon = base::make<components::SkillIcon>(skill->itemid, _poolid, 1.0);
        if (realm) icon->setGoldBg();
        const std::int32_t slot = skill->memberPos == 3 ? kSkill4Slot : skill->memberPos;
        // Without this test a memberPos of 4 or 5 would write a skill into an equipment cell.
        if (slot < 0 || (slot >= 3 && slot != kSkill4Slot)) continue;
        const auto& cell = _cells[std::size_t(slot)];
        const std::int32_t grade = record.get("aptitude").toInt();
        cell->setIcon(icon);
        cell->setData(base::Value(skill));
        cell->setText(record.isObject() ? record.get("name").toString() : "");
        cell->setLevel(skill->level, grade);
        if (skill->itemid == talent && who->biguan_level > 0) icon->setXiuLian(who->biguan_level, grade);
        if (skill->tuoBen.empty()) {
            icon->removeKeyingIcon();
        } else {
            icon->addKeyingIcon();
        }
    }

    // The fourth skill slot.
    const auto& game = qz::game::handlers::GameHandle::getInstance().data();
    const std::int32_t playerLevel = game && game->player ? game->player->level : 0;
    // The cell appears when the player's level, the member's level and the switch all allow it. It
    // may still be locked: biguan_level 0 gives state 0, and onTouch answers that with the offer
    // to go to page "04".
    if (playerLevel >= SKILL4_TEAM_LEVEL_LIMITED && who->level >= SKILL4_MEMBER_LEVEL_LIMITED &&
        SwitchConfig::values().openGuidao) {
        addChild(_cellSkill4);
        const std::int32_t n = who->biguan_level;
        _cellSkill4->setState(n);
        _cellSkill4->setLabel(QZUtil::getImage(n == 0 ? "label_lock" : "label_1", _atlas)->texture());
        // Levels 1 to 4 have a mask picture of their own; 0 and anything above 4 show none.
        _cellSkill4->setMask(n >= 1 && n <= 4 ? QZUtil::getImage("mask_" + std::to_string(n), _atlas)->texture()
                                              : nullptr);
    } else {
        // Detached without disposing, because the next member shown on this page may qualify.
        _cellSkill4->removeFromParent(false);
    }

    const auto& attr = who->total_attr;
    // Same order as the icons set in initUI. A member without total_attr shows four zeros.
    const std::int32_t values[] = {attr ? attr->hp : 0, attr ? attr->atk : 0, attr ? attr->def : 0,
                                   attr ? attr->mp : 0};
    for (std::size_t k = 0; k < 4; ++k) _attributes[k]->setText(std::to_string(values[k]));

    auto* centre = data::ManagerSupport::dataCenter();
    auto* rendao = centre ? centre->rendaoData.get() : nullptr;
    for (const auto& spirit : content->spirits.array) {
        if (!spirit || spirit->memberPos < 0 || spirit->memberPos > 7) continue;
        const auto& cell = _rendaoCells[std::size_t(spirit->memberPos)];
        // Without the ninja-way manager the cell gets an item id but no data, and updateAtts then
        // leaves it out of the sums.
        cell->setData(rendao ? rendao->getRenDaoItemBySpiritData(spirit, _poolid, nullptr) : nullptr);
        cell->setItemid(spirit->itemid);
        cell->setFengYin(false);
        cell->setCount(spirit->level);
    }
    // Has to follow the loop above and precede updateAtts: it empties the cells the member's level
    // has not opened, so their spirits do not count in the totals.
    updateRenDaoCell();
    updateAtts();

    showBonds(who->role_id, content);
    for (const auto& label : _attributes) {
        // Added on the first member and left in place afterwards; the parent test stops later
        // deliveries from adding the labels again.
        if (label->parent() != this) addChild(label);
    }
}

double TeamRoleCellRender::bondSpacing(std::size_t count)
{
    // Bonds stand two to a row and share a height of 81. Five bonds need 3 rows, so the spacing is
    // 27; one or two bonds use a fixed 60.
    return count <= 2 ? 60 : 81 / std::ceil(double(count) / 2);
}

void TeamRoleCellRender::showBonds(std::int32_t id, const std::shared_ptr<TeamMember>& content)
{
    const double s = S();
    std::vector<base::Value> entries;
    qz::common::dat::DatTool::getDatObj("Combine", base::Value(id))
        .forEachField([&](const std::string&, const base::Value& e) {
            // The position in this list is the bond's number, which content->combines refers to,
            // so the order of the fields matters.
            if (e.isObject()) entries.push_back(e);
        });
    const double spacing = bondSpacing(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Labels are made when first needed and reused. x depends on k alone and is set once, for
        // k = 3 to 200 * s, while y depends on the number of bonds and is set again below. Labels
        // beyond the count stay detached, since setData took them out.
        if (k >= _yuanCells.size()) {
            auto label =
                base::make<components::QZIconLabel>(150 * s, FontSize::LITTLE_SMALL(), 0x000000, "Verdana", "left");
            label->setIcon("icon_p", _atlas);
            label->setX((70 + double(k % 2) * 130) * s);
            _yuanCells.push_back(label);
        }
        const auto& label = _yuanCells[k];
        bool active = false;
        // Active bonds are listed by zero-based index; the others are drawn in grey.
        for (const auto& index : content->combines.array) active = active || index.toInt() == std::int32_t(k);
        label->setY((double(k / 2 + 1) * spacing - 10) * s);
        label->setText(entries[k].get("name").toString());
        label->setColor(active ? 0x000000 : 0x999999);
        _yuanSprite->addChild(label);
    }
}

void TeamRoleCellRender::updateData(const base::Value& data, bool refresh)
{
    if (data.isNullish()) return;
    keep(data);
    // Without refresh the new data is just kept and the display stays as it was until the next
    // setData.
    if (refresh) setData("", data);
}

void TeamRoleCellRender::flatten()
{
    for (const auto& cell : _cells) cell->flatten();
    QzLayerPageListRender::flatten();
}

void TeamRoleCellRender::removeDisExceptData()
{
    // Nothing to hide before the page is created. The filled ninja-way cells stop rotating while
    // out of sight, and initUI starts them again.
    if (!_isCreate) return;
    setVisible(false);
    for (const auto& cell : _rendaoCells) {
        if (cell && cell->itemid() > 0) cell->setStartRotation(false);
    }
    QzLayerPageListRender::removeDisExceptData();
}

// ---- ninja way

void TeamRoleCellRender::resetRendaoCells()
{
    for (const auto& cell : _rendaoCells) {
        if (!cell) continue;
        // Both parts are cleared because they are read separately: item id 0 marks an empty cell
        // for rotation and taps, and updateAtts needs the id and the data.
        cell->setData(nullptr);
        cell->setItemid(0);
    }
}

void TeamRoleCellRender::updateRenDaoCell()
{
    const auto who = role();
    if (!who || roleId() == 0) return;
    for (std::size_t p = 0; p < _rendaoCells.size(); ++p) {
        const auto& cell = _rendaoCells[p];
        // Decides by the member's own level. An opened cell keeps its spirit; a sealed one loses
        // spirit, name and count, which also clears what showMember may have put there.
        if (who->level >= kOpenLevel[p]) {
            cell->setFengYin(false);
            cell->setShowName(true);
            cell->setShowCount(true);
            if (cell->data()) cell->setCount(cell->data()->level);
        } else {
            cell->setFengYin(true);
            cell->setItemid(0);
            cell->setData(nullptr);
            cell->setShowName(false);
            cell->setShowCount(false);
        }
    }
}

void TeamRoleCellRender::removeAtt()
{
    for (auto& line : _attsVec) drop(line);
    _attsVec.clear();
}

void TeamRoleCellRender::updateAtts()
{
    // The lines are rebuilt from nothing, so a repeated call does not add the same bonuses twice.
    removeAtt();
    if (!_attSprite) return;
    const double s = S();
    const std::int32_t f = FontSize::getFontSizeFromPC(5);
    std::map<std::string, LabelPtr> lines;
    const auto add = [&](const std::string& key, std::int32_t value, bool single) {
        if (const auto found = lines.find(key); found != lines.end()) {
            const std::string shown = found->second->text();
            // Spirits raising the same attribute share one line. The running sum is read back from
            // its text after the "+": "+12" and a further 8 become "+20".
            const std::int32_t sum = (shown.size() > 1 ? std::atoi(shown.c_str() + 1) : 0) + value;
            found->second->setText("+" + std::to_string(sum));
            return;
        }
        auto line = base::make<components::QZIconLabel>(single ? 200 * s : 200, f, 0x000000, "Verdana", "left");
        line->setTouchable(false);
        line->setIcon(attributeIcon(key));
        line->setText("+" + std::to_string(value));
        _attSprite->addChild(line);
        lines.emplace(key, line);
        _attsVec.push_back(line);
    };
    for (const auto& cell : _rendaoCells) {
        if (!cell || cell->itemid() < 1 || !cell->data()) continue;
        const auto& item = *cell->data();
        if (item.spiritType == 0) {
            // Level 1 gives the base alone; growth counts from level 2.
            add(item.attType, std::int32_t(item.base + (item.level - 1) * item.addAttribute), true);
            continue;
        }
        const auto keys = split(item.attType, ';');
        for (std::size_t j = 0; j < keys.size(); ++j) {
            // Other spirit types name several attributes separated by ";", with base and growth at
            // the same index. A value missing from either list counts as 0.
            const double base = j < item.bases.size() ? item.bases[j] : 0;
            const double growth = j < item.addAttributes.size() ? item.addAttributes[j] : 0;
            // The fraction is cut off: base 10, growth 2.5 and level 4 give 10 + 7.5, shown as 17.
            add(keys[j], std::int32_t(base + (item.level - 1) * growth), false);
        }
    }
    const bool many = _attsVec.size() > 4;
    const std::size_t perRow = many ? 3 : 2;
    const double first = many ? 15 : 50, step = many ? 100 : 130;
    for (std::size_t i = 0; i < _attsVec.size(); ++i) {
        const std::size_t column = i < perRow ? i : i - perRow;
        _attsVec[i]->setX((first + step * double(column)) * s);
        _attsVec[i]->setY(i < perRow ? 0 : 45 * s);
    }
}

void TeamRoleCellRender::onSwitchViewHandler(engine::events::Event*)
{
    auto* team = data::manager<data::TeamDataManager>();
    if (!team) return;
    // The other-team popup has a view switch of its own, so the player's current view is left
    // alone.
    if (team->isOtherTeamPop) {
        team->switchOtherTeamView();
        return;
    }
    data::TeamDataManager::levelUpIndex = _index;
    const auto who = role();
    data::TeamDataManager::selectPlayerId = who ? who->role_id : 0;
    // Runs 0, 1, 2, 0. Without the awakening switch the next line turns 2 into 0, leaving 0, 1, 0.
    // The new view must be stored before switchTeamView passes it on to the pages.
    team->curTeamView = (team->curTeamView + 1) % 3;
    if (!SwitchConfig::values().openBaMen) team->curTeamView %= 2;
    team->switchTeamView();
}

void TeamRoleCellRender::switchViewNow(std::int32_t type)
{
    view_ = type;
    // The awakening view keeps the line-up parts visible here; hiding the whole page layer is left
    // to TeamPage::updateTeamCell.
    const bool teamView = type == 0 || type == 2;
    const bool ninja = type == 1;
    for (const auto& cell : _cells) cell->setVisible(teamView);
    for (const auto& label : _yuanCells) label->setVisible(teamView);
    if (teamView && _attBg && !_attBgListened) {
        listen(*_attBg);
        _attBgListened = true;
    }
    for (const auto& cell : _rendaoCells) {
        if (cell) cell->setVisible(ninja);
    }
    if (_yuan) _yuan->setVisible(teamView);
    if (_yuanSprite) _yuanSprite->setVisible(teamView);
    if (_attSprite) _attSprite->setVisible(ninja);
    if (_rendaoBtn) _rendaoBtn->setVisible(teamView);
    const bool baMen = SwitchConfig::values().openBaMen;
    // In the ninja view the button leading onward is _juexingBtn with the switch on and _teamBtn
    // with it off.
    if (_juexingBtn && baMen) _juexingBtn->setVisible(ninja);
    if (_teamBtn && !baMen) _teamBtn->setVisible(ninja);
    // Last, so that the flattened page takes in the visibility set above.
    flatten();
}

// ---- taps

bool TeamRoleCellRender::open(std::int32_t pos)
{
    const auto who = role();
    const std::int32_t level = who ? who->level : 0;
    // A position outside 0 to 7 is held to the last level in the table. Without a member the level
    // is 0, and a refusal tells the player which level is needed.
    const std::int32_t needed = pos >= 0 && pos < 8 ? kOpenLevel[std::size_t(pos)] : kOpenLevel.back();
    if (level >= needed) return true;
    qz::game::handlers::GameHandle::getInstance().addSystemNotice(
        qz::common::Lang::substitute("队员等级达到{0}级开启", needed));
    return false;
}

void TeamRoleCellRender::showSkill(const EquipCell& cell, std::int32_t slot)
{
    const auto skill = cell.data().asObject<SkillData>();
    base::Value practice = nullptr;
    const base::Value hero = QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                   base::Value::array({base::Value(roleId())}));
    // Practice details are passed just for the skill named in the member's own record; for other
    // skills the panel gets null.
    if (hero.isObject() && skill && hero.get("skill_id").toInt() == skill->itemid) {
        if (auto* roles = data::manager<data::RoleDataManger>()) practice = roles->getXiuLianInfoByRoleId(roleId());
    }
    data::Screens::popUp("SkillInfoPanel", base::Value::array({skill ? base::Value(skill) : base::Value(nullptr), slot,
                                                               "忍术信息", practice, _isMe, true}));
}

void TeamRoleCellRender::showEquip(const EquipCell& cell, bool isMe)
{
    // Uses nothing of the page but its arguments, so finishFragmentGuide can open the same panel
    // after the guide step, with isMe handed in.
    const auto equip = cell.data().asObject<EquipData>();
    std::shared_ptr<engine::display::DisplayObject> panel;
    if (SwitchConfig::values().openBaoShi) {
        panel = base::make<baoshi::GemstoneItemInfoPopWindow>(equip, 5, isMe, "装备信息");
    } else {
        panel = base::make<displays::equip::EquipInfoPanel>(equip, 0, "装备信息");
    }
    qz::ui::common::QZPopUpManager::addPopUp(panel, true);
}

void TeamRoleCellRender::onTouch(engine::events::TouchEvent* event)
{
    event->stopPropagation();
    // Set before anything opens, so the page or window that follows knows which slot was tapped.
    if (auto* roles = data::manager<data::RoleDataManger>()) roles->selectRolePos = _index;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event->currentTarget());
    if (!target) return;

    if (auto* ninja = dynamic_cast<qz::common::NinjaWayCell*>(target)) {
        // A sealed position ends here, after open has shown the notice.
        if (!open(ninja->pos)) return;
        auto* centre = data::ManagerSupport::dataCenter();
        if (centre && centre->rendaoData) centre->rendaoData->setPos(ninja->pos);
        if (ninja->itemid() < 1) {
            data::ManagerSupport::swapPage("0505");
        } else {
            data::Screens::popUp("RenDaoInfoPopWindow",
                                 base::Value::array({base::Value(ninja->data()), "team", nullptr}));
        }
        return;
    }
    if (auto* cell = dynamic_cast<EquipCell*>(target)) {
        const std::int32_t slot = cell->index();
        // Tested before the slot number, since the locked cell would otherwise be handled as a
        // skill cell. On another player's team it does go on to the skill branch.
        if (cell->state() == 0 && _isMe) {
            qz::game::handlers::GameHandle::getInstance().addPopNoticeWindow(
                "提示", "修炼一次后，将开启第四个技能栏。是否前往？",
                qz::game::handlers::UiLink::OkAction([] { data::ManagerSupport::swapPage("04"); }), 0);
        } else if (slot <= 2 || slot == kSkill4Slot) {
            if (auto* skills = data::manager<data::SkillDataManager>())
                skills->selectSkillPos = slot == kSkill4Slot ? 3 : slot;
            // Slot 0 opens the skill panel even when it has no icon, so unlike the other skill
            // slots it does not lead to the choice of a skill.
            if (cell->icon() || slot == 0) {
                showSkill(*cell, slot);
            } else {
                data::ManagerSupport::swapPage("0205");
            }
        } else {
            auto* equips = data::manager<data::EquipDataManager>();
            // Equipment positions count from 0, so cell 4 is position 1.
            if (equips) equips->selectEquipPos = slot - 3;
            if (!cell->data().isNullish()) {
                if (equips) equips->setEquipOperateFromPage("02");
                showEquip(*cell, _isMe);
            } else {
                data::ManagerSupport::swapPage("0207");
            }
        }
        return;
    }
    if (target == _attBg.get()) {
        data::Screens::popUp("YuanPopWindow", base::Value::array({_data}));
        return;
    }
    // The targets left are the member's body and the picture of a free slot, told apart by the
    // member id.
    if (roleId() != 0) {
        data::Screens::popUp("RoleInfoPanel", base::Value::array({base::Value(role()), nullptr, 0}));
        // Keeps the pages from sliding on under the panel that has just opened.
        if (const auto list = owner()) list->stopScrolling();
    } else if (_data.isObject() && _data.get("content").isObject() &&
               _data.get("content").get("type").toString() == "open") {
        data::ManagerSupport::swapPage("0203");
    }
}

// ---- guide

std::pair<double, double> TeamRoleCellRender::guidePoint(const engine::display::DisplayObject& target) const
{
    const auto list = owner();
    const auto* listParent = list ? list->parent() : nullptr;
    // Gives the centre of the target. The list's parent supplies the vertical offset, with a fixed
    // one for a page opened outside a list. A target at x = 100 with width 80 is pointed at x =
    // 140.
    const double y0 = listParent ? listParent->y() : 191 * Constants::RationScreenHeight;
    return {target.x() + target.width() / 2, y0 + target.y() + target.height() / 2};
}

void TeamRoleCellRender::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    if (guide.isNeedGuide(6) && _bgImage) {
        const auto [x, y] = guidePoint(*_bgImage);
        // Held by nothing of the page: the step finished after the page is gone still switches.
        guide.showGuide(6, x, y, base::Callback<void()>([] { data::ManagerSupport::swapPage("0203"); }), 1, 2, 0,
                        100 * S(), false);
    } else if (guide.isNeedGuide(14) && _cells.size() > 3) {
        const auto [x, y] = guidePoint(*_cells[3]);
        guide.showGuide(14, x, y, base::Callback<void()>([] { data::ManagerSupport::swapPage("0207"); }), 0.4, 1, -1,
                        -1, false);
    }
    // Tested apart from the two steps above, which exclude each other. The cell pointed at is
    // index 3, the first equipment cell.
    if (guide.isNeedGuide(17) && guide.getGuideLen() != 20 && _cells.size() > 3) {
        const auto [x, y] = guidePoint(*_cells[3]);
        if (_index == 0) {
            // The first slot's page alone leaves its cell with the manager, where
            // finishFragmentGuide looks it up when the step ends.
            if (auto* equips = data::manager<data::EquipDataManager>()) equips->guidecell = _cells[3];
        }
        // Copied so that the callback captures no pointer to the page, which may be gone when the
        // step is finished.
        const bool isMe = _isMe;
        guide.showGuide(17, x, y, base::Callback<void()>([isMe] { finishFragmentGuide(isMe); }), 0.4, 1, -1, -1, false);
    }
}

void TeamRoleCellRender::finishFragmentGuide(bool isMe)
{
    auto* equips = data::manager<data::EquipDataManager>();
    if (!equips) return;
    // The manager's reference is weak, so the cell may have gone. A cell off the page or without
    // equipment also ends the step without a panel.
    const auto cell = std::dynamic_pointer_cast<EquipCell>(equips->guidecell.lock());
    if (!cell || !cell->parent() || cell->data().isNullish()) return; // gone with its page
    equips->setEquipOperateFromPage("02");
    equips->selectEquipPos = cell->index() - 3;
    showEquip(*cell, isMe);
}

void TeamRoleCellRender::onFinishSelecteMemberGuide()
{
    data::ManagerSupport::swapPage("0203");
}

void TeamRoleCellRender::onFinishSelecteWuQIGuide()
{
    data::ManagerSupport::swapPage("0207");
}

void TeamRoleCellRender::onFinishFragmentWuQIGuide()
{
    finishFragmentGuide(_isMe);
}

// ---- dispose

void TeamRoleCellRender::dispose()
{
    drop(_rendaoBtn);
    drop(_teamBtn);
    drop(_juexingBtn);
    drop(_noBody);
    drop(_body);
    drop(_attBg);
    drop(_yuan);
    while (!_cells.empty()) {
        auto cell = _cells.back();
        // Taken out of the list before it is dropped, so the list does not hold a disposed cell.
        // The other loops below do the same.
        _cells.pop_back();
        drop(cell);
    }
    // Already disposed as an entry of _cells; just the second reference is cleared.
    _cellSkill4 = nullptr;
    while (!_yuanCells.empty()) {
        auto label = _yuanCells.back();
        _yuanCells.pop_back();
        // Covers labels detached from _yuanSprite as well, which disposing the sprite's children
        // would miss.
        drop(label);
    }
    while (!_cornerImgs.empty()) {
        auto corner = _cornerImgs.back();
        _cornerImgs.pop_back();
        drop(corner);
    }
    while (!_rendaoCells.empty()) {
        auto cell = _rendaoCells.back();
        _rendaoCells.pop_back();
        drop(cell);
    }
    // The lines go before _attSprite, their parent.
    removeAtt();
    drop(_attSprite);
    drop(_yuanSprite);
    drop(_cloud1);
    drop(_cloud2);
    for (auto& label : _attributes) drop(label);
    drop(_bgImage);
    // Disposes whatever children are left after the parts held by name are gone.
    removeChildren(0, -1, true);
    _data = nullptr;
    _atlas.reset();
    QzLayerPageListRender::dispose();
}

} // namespace qz::ui::displays::team
