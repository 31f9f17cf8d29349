/*
 * Builds the guild duel page and keeps it in step with the server. Clicks only send requests or
 * open pop-ups; the replies come back through the four data handlers registered in the
 * constructor, and onStatus is the one that redraws names, slots, tries and countdown. The
 * countdown lives in _totalTime and _startTime, which onStatus sets and updateTime then moves on
 * with every tick. The held _caiquanStatus links the replies to the throw button: what it contains
 * decides whether a click opens the throw pop-up or asks to start a duel. A finished duel asks for
 * the status again, so the page is refreshed from the server and not by local arithmetic.
 */
#include "qz/ui/displays/family/FamilyCaiQuanPage.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyCaiQuanPopWindows.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using net::data::banghui::BangCaiquanResult;
using net::data::banghui::BangCaiquanStatus;
using net::data::banghui::BangEvents;
using net::data::banghui::BangRes;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;

namespace {

// A table error is traced and turned into an empty value, so callers test isObject() and need no
// try block of their own.
base::Value caiquanRecord()
{
    try {
        return qz::common::dat::DatTool::getDatObj("Banghui", "caiquan");
    } catch (const base::Error& e) {
        qz::common::Debug::qzTrace(std::string("FamilyCaiQuanPage: no guild table: ") + e.what());
        return {};
    }
}

std::string nameOf(const std::optional<std::string>& name)
{
    return name.value_or("");
}

} // namespace

// The handlers are registered before initUI has built any widget, which is why onStatus also
// checks that the throw button exists.
FamilyCaiQuanPage::FamilyCaiQuanPage() : UIWindow(NORMAL)
{
    onData(Key::FAMILY_CAIQUAN_OPEN, &FamilyCaiQuanPage::onStatus);
    onData(Key::FAMILY_START_CAIQUAN, &FamilyCaiQuanPage::onStart);
    onData(Key::FAMILY_CAIQUAN_PRIZE, &FamilyCaiQuanPage::onPrize);
    onData(Key::FAMILY_CAIQUAN_ZHANJI, &FamilyCaiQuanPage::onZhanJi);
}

std::string FamilyCaiQuanPage::throwName(std::int32_t code)
{
    switch (code) {
    case 1: return "石头";
    case 2: return "剪刀";
    case 3: return "布";
    default: return std::to_string(code);
    }
}

// The sign of `value` picks the sentence: 0 a draw, above 0 a win, below 0 an empty line. Names
// are cut by UTF-16 units and not by bytes, so a Chinese name keeps whole characters.
std::string FamilyCaiQuanPage::getTextInfo(const base::Value& event)
{
    const auto record = components::listRender::recordOf<net::data::banghui::BangEvent>(event);
    if (!record) return {};
    const std::string member = record->memberName.value_or("");
    const std::string other = record->otherName.value_or("");
    const std::string age = FamilyDataManager::eventAge(record->seconds);
    if (record->value == 0) {
        return base::utf16::substr(member, 0, 4) + " 和 " + base::utf16::substr(other, 0, 4) + " 平局 " + age;
    }
    if (record->value > 0) {
        return base::utf16::substr(member, 0, 5) + " 赢了 " + base::utf16::substr(other, 0, 5) + " 获得奖励 " + age;
    }
    return {};
}

base::Value FamilyCaiQuanPage::prizeList(std::int32_t prizeType)
{
    const base::Value record = caiquanRecord();
    if (!record.isObject()) {
        qz::common::Debug::qzTrace("FamilyCaiQuanPage: no \"caiquan\" record; the prize list is empty");
        return base::Value::array();
    }
    // Keeps the row key inside the range "0" to "4": a type of 7 reads row "4", and -1 reads row
    // "0".
    const std::int32_t type = std::clamp(prizeType, 0, 4);
    const base::Value info = record.get("info");
    const base::Value prizes = record.get("prize");
    const base::Value row = prizes.isObject() ? prizes.get(std::to_string(type)) : base::Value();
    // A missing `info` or prize row reads as 0, so once the record exists the list has both its
    // entries, if need be with quantity 0.
    const auto read = [](const base::Value& from, const char* name) {
        return from.isObject() ? components::listRender::integer(from, name) : 0;
    };
    base::Value list = base::Value::array();
    list.push(base::Value::object({{"itemid", read(info, "prizeItemId")}, {"quantity", read(row, "itemCount")}}));
    list.push(base::Value::object({{"itemid", -2}, {"quantity", read(row, "yinbi")}}));
    return list;
}

void FamilyCaiQuanPage::initialize()
{
    UIWindow::initialize();
    // Both atlases have to be named before loadAtlas starts: the page pictures come from ATLAS,
    // the VIP icons from TITLE_ATLAS.
    addAtlas(TITLE_ATLAS);
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyCaiQuanPage::initUI()
{
    // Later parts are placed from the measured size and position of earlier ones, and children
    // added later draw on top. Moving a block therefore changes both layout and layering.
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    const auto image = [&](const char* name) { return scaledImage(atlas, name); };
    const auto listener = EventDispatcher::Listener(this, &FamilyCaiQuanPage::onTriggeredListener);

    _familybg = image("bg");
    _familybg->setWidth(W);
    _familybg->setHeight(Constants::MainBoardHeight - QZUtil::uiscaleNum(130));
    _familybg->setY(QZUtil::uiscaleNum(128));
    addChild(_familybg);
    // The lower edge of the background; the portrait and the result panel are both stood on it.
    const double bgBottom = _familybg->y() + _familybg->height();

    _quendrelImg = image("quendrel");
    _quendrelImg->setX(-QZUtil::uiscaleNum(30));
    _quendrelImg->setY(bgBottom - _quendrelImg->height());
    addChild(_quendrelImg);
    _talkbgimg = image("talk_bg");
    _talkbgimg->setX(W - _talkbgimg->width() - QZUtil::uiscaleNum(10));
    _talkbgimg->setY(_quendrelImg->y() + _talkbgimg->height());
    addChild(_talkbgimg);
    _talkimg = image("talk");
    _talkimg->setX(_talkbgimg->x() + QZUtil::uiscaleNum(30));
    _talkimg->setY(_talkbgimg->y() + QZUtil::uiscaleNum(15));
    addChild(_talkimg);

    _timebg = image("timebg");
    _timebg->setX(stageCentredX(_timebg->width()));
    _timebg->setY(Constants::StageHeight / 2 + QZUtil::uiscaleNum(50));
    addChild(_timebg);
    _timeTf = plainText(_timebg->width(), _timebg->height(), fonts::FontSize::NORMAL(), 0xFFFFFE, true, "00:00:00");
    _timeTf->setX(_timebg->x());
    _timeTf->setY(_timebg->y());
    addChild(_timeTf);

    _caiquanBtn =
        components::listRender::pageButton(atlas, "btn_caiquan_click", "btn_caiquan_clicked", "btn_caiquan_disable");
    // The size must be settled first, because the width centres the button and the height places
    // the tries text and the name plates below.
    _caiquanBtn->validateSize();
    _caiquanBtn->setX(stageCentredX(_caiquanBtn->width()));
    _caiquanBtn->setY(_timebg->y() + _timebg->height() + QZUtil::uiscaleNum(5));
    addChild(_caiquanBtn);
    _caiquanTf =
        plainText(_caiquanBtn->width(), QZUtil::uiscaleNum(45), fonts::FontSize::NORMAL(), 0xFFFFFE, false, "0/2");
    _caiquanTf->setX(_caiquanBtn->x());
    _caiquanTf->setY(_caiquanBtn->y() + _caiquanBtn->height());
    addChild(_caiquanTf);

    const double platesTop = _caiquanBtn->y() + _caiquanBtn->height() / 2 + QZUtil::uiscaleNum(15);
    _shoubgImg = image("namebg_shou");
    _shoubgImg->setY(platesTop);
    addChild(_shoubgImg);
    _gongbgimg = image("namebg_shou");
    // The negative scale mirrors the same picture for the attacker. It then extends leftwards from
    // its x, so x = W puts it flush with the right edge.
    _gongbgimg->setScaleX(-u);
    _gongbgimg->setX(W);
    _gongbgimg->setY(platesTop);
    addChild(_gongbgimg);
    // Measured on the unmirrored plate and used for both sides, so the attacker's label and name
    // start at W - plateWidth, the visible left edge of the mirrored plate.
    const double plateWidth = _shoubgImg->width();
    _shouimg = image("shou");
    _shouimg->setX(plateWidth - _shouimg->width());
    _shouimg->setY(platesTop + QZUtil::uiscaleNum(5));
    addChild(_shouimg);
    _gongimg = image("gong");
    _gongimg->setX(W - plateWidth);
    _gongimg->setY(platesTop + QZUtil::uiscaleNum(5));
    addChild(_gongimg);
    _shouNameTf = plainText(plateWidth, _shoubgImg->height(), fonts::FontSize::NORMAL(), 0xFFFFFE);
    _shouNameTf->setY(platesTop);
    addChild(_shouNameTf);
    _gongNameTf = plainText(plateWidth, _shoubgImg->height(), fonts::FontSize::NORMAL(), 0xFFFFFE);
    _gongNameTf->setX(W - plateWidth);
    _gongNameTf->setY(platesTop);
    addChild(_gongNameTf);

    _infobg1 = image("infobg1");
    _infobg1->setWidth(W);
    _infobg1->setY(bgBottom - _infobg1->height());
    addChild(_infobg1);
    _infobg = image("infobg");
    _infobg->setX(QZUtil::uiscaleNum(30));
    _infobg->setY(_infobg1->y() + QZUtil::uiscaleNum(25));
    addChild(_infobg);
    // Makes, places and adds one result line, and returns it so that the second line can be
    // stacked under the first.
    const auto infoLine = [&](double y) {
        auto tf = plainText(_infobg->width(), QZUtil::uiscaleNum(35), fonts::FontSize::LITTLE_SMALL(), 0x5C442A);
        tf->setHAlign("left");
        tf->setX(_infobg->x());
        tf->setY(y);
        addChild(tf);
        return tf;
    };
    _firstInfoTf = infoLine(_infobg->y());
    _secondInfoTf = infoLine(_firstInfoTf->y() + _firstInfoTf->height());

    _zhanjiBtn = components::listRender::pageButton(atlas, "btn_zhanji_click", "btn_zhanji_clicked");
    _zhanjiBtn->validateSize();
    _zhanjiBtn->setX(W - _zhanjiBtn->width() - QZUtil::uiscaleNum(50));
    _zhanjiBtn->setY(_infobg->y() + QZUtil::uiscaleNum(10));
    addChild(_zhanjiBtn);
    _backBtn = addBackButton(*this, atlas, _familybg->y() + QZUtil::uiscaleNum(10));

    // One listener serves all three buttons; dispose removes it from the same three.
    for (const auto* button : {&_caiquanBtn, &_zhanjiBtn, &_backBtn})
        (*button)->addEventListener(engine::events::Event::TRIGGERED, listener);

    // A vip of 0 makes setSlot return right after clearing, so both sides start without icon or
    // level.
    setgongInfo(0, 0);
    setshouInfo(0, 0);
    const base::Value record = caiquanRecord();
    const base::Value info = record.isObject() ? record.get("info") : base::Value();
    // Without the table entry _caiquan_count keeps its default. The text below has to follow this
    // read, or it would show the default limit instead of the table's.
    if (info.isObject() && !info.get("caiquanCount").isNullish())
        _caiquan_count = components::listRender::integer(info, "caiquanCount");
    _caiquanTf->setText("0/" + std::to_string(_caiquan_count));
    // Asked for last, since the answer is written into the widgets built above.
    requestStatus();
}

// With no client at hand nothing is sent, and the page stays as it is.
void FamilyCaiQuanPage::requestStatus()
{
    if (auto* client = data::ManagerSupport::client("requestOpenCaiquan")) client->modBanghui()->requestOpenCaiquan();
}

// The timer entry is found by object and method, so an equal Function built here stands for the
// one onStatus added. The const_cast only serves to build that key; the page is not changed.
bool FamilyCaiQuanPage::counting() const
{
    return TimerManager::getInstance().isExist(
               TimerManager::Function(const_cast<FamilyCaiQuanPage*>(this), &FamilyCaiQuanPage::updateTime)) != nullptr;
}

void FamilyCaiQuanPage::stopCountdown()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &FamilyCaiQuanPage::updateTime));
}

// One countdown tick. With _totalTime 5 and a tick 500 ms after _startTime it shows 5 seconds and
// leaves 4.5. The real time gap is subtracted, so late or uneven ticks do not make the countdown
// drift.
void FamilyCaiQuanPage::updateTime()
{
    const double now = platform::getTimer();
    _lastTime = now;
    if (_timeTf) _timeTf->setText(QZUtil::getFormatTime(components::listRender::toInt32(_totalTime)));
    _totalTime -= (now - _startTime) / 1000;
    // Moves the mark up to now; otherwise the next tick would subtract the same stretch again.
    _startTime = now;
    // Leaves while time remains. A NaN total also leaves here, so only a real number at or below 0
    // ends the countdown.
    if (!(_totalTime <= 0)) return;
    if (_timeTf) _timeTf->setText("");
    if (_caiquanBtn) _caiquanBtn->setIsEnabled(true);
    stopCountdown();
}

// Redraws one side's VIP icon, level plate and level number. The Slot holds pointers to the page's
// own members, so what is cleared and stored here is the page's state, and both sides share this
// code.
void FamilyCaiQuanPage::setSlot(const Slot& slot, std::int32_t vip, std::int32_t level)
{
    // The old parts go before the early return, so a call with nothing to show doubles as the way
    // to empty a slot.
    disposeAndClear(*slot.vip);
    disposeAndClear(*slot.level);
    disposeAndClear(*slot.levelTf);
    const auto& plate = *slot.plate;
    if (vip < 1 || level == 0 || !plate) return;
    const double u = Constants::uiScale();
    // The bounds give the visible left edge for both plates. The attacker's plate is mirrored, so
    // its own x is its right edge: at W = 640 and a width of 200, x() is 640 but the bounds start
    // at 440.
    const double plateLeft = plate->getBounds(this).x;
    auto levelPlate = scaledImage(getAtlas(ATLAS), "family_level_bg");
    levelPlate->setX(plateLeft + QZUtil::uiscaleNum(30));
    levelPlate->setY(plate->y() + plate->height());
    addChild(levelPlate);
    auto vipIcon = QZUtil::getImage("icon_vip" + std::to_string(vip), getAtlas(TITLE_ATLAS));
    // Scaled before its height is read, as the centring on the level plate needs the final size.
    vipIcon->setScale(u);
    vipIcon->setTouchable(false);
    vipIcon->setX(levelPlate->x() + levelPlate->width());
    vipIcon->setY(levelPlate->y() + (levelPlate->height() - vipIcon->height()) / 2);
    addChild(vipIcon);
    auto levelTf = plainText(levelPlate->width(), levelPlate->height(), fonts::FontSize::NORMAL(), 0xFFFFFE);
    levelTf->setVAlign("bottom");
    levelTf->setText(std::to_string(level));
    levelTf->setX(levelPlate->x());
    levelTf->setY(levelPlate->y() - QZUtil::uiscaleNum(5));
    // Added after the plate so that the number is drawn over it.
    addChild(levelTf);
    *slot.level = std::move(levelPlate);
    *slot.vip = std::move(vipIcon);
    *slot.levelTf = std::move(levelTf);
}

void FamilyCaiQuanPage::setshouInfo(std::int32_t vip, std::int32_t level)
{
    // The order must match Slot: plate, VIP icon, level plate, level text. The first three have
    // the same type, so a swap would still compile.
    setSlot({&_shoubgImg, &_shouvipimg, &_shoulevelimg, &_shouLevelTf}, vip, level);
}

void FamilyCaiQuanPage::setgongInfo(std::int32_t vip, std::int32_t level)
{
    setSlot({&_gongbgimg, &_gongvipimg, &_gonglevelimg, &_gongLevelTf}, vip, level);
}

// Applies a status in two steps: the delay decides names, slots, countdown and button, then the
// tries limit may override the button and the time text.
void FamilyCaiQuanPage::onStatus(const base::Value& value)
{
    auto status = components::listRender::recordOf<BangCaiquanStatus>(value);
    // A value that is no status, or one that comes while the button does not exist, leaves the
    // held status untouched.
    if (!status || !_caiquanBtn) return;
    // Absent parties are replaced by blank records, so the code below can dereference both.
    if (!status->defender) status->defender = base::make<net::data::banghui::BangCaiquanMember>();
    if (!status->attacker) status->attacker = base::make<net::data::banghui::BangCaiquanMember>();
    _caiquanStatus = status;
    const auto& defender = *status->defender;
    const auto& attacker = *status->attacker;
    if (status->delay < 1) {
        stopCountdown();
        _timeTf->setText("");
        _shouNameTf->setText("");
        _gongNameTf->setText("");
        _caiquanBtn->setIsEnabled(true);
        setgongInfo(0, 0);
        setshouInfo(0, 0);
    } else {
        // The running countdown is removed before its values are replaced and updateTime is added
        // again, so a repeated status restarts it.
        stopCountdown();
        _totalTime = status->delay;
        // Must be set before the first tick: it starts as NaN, and subtracting that would turn
        // _totalTime into NaN too.
        _startTime = platform::getTimer();
        TimerManager::getInstance().add(TimerManager::Function(this, &FamilyCaiQuanPage::updateTime), false, 10);
        _shouNameTf->setText(nameOf(defender.name));
        _gongNameTf->setText(nameOf(attacker.name));
        setshouInfo(defender.vip, defender.level);
        setgongInfo(attacker.vip, attacker.level);
        const auto* centre = data::ManagerSupport::dataCenter();
        // Without a data centre `me` is 0, so a defender with an id of 1 or more counts as
        // somebody else.
        const std::int32_t me = centre ? centre->playerId : 0;
        _caiquanBtn->setIsEnabled(defender.player_id >= 1 && defender.player_id != me);
    }
    _caiquanTf->setText(std::to_string(status->caiquan_count) + "/" + std::to_string(_caiquan_count));
    // Has to come after both branches, since it overrides the button state they set. The countdown
    // is stopped because its next tick would overwrite the text, and its end would enable the
    // button again. With a limit of 2, a count of 2 shows "2/2" and locks the button.
    if (status->caiquan_count >= _caiquan_count) {
        _caiquanBtn->setIsEnabled(false);
        stopCountdown();
        _timeTf->setText(USED_UP);
    }
    const auto& events = status->events;
    // Lines without an event of their own keep their previous text; a status with one event
    // changes only the first.
    if (events.size() >= 1) _firstInfoTf->setText(getTextInfo(base::Value(events[0])));
    if (events.size() >= 2) _secondInfoTf->setText(getTextInfo(base::Value(events[1])));
}

void FamilyCaiQuanPage::openThrow(bool attacker, bool pingshou)
{
    common::QZPopUpManager::addPopUp(base::make<FamilyCaiQuanPopWindow>(attacker, pingshou), true);
}

// The server must accept the start before the pop-up opens; a value other than 1 only shows the
// notice.
void FamilyCaiQuanPage::onStart(const base::Value& value)
{
    const auto res = components::listRender::recordOf<BangRes>(value);
    if (!res) return;
    if (res->value == 1) {
        openThrow(false, false);
    } else {
        GameHandle::getInstance().addSystemNotice(REFUSED);
    }
}

void FamilyCaiQuanPage::onPrize(const base::Value& value)
{
    const auto result = components::listRender::recordOf<BangCaiquanResult>(value);
    if (!result) return;
    // A draw is not finished: the throw pop-up opens again, the held status stays, and no new
    // status is asked for.
    if (result->win == 0) {
        openThrow(true, true);
        return;
    }
    const std::string own = throwName(result->my_chuquan);
    const std::string other = throwName(result->other_chuquan);
    const std::string opponent = result->attacker.value_or("");
    std::shared_ptr<FamilyCaiQuanResultPopWindow> window;
    if (result->win == 1) {
        // With the status gone, a click before the next status arrives asks to start a duel
        // instead of throwing against the old defender.
        _caiquanStatus.reset();
        window =
            base::make<FamilyCaiQuanResultPopWindow>(result->win, prizeList(result->prizeType), own, other, opponent);
    } else {
        // The winner's throw goes first in both calls. Own 1 against 2 with `win` 1 passes "石头",
        // "剪刀"; own 2 against 1 on a loss passes the same pair, now with the opponent's throw in
        // front.
        window = base::make<FamilyCaiQuanResultPopWindow>(result->win, base::Value::array(), other, own, opponent);
    }
    common::QZPopUpManager::addPopUp(window, true);
    // Brings the tries count, the names and the countdown up to date after the duel.
    requestStatus();
}

void FamilyCaiQuanPage::onZhanJi(const base::Value& value)
{
    common::QZPopUpManager::addPopUp(
        base::make<FamilyCaiQuanZhanJiPopWindow>(components::listRender::recordOf<BangEvents>(value)), true);
}

// Tells the buttons apart by currentTarget, the object the listener was added to. Each comparison
// first checks that the button still exists.
void FamilyCaiQuanPage::onTriggeredListener(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    if (_backBtn && target == _backBtn.get()) {
        data::ManagerSupport::swapPage(BACK_PAGE);
    } else if (_zhanjiBtn && target == _zhanjiBtn.get()) {
        if (auto* client = data::ManagerSupport::client("requestBanghuiEvents"))
            client->modBanghui()->requestBanghuiEvents(7);
    } else if (_caiquanBtn && target == _caiquanBtn.get()) {
        // A defender's name in the held status means there is somebody to challenge; without one
        // the player offers to be the defender.
        if (_caiquanStatus && _caiquanStatus->defender && _caiquanStatus->defender->name) {
            openThrow(true, false);
        } else if (auto* client = data::ManagerSupport::client("requestStartCaiquan")) {
            client->modBanghui()->requestStartCaiquan();
        }
    }
}

// The countdown goes first, because its timer entry calls a method that writes to the texts
// released below.
void FamilyCaiQuanPage::dispose()
{
    stopCountdown();
    // Equal to the listener initUI added, as it binds the same object and method, so removal finds
    // it without a stored copy.
    const auto listener = EventDispatcher::Listener(this, &FamilyCaiQuanPage::onTriggeredListener);
    for (auto* button : {&_caiquanBtn, &_zhanjiBtn, &_backBtn}) {
        if (*button) (*button)->removeEventListener(engine::events::Event::TRIGGERED, listener);
        disposeAndClear(*button);
    }
    // Includes the slot parts, which are empty pointers while no party is shown; setSlot relies on
    // the same call accepting those.
    for (auto* img : {&_familybg, &_quendrelImg, &_talkbgimg, &_talkimg, &_timebg, &_shoubgImg, &_gongbgimg, &_shouimg,
                      &_gongimg, &_infobg, &_infobg1, &_shouvipimg, &_shoulevelimg, &_gongvipimg, &_gonglevelimg})
        disposeAndClear(*img);
    for (auto* tf : {&_timeTf, &_caiquanTf, &_shouNameTf, &_gongNameTf, &_shouLevelTf, &_gongLevelTf, &_firstInfoTf,
                     &_secondInfoTf})
        disposeAndClear(*tf);
    _caiquanStatus.reset();
    // The base class is disposed last, after the page has let go of its own parts.
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family
