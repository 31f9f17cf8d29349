/*
 * Lays out a shop panel with a scrolling list of offers, a refresh button with its cost beside it,
 * and a countdown to the next refresh. Loading the atlas leads to initUI, which builds the parts
 * and then passes the manager's stored record to setData; setData fills the list, starts the
 * countdown and has the cost labels redrawn. _record supplies the price for both the labels and
 * the tap check, and _seconds the countdown. The texture pool and the shared timer hold callbacks
 * into this page from outside the display tree, so dispose has to withdraw both.
 */
#include "qz/ui/displays/secretshop/DarTorqDaoPage.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/display/Scale9Image.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/mystery/MysteryRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZHelpWindow.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/secretshop/DarTorqDaoRender.h"
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::secretshop {

namespace {

using engine::events::Event;
using engine::events::EventDispatcher;
using engine::text::TextField;
using net::data::mystery::MysteryData;
using qz::common::Constants;
using qz::common::Lang;
using qz::common::QZUtil;
using qz::common::TimerManager;
using qz::common::image::ResTexturePool;

constexpr const char* kNoGold = "您的元宝不足，通过充值可获得元宝。";

// Can be null, so every user of it here tests the result first.
DartorqdaoDataManager* handle()
{
    return data::manager<DartorqdaoDataManager>();
}

// Counts as 0 while there is no bag data, which puts the refresh button in its gold-price state.
std::int32_t itemCount(std::int32_t itemId)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->bagData ? centre->bagData->getItemCount(itemId) : 0;
}

std::shared_ptr<TextField> label(double width, double height, std::uint32_t colour, std::string_view hAlign)
{
    // Sizes are cut to whole numbers and kept at 1 or more, so a small scale cannot ask for a
    // field without area.
    auto field = base::make<TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), "",
                                       "Verdana", fonts::FontSize::NORMAL(), colour, false);
    field->setHAlign(hAlign);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<engine::display::Image> picture(std::string_view name,
                                                const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    auto image = QZUtil::getImage(name, atlas, false);
    image->setScale(Constants::uiScale());
    return image;
}

// Takes the pointer by value, which keeps the object alive through its removal. The caller's own
// member is untouched and has to be cleared separately.
void drop(std::shared_ptr<engine::display::DisplayObject> object)
{
    if (object) object->removeFromParent(true);
}

} // namespace

DarTorqDaoPage::DarTorqDaoPage()
{
    // The pool exists from construction until dispose. Its id goes to the list rows with their
    // data, and imgLoaded is called on its behalf.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &DarTorqDaoPage::imgLoaded));
}

DarTorqDaoPage::~DarTorqDaoPage() = default;

// Follows the frame, and is 0 before initUI has built it and after dispose.
double DarTorqDaoPage::height() const
{
    return _mainFrame ? _mainFrame->height() : 0;
}

std::string DarTorqDaoPage::rulesText()
{
    return Lang::DARTORQDAOPAGE_TEXT_5;
}

std::string DarTorqDaoPage::countdownText(std::int32_t seconds)
{
    // Clamped because a late timer step can compute a negative rest; -2 is shown like 0.
    return Lang::substitute("下次刷新时间：{0}", QZUtil::getFormatTime(std::max(0, seconds)));
}

void DarTorqDaoPage::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void DarTorqDaoPage::initUI()
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    const double h = Constants::MainBoardHeight;
    _atlas = getAtlas(ATLAS);

    // Scale-9 slicing: the 499 by 658 middle stretches to the size set below, while the borders
    // around it, 56 at the left and top, keep their proportions.
    auto frame = QZUtil::getScale9Image("main_frame", _atlas, base::Rectangle(56, 56, 499, 658));
    frame->setWidth(w - 30 * s);
    frame->setHeight(h - 120 * s);
    // Centred and cut to a whole pixel: with a stage 640 wide and a scale of 1, the frame is 610
    // wide and starts at 15.
    frame->setX(std::floor((w - frame->width()) / 2));
    frame->setMy(120);
    frame->setTouchable(false);
    addChildAt(frame, 0);
    _mainFrame = frame;

    _topBg = picture("info_bg", _atlas);
    _topBg->setX(std::floor((w - _topBg->width()) / 2));
    _topBg->setY(frame->y() + 30 * s);
    addChild(_topBg);

    _bottomBg = picture("info_bg", _atlas);
    _bottomBg->setX(_topBg->x());
    _bottomBg->setY(frame->y() + frame->height() - _bottomBg->height() - 30 * s);
    addChild(_bottomBg);

    _headIcon = picture("head_icon", _atlas);
    _headIcon->setX(_topBg->x() + 2 * s);
    _headIcon->setY(_topBg->y() - 2 * s);
    addChild(_headIcon);

    // One listener serves both buttons, and onTriggered tells them apart by the event's current
    // target.
    const EventDispatcher::Listener triggered(this, &DarTorqDaoPage::onTriggered);
    _helpBtn = common::QZCommonUI::getButton(_atlas, "helpSkin", "helpDownSkin");
    _helpBtn->setX(_topBg->x() + _topBg->width() - _helpBtn->width() - 10 * s);
    _helpBtn->setY(_headIcon->y() + 10 * s);
    _helpBtn->addEventListener(Event::TRIGGERED, triggered);
    addChild(_helpBtn);

    _jifenTf = label(300 * s, 50 * s, 0xCCCCCC, "left");
    _jifenTf->setX(_headIcon->x() + _headIcon->width() + 10 * s);
    _jifenTf->setY(_topBg->y() + 5 * s);
    addChild(_jifenTf);

    _refreshTime = label(350 * s, 50 * s, 0xFFFFFE, "left");
    _refreshTime->setX(_jifenTf->x());
    _refreshTime->setY(_jifenTf->y() + _jifenTf->height() + 5 * s);
    addChild(_refreshTime);

    // Spans from the top bar to the bottom bar, so both bars must have their positions by now.
    const double chainHeight = _bottomBg->y() - _topBg->y();
    _leftChain = picture("chain", _atlas);
    _leftChain->setHeight(chainHeight);
    _leftChain->setX(_topBg->x() + 5 * s);
    _leftChain->setY(_topBg->y() + 10 * s);
    // Index 0 puts the chain beneath everything added so far, the frame included. The right chain
    // follows the same way, so the order from the bottom is right chain, left chain, frame.
    addChildAt(_leftChain, 0);
    _rightChain = picture("chain", _atlas);
    _rightChain->setHeight(chainHeight);
    _rightChain->setX(_topBg->x() + _topBg->width() - 20 * s);
    _rightChain->setY(_leftChain->y());
    addChildAt(_rightChain, 0);

    _layerScrollContainer = base::make<components::QzList>();
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(w);
    _layerScrollContainer->setX(0);
    _layerScrollContainer->setY(_topBg->y() + _topBg->height() + 10 * s);
    // Fills the gap down to the bottom bar: with that bar at 700 and the list at 250 it is 450
    // high. The lower limit of 0 covers a board too short for both bars.
    _layerScrollContainer->setHeight(std::max(0.0, _bottomBg->y() - _layerScrollContainer->y()));
    _layerScrollContainer->setItemRendererType(components::QzList::RendererClass::of<DarTorqDaoRender>());
    addChild(_layerScrollContainer);

    _refresh = common::QZCommonUI::getButton(_atlas, "refesh_normal", "refesh_down");
    _refresh->setX(std::floor(_bottomBg->x() + (_bottomBg->width() - _refresh->width()) / 2));
    _refresh->setY(_bottomBg->y() + (_bottomBg->height() - _refresh->height()) * 0.5);
    _refresh->addEventListener(Event::TRIGGERED, triggered);
    addChild(_refresh);

    // Has to come last, since setData writes to the text field, the list and the button created
    // above. Without a stored record the cost labels are not created yet either.
    if (const auto* shop = handle(); shop && shop->data) setData("", base::Value(shop->data));
}

// Data that does not yield a MysteryData record is ignored. A record that comes before the atlas,
// or while the page is off the stage, leaves only its time behind; initUI later reads the
// manager's record instead.
void DarTorqDaoPage::setData(std::string_view, const base::Value& data)
{
    auto record = components::listRender::recordOf<MysteryData>(data);
    if (!record) return;
    // Holds milliseconds, as run() divides it by 1000 to get seconds.
    _seconds = components::listRender::toInt32(record->nextFreeTime);
    if (!_atlas || !inStage()) return;
    _record = record;
    // The timer entry is identified by this object and method, which is how stopTimer and counting
    // find it again. A time below 1 adds no entry.
    if (_seconds >= 1) TimerManager::getInstance().add(TimerManager::Function(this, &DarTorqDaoPage::run), false, 10);
    if (auto* shop = handle()) {
        _jifenTf->setText(Lang::substitute(Lang::DARTORQDAOPAGE_KEYINTUZHI, itemCount(shop->tuzhiId)));
        // Each record is passed on together with the pool id and the atlas, so the rows can use
        // this page's textures.
        _layerScrollContainer->setDataProvider(
            DartorqdaoDataManager::getShenMiShangDaiListData(record, _poolid, base::Value(_atlas)));
        _layerScrollContainer->setItemRendererType(components::QzList::RendererClass::of<DarTorqDaoRender>());
    }
    setRefreshBtnLabel();
}

void DarTorqDaoPage::imgLoaded()
{
    // The pool is registered in the constructor, so this can be called before initUI has made the
    // list; dispose clears the pointer as well.
    if (_layerScrollContainer) _layerScrollContainer->childrenFlatten();
}

// Shows one of two states around the button: the gold price and gold figure when no token is
// owned, or the token picture with the number of tokens. It can be called repeatedly, because
// labels and picture are created once and then reused.
void DarTorqDaoPage::setRefreshBtnLabel()
{
    const auto* shop = handle();
    if (!_refresh || !shop) return;
    const double s = Constants::uiScale();
    const double b = _bottomBg ? _bottomBg->height() : 90 * s;
    // Created on the first call and then kept; later calls only change text and position, so the
    // height stays the one computed at creation.
    if (!_leftTf) {
        _leftTf = label(200 * s, b, 0xFFFFFE, "right");
        _leftTf->setVAlign("center");
        addChild(_leftTf);
        _rightTf = label(200 * s, b, 0xFFFFFE, "left");
        _rightTf->setVAlign("center");
        addChild(_rightTf);
    }
    const std::int32_t tokens = itemCount(shop->lingpaiId);
    if (tokens < 1) {
        drop(_lingpai);
        // Cleared after the removal so that the other branch builds a new picture once tokens are
        // owned again.
        _lingpai = nullptr;
        _leftTf->setText(Lang::substitute(Lang::DARTORQDAOPAGE_TEXT_3, _record ? _record->constYuanbao : 0));
        _leftTf->setX(_refresh->x() - _leftTf->width());
        _rightTf->setText(Lang::substitute(Lang::DARTORQDAOPAGE_TEXT_4, _record ? _record->yuanBaoNum : 0));
    } else {
        if (!_lingpai) {
            _lingpai = picture("refesh_lingpai", _atlas);
            _lingpai->setX(_refresh->x() - _lingpai->width() - 10 * s);
            _lingpai->setY(_refresh->y() + (_refresh->height() - _lingpai->height()) * 0.5);
            addChild(_lingpai);
        }
        _leftTf->setText(Lang::DARTORQDAOPAGE_TEXT_1);
        // The text is right-aligned and ends at the picture. With the button at 250, a picture 40
        // wide and a scale of 1, the picture sits at 200 and the 200 wide label at 0.
        _leftTf->setX(_lingpai->x() - _leftTf->width());
        _rightTf->setText(Lang::substitute(Lang::DARTORQDAOPAGE_TEXT_2, tokens));
    }
    // The labels are as tall as the bar and centre their text, so sharing its top lines them up.
    // Without a bar they are centred on the button: at 600 with height 60 and labels 90 high, y is
    // 585.
    const double y = _bottomBg ? _bottomBg->y() : _refresh->y() + (_refresh->height() - b) * 0.5;
    _leftTf->setY(y);
    _rightTf->setY(y);
    _rightTf->setX(_refresh->x() + _refresh->width() + 2 * s);
}

void DarTorqDaoPage::onTriggered(Event* event)
{
    if (!event) return;
    auto* shop = handle();
    if (_refresh && event->currentTarget() == _refresh.get()) {
        if (!shop) return;
        const auto* centre = data::ManagerSupport::dataCenter();
        const std::int32_t gold = centre && centre->player ? centre->player->yuanbao : 0;
        const std::int32_t price = _record ? _record->constYuanbao : 0;
        // A token covers the refresh, so gold is compared only when none is owned. With a price of
        // 20, 15 gold gives the notice and no request, while exactly 20 goes through. Without a
        // record the price is 0.
        if (itemCount(shop->lingpaiId) < 1 && gold < price) {
            game::handlers::GameHandle::getInstance().addSystemNotice(kNoGold);
            return;
        }
        shop->requestRefreshMystery();
    } else if (_helpBtn && event->currentTarget() == _helpBtn.get()) {
        common::QZPopUpManager::addPopUp(
            base::make<components::QZHelpWindow>(
                components::QZHelpWindow::Data{Lang::DARTORQDAOPAGE_TEXT_6, rulesText()}, true, 1),
            true);
    }
}

void DarTorqDaoPage::run()
{
    const auto* shop = handle();
    // Worked out from the clock on every step rather than counted down, so late or skipped steps
    // add no drift. With 90000 stored and 12500 ms since arenTime, 90 - 12 leaves 78 seconds.
    const std::int32_t elapsed = (platform::getTimer() - (shop ? shop->arenTime : 0)) / 1000;
    const std::int32_t remaining = _seconds / 1000 - elapsed;
    if (_refreshTime) _refreshTime->setText(countdownText(remaining));
    // Tested after the text is set, so the last step still shows zero before the timer entry goes.
    if (remaining <= 0) stopTimer();
}

void DarTorqDaoPage::stopTimer()
{
    // A newly built Function matches the registered one by object and method. dispose calls this
    // whether or not a countdown is running.
    TimerManager::getInstance().remove(TimerManager::Function(this, &DarTorqDaoPage::run));
}

bool DarTorqDaoPage::counting() const
{
    // The const_cast serves only to build the lookup key, which takes a non-const object; run() is
    // not called through it.
    return TimerManager::getInstance().isExist(
               TimerManager::Function(const_cast<DarTorqDaoPage*>(this), &DarTorqDaoPage::run)) != nullptr;
}

void DarTorqDaoPage::dispose()
{
    // Listeners come off first, while the buttons still exist. Either pointer is null when the
    // page is disposed before initUI ran.
    for (auto* button : {_refresh.get(), _helpBtn.get()}) {
        if (button)
            button->removeEventListener(Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &DarTorqDaoPage::onTriggered));
    }
    drop(_mainFrame);
    _mainFrame = nullptr;
    drop(_topBg);
    _topBg = nullptr;
    drop(_bottomBg);
    _bottomBg = nullptr;
    drop(_leftChain);
    _leftChain = nullptr;
    drop(_rightChain);
    _rightChain = nullptr;
    drop(_headIcon);
    _headIcon = nullptr;
    drop(_lingpai);
    _lingpai = nullptr;
    drop(_layerScrollContainer);
    _layerScrollContainer = nullptr;
    drop(_refresh);
    _refresh = nullptr;
    drop(_helpBtn);
    _helpBtn = nullptr;
    drop(_jifenTf);
    _jifenTf = nullptr;
    drop(_refreshTime);
    _refreshTime = nullptr;
    _atlas = nullptr;
    _record = nullptr;
    // Needed even though the display objects are gone: the shared timer would otherwise keep
    // calling run() on a disposed page.
    stopTimer();
    // Ends the registration made in the constructor, after the list whose rows were given this
    // pool id has been removed.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
    QZKitControl::dispose();
    // The two labels are not removed by hand like the parts above; their references are let go
    // only after the base class has disposed.
    _leftTf = nullptr;
    _rightTf = nullptr;
}

} // namespace qz::ui::displays::secretshop
