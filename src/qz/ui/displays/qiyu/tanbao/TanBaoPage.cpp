/*
 * Runs the dice board: lays out a ring of prize squares, fills it from the board reply, and plays
 * each roll as a chain of animations. A roll reply stores the path and starts the die effect; when
 * that stops, a halo glides to the goal square, the token hops along the path, and the prize flies
 * to the gains button. Each step starts the next through onComplete or an effect callback, so a
 * step that cannot play must call its successor itself. The roll buttons are off from the request
 * until the prize step, which keeps one chain's state (_prePos, _curPos, _zhuanWanPos) from being
 * overwritten by another. Callbacks of tweens and effects are tied to chain_, which dispose drops.
 */
#include "qz/ui/displays/qiyu/tanbao/TanBaoPage.h"

#include "base/Object.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/DieProcessor.h"
#include "qz/net/data/huodong/DieRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu::tanbao {

namespace {

using components::QZButton;
using components::QZIconLabel;
using components::cellPictures::release;
using engine::animation::Transitions;
using engine::animation::Tween;
using net::data::huodong::Die;
using net::data::huodong::DieGain;
using net::data::huodong::DieRes;
using qz::common::Constants;
using qz::common::QZUtil;
using skills::effects::EffectFactory;
using skills::effects::EffectSet;

constexpr std::uint32_t kWhite = 0xFFFFFE;

// Touches are off, so the text does not take part in touch handling above the board.
std::shared_ptr<engine::text::TextField> label(double width, double height, std::string_view text)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana",
                                                     fonts::FontSize::NORMAL(), kWhite, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// `width` in design units.
std::shared_ptr<QZIconLabel> iconLabel(double width, std::string_view text)
{
    auto made = base::make<QZIconLabel>(width * Constants::uiScale(),
                                        std::int32_t(fonts::FontSize::getFontSizeFromPC(5)), kWhite);
    made->setIcon("gold");
    made->setText(text);
    made->setTouchable(false);
    return made;
}

std::shared_ptr<engine::animation::Juggler> juggler()
{
    return kit::core::CurrentEngine::juggler();
}

// Guards positions from the server before they index _icons.
bool onBoardSquare(std::int32_t k)
{
    return k >= 0 && k < TanBaoPage::SQUARES;
}

net::client::QzClient* client(std::string_view request)
{
    return data::ManagerSupport::client(request);
}

} // namespace

// chain_ carries no data; it is the lifetime token handed to every tween and effect callback that
// captures this page.
TanBaoPage::TanBaoPage() : UIWindow(NORMAL), chain_(base::make<base::Object>())
{
    onData("tanBaoRequest", &TanBaoPage::onBoard);
    onData("tanBaoDie", &TanBaoPage::onRoll);
    onData("tanBaoGain", &TanBaoPage::onGains);
}

TanBaoPage::~TanBaoPage() = default;

void TanBaoPage::initialize()
{
    UIWindow::initialize();
    _tanbaoDataManage = data::manager<TanBaoManager>();
    addAtlas(ATLAS);
    loadAtlas();
}

// Validated at once, because initUI reads the new button's width and height straight away to place
// it and its neighbours.
std::shared_ptr<QZButton> TanBaoPage::button(std::string_view up, std::string_view down)
{
    auto btn = base::make<QZButton>();
    btn->setDefaultSkin(QZUtil::getImage(up, _atlas, false));
    btn->setDownSkin(QZUtil::getImage(down, _atlas, false));
    btn->validate();
    return btn;
}

void TanBaoPage::initUI()
{
    UIWindow::initUI();
    const double W = Constants::StageWidth;
    const double B = Constants::MainBoardHeight;
    const double u = Constants::uiScale();
    setClipRect(base::Rectangle(0, 0, W, B));
    _atlas = getAtlas(ATLAS);
    // The list lives in the manager, so opening the page again reuses it instead of reading the
    // table anew.
    if (_tanbaoDataManage && !_tanbaoDataManage->tanbaoItems)
        _tanbaoDataManage->tanbaoItems = _tanbaoDataManage->getTanBaoItems();

    _bgImg = QZUtil::getImage("tanbao_bg", _atlas, false);
    // The larger ratio makes the picture cover the page both ways. A 1000 x 500 picture on an 800
    // x 600 area is scaled by 1.2 to 1200 x 600 and then sits at x -200, with the overflow cut by
    // the clip rectangle. A picture without size is left unscaled, which avoids a division by
    // zero.
    if (_bgImg->width() > 0 && _bgImg->height() > 0)
        _bgImg->setScale(std::max(W / _bgImg->width(), B / _bgImg->height()));
    _bgImg->setX(std::int32_t(W - _bgImg->width()) >> 1);
    _bgImg->setY(std::int32_t(B - _bgImg->height()) >> 1);
    addChild(_bgImg);

    _cellContainer = base::make<engine::display::Sprite>();
    addChild(_cellContainer);
    double ringW = 0, ringH = 0;
    // Squares run clockwise from the top left: 0-4 along the top, 5-9 down the right side, 10-14
    // back along the bottom and 15-19 up the left side. For example, 12 sits at x 240 u and 19 at
    // y 120 u, just below square 0. The position in _icons equals the square's id, and the rest of
    // the page indexes by it.
    for (std::int32_t k = 0; k < SQUARES; ++k) {
        auto sq = base::make<TanBaoItemIcon>(k, _atlas);
        _cellContainer->addChild(sq);
        _icons.push_back(sq);
        if (k < 5) {
            sq->setX(120 * u * k);
        } else if (k < 10) {
            sq->setX(ringW - 110 * u);
            sq->setY(120 * u * (k - 4));
        } else if (k < 15) {
            sq->setX(120 * u * (14 - k));
            sq->setY(ringH + 10 * u);
        } else {
            sq->setY(120 * u * (20 - k));
        }
        // Measured while the ring is being built: the width once the top row stands, the height
        // once the right side stands. The right and bottom squares, the buttons and the token's
        // first place depend on these two values, so the order of creation matters.
        if (k == 4) ringW = _cellContainer->width();
        if (k == 9) ringH = _cellContainer->height();
    }
    // Centred while the container holds the ring alone; children added later have no say in its
    // place.
    _cellContainer->setX(std::int32_t(W - _cellContainer->width()) >> 1);
    _cellContainer->setY(std::int32_t(B - _cellContainer->height()) >> 1);

    _infoBg = QZUtil::getImage("info_bg", _atlas, false);
    _infoBg->setScale(u);
    _infoBg->setX(120 * u);
    _infoBg->setY(120 * u);
    _cellContainer->addChild(_infoBg);
    _redShaiZi = QZUtil::getImage("shaizi", _atlas, false);
    _redShaiZi->setScale(u);
    _redShaiZi->setX(120 * u);
    _redShaiZi->setY(120 * u);
    _cellContainer->addChild(_redShaiZi);
    _freeShaiZiNumLabel = label(30 * u, 45 * u, "0");
    _freeShaiZiNumLabel->setX(_redShaiZi->x() + _redShaiZi->width());
    _freeShaiZiNumLabel->setY(_redShaiZi->y());
    _cellContainer->addChild(_freeShaiZiNumLabel);
    _goldLabel = iconLabel(250, "0");
    _goldLabel->setX(_freeShaiZiNumLabel->x() + _freeShaiZiNumLabel->width());
    _goldLabel->setY(_redShaiZi->y());
    _cellContainer->addChild(_goldLabel);
    _silverLabel = iconLabel(250, "0");
    _silverLabel->setIcon("silver");
    // Only y is set here. The x follows the width of the gold label and is set by showMoney, which
    // therefore runs once both labels exist.
    _silverLabel->setY(_redShaiZi->y());
    _cellContainer->addChild(_silverLabel);
    showMoney();

    _quitBtn = button("btn_quit_click", "btn_quit_clicked");
    _quitBtn->setX(120 * u);
    // The three buttons take their y from ringH less their own height, so their lower edges line
    // up even when their heights differ.
    _quitBtn->setY(ringH - _quitBtn->height());
    _cellContainer->addChild(_quitBtn);
    _xunShiCiBtn = button("btn_xun10_click", "btn_xun10_clicked");
    _xunShiCiBtn->setX(_quitBtn->x() + _quitBtn->width() + 10 * u);
    _xunShiCiBtn->setY(ringH - _xunShiCiBtn->height());
    _cellContainer->addChild(_xunShiCiBtn);
    _deBaoBtn = button("btn_debao_click", "btn_debao_clicked");
    _deBaoBtn->setX(_xunShiCiBtn->x() + _xunShiCiBtn->width() - 8 * u);
    _deBaoBtn->setY(ringH - _deBaoBtn->height());
    _cellContainer->addChild(_deBaoBtn);

    // The quit button's y inside the board, used as it is on the page.
    const double quitY = _quitBtn->y();
    _xunBaoBtn = button("btn_xun_click", "btn_xun_clicked");
    _xunBaoBtn->setX(std::int32_t(W - _xunBaoBtn->width()) >> 1);
    // Stacked upwards from the quit button's y: the price line one button height above it, the
    // roll button a further 50 u up, and the die above that.
    _xunBaoBtn->setY(quitY - _quitBtn->height() - 50 * u);
    addChild(_xunBaoBtn);
    _shaiZiPrize = QZUtil::getImage("shaizi", _atlas, false);
    _shaiZiPrize->setScale(u);
    _shaiZiPrize->setX(_xunBaoBtn->x() - 20 * u);
    _shaiZiPrize->setY(quitY - _quitBtn->height());
    addChild(_shaiZiPrize);
    _shaiZiPrizeLabel = label(35 * u, 45 * u, "1/");
    _shaiZiPrizeLabel->setX(_shaiZiPrize->x() + _shaiZiPrize->width());
    _shaiZiPrizeLabel->setY(_shaiZiPrize->y());
    addChild(_shaiZiPrizeLabel);
    _goldLabel2 = iconLabel(150, std::to_string(ROLL_PRICE));
    _goldLabel2->setX(_shaiZiPrizeLabel->x() + _shaiZiPrizeLabel->width());
    _goldLabel2->setY(_shaiZiPrize->y());
    addChild(_goldLabel2);

    // A starting place in the middle of the ring; the first board reply sends the token from here
    // to its square.
    _tolvanIcon = QZUtil::getImage("tolvan_icon", _atlas, false);
    _tolvanIcon->setScale(u);
    _tolvanIcon->setX(std::int32_t(ringW - _tolvanIcon->width()) >> 1);
    _tolvanIcon->setY(std::int32_t(ringH - _tolvanIcon->height()) >> 1);
    _cellContainer->addChild(_tolvanIcon);

    // dieFace_ holds the face last shown, and effectStopShaiZi replaces it after each roll.
    _shaiziBtn = button(dieFace_, dieFace_);
    _shaiziBtn->setX(std::int32_t(W - _shaiziBtn->width()) >> 1);
    _shaiziBtn->setY(_xunBaoBtn->y() - _shaiziBtn->height());
    addChild(_shaiziBtn);

    _guanhuanImg = QZUtil::getImage("guanghuan", _atlas, false);
    _guanhuanImg->setWidth(100 * u);
    _guanhuanImg->setHeight(100 * u);
    // Scale 0 comes after the size, so the halo is unseen until its first glide grows it to 0.5 u.
    // Later rolls start at that scale, since only its position is put back.
    _guanhuanImg->setScale(0);
    _guanhuanImg->setX(std::int32_t(W - _guanhuanImg->width()) >> 1);
    _guanhuanImg->setY(std::int32_t(Constants::StageHeight - _guanhuanImg->height()) >> 1);
    _cellContainer->addChild(_guanhuanImg);

    // The two containers in the board are moved onto the halo's or token's stopping place when it
    // arrives. The die's container stays over the die button, and so is a child of the page.
    _tolvanxiaoContainer = base::make<engine::display::Sprite>();
    _tolvanxiaoContainer->setX(_tolvanIcon->x());
    _tolvanxiaoContainer->setY(_tolvanIcon->y());
    _cellContainer->addChild(_tolvanxiaoContainer);
    _guanhuanContainer = base::make<engine::display::Sprite>();
    _guanhuanContainer->setX(_guanhuanImg->x());
    _guanhuanContainer->setY(_guanhuanImg->y());
    _cellContainer->addChild(_guanhuanContainer);
    _shaiziContainer = base::make<engine::display::Sprite>();
    _shaiziContainer->setX(_shaiziBtn->x());
    _shaiziContainer->setY(_shaiziBtn->y());
    addChild(_shaiziContainer);

    // One handler serves all five buttons and tells them apart by currentTarget. dispose takes it
    // off the same five, so a button added here must be added there too.
    for (const auto* btn : {&_quitBtn, &_xunShiCiBtn, &_deBaoBtn, &_xunBaoBtn, &_shaiziBtn})
        (*btn)->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TanBaoPage::onTouchHandler));
}

void TanBaoPage::showMoney()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    const auto* player = centre && centre->player ? centre->player.get() : nullptr;
    if (_goldLabel) _goldLabel->setText(std::to_string(player ? player->yuanbao : 0));
    // Without a player both amounts show 0, and a silver amount that is not finite also shows 0.
    const double yinbi = player ? player->yinbi : 0;
    if (_silverLabel) _silverLabel->setText(base::Value(std::isfinite(yinbi) ? yinbi : 0.0).toString());
    // 5 u right of the gold label's amount, which may have grown.
    if (_goldLabel && _silverLabel)
        _silverLabel->setX(_goldLabel->x() + _goldLabel->width() + 5 * Constants::uiScale());
}

void TanBaoPage::onBoard(const base::Value& data)
{
    // Data that does not hold the expected record is ignored, leaving the free count and the board
    // as they were.
    const auto die = components::listRender::recordOf<Die>(data);
    if (!die) return;
    _freeCnt = die->free;
    // A reply without choices leaves the squares and the token as they stand.
    initView(die->pos, die->choices.empty() ? base::Value(nullptr) : die->choices.toValue());
}

void TanBaoPage::initView(std::int32_t pos, const base::Value& choices)
{
    dropEffect(_effectTolVanXiao);
    // A reply can find the page off the stage, its atlas not loaded or its parts not built.
    // _freeCnt has been stored by then, but nothing is drawn.
    if (!inStage() || !atlasLoadComplete() || !_tolvanIcon) return;
    _tolvanIcon->setVisible(true);
    _freeShaiZiNumLabel->setText(std::to_string(_freeCnt));
    if (!choices.isArray()) return;
    choices.set(std::size_t(0), 19); // square 0 always shows entry 19
    // Squares are filled before the position is checked, so a bad position still gives a fresh
    // board and only the token stays behind.
    resetItemIcon(choices);
    if (!onBoardSquare(pos)) {
        qz::common::Debug::qzTrace("TanBaoPage: board pos " + std::to_string(pos) + " is no square; the token stays");
        return;
    }
    const auto& at = _icons[std::size_t(pos)];
    // This kind has no branch in onComplete, so the glide to the starting square sets off neither
    // effect nor prize.
    moveEffect(_tolvanIcon, at->x() + 3 * Constants::uiScale(), at->y(), EFFECT_TYPE_TOLVAN_FIRST);
}

void TanBaoPage::resetItemIcon(const base::Value& choices)
{
    for (std::int32_t k = 0; k < SQUARES; ++k) {
        const base::Value entry = choices.get(std::size_t(k));
        const double a = entry.toNumber();
        // -1 is an expected value, so it passes without a trace. The null handed over changes
        // nothing on the square, which keeps its present look.
        if (a == -1) {
            _icons[std::size_t(k)]->setItemInfo(nullptr);
            continue;
        }
        // The finite test must come before the cast, because converting NaN or infinity to an
        // integer is undefined. A fraction is cut, so 3.7 asks for entry 3; itemAt rejects
        // positions outside the list.
        const auto info = _tanbaoDataManage && std::isfinite(a) ? _tanbaoDataManage->itemAt(std::int64_t(a)) : nullptr;
        if (info) {
            _icons[std::size_t(k)]->setItemInfo(info);
        } else {
            qz::common::Debug::qzTrace("TanBaoPage: square " + std::to_string(k) + " names no prize (" +
                                       entry.toString() + "); left as it was");
        }
    }
}

// Arriving on 0 from another square closes a lap, while a reply from 0 to 0 does not. The answer
// depends on the last roll's positions, so it holds for the whole chain until the next reply.
bool TanBaoPage::lapEnd() const
{
    return _curPos == 0 && _prePos != 0;
}

// Indexes _icons without a check. That is sound because onRoll lets in only board positions and
// sets _lastPos to 0 at a lap end.
std::int32_t TanBaoPage::destination() const
{
    return lapEnd() ? _lastPos : _curPos;
}

void TanBaoPage::onRoll(const base::Value& data)
{
    const auto res = components::listRender::recordOf<DieRes>(data);
    if (!res) return;
    _freeCnt = res->free;
    // Without the roll button the view is not built, so only the free count is taken over.
    if (!_xunBaoBtn) return;
    if (!onBoardSquare(res->pos) || !onBoardSquare(res->oldPos)) {
        qz::common::Debug::qzTrace("TanBaoPage: roll from " + std::to_string(res->oldPos) + " to " +
                                   std::to_string(res->pos) + " leaves the board; nothing moves");
        // No chain will start, so nothing later would turn the buttons back on; it is done here,
        // and a run of automatic rolls ends with its counter refilled.
        _auto = false;
        _autoNum = 10;
        setRollEnabled(true);
        return;
    }
    _msg = res->msg.value_or("");
    _curPos = res->pos;
    _prePos = res->oldPos;
    // The path includes the starting square: 3 to 6 gives 3, 4, 5, 6, and 18 to 0 gives 18, 19, 0.
    // The first hop thus goes to the square the token left from.
    std::vector<std::int32_t> path;
    if (lapEnd()) {
        for (std::int32_t k = _prePos; k < SQUARES; ++k) path.push_back(k);
        path.push_back(0);
        _lastPos = 0;
    } else if (_curPos > _prePos) {
        for (std::int32_t k = _prePos; k <= _curPos; ++k) path.push_back(k);
    } else {
        path.push_back(_curPos); // not after oldPos and no lap end: straight to pos
    }
    // Has to be stored before the chain starts, because moveTolVanIcon uses it up hop by hop.
    _zhuanWanPos = std::move(path);
    _freeShaiZiNumLabel->setText(std::to_string(_freeCnt));
    showMoney();
    tanBaoHandler();
}

void TanBaoPage::tanBaoHandler()
{
    // The button gives way to the rolling effect in the same place; effectStopShaiZi brings it
    // back with the new face.
    _shaiziBtn->setVisible(false);
    showEffect(EFFECT_TYPE_SHAIZI);
}

void TanBaoPage::dropEffect(std::shared_ptr<EffectSet>& set)
{
    // Detached first: a clear reports an end, which would run the chain's next step.
    if (const auto held = std::exchange(set, nullptr)) {
        held->setFuncOneEffectStop(nullptr);
        held->clear();
    }
}

// Picks the slot, container and ready method for the kind, and ends whatever the slot still held,
// so each slot has at most one effect. An unknown kind does nothing.
void TanBaoPage::showEffect(std::string_view type)
{
    std::shared_ptr<EffectSet>* set = nullptr;
    std::shared_ptr<engine::display::Sprite> container;
    std::int32_t key = 0;
    void (TanBaoPage::*ready)() = nullptr;
    if (type == EFFECT_TYPE_SHAIZI) {
        set = &_effectShaiZi, container = _shaiziContainer, key = EffectFactory::KEY_SHAIZI,
        ready = &TanBaoPage::shaiziOk;
    } else if (type == EFFECT_TYPE_GUANGHUAN) {
        set = &_effectGuangHuan, container = _guanhuanContainer, key = EffectFactory::KEY_GUANGHUAN;
        ready = &TanBaoPage::guangHuanOk;
    } else if (type == EFFECT_TYPE_TOLVAN) {
        set = &_effectTolVanXiao, container = _tolvanxiaoContainer, key = EffectFactory::KEY_TOLVANXIAO;
        ready = &TanBaoPage::tolvanxiaoOk;
    } else {
        return;
    }
    dropEffect(*set);
    if (!container) return;
    *set = data::EffectSlot::makeSet(base::Value::array({base::Value::object({{"effectKey", key}})}), container);
    // Without these calls the chain would stop here and the roll buttons would stay off, since
    // only the prize step turns them on again.
    if (!*set) {
        // No effect to play: the chain goes on without it.
        if (type == EFFECT_TYPE_SHAIZI) effectStopShaiZi(0);
        if (type == EFFECT_TYPE_GUANGHUAN) haloArrived();
        if (type == EFFECT_TYPE_TOLVAN) tokenArrived();
        return;
    }
    // Only the die has to finish before the next step. The halo and token effects let the chain go
    // on as soon as they start, from guangHuanOk and tolvanxiaoOk. The stop callback is set before
    // loading, so it is in place when playing begins.
    if (type == EFFECT_TYPE_SHAIZI)
        (*set)->setFuncOneEffectStop(
            EffectSet::StopFunction(chain_.get(), [this](std::int32_t i) { effectStopShaiZi(i); }));
    (*set)->loadRes(EffectSet::ReadyFunction(chain_.get(), [this, ready] { (this->*ready)(); }));
}

void TanBaoPage::shaiziOk()
{
    if (_effectShaiZi) _effectShaiZi->startByIndex(0);
}

void TanBaoPage::effectStopShaiZi(std::int32_t /*index*/)
{
    if (!_shaiziBtn) return;
    // The roll is worked out from the positions: 3 to 6 shows face 3, and 17 to 0 on 20 squares
    // shows face 3 as well. A lap end from 12 would give 8 and is held to 6, as the token stops at
    // 0 whatever is left of the roll.
    const std::int32_t steps = lapEnd() ? std::min(SQUARES - _prePos, 6) : _curPos - _prePos;
    // A move the die cannot show (pos not after oldPos) shows the nearest face.
    dieFace_ = "shaizi_" + std::to_string(std::clamp(steps, 1, 6));
    _shaiziBtn->setDefaultSkin(QZUtil::getImage(dieFace_, _atlas, false));
    _shaiziBtn->setVisible(true);
    moveGuanHuanImg();
}

void TanBaoPage::moveGuanHuanImg()
{
    _guanhuanImg->setVisible(true);
    // Ends the halo effect of an earlier roll before the picture sets out for the new square.
    dropEffect(_effectGuangHuan);
    const auto& at = _icons[std::size_t(destination())];
    moveEffect(_guanhuanImg, at->x(), at->y(), EFFECT_TYPE_GUANGHUAN);
}

void TanBaoPage::guangHuanOk()
{
    if (!_effectGuangHuan) return;
    // Played once and then left standing on the goal square; tokenArrived removes it when the
    // token gets there.
    _effectGuangHuan->startByIndex(0);
    haloArrived();
}

void TanBaoPage::haloArrived()
{
    // The container must copy the halo's position before the hidden picture goes back to its
    // starting place for the next roll.
    _guanhuanImg->setVisible(false);
    _guanhuanContainer->setX(_guanhuanImg->x());
    _guanhuanContainer->setY(_guanhuanImg->y());
    _guanhuanImg->setX(std::int32_t(Constants::StageWidth - _guanhuanImg->width()) >> 1);
    _guanhuanImg->setY(std::int32_t(Constants::StageHeight - _guanhuanImg->height()) >> 1);
    moveTolVanIcon();
}

// Makes one hop and is called again by onComplete for the next. At half a second a hop, the path
// 3, 4, 5, 6 takes two seconds.
void TanBaoPage::moveTolVanIcon()
{
    if (!_tolvanIcon) return;
    _tolvanIcon->setVisible(true);
    dropEffect(_effectTolVanXiao);
    if (!_zhuanWanPos || _zhuanWanPos->empty()) return;
    const std::int32_t s = _zhuanWanPos->front();
    _zhuanWanPos->erase(_zhuanWanPos->begin());
    // Cleared together with its last square, so the hop that is now starting finds no path at its
    // end and goes on to the arrival effect.
    if (_zhuanWanPos->empty()) _zhuanWanPos.reset();
    const auto& at = _icons[std::size_t(s)];
    moveEffect(_tolvanIcon, at->x(), at->y(), EFFECT_TYPE_TOLVAN);
}

void TanBaoPage::tolvanxiaoOk()
{
    if (!_effectTolVanXiao) return;
    _effectTolVanXiao->startByIndex(0);
    tokenArrived();
}

void TanBaoPage::tokenArrived()
{
    // The token picture is hidden while its effect stands in its place. It comes back with the
    // next hop, board reply or lap end.
    _tolvanIcon->setVisible(false);
    _tolvanxiaoContainer->setX(_tolvanIcon->x());
    _tolvanxiaoContainer->setY(_tolvanIcon->y());
    dropEffect(_effectGuangHuan);
    removeOneIcon(destination());
}

// Looks the square up by its id and gives null when no square carries it.
std::shared_ptr<TanBaoItemIcon> TanBaoPage::square(std::int32_t id) const
{
    for (const auto& sq : _icons)
        if (sq && sq->id() == id) return sq;
    return nullptr;
}

void TanBaoPage::removeOneIcon(std::int32_t k)
{
    const auto sq = square(k);
    // A square emptied by an earlier landing has no holder, since removeCell leaves it null; a
    // roll can well end on such a square.
    const auto holder = sq ? sq->getCell() : nullptr;
    if (!holder) {
        // Nothing to fly: the roll ends as a landing does.
        onComplete(EFFECT_TYPE_PRIZE);
        return;
    }
    const base::Point to = holder->globalToLocal(base::Point(_deBaoBtn->x(), _deBaoBtn->y()));
    moveEffect(holder, to.x + 50, to.y + 100, EFFECT_TYPE_PRIZE);
}

void TanBaoPage::moveEffect(const std::shared_ptr<engine::display::DisplayObject>& target, double x, double y,
                            std::string_view type)
{
    auto tween = base::make<Tween>(target, 0.5, Transitions::EASE_IN_OUT);
    tween->moveTo(x, y);
    if (type == EFFECT_TYPE_GUANGHUAN) tween->scaleTo(0.5 * Constants::uiScale());
    // The kind is copied into a string because the callback runs after this call has returned,
    // when the viewed text need not exist any more. It tells onComplete which step has ended.
    tween->setOnComplete(Tween::Call(chain_.get(), [this, kind = std::string(type)] { onComplete(kind); }));
    if (const auto j = juggler()) j->add(tween);
}

void TanBaoPage::onComplete(std::string_view type)
{
    if (type == EFFECT_TYPE_GUANGHUAN) {
        showEffect(EFFECT_TYPE_GUANGHUAN);
    } else if (type == EFFECT_TYPE_TOLVAN) {
        // Squares left on the path mean another hop; otherwise the token has arrived.
        if (_zhuanWanPos && !_zhuanWanPos->empty()) {
            moveTolVanIcon();
        } else {
            showEffect(EFFECT_TYPE_TOLVAN);
        }
    } else if (type == EFFECT_TYPE_PRIZE) {
        if (!_xunBaoBtn) return;
        // Turned on before the automatic run is continued below, because autoRequestTen turns the
        // buttons off again when it sends the next roll.
        setRollEnabled(true);
        // A lap end gives no notice and leaves the square alone. It asks for a new board, whose
        // reply goes through onBoard, and shows the token that tokenArrived had hidden.
        if (lapEnd()) {
            if (auto* net = client("requestQuery")) net->ModDie()->requestQuery();
            dropEffect(_effectTolVanXiao);
            _tolvanIcon->setVisible(true);
        } else {
            const auto& sq = _icons[std::size_t(_curPos)];
            // The triple prize is named from the square's own text, other prizes from the message
            // of the roll reply. The name is read before the square is emptied.
            const bool triple = sq->itemInfo && sq->itemInfo->type == TanBaoItemIcon::TYPE_SANBEI;
            game::handlers::GameHandle::getInstance().addSystemNotice("恭喜你获得" + (triple ? sq->itemName() : _msg));
            sq->itemInfo = nullptr;
            sq->removeCell();
        }
        // The next automatic roll is sent only after this landing, so two chains never overlap.
        if (_auto) autoRequestTen();
    }
}

// The quit and gains buttons are left out. The state of _xunBaoBtn doubles as the sign of a
// running roll: the quit button refuses to leave while it is off.
void TanBaoPage::setRollEnabled(bool enabled)
{
    for (const auto* btn : {&_shaiziBtn, &_xunBaoBtn, &_xunShiCiBtn})
        if (*btn) (*btn)->setIsEnabled(enabled);
}

void TanBaoPage::rollOnce()
{
    auto* centre = data::ManagerSupport::dataCenter();
    // The price is checked only when no free die is left. A refused roll returns before the
    // buttons are turned off, so they stay usable.
    if (_freeCnt < 1 && (!centre || !centre->checkYuanBaoEnough(ROLL_PRICE))) return;
    setRollEnabled(false);
    if (auto* net = client("requestDie")) net->ModDie()->requestDie(1);
}

void TanBaoPage::autoRequestTen()
{
    _auto = true;
    // Counted down before the test: from 10, the first call leaves 9 and the tenth leaves 0, and
    // both still roll. The eleventh reaches -1, ends the run and refills the counter. The run also
    // ends early when there is neither a free die nor enough gold.
    --_autoNum;
    auto* centre = data::ManagerSupport::dataCenter();
    const bool paid = _freeCnt >= 1 || (centre && centre->checkYuanBaoEnough(ROLL_PRICE));
    if (paid && _autoNum >= 0) {
        setRollEnabled(false);
        if (auto* net = client("requestDie")) net->ModDie()->requestDie(1);
        return;
    }
    _auto = false;
    _autoNum = 10;
    setRollEnabled(true);
}

void TanBaoPage::onTouchHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* target = dynamic_cast<engine::display::DisplayObject*>(event ? event->currentTarget() : nullptr);
    // Acts on the release of the touch; other phases and events without a target are ignored.
    if (!touches || !target || !touches->getTouch(target, engine::events::TouchPhase::ENDED)) return;
    if (target == _quitBtn.get()) {
        if (_xunBaoBtn && _xunBaoBtn->isEnabled()) {
            data::ManagerSupport::swapPage("04");
        } else {
            game::handlers::GameHandle::getInstance().addSystemNotice("探宝中...");
        }
    } else if (target == _deBaoBtn.get()) {
        if (auto* net = client("requestQueryGain")) net->ModDie()->requestQueryGain();
    } else if (target == _xunShiCiBtn.get()) {
        autoRequestTen();
    } else if (target == _xunBaoBtn.get() || target == _shaiziBtn.get()) {
        rollOnce();
    }
}

void TanBaoPage::onGains(const base::Value& data)
{
    const auto gain = components::listRender::recordOf<DieGain>(data);
    if (!gain) return;
    // Stored before the window is made, because getGainsData gives an empty list while there are
    // no gains.
    if (_tanbaoDataManage) _tanbaoDataManage->gains = gain->gains.toValue();
    common::Loading::showLoading(10, "");
    common::QZPopUpManager::addPopUp(base::make<TanBaoGainwidow>(), true);
}

// Covers what moveEffect can be moving: the token, the halo and the item holders. It reads these
// parts, so it must run before dispose releases them.
void TanBaoPage::stopTweens()
{
    const auto j = juggler();
    if (!j) return;
    for (const auto* part : {&_tolvanIcon, &_guanhuanImg})
        if (*part) j->removeTweens(part->get());
    for (const auto& sq : _icons)
        if (sq && sq->getCell()) j->removeTweens(sq->getCell().get());
}

void TanBaoPage::dispose()
{
    // Order matters from here on: tweens stop while their targets exist, then the token ends
    // pending callbacks, and the effects are cleared before their containers go.
    _auto = false;
    stopTweens();
    chain_.reset(); // every call of the chain due later ends here
    for (auto* set : {&_effectShaiZi, &_effectGuangHuan, &_effectTolVanXiao}) dropEffect(*set);
    for (const auto* btn : {&_quitBtn, &_xunShiCiBtn, &_deBaoBtn, &_xunBaoBtn, &_shaiziBtn})
        if (*btn)
            (*btn)->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TanBaoPage::onTouchHandler));
    // The board's parts go before _cellContainer, which holds them, and the base class is disposed
    // last.
    release(_bgImg);
    for (auto& sq : _icons) release(sq);
    release(_redShaiZi);
    release(_shaiZiPrize);
    release(_infoBg);
    release(_xunShiCiBtn);
    release(_deBaoBtn);
    release(_xunBaoBtn);
    release(_tolvanxiaoContainer);
    release(_guanhuanContainer);
    release(_shaiziContainer);
    release(_tolvanIcon);
    release(_shaiziBtn);
    release(_guanhuanImg);
    release(_freeShaiZiNumLabel);
    release(_goldLabel);
    release(_silverLabel);
    release(_shaiZiPrizeLabel);
    release(_goldLabel2);
    release(_quitBtn);
    release(_cellContainer);
    _atlas = nullptr;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::tanbao
