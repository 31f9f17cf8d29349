/*
 * Shows the member won by a recruit and, when the record brings prizes, a random pick among them.
 * The record may arrive before or after the widgets exist: onRecord stores it, and either onRecord
 * or initUI calls showRecord. That lays out the prizes, then the member. startSoulSelectAnimation
 * runs randamGetSoul on a timer until the mask rests on the winning cell, and a timeout then opens
 * showDoneBoard. _canAnimation, _finalSoulPos and _finalSoulCount carry the result from showRecord
 * through these steps. dispose stops the timer and the timeout, since both call back into this
 * object.
 */
#include "qz/ui/displays/team/RoleGetView.h"

#include "base/Ecma.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "platform/Timers.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/team/GrowthPageParts.h"
#include "qz/ui/displays/team/RoleCard.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/displays/team/TeamRoleView.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using fonts::FontSize;
using guide::GuideManager;
using net::data::cashshop::RecruitRes;
using net::data::player::SimpleItemData;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::TimerManager;

constexpr const char* kTeam = "ui_team";
constexpr const char* kPick = "ui3_rolegetview";
// Number of timer calls in one pick. The last call ends on the winning cell, so 20 random places
// are left standing for a step each.
constexpr std::int32_t kHops = 21;
// The prize cells laid out under the background (two rows of three); prizes past them get none.
constexpr std::size_t kPrizeCells = 6;
// Wait between the mask reaching the winning cell and the result board replacing the cells.
constexpr double kDoneBoardMs = 300;
constexpr std::int32_t kGuideStep = 5;

// The half of a pixel difference: truncated, then shifted right by one bit.
double half(double d)
{
    // Keeps positions on whole pixels: 101.8 becomes 101 and then 50. A negative difference, from
    // an image larger than the stage, rounds away from zero with an arithmetic shift: -5 gives -3.
    return double(std::int32_t(d) >> 1);
}

base::Value roleRecord(std::int32_t id)
{
    return QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(), base::Value::array({base::Value(id)}));
}

// An unknown id yields a value that is no object; the empty name returned for it is what
// getNameByItemId tests before falling back to the id.
std::string nameOf(const base::Value& record)
{
    return record.isObject() ? record.get("name").toString() : std::string();
}

// The two result lines are made hidden and without a parent; showDoneBoard fills, places, adds and
// shows them. Width and height are scaled here, while the font size is taken as passed.
std::shared_ptr<engine::text::TextField> boardText(double height, std::int32_t size)
{
    const double s = Constants::uiScale();
    auto text = base::make<engine::text::TextField>(std::int32_t(300 * s), std::int32_t(height * s), "", "Verdana",
                                                    size, 0xFFFF66, false);
    text->setHAlign("center");
    text->setVAlign("center");
    text->setTouchable(false);
    text->setVisible(false);
    return text;
}

} // namespace

// The record handler is registered in the constructor, so a record can come in before initUI has
// run; onRecord then just keeps it. The pool is used for the prize icons and needs no load
// callback here.
RoleGetView::RoleGetView(std::int32_t type) : UIWindow(type)
{
    onData("", &RoleGetView::onRecord);
    poolId_ = qz::common::image::ResTexturePool::getInstance().addOnePool();
}

RoleGetView::~RoleGetView() = default;

// The same columns and rows as the fusion card's bonds, 20 units further right and 10 up.
double RoleGetView::fateX(std::size_t i)
{
    return RoleCard::bondX(i) + 20;
}

// For two entries the row is at 50 - 10 = 40; for five the rows are at 7, 34 and 61.
double RoleGetView::fateY(std::size_t i, std::size_t count)
{
    return RoleCard::bondY(i, count) - 10;
}

void RoleGetView::initialize()
{
    UIWindow::initialize();
    // A backdrop over the whole stage, put at index 0 so that everything added later lies in front
    // of it.
    auto black = base::make<engine::display::Image>(qz::common::Assets::BlackTexture());
    black->setWidth(Constants::StageWidth);
    black->setHeight(Constants::StageHeight);
    _bg = black;
    addChildAt(_bg, 0);
    addAtlas(kTeam);
    addAtlas(kPick);
    loadAtlas();
}

void RoleGetView::loadAtlasComplete()
{
    UIWindow::loadAtlasComplete();
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    // When the player has moved on to another page, or no page is known, neither the loading
    // screen nor this page's visibility is touched, since the loading screen may belong to the
    // other page.
    if (pageType.empty() || !ui || pageType != ui->nowPageIndex()) return;
    common::Loading::hideLoading();
    // The opener shows the page once the recruit effect has ended.
    setVisible(false);
}

void RoleGetView::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(kTeam);
    const double s = Constants::uiScale();
    const double SW = Constants::StageWidth, SH = Constants::StageHeight;

    _bgImage = addStaticImageXY(atlas, "qz_ui_team_bg", 0, 0, 1, 1);
    // addStaticImageXY can come back empty, and all the placing below reads the background's
    // position and size, so a plain image stands in for it.
    if (!_bgImage) _bgImage = QZUtil::getImage("qz_ui_team_bg", atlas);
    _bgImage->setScale(s);
    _bgImage->setX(half(SW - _bgImage->width()));
    _bgImage->setY(half(SH - _bgImage->height()));
    addChild(_bgImage);
    const double Bx = _bgImage->x(), By = _bgImage->y(), Bw = _bgImage->width(), Bh = _bgImage->height();

    _effectCon = base::make<kit::controls::ScrollContainer>();
    _effectCon->setTouchable(false);
    _effectCon->setVisible(false);
    _effectCon->setWidth(Bw);
    _effectCon->setHeight(Bh);
    _effectCon->setX(Bx);
    _effectCon->setY(By);
    addChild(_effectCon);

    attBg = QZUtil::getImage("qz_ui_team_attbg", atlas);
    attBg->setScale(s);
    // This is the layout without prizes. refreshUI recomputes these positions when the record
    // brings some, so a change here usually needs its counterpart there.
    attBg->setY(By + Bh - attBg->height() - 53 * s);
    attBg->setX(Bx + half(Bw - attBg->width()));

    _yuanSprite = base::make<engine::display::Sprite>();
    _yuanSprite->setTouchable(false);
    _yuanSprite->setX(attBg->x());
    _yuanSprite->setY(attBg->y() + 40 * s);

    const char* icons[] = {"hp", "attack", "define", "mp"};
    // Pointers to the members, so that the loop can fill hp, attack, define and mp in the same
    // order as the icons. showMember relies on that order when it writes the values.
    LabelPtr* labels[] = {&hp, &attack, &define, &mp};
    for (std::size_t i = 0; i < 4; ++i) {
        auto label =
            base::make<components::QZIconLabel>(100 * s, FontSize::NORMAL(), 0x000000, labelFontName(), "left");
        label->setIcon(icons[i], std::string("ICON"));
        label->setX(Bx + 53 * s + double(i) * 86 * s);
        label->setMy(attBg->my() + 3);
        label->setTouchable(false);
        *labels[i] = std::move(label);
    }

    _getSoulDoneTextIntro = boardText(50, FontSize::NORMAL());
    _getSoulDoneTextGet = boardText(30, FontSize::LITTLE_SMALL());

    yuan = QZUtil::getImage("icon_yuan", atlas);
    yuan->setScale(s);
    yuan->setMx(_yuanSprite->mx() + 15);
    yuan->setY(attBg->y() + half(attBg->height() - yuan->height()) + 15 * s);

    const double cornerX[] = {Bx + 40 * s, Bx + Bw - 45 * s};
    const double cornerY[] = {By + 33 * s, By + Bh - 40 * s};
    for (int i = 0; i < 4; ++i) {
        auto corner = QZUtil::getImage("qz_ui_team_cloud_corner", atlas);
        // One corner picture serves all four corners by mirroring. Bit 0 of i selects the right
        // side and i / 2 the bottom: i = 3 gives scales -s and -s at the lower right. The
        // positions are anchor points, because a negative scale makes the picture extend the other
        // way.
        corner->setScaleX(i % 2 ? -s : s);
        corner->setScaleY(i / 2 ? -s : s);
        corner->setX(cornerX[i % 2]);
        corner->setY(cornerY[i / 2]);
        addChild(corner);
        _cornerImgs.push_back(std::move(corner));
    }
    _cloud1 = QZUtil::getImage("qz_ui_team_cloud_up", atlas);
    _cloud1->setScale(s);
    _cloud1->setX(Bx);
    _cloud1->setY(By);
    addChild(_cloud1);
    _cloud2 = QZUtil::getImage("qz_ui_team_cloud_bottom", atlas);
    _cloud2->setScale(s);
    _cloud2->setX(Bx + Bw - _cloud2->width());
    _cloud2->setY(By + Bh - _cloud2->height());
    addChild(_cloud2);

    btn_member = common::QZCommonUI::getButton(atlas, "btn_red", "btn_red1", "txt_member");
    btn_goon = common::QZCommonUI::getButton(atlas, "btn_red", "btn_red1", "txt_goon");
    // The buttons' place under the background holds for records without prizes; refreshUI and
    // refreshSoulUI place them again.
    placeButtons(Bx, 0, By + Bh + 20 * s);
    for (const auto& button : {btn_member, btn_goon}) {
        button->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RoleGetView::touchEventHandle));
        addChild(button);
    }
    // Picks up a record that arrived before the widgets were ready, which onRecord had stored
    // without showing.
    if (_data) showRecord();
}

// The member button is placed by its left edge, the other by its right edge, which is lined up
// with the background's right side and moved by goonShift. The background must already have its
// final position.
void RoleGetView::placeButtons(double memberX, double goonShift, double y)
{
    btn_member->setX(memberX);
    btn_member->setY(y);
    btn_goon->setX(_bgImage->x() + _bgImage->width() - btn_goon->width() + goonShift);
    btn_goon->setY(y);
}

void RoleGetView::onRecord(const base::Value& data)
{
    // An empty notification leaves the record already held in place, and so does one that cannot
    // be converted.
    if (data.isNullish()) return;
    auto record = components::listRender::recordOf<RecruitRes>(data);
    if (!record) {
        Debug::qzTrace(className() + ": the record is no RecruitRes; ignored");
        return;
    }
    // Stored before the readiness test, so a record that comes too early is not lost: initUI shows
    // it later.
    _data = std::move(record);
    if (!inStage() || !atlasLoadComplete() || !_bgImage) return;
    showRecord();
}

void RoleGetView::showRecord()
{
    // The values come from the hero table, not from the reply's role. If the hero is unknown, the
    // attributes keep the defaults of a new RoleData.
    auto role = base::make<net::data::player::RoleData>();
    role->role_id = _data->item_id;
    role->skill_level = 1;
    const base::Value hero = roleRecord(_data->item_id);
    if (hero.isObject()) {
        role->total_attr->hp = hero.get("hp").toInt();
        role->total_attr->atk = hero.get("atk").toInt();
        role->total_attr->def = hero.get("def").toInt();
        role->total_attr->mp = hero.get("mp").toInt();
    }

    // Cleared for each record, so that a pick allowed by an earlier record is not run for one
    // without a valid prize position.
    _canAnimation = false;
    std::vector<std::shared_ptr<SimpleItemData>> items;
    if (_data->bonus) {
        for (const auto& item : _data->bonus->items.value()) {
            // Dropping null entries here lets the cell code read each item without a test of its
            // own.
            if (item) items.push_back(item);
        }
    }
    if (!items.empty()) {
        // The limit is the number of cells, not of prizes: with eight prizes, position 5 is
        // accepted and 6 refused, although a seventh prize exists. A refused position still shows
        // the cells, but the buttons stay visible and no pick runs.
        const std::int32_t pos = _data->bonus->pos;
        // The pick lands on a cell: a position past the cells made has none to land on.
        if (pos >= 0 && std::size_t(pos) < std::min(items.size(), kPrizeCells)) {
            _canAnimation = true;
            _finalSoulPos = pos;
            _finalSoulCount = items[std::size_t(pos)]->quantity;
        } else {
            Debug::qzTrace(className() + ": the prize position " + std::to_string(pos) + " is outside the " +
                           std::to_string(std::min(items.size(), kPrizeCells)) + " prize cells; no pick");
        }
        // The order counts: refreshUI moves the background, refreshSoulUI lays the cells out below
        // its new place, and showMember puts the body on it.
        refreshUI();
        refreshSoulUI(items);
    }
    showMember(role);
}

void RoleGetView::showMember(const std::shared_ptr<net::data::player::RoleData>& role)
{
    const double s = Constants::uiScale();
    // A later record replaces the body, so the previous one goes first. The index is looked up
    // afterwards, because removing a child can shift it.
    release(_body);
    _body = base::make<TeamRoleView>(role, getAtlas(kTeam), false, _data->is_soul == 1, false);
    _body->setX(_bgImage->x() + 50 * s);
    _body->setY(_bgImage->y() + 40 * s);
    addChildAt(_body, getChildIndex(_bgImage.get()) + 1);
    // Puts the attribute strip just in front of the body, whose lower part it may cover.
    addChildAt(attBg, getChildIndex(_body.get()) + 1);
    // Touching the member does the same as btn_goon, so the body shares the buttons' handler.
    _body->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RoleGetView::touchEventHandle));
    addChild(_yuanSprite);
    const std::int32_t values[] = {role->total_attr->hp, role->total_attr->atk, role->total_attr->def,
                                   role->total_attr->mp};
    const LabelPtr labels[] = {hp, attack, define, mp};
    for (std::size_t i = 0; i < 4; ++i) {
        labels[i]->setText(std::to_string(values[i]));
        addChild(labels[i]);
    }
    showFates();
}

void RoleGetView::showFates()
{
    const double s = Constants::uiScale();
    // The method runs again for each record shown, so the labels and the note of the previous one
    // are removed before either branch adds its own.
    for (auto& label : fates_) release(label);
    fates_.clear();
    release(_soulTxt);
    if (_data->is_soul != 0) {
        // The bond mark may still be on the page from an earlier record that listed bonds.
        if (yuan->parent()) yuan->removeFromParent();
        _soulTxt = base::make<engine::text::TextField>(std::int32_t(attBg->width()), std::int32_t(attBg->height()), "",
                                                       "Verdana", 12, 0x000000, false);
        _soulTxt->setFontSize(FontSize::LITTLE_SMALL());
        _soulTxt->setMy(25);
        _soulTxt->setVAlign("top");
        _soulTxt->setTouchable(false);
        _soulTxt->setText("已拥有此队员，自动转为魂魄\n获得魂魄数量：" + std::to_string(_data->item_count));
        _yuanSprite->addChild(_soulTxt);
        return;
    }
    addChild(yuan);
    // fateY needs the number of entries, so they are gathered before the first label is placed.
    std::vector<base::Value> entries;
    qz::common::dat::DatTool::getDatObj("Combine", base::Value(_data->item_id))
        .forEachField([&](const std::string&, const base::Value& entry) { entries.push_back(entry); });
    const auto atlas = getAtlas(kTeam);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto label =
            base::make<components::QZIconLabel>(150 * s, FontSize::LITTLE_SMALL(), 0x000000, "Verdana", "left");
        label->setIcon("icon_p", atlas);
        label->setText(nameOf(entries[i]));
        label->setX(fateX(i) * s);
        label->setY(fateY(i, entries.size()) * s);
        label->setTouchable(false);
        _yuanSprite->addChild(label);
        fates_.push_back(std::move(label));
    }
}

// Makes room for the prize cells by raising the page. With scale 1, a stage height of 960 and a
// background height of 600, y goes from 180 to (960 - 600 + 4 - 200) / 2 = 82. The items placed
// from the background follow from its new position.
void RoleGetView::refreshUI()
{
    const double s = Constants::uiScale();
    _bgImage->setX(half(Constants::StageWidth - _bgImage->width() + 4 * s));
    _bgImage->setY(half(Constants::StageHeight - _bgImage->height() + 4 * s - 200 * s));
    const double Bx = _bgImage->x(), By = _bgImage->y(), Bw = _bgImage->width(), Bh = _bgImage->height();
    _effectCon->setX(Bx);
    _effectCon->setY(By);
    attBg->setY(By + Bh - attBg->height() - 45 * s);
    attBg->setX(Bx + half(Bw - attBg->width()));
    for (auto& corner : _cornerImgs) corner->setY(corner->y() - 100 * s);
    _yuanSprite->setX(attBg->x());
    _yuanSprite->setY(attBg->y() + 50 * s);
    yuan->setY(attBg->y() + 50 * s);
    const LabelPtr labels[] = {hp, attack, define, mp};
    for (std::size_t i = 0; i < 4; ++i) {
        labels[i]->setX(Bx + 53 * s + double(i) * 88 * s);
        labels[i]->setY(attBg->y() + 28 * s);
    }
    placeButtons(Bx, 0, By + Bh + 20 * s);
}

void RoleGetView::refreshSoulUI(const std::vector<std::shared_ptr<SimpleItemData>>& items)
{
    const double s = Constants::uiScale();
    // showDoneBoard leaves the page flattened; that has to be undone before children are replaced
    // and moved.
    unflatten();
    const double gap = double(std::int32_t(4 * s));
    // Without a pick the buttons stay shown.
    btn_member->setVisible(!_canAnimation);
    btn_goon->setVisible(!_canAnimation);
    for (auto& cell : _getSoulSelects) release(cell);
    _getSoulSelects.clear();
    const double Bx = _bgImage->x(), By = _bgImage->y(), Bw = _bgImage->width(), Bh = _bgImage->height();
    for (std::size_t D = 0; D < items.size() && D < kPrizeCells; ++D) {
        auto cell = base::make<components::ItemIcon2>(items[D]->itemid, poolId_);
        // Id -2 is the prize that showDoneBoard words as silver coins. Its cell gets no quantity,
        // so the amount first appears in the board's text.
        if (items[D]->itemid != -2) cell->drawNumbg(items[D]->quantity);
        const double column[] = {Bx, Bx + half(Bw - cell->width()), Bx + Bw - cell->width()};
        cell->setX(column[D % 3]);
        // D % 3 is the column and the integer division D / 3 the row: D = 4 lands in the middle of
        // the second row.
        cell->setY(By + Bh + 20 * s + gap + double(D / 3) * (cell->height() + gap));
        addChild(cell);
        _getSoulSelects.push_back(std::move(cell));
    }
    release(_getSoulSelectMask);
    // Made after the cells so that it is drawn over them. It stays hidden until the first hop
    // gives it a place.
    _getSoulSelectMask = QZUtil::getImage("soul_mask", getAtlas(kPick));
    _getSoulSelectMask->setScale(s);
    _getSoulSelectMask->setVisible(false);
    addChild(_getSoulSelectMask);
    release(_getSoulDoneBoard);
    _getSoulDoneBoard = addStaticImageXY(getAtlas(kPick), "soul_done_bg", 0, 0, s, s);
    if (!_getSoulDoneBoard) _getSoulDoneBoard = QZUtil::getImage("soul_done_bg", getAtlas(kPick));
    _getSoulDoneBoard->setScale(s);
    _getSoulDoneBoard->setX(half(Constants::StageWidth - _getSoulDoneBoard->width()) + 5 * s);
    _getSoulDoneBoard->setY(By + Bh + 25 * s);
    addChild(_getSoulDoneBoard);
    _getSoulDoneBoard->setVisible(false);
    // The buttons go below the board instead of below the background, and are spread wider: 30
    // units further left and 20 further right, times the scale.
    const double y = _getSoulDoneBoard->y() + _getSoulDoneBoard->height();
    placeButtons(Bx - 30 * s, 20 * s, y);
}

void RoleGetView::onEffectEnd()
{
    // The overlay sweep has no content: nothing runs on the animation clock.
}

void RoleGetView::startSoulSelectAnimation()
{
    // With nothing to pick, the guide, which otherwise waits for the result board, is offered at
    // once.
    if (!_canAnimation) {
        showGuideView();
        return;
    }
    unflatten();
    // Each run counts its hops from zero. The callback is registered with this object and method,
    // and the same pair is used to remove it in randamGetSoul and dispose.
    _loop = 0;
    TimerManager::getInstance().add(TimerManager::Function(this, &RoleGetView::randamGetSoul), false, 1);
}

void RoleGetView::randamGetSoul()
{
    if (_getSoulSelects.empty() || !_getSoulSelectMask) return;
    // A random value of 0.5 with six cells gives index 3. The clamp below keeps the index valid
    // should the product reach the size. Hops are independent, so the mask can stay on the same
    // cell twice running.
    auto index = std::size_t(std::floor(base::mathRandom() * double(_getSoulSelects.size())));
    if (index >= _getSoulSelects.size()) index = _getSoulSelects.size() - 1;
    _getSoulSelectMask->setX(_getSoulSelects[index]->x());
    _getSoulSelectMask->setY(_getSoulSelects[index]->y());
    _getSoulSelectMask->setVisible(true);
    if (++_loop < kHops) return;
    // The 21st call ends the timer. Its random place is overwritten in the same call by the
    // winning cell, so the outcome comes from the record and not from chance.
    TimerManager::getInstance().remove(TimerManager::Function(this, &RoleGetView::randamGetSoul));
    _loop = 0;
    if (_finalSoulPos < 0 || std::size_t(_finalSoulPos) >= _getSoulSelects.size()) return;
    const auto& landing = _getSoulSelects[std::size_t(_finalSoulPos)];
    _getSoulSelectMask->setX(landing->x());
    _getSoulSelectMask->setY(landing->y());
    // The handle is kept so that dispose can cancel a board that is still pending.
    doneTimer_ = platform::setTimeout(base::Callback<void()>(this, &RoleGetView::showDoneBoard), kDoneBoardMs);
}

// Takes the mask and the cells off the screen without removing them, as showDoneBoard goes on to
// reuse the winning cell.
void RoleGetView::hideSouls()
{
    if (_getSoulSelectMask) _getSoulSelectMask->setVisible(false);
    for (const auto& cell : _getSoulSelects) cell->setVisible(false);
}

void RoleGetView::showDoneBoard()
{
    // The timeout has fired, so the handle is dropped and dispose has nothing left to cancel.
    doneTimer_ = 0;
    if (!_getSoulDoneBoard || _finalSoulPos < 0 || std::size_t(_finalSoulPos) >= _getSoulSelects.size()) return;
    const double s = Constants::uiScale();
    // This hides the winning cell too; it is shown again below, once the board takes it over.
    hideSouls();
    // The guide points at btn_goon, whose place refreshSoulUI has already set for this layout.
    showGuideView();
    btn_member->setVisible(true);
    btn_goon->setVisible(true);
    const auto& cell = _getSoulSelects[std::size_t(_finalSoulPos)];
    const auto& board = *_getSoulDoneBoard;
    // The board was added after the cells, so the cell is added again to come in front of it.
    addChild(cell);
    cell->setVisible(true);
    // Uses heights for the horizontal inset, so the left margin equals the one that vertical
    // centring would give: a board 120 high and a cell 80 high leave 20.
    cell->setX(board.x() + board.height() / 2 - cell->height() / 2);
    cell->setY(board.y() + 15 * s);
    const double W = board.width() - cell->x() - cell->width();
    auto& title = *_getSoulDoneTextIntro;
    auto& line = *_getSoulDoneTextGet;
    title.setX(cell->x() + cell->width() + (W - title.width()) / 2);
    title.setY(board.y() + 20 * s);
    line.setX(cell->x() + cell->width() + (W - line.width()) / 2);
    line.setY(title.y() + title.height() + 15 * s);
    const std::int32_t id = cell->itemId();
    const std::string count = std::to_string(_finalSoulCount);
    // Ids -1 and -2 are currencies with fixed wording, gold ingots and silver coins. Other ids
    // need a name from the tables.
    if (id == -1) {
        title.setText("招募送元宝活动奖励");
        line.setText("奖励" + count + "元宝");
    } else if (id == -2) {
        title.setText("招募送银币活动奖励");
        line.setText("奖励" + count + "银币");
    } else {
        title.setText("招募送魂魄活动奖励");
        line.setText("奖励" + getNameByItemId(id) + " " + count + " 个");
    }
    addChild(_getSoulDoneTextIntro);
    addChild(_getSoulDoneTextGet);
    title.setVisible(true);
    line.setVisible(true);
    _getSoulDoneBoard->setVisible(true);
    btn_member->setVisible(true);
    btn_goon->setVisible(true);
    // Comes last, after every child has its final text, place and visibility; a later change to
    // the page has to unflatten it first, as refreshSoulUI does.
    flatten();
}

std::string RoleGetView::getNameByItemId(std::int32_t id)
{
    using qz::common::dat::DatTool;
    // An id without a known type becomes an empty kind and ends in the last branch.
    const auto kind = qz::common::enums::ItemType::getItemTypeByItemid(id).value_or("");
    std::string name;
    if (kind == "Skill" || kind == "ZhuangBei") {
        name = nameOf(DatTool::getItemObj(id));
    } else if (kind == "Role") {
        name = nameOf(roleRecord(id));
    } else if (kind == "Soul") {
        // Soul ids are hero ids plus 1000000, so 1000123 takes the name of hero 123. The suffix is
        // added just when a name was found; a bare suffix would defeat the fallback at the end.
        const std::string own = nameOf(roleRecord(id - 1000000));
        name = own.empty() ? own : own + " 灵魂";
    } else if (kind == "ZhuangBeiSuiPian") {
        // Here the offset goes the other way: fragment id 1000 is named after item 9001000.
        const std::string own = nameOf(DatTool::getItemObj(id + 9000000));
        name = own.empty() ? own : own + " 碎片";
    } else {
        const base::Value record = DatTool::getItemObj(id);
        // Items of other kinds keep their name one level down, in the info object.
        if (record.isObject()) name = nameOf(record.get("info"));
    }
    return name.empty() ? std::to_string(id) : name;
}

void RoleGetView::touchEventHandle(engine::events::Event* event)
{
    if (!growth::endedAlone(event, stage())) return;
    // The object whose listener is running, not the innermost one touched, so a touch on a part
    // inside the body still compares equal to _body.
    const auto* target = event->currentTarget();
    std::string page;
    if ((btn_goon && target == btn_goon.get()) || (_body && target == _body.get())) {
        // Goes back to the page this one was opened from.
        page = fromPage;
    } else if (btn_member && target == btn_member.get()) {
        page = "0101";
    } else {
        return;
    }
    data::ManagerSupport::swapPage(page);
    common::QZPopUpManager::popDelay();
}

void RoleGetView::showGuideView()
{
    auto& guide = GuideManager::getInstance();
    if (!guide.isNeedGuide(kGuideStep) || !btn_goon) return;
    // The guide works in global coordinates, so the middle of the button is converted from the
    // button's own space.
    const auto p = btn_goon->localToGlobal({btn_goon->width() / 2, btn_goon->height() / 2});
    guide.showGuide(kGuideStep, p.x, p.y, base::Callback<void()>(this, &RoleGetView::onFinishGuide), 0.5, 1, -1, -1,
                    false);
}

void RoleGetView::onFinishGuide()
{
    data::ManagerSupport::swapPage("02");
}

void RoleGetView::dispose()
{
    // The pick ends with the page: no hop and no board after it.
    TimerManager::getInstance().remove(TimerManager::Function(this, &RoleGetView::randamGetSoul));
    if (doneTimer_) platform::clearTimeout(doneTimer_);
    doneTimer_ = 0;
    // The listeners are removed while the pointers are still set, since release comes right after
    // and takes the button away.
    for (auto* button : {&btn_goon, &btn_member}) {
        if (*button)
            (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                           Listener(this, &RoleGetView::touchEventHandle));
        release(*button);
    }
    if (_body)
        _body->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RoleGetView::touchEventHandle));
    release(_bg);
    release(_yuanSprite);
    release(_bgImage);
    release(_effectCon);
    release(_body);
    release(attBg);
    release(yuan);
    release(_soulTxt);
    for (auto* label : {&hp, &attack, &define, &mp}) release(*label);
    for (auto& image : _cornerImgs) release(image);
    _cornerImgs.clear();
    release(_cloud1);
    release(_cloud2);
    // These labels are children of _yuanSprite, which was released above.
    fates_.clear();
    _data.reset();
    UIWindow::dispose();
    // Given back after the base class has taken the page down, because the prize icons draw from
    // this pool. The references to the cells, mask, board and texts are dropped last.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(poolId_);
    _getSoulSelects.clear();
    _getSoulSelectMask.reset();
    _getSoulDoneBoard.reset();
    _getSoulDoneTextIntro.reset();
    _getSoulDoneTextGet.reset();
}

} // namespace qz::ui::displays::team
