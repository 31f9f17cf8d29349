/*
 * Shows a timed gold gamble and plays each try from the button to the result window. setData feeds
 * it: a query record builds or refreshes the page, a result updates that record and rolls the
 * reels, and a message extends the ticker. The last reel to stop starts an effect, whose end opens
 * the window and gives the button back. The countdown drives both the time text and the ticker.
 * drawView needs the record and the loaded atlases, which can come in either order, so several
 * methods try it and it builds at most once per teardown.
 */
#include "qz/ui/displays/qiyu/ZhaoCaiCell.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ZhaoCaiProcessor.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/pop/ZhaoCaiResultWindow.h"
#include "qz/ui/displays/qiyu/CellParts.h"
#include "qz/ui/displays/qiyu/ZhaoCaiNumber.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::huodong::ZhaoCaiMessege;
using net::data::huodong::ZhaoCaiRes;
using net::data::huodong::ZhaoCaiResult;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

constexpr const char* QUERY = "zhaocaiQuery";
constexpr const char* RESULT = "zhaocaiResult";
constexpr const char* MESSAGE = "zhaocaiMsg";
constexpr std::size_t kReels = 5;
// The frame of a cell opened alone, in design units.
constexpr double kAloneHeight = 800;

double u()
{
    return Constants::uiScale();
}

// The interface object itself when it is a container, otherwise its stage view; null when there is
// no interface yet.
std::shared_ptr<engine::display::DisplayObjectContainer> interfaceRoot()
{
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    if (!ui) return nullptr;
    if (auto container = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(ui)) return container;
    return ui->stageView();
}

} // namespace

ZhaoCaiCell::ZhaoCaiCell() : HubCell(false) {}

ZhaoCaiCell::~ZhaoCaiCell() = default;

// Both atlases are named before loading starts, because drawView takes pictures from the page
// atlas and digits from the number atlas.
void ZhaoCaiCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    addAtlas(NUMBER_ATLAS);
    loadAtlas();
    frameWhenAlone(kAloneHeight);
}

void ZhaoCaiCell::initUI()
{
    HubCell::initUI();
    // Picks up a record that was stored before this cell existed, so the page need not wait for
    // another query reply.
    if (auto* centre = data::ManagerSupport::dataCenter())
        _zhaoCaiData = components::listRender::recordOf<ZhaoCaiRes>(centre->getDataByType(QUERY));
    // Draws here when createUIWidthData was called before the atlases were ready; otherwise that
    // method draws later.
    if (_isCreate) drawView();
}

// Marks that the page is wanted. A repeated call does nothing, and with atlases still loading the
// drawing is left to initUI.
void ZhaoCaiCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawView();
}

// Seconds left now. endTime is the number of seconds left at the moment initTime, and the timer
// runs in milliseconds: endTime 100, initTime 5000 and a timer of 7500 give 100 - 2.5, cut to 97.
// The value goes negative once the time is over.
std::int32_t ZhaoCaiCell::leftFromRecord() const
{
    if (!_zhaoCaiData) return 0;
    return std::int32_t(_zhaoCaiData->endTime - (platform::getTimer() - double(_zhaoCaiData->initTime)) / 1000);
}

void ZhaoCaiCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return;
    if (key == QUERY) {
        const auto record = components::listRender::recordOf<ZhaoCaiRes>(data);
        if (!record) return;
        _zhaoCaiData = record;
        _leftTime = leftFromRecord();
        // A built page only needs new texts; otherwise this may be the last thing drawView was
        // waiting for.
        if (built()) {
            updateView();
        } else {
            drawView();
        }
    } else if (key == RESULT) {
        if (!_zhaoCaiData) return;
        const auto result = components::listRender::recordOf<ZhaoCaiResult>(data);
        if (!result) return;
        _zhaoCaiResult = result;
        // The result keeps the price just paid, so this must run before the next line puts the
        // price of the following try into the record.
        _zhaoCaiResult->cost = _zhaoCaiData->cost;
        _zhaoCaiData->cost = result->nextCost;
        _zhaoCaiData->left = result->left;
        _zhaoCaiData->endTime = result->endTime;
        // endTime and initTime belong together: the new remaining time counts from now, and an old
        // initTime would subtract the elapsed seconds twice.
        _zhaoCaiData->initTime = platform::getTimer();
        _leftTime = result->endTime;
        if (built()) {
            updateView();
            // The countdown follows the reply's time from here.
            if (const auto& countdown = currentCountdown(); countdown && countdown->running())
                countdown->start(_zhaoCaiData->endTime + 1, _zhaoCaiData->initTime);
        }
        startEffect();
    } else if (key == MESSAGE) {
        if (!_zhaoCaiData) return;
        const auto message = components::listRender::recordOf<ZhaoCaiMessege>(data);
        if (!message) return;
        // A reference to the record's own array, so the message stays with the record after the
        // display is dropped.
        auto& list = _zhaoCaiData->msg.array;
        list.emplace_back(message->msg ? base::Value(*message->msg) : base::Value());
        // Drops the oldest messages from the front: with eleven in the list and a limit of ten,
        // the first one goes.
        if (list.size() > kMessages) list.erase(list.begin(), list.end() - std::ptrdiff_t(kMessages));
        if (_desc) {
            const std::string value = getMsgString();
            // The field is resized to the whole text because tickerStep compares this height with
            // the clip height to decide whether to scroll. It is kept at 1 or more even for an
            // empty text.
            _desc->setHeight(std::max(1.0, QZUtil::getTextHeight(_desc->width(), value, 0, false)));
            _desc->setText(value);
            startMoveMSG();
        }
    }
}

// Works out the time again from the record, so the seconds spent in the cache are counted. Does
// nothing more than the base call when the page is not built.
void ZhaoCaiCell::resetCacheView()
{
    HubCell::resetCacheView();
    startMoveMSG();
}

void ZhaoCaiCell::addToCache()
{
    HubCell::addToCache();
}

std::int32_t ZhaoCaiCell::playerGold() const
{
    auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->yuanbao : 0;
}

// While the button is disabled a roll is under way, and the gold text is left alone so that the
// new total does not give the prize away. numberEffectEnd writes it once the reels have stopped.
void ZhaoCaiCell::onPlayerDataChanged()
{
    if (_btn && _btn->isEnabled() && _yuanBaoField) _yuanBaoField->setText("现有\r" + std::to_string(playerGold()));
}

std::string ZhaoCaiCell::headline(const char* wording) const
{
    // A started day counts as a whole one: 86400 seconds give 1, 86401 give 2, and 0 gives 0.
    const std::int32_t days = std::int32_t(std::ceil(_leftTime / 86400.0));
    return "招财猫显灵" + std::to_string(days) + wording + std::to_string(_zhaoCaiData ? _zhaoCaiData->left : 0) +
           "次机会！";
}

// Builds the display in drawing order, back to front. A set _bg means the page is already built,
// and removeDisExceptData clears it to allow another build.
void ZhaoCaiCell::drawView()
{
    if (!_zhaoCaiData || !atlasLoadComplete() || _bg) return;
    const auto atlas = getAtlas(ATLAS);
    const auto numbers = getAtlas(NUMBER_ATLAS);
    const double s = u();
    const double width = Constants::StageWidth;
    const double height = hubPageHeight();
    // The scale is set before the picture is returned, because the layout below reads its scaled
    // width and height.
    const auto image = [&](const char* name, double scale = 1) {
        auto picture = QZUtil::getImage(name, atlas);
        picture->setScale(scale * s);
        return picture;
    };
    // For pictures that no later method needs by name: _parts keeps them so that teardown can
    // still drop them.
    const auto part = [this](std::shared_ptr<engine::display::DisplayObject> object) {
        addChild(object);
        _parts.push_back(std::move(object));
    };

    _bg = QZUtil::getImage("bg", atlas);
    // The larger ratio makes the background cover the page, and the overflow is split evenly. A
    // 320 by 480 picture on a 640 by 800 page has ratios 2 and 1.67, so it becomes 640 by 960 and
    // starts at y -80.
    _bg->setScale(std::max(width / _bg->width(), height / _bg->height()));
    _bg->setX((width - _bg->width()) / 2);
    _bg->setY((height - _bg->height()) / 2);
    addChild(_bg);

    _titleBg = image("title_bg");
    addChild(_titleBg);
    // Placed now because the middle panel is fitted above it, but added further down so that it
    // lies over the panel and the price row.
    auto corner = image("006");
    corner->setX(width - corner->width());
    corner->setY(height - corner->height());
    _midBg = image("mid_bg");
    _midBg->setX(halvedPixels(width - _midBg->width()));
    // The middle panel is centred between the title's lower edge and the corner's upper edge, with
    // some overlap allowed at both. With from 100, to 500 and a height of 300 it sits at 150; a
    // height of 500 would give 50, so max holds it at 100 and it does not climb over the title.
    const double from = _titleBg->y() + _titleBg->height() - 10 * s;
    const double to = corner->y() + 50 * s;
    _midBg->setY(std::max(from, from + halvedPixels(to - from - _midBg->height())));
    addChild(_midBg);
    _topRightImg = image("title_right");
    _topRightImg->setX(width - _topRightImg->width());
    addChild(_topRightImg);
    _topMidImg = image("title_center");
    _topMidImg->setX(halvedPixels(width - _topMidImg->width()));
    _topMidImg->setY(-30 * s);
    addChild(_topMidImg);
    _topLeftImg = image("title_left");
    addChild(_topLeftImg);

    _label = cellText(width, 50 * s, headline("天，稳赚不赔！你还有"), FontSize::NORMAL(), 0x000000, "center");
    _label->setY(_midBg->y() + 10 * s);
    addChild(_label);
    auto marker = image("label_left");
    marker->setX(_midBg->x() + 45 * s);
    marker->setY(_label->y() + 40 * s);
    auto timeBg = image("time_bg", 2);
    timeBg->setX(_midBg->x() + 40 * s);
    // The marker is positioned first because this plate takes its y, yet the plate is added first
    // so that the marker lies on top.
    timeBg->setY(marker->y());
    part(timeBg);
    part(marker);
    const double markerRight = marker->x() + marker->width();
    _timeFiled = cellText(width - markerRight, 50 * s, "", FontSize::H2(), 0x5C442A, "left");
    _timeFiled->setX(markerRight);
    _timeFiled->setY(marker->y());
    addChild(_timeFiled);

    // Reels stand side by side, 10 units apart, left to right in the order startEffect hands out
    // the digits. Each reports its stop to the same callback, which counts them.
    for (std::size_t i = 0; i < kReels; ++i) {
        auto reel = base::make<ZhaoCaiNumber>(numbers, atlas, 0);
        reel->setX(_midBg->x() + 55 * s + double(i) * (reel->width() + 10 * s));
        reel->setY(_midBg->y() + 105 * s);
        reel->effectEndFun = base::Callback<void()>(this, &ZhaoCaiCell::numberEffectEnd);
        addChild(reel);
        _numberCells.push_back(reel);
    }

    // With no chances left the price row is not made and its fields stay null, so the methods that
    // use them test for that.
    if (_zhaoCaiData->left >= 1) {
        _zhaoCai = image("front_red", 2);
        _zhaoCai->setX(halvedPixels(width - _zhaoCai->width()));
        _zhaoCai->setY(_midBg->y() + 140 * s);
        addChild(_zhaoCai);
        _xueField = cellText(60 * s, 60 * s, "需", FontSize::H1(), 0xFFFFFE, "left");
        _xueField->setX(230 * s);
        _xueField->setY(_zhaoCai->y() + 20 * s);
        addChild(_xueField);
        _yuanBao = iconImage("icon_gold", s);
        const double iconX = _xueField->x() + 50 * s;
        if (_yuanBao) {
            _yuanBao->setX(iconX);
            _yuanBao->setY(_xueField->y() + 10 * s);
            addChild(_yuanBao);
        }
        _reqireField = cellText(200 * s, 60 * s, std::to_string(_zhaoCaiData->cost), FontSize::H1(), 0xFFFFFE, "left");
        // Without an icon the price moves left by the icon's width.
        _reqireField->setX(iconX + (_yuanBao ? _yuanBao->width() : 0) + 20 * s);
        _reqireField->setY(_xueField->y());
        addChild(_reqireField);
    }

    part(corner);
    auto board = image("notice_bg");
    board->setX(halvedPixels(width - board->width()));
    board->setY(height - board->height());
    part(board);
    _descPanel = base::make<components::QZKitControl>();
    _descPanel->setX(board->x());
    _descPanel->setY(board->y());
    // tickerStep uses this same height as the lower edge of the visible text, so it must match the
    // clip rectangle.
    _clipHeight = std::max(0.0, board->height() - 5 * s);
    _descPanel->setClipRect(base::Rectangle(0, 0, board->width(), _clipHeight));
    addChild(_descPanel);
    const std::string messages = getMsgString();
    _desc =
        cellText(board->width(),
                 std::max(1.0, QZUtil::getTextHeight(board->width(), messages, std::int32_t(FontSize::NORMAL()), true)),
                 messages, FontSize::NORMAL(), 0xF2CD6F, "center", true);
    // Inside the clipped panel the text's y counts from the panel's top, so 0 means the first line
    // is in view.
    _descPanel->addChild(_desc);

    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(image("btn_get"));
    _btn->setDownSkin(image("btn_get_down"));
    _btn->setDisabledSkin(image("btn_get_disabled"));
    // Validated here because the next two lines read the button's width and height.
    _btn->validate();
    _btn->setX(corner->x() - _btn->width());
    _btn->setY(board->y() + 20 * s - _btn->height());
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ZhaoCaiCell::onTrigger));

    _yuanBaoField =
        cellText(150 * s, 100 * s, "现有\r" + std::to_string(playerGold()), FontSize::NORMAL(), 0x5C442A, "left", true);
    _yuanBaoField->setMx(10);
    _yuanBaoField->setY(_btn->y() + 60 * s);
    addChild(_yuanBaoField);
    if (auto gold = iconImage("icon_gold", s)) {
        gold->setX(_yuanBaoField->x() + 55 * s);
        gold->setY(_yuanBaoField->y());
        part(gold);
    }
    addChild(_btn);

    // Must come last, since it needs the background and the label. It also corrects the headline,
    // which was written above with whatever _leftTime held, 0 if the record came through initUI.
    startMoveMSG();
}

void ZhaoCaiCell::updateView()
{
    if (!_zhaoCaiData || !_label) return;
    _label->setText(headline("天，只赚不赔！你还有"));
    // After the last chance the price is left as it is, since the row stays hidden then.
    if (_zhaoCaiData->left > 0 && _reqireField) _reqireField->setText(std::to_string(_zhaoCaiData->cost));
}

// Restarts the countdown from the record and refreshes the headline. Used after a build, after a
// message and on return from the cache; without a record or a built page it does nothing.
void ZhaoCaiCell::startMoveMSG()
{
    if (!_zhaoCaiData || !built()) return;
    _leftTime = leftFromRecord();
    _label->setText(headline("天，稳赚不赔！你还有"));
    // The steps count from the record's arrival: int(endTime − elapsed) − 1 at once.
    countdown(CellCountdown::kLuckyCat, CellCountdown::Step(this, &ZhaoCaiCell::updateText))
        .start(_zhaoCaiData->endTime, _zhaoCaiData->initTime);
}

// One countdown step. Once the time is negative the last text stays, but the ticker goes on.
void ZhaoCaiCell::updateText(std::int32_t left)
{
    _leftTime = left;
    if (_leftTime >= 0 && _timeFiled) _timeFiled->setText(getTimeString());
    tickerStep();
}

void ZhaoCaiCell::tickerStep()
{
    // Two steps only count up, and the third resets the counter and moves the text.
    if (_timeGap != 2) {
        ++_timeGap;
        return;
    }
    _timeGap = 0;
    if (!_desc) return;
    const double h = _desc->height();
    if (h <= _clipHeight) return;
    // The last line has already been shown, so the text jumps back to the top without a tween and
    // waits for the next move.
    if (_desc->y() + h <= _clipHeight) {
        _desc->setY(0);
        return;
    }
    double target = _desc->y() - FontSize::NORMAL() - 3 * u();
    // Snaps the final move so that the text ends flush with the board. At scale 1, with a height
    // of 200, a clip height of 95 and a target of -103, the bottom would be 2 units below the
    // edge, so the target becomes -105.
    if (std::abs(target + h - _clipHeight) < 5 * u()) target = _clipHeight - h;
    const auto juggler = kit::core::CurrentEngine::juggler();
    if (!juggler) return;
    // The earlier tween is taken off first, so that two tweens do not move the text at once.
    if (_tween) juggler->remove(_tween.get());
    _tween = base::make<engine::animation::Tween>(_desc, 1.0, engine::animation::Transitions::LINEAR);
    _tween->moveTo(_desc->x(), target);
    juggler->add(_tween);
}

// Splits the seconds by taking off each larger unit in turn, without padding: 93784 gives 1 day, 2
// hours, 3 minutes and 4 seconds.
std::string ZhaoCaiCell::getTimeString() const
{
    const std::int32_t t = _leftTime;
    const std::int32_t d = t / 86400;
    const std::int32_t h = (t - d * 86400) / 3600;
    const std::int32_t m = (t - d * 86400 - h * 3600) / 60;
    const std::int32_t sec = t - d * 86400 - h * 3600 - m * 60;
    return std::to_string(d) + "天" + std::to_string(h) + "小时" + std::to_string(m) + "分钟" + std::to_string(sec) +
           "秒";
}

std::string ZhaoCaiCell::getMsgString() const
{
    std::string out;
    if (!_zhaoCaiData) return out;
    bool first = true;
    for (const auto& message : _zhaoCaiData->msg) {
        if (!first) out += "\r";
        first = false;
        // An empty message still takes up a line.
        out += message.isNullish() ? std::string() : message.toString();
    }
    return out;
}

void ZhaoCaiCell::showPriceRow(bool shown)
{
    for (engine::display::DisplayObject* object : {static_cast<engine::display::DisplayObject*>(_zhaoCai.get()),
                                                   static_cast<engine::display::DisplayObject*>(_reqireField.get()),
                                                   static_cast<engine::display::DisplayObject*>(_xueField.get()),
                                                   static_cast<engine::display::DisplayObject*>(_yuanBao.get())}) {
        if (object) object->setVisible(shown);
    }
}

// Nothing in the record changes here: the chances and the next price wait for the reply in
// setData. The hidden price row comes back in oneEffectStopHandler if chances remain.
void ZhaoCaiCell::onTrigger(engine::events::Event*)
{
    if (!_zhaoCaiData) return;
    auto& handle = game::handlers::GameHandle::getInstance();
    if (_leftTime < 1) {
        handle.addSystemNotice("报告队长，本次活动已经结束！");
        return;
    }
    if (_zhaoCaiData->left < 1) {
        handle.addSystemNotice("报告队长，您的次数已经用完！");
        return;
    }
    auto* centre = data::ManagerSupport::dataCenter();
    if (!centre || !centre->checkYuanBaoEnough(_zhaoCaiData->cost)) return;
    if (const auto client = data::ManagerSupport::client("requestZhaoCai")) client->modZhaocai()->requestZhaoCai();
    showPriceRow(false);
}

void ZhaoCaiCell::startEffect()
{
    if (!_zhaoCaiResult) return;
    const std::string won = std::to_string(std::max(0, _zhaoCaiResult->ybCount));
    // More than five digits: the last five.
    const std::string shown = won.size() > kReels ? won.substr(won.size() - kReels) : won;
    // Shorter numbers are filled with zeros on the left: 123 has pad 2 and shows 0 0 1 2 3, while
    // 1234567 was cut to 34567 and has pad 0.
    const std::size_t pad = kReels - shown.size();
    for (std::size_t i = 0; i < _numberCells.size() && i < kReels; ++i) {
        const auto& reel = _numberCells[i];
        // The digit and the number of turns must be set before the roll starts, because the reel
        // compares against both to know when to stop.
        reel->setCount(i < pad ? 0 : shown[i - pad] - '0');
        reel->maxLoopTime = std::int32_t(kReels - i);
        reel->startEffect();
    }
    if (_btn) _btn->setIsEnabled(false);
    _callBackCount = 0;
}

void ZhaoCaiCell::numberEffectEnd()
{
    // Equality lets just the last reel through, so the effect starts once per roll.
    if (++_callBackCount != std::int32_t(_numberCells.size())) return;
    if (_effectSet) _effectSet->clear();
    _effectSet = data::EffectSlot::makeSet(
        base::Value::array(
            {base::Value::object({{"effectKey", skills::effects::EffectFactory::KEY_ZhaoCai}, {"data", nullptr}})}),
        interfaceRoot());
    if (_yuanBaoField) _yuanBaoField->setText("现有\r" + std::to_string(playerGold()));
    if (!_effectSet) return;
    // The stop handler is set before loading begins. From here control passes through effectloadok
    // to the start of the effect, and then to oneEffectStopHandler.
    _effectSet->setFuncOneEffectStop(
        skills::effects::EffectSet::StopFunction(this, &ZhaoCaiCell::oneEffectStopHandler));
    _effectSet->loadRes(skills::effects::EffectSet::ReadyFunction(this, &ZhaoCaiCell::effectloadok));
}

void ZhaoCaiCell::effectloadok()
{
    // Index 0 is the single entry the set was made with. The slot may have been emptied by a
    // teardown while loading.
    if (_effectSet) _effectSet->startByIndex(0);
}

void ZhaoCaiCell::oneEffectStopHandler(std::int32_t)
{
    // The slot is emptied before clear() runs, so a stop call raised by clear() finds null and
    // returns instead of opening a second result window.
    const auto set = std::exchange(_effectSet, nullptr);
    if (!set) return; // a teardown's clear
    set->clear();
    common::QZPopUpManager::addPopUp(base::make<pop::ZhaoCaiResultWindow>(base::Value(_zhaoCaiResult)), true);
    if (_btn) _btn->setIsEnabled(true);
    if (_zhaoCaiData && _zhaoCaiData->left > 0) {
        showPriceRow(true);
        if (_reqireField) _reqireField->setText(std::to_string(_zhaoCaiData->cost));
    }
    // Back to zeros for the next try.
    for (const auto& reel : _numberCells) reel->setCount(0);
}

// Drops the display but keeps the record and the last result, so drawView can build the page again
// from them.
void ZhaoCaiCell::removeDisExceptData()
{
    // Emptying the slot first makes oneEffectStopHandler return early if clearing calls it, so no
    // window opens during teardown.
    if (const auto set = std::exchange(_effectSet, nullptr)) set->clear();
    if (_tween) {
        // The juggler would otherwise go on moving a text that is being dropped.
        if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(_tween.get());
        _tween = nullptr;
    }
    if (_btn) _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &ZhaoCaiCell::onTrigger));
    for (const auto& reel : _numberCells) {
        reel->removeFromParent();
        // Disposing a reel also clears its end callback, so it can no longer report to this cell.
        reel->dispose();
    }
    _numberCells.clear();
    if (_desc) _desc->removeFromParent(true);
    for (auto* object : {&_bg, &_topLeftImg, &_topMidImg, &_topRightImg, &_titleBg, &_midBg, &_zhaoCai, &_yuanBao}) {
        // Setting _bg to null makes built() false, which the guards in drawView and startMoveMSG
        // rely on.
        if (*object) (*object)->removeFromParent(true);
        *object = nullptr;
    }
    for (auto* field : {&_desc, &_timeFiled, &_reqireField, &_xueField, &_label, &_yuanBaoField}) {
        if (*field) (*field)->removeFromParent(true);
        *field = nullptr;
    }
    for (const auto& object : _parts) object->removeFromParent(true);
    _parts.clear();
    if (_descPanel) _descPanel->removeFromParent(true);
    _descPanel = nullptr;
    if (_btn) _btn->removeFromParent(true);
    _btn = nullptr;
    HubCell::removeDisExceptData();
}

void ZhaoCaiCell::dispose()
{
    removeDisExceptData();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
