/*
 * Builds the battlefield from its atlas, then repaints it from three kinds of record that setData
 * stores in the shared KouYeManager before showing them. Two clocks drive it: the juggler counts
 * the revival down through advanceTime and moves the log lines, while TimerManager calls
 * timeRollText, which takes attacks from the manager's queue. The buttons send requests and change
 * no fight state themselves; the next player record goes through updateView, which sets the action
 * buttons again. Both clocks refer to the page, so dispose has to take the page, its tweens and
 * its timer off them before the base class is disposed.
 */
#include "qz/ui/displays/qiyu/kouye/KouYeFightPage.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/WorldBossProcessor.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/KouYeParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using engine::events::TouchEvent;
using engine::text::TextField;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;
using Key = qz::game::dataCenter::ClientDataType;

constexpr std::uint32_t kYellow = 0xFFFF66;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kOrange = 0xE87400;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// The log's slots, design units: four shown, the parking slot above them.
constexpr std::array<double, KouYeFightPage::kLines> kSlots{20, 60, 100, 140, -45};
constexpr double kLineHeight = 40;
constexpr double kTweenSeconds = 0.5;
constexpr std::int32_t kTicksPerSecond = 10;

// The record under a key: the record itself, or one read from a plain object; null otherwise.
template <class Record>
std::shared_ptr<Record> recordOf(const base::Value& data)
{
    // A record that is already typed is passed on as it is, so the manager and the page then share
    // one object; a plain object is parsed into a new one.
    if (auto record = data.asObject<Record>()) return record;
    if (!data.isObject()) return nullptr;
    auto record = base::make<Record>();
    record->fromObject(data);
    return record;
}

// The result can be null, and each caller tests it before use.
KouYeManager* manager()
{
    return data::manager<KouYeManager>();
}

std::shared_ptr<components::QZIconLabel> iconLabel(const char* icon, const std::string& text, std::uint32_t color)
{
    // 80 design units: the widest text, "+20%", on one line at every scale.
    auto label = base::make<components::QZIconLabel>(80 * Constants::uiScale(), 6, color);
    label->setIcon(icon);
    label->setText(text);
    label->setTouchable(false);
    return label;
}

// The member is emptied before the part is disposed, so code reached during the disposal already
// finds null there, while the exchanged pointer keeps the part alive until the call returns. An
// empty member is skipped, so dropping twice does nothing.
template <class Part>
void drop(std::shared_ptr<Part>& part)
{
    if (part) std::exchange(part, nullptr)->removeFromParent(true);
}

} // namespace

KouYeFightPage::KouYeFightPage() = default;

KouYeFightPage::~KouYeFightPage() = default;

void KouYeFightPage::initialize()
{
    UIWindow::initialize();
    // Registered before the load starts; initUI and buildLog fetch the atlas by this same name.
    addAtlas(ATLAS);
    loadAtlas();
}

void KouYeFightPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double w = Constants::StageWidth, h = Constants::StageHeight, u = Constants::uiScale();

    auto bg = QZUtil::getImage("sence_bg", atlas);
    // The larger ratio makes the picture cover the stage in both directions. On a 640 by 960 stage
    // a 320 by 400 picture gets max(2, 2.4) = 2.4, becomes 768 wide and is centred at x = -64. The
    // inner max keeps a zero size from being a divisor.
    bg->setScale(std::max(w / std::max(1.0, bg->width()), h / std::max(1.0, bg->height())));
    bg->setX(std::int32_t(w - bg->width()) >> 1);
    addChild(bg);
    _bgImg = bg;

    // The boss's hit points across the stage.
    _hpBar = base::make<kit::controls::ProgressBar>();
    _hpBar->setDirection(kit::controls::ProgressBar::DIRECTION_HORIZONTAL);
    _hpBar->setMinimum(0);
    _hpBar->setTouchable(false);
    const auto barBg = QZUtil::getImage("bar_hp_bg", atlas);
    // Read before the skins are stretched: the background, the fill, the mask and the text below
    // are all sized or placed by this one height.
    const double barHeight = barBg->height() * u;
    barBg->setWidth(w);
    barBg->setHeight(barHeight);
    const auto fill = QZUtil::getImage("bar_hp_fillskin", atlas);
    fill->setWidth(2); // its length at the minimum: an empty bar shows none of it
    fill->setHeight(barHeight);
    _hpBar->setBackgroundSkin(barBg);
    _hpBar->setFillSkin(fill);
    _hpBar->setWidth(w);
    _hpBar->setHeight(barHeight);
    _hpBar->setY(30 * u);
    addChild(_hpBar);
    const auto mask = QZUtil::getImage("bar_hp_mask", atlas);
    mask->setWidth(w);
    mask->setHeight(barHeight);
    mask->setY(_hpBar->y());
    mask->setTouchable(false);
    // Added after the bar, so it is drawn over it.
    addChild(mask);
    auto yun = scaledImage(atlas, "bar_hp_yun");
    // Centred on the bar's height, also when it is the taller one: 50 on a bar of 30 gives -20 >>
    // 1 = -10, so it starts 10 pixels above the bar.
    yun->setY(_hpBar->y() + (std::int32_t(barHeight - yun->height()) >> 1));
    addChild(yun);
    _hpYun = yun;

    _selfInfo = textField(w, 40 * u, kYellow, fonts::FontSize::NORMAL());
    _selfInfo->setY(_hpBar->y() + barHeight + 14 * u);
    addChild(_selfInfo);
    _cdLable = textField(w, 40 * u, kRed, fonts::FontSize::NORMAL());
    _cdLable->setY(_selfInfo->y() + 40 * u);
    addChild(_cdLable);
    const auto glow = scaledImage(atlas, "guang");
    glow->setX(std::int32_t(w - glow->width()) >> 1);
    glow->setY(_cdLable->y() + 44 * u);
    glow->setTouchable(false);
    addChild(glow);

    // The four buttons on one line under the glow, centred on its middle.
    const double row = glow->y() + glow->height() + 50 * u;
    // Fills the member it is given and hangs the button's middle on the row, so buttons of
    // different heights still line up. All four share one listener; onTouch tells them apart by
    // the event's current target.
    const auto place = [&](std::shared_ptr<components::QZButton>& made, const char* name, double x) {
        made = skinnedButton(atlas, name);
        made->setX(x);
        made->setY(row - std::floor(made->height() / 2));
        made->addEventListener(TouchEvent::TOUCH, Listener(this, &KouYeFightPage::onTouch));
        addChild(made);
    };
    place(_quitBtn, "btn_quit", 10 * u);
    _quitBtn->setName("btn_quit"); // for whoever leaves the page as a player does (the end-to-end runs)
    place(_fuHuoBtn, "btn_ljfh", 118 * u);
    // The x of 0 is provisional, because the width needed for centring is known only once the
    // button exists. The next button is placed from this one's right edge, so it has to come after
    // the centring.
    place(_duizhanBtn, "btn_duizhen", 0);
    _duizhanBtn->setX(std::int32_t(w - _duizhanBtn->width()) >> 1);
    place(_yhcsBtn, "btn_yhcs", _duizhanBtn->x() + _duizhanBtn->width() + 8 * u);

    _goldLabel = iconLabel("gold", "2", kWhite);
    // Centres a strip of 40 units under the button, not the label's full 80: at scale 1 a button
    // 120 wide puts the label 40 to the right of the button's left edge.
    _goldLabel->setX(_fuHuoBtn->x() + std::floor((_fuHuoBtn->width() - 40 * u) / 2));
    _goldLabel->setY(_fuHuoBtn->y() + _fuHuoBtn->height() + 4 * u);
    addChild(_goldLabel);
    // Under the bonus revival: its price and its bonus side by side.
    _goldLabel2 = iconLabel("gold", "10", kOrange);
    _goldLabel2->setX(_yhcsBtn->x());
    _goldLabel2->setY(_goldLabel->y());
    addChild(_goldLabel2);
    _gongjiLb = iconLabel("attack", "+20%", kOrange);
    _gongjiLb->setX(_goldLabel2->x() + 74 * u);
    _gongjiLb->setY(_goldLabel->y());
    addChild(_gongjiLb);

    // The log, the ranking's title and later the ranking, in one column to the bottom.
    double bottom = 0;
    for (const auto* b : {&_quitBtn, &_fuHuoBtn, &_duizhanBtn, &_yhcsBtn})
        bottom = std::max(bottom, (*b)->y() + (*b)->height());
    // Below the labels under the buttons too, by what they draw (an icon is taller than a label's
    // nominal 20 pixels at most scales).
    for (const auto* label : {&_goldLabel, &_goldLabel2, &_gongjiLb})
        bottom = std::max(bottom, (*label)->getBounds(this).bottom());
    _container = base::make<kit::controls::ScrollContainer>();
    _container->setY(bottom + 10 * u);
    _container->setWidth(w);
    // What is left of the stage below the labels, or 0 when they already reach its end.
    _container->setHeight(std::max(0.0, h - _container->y()));
    auto column = base::make<kit::layout::VerticalLayout>();
    column->setHorizontalAlign("center");
    column->setGap(6 * u);
    _container->setLayout(column);
    _container->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _container->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(_container);
    buildLog(w);
    auto title = scaledImage(atlas, "btn_rank");
    title->setTouchable(false);
    _container->addChild(title);
    _rankTitle = title;

    // Has to follow all the building above: updateView writes into the bar, the texts and the
    // buttons, and the ranking is appended to the column below its title. The answer to the
    // request that follows comes in later and repaints the same parts.
    updateViewByTmpDate();
    if (auto* client = data::ManagerSupport::client("requestEnterFight")) client->modWorldBoss()->requestEnterFight();
}

void KouYeFightPage::buildLog(double /*width*/)
{
    const auto atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();
    auto box = base::make<engine::display::Sprite>();
    auto bg = scaledImage(atlas, "info_bg");
    box->addChild(bg);
    _tfBgImg = bg;
    _rollTextContainer = base::make<components::QZKitControl>();
    // The clip starts at 0 and hides the parking slot: at scale 1 a parked line covers -45 to -5,
    // wholly above it.
    _rollTextContainer->setClipRect(base::Rectangle(0, 0, bg->width(), std::max(0.0, bg->height() - 10 * u)));
    for (std::size_t i = 0; i < kLines; ++i) {
        _tfPOsArr[i] = std::int32_t(kSlots[i] * u);
        auto line = textField(bg->width() - 20 * u, kLineHeight * u, kWhite, fonts::FontSize::LITTLE_SMALL(), "left");
        line->setX(10 * u);
        line->setY(_tfPOsArr[i]);
        line->setVisible(i + 1 < kLines); // the parked line
        _rollTextContainer->addChild(line);
        // A line's index in this array is also the index of its slot; updateRollTextNow keeps the
        // two in step by rotating the array.
        _rollTextArr.push_back(std::move(line));
    }
    box->addChild(_rollTextContainer);
    _container->addChild(box);
}

void KouYeFightPage::setData(std::string_view key, const base::Value& data)
{
    auto* kouye = manager();
    if (key == Key::KOUYELAIXI_ENTERFIGHT) {
        // Kept first and shown second: before the page is built updateView returns at once, and
        // initUI later shows the record from the manager.
        const auto info = recordOf<PlayerInfo>(data);
        if (kouye) kouye->tmpPlayerInfo = info;
        updateView(info);
    } else if (key == Key::KOUYELAIXI_ACTIVEPAIHANG) {
        const auto ranking = recordOf<ActivePaiHang>(data);
        if (kouye) kouye->tmpDamageRankData = ranking;
        updateDamageRankView(ranking);
    } else if (key == Key::KOUYELAIXI_PLAYERINFO) {
        if (!kouye) return;
        // The queue is absent until the first attack arrives, and updateRollText does nothing
        // while it is. The page is not its owner, so attacks left over from one visit roll on in
        // the next.
        if (!kouye->tmpPlayerDamageInfo) kouye->tmpPlayerDamageInfo.emplace();
        const auto info = recordOf<AttackInfo>(data);
        if (info && !info->name.value_or("").empty() && info->count != 0) {
            kouye->tmpPlayerDamageInfo->push_back(info);
            if (_hpBar) _hpBar->setValue(info->hp);
        }
        // Called for a rejected attack too, since the timer stops itself when few attacks are left
        // and this starts it again.
        updateRollText();
    }
}

void KouYeFightPage::updateView(const std::shared_ptr<PlayerInfo>& info)
{
    if (!info || !_hpBar) return;
    _hpBar->setMaximum(std::max(0, info->bossMaxHp)); // never below the minimum, which refuses a value
    _hpBar->setValue(info->bossCurHp);
    _selfInfo->setText("本队伍已攻击：" + std::to_string(info->count) + "次，共伤血：" +
                       std::to_string(info->totalDamage));
    _cdLable->setText("复活剩余时间：" + std::to_string(info->cd < 1 ? 0 : info->cd) + "秒");
    // The price for the next purchase: after 3 purchases 10 + 5 × 3 = 25; with none it is the 10
    // the label was built with.
    _goldLabel2->setText(std::to_string(10 + 5 * std::int64_t(info->buyCount))); // no overflow on any count
    // A state without waiting also ends a countdown that an earlier record started, and replaces
    // the text set just above.
    if (info->cd < 1) {
        _totalTime = 0;
        _cdLable->setText("可以对战");
        setWaiting(false);
        leaveClock();
        return;
    }
    setWaiting(true);
    // A record that comes during a countdown resets the remaining time to its own value; the page
    // is already on the juggler then and is not added again.
    _totalTime = info->cd;
    const auto juggler = kit::core::CurrentEngine::juggler();
    if (juggler && !juggler->contains(this))
        juggler->add(std::static_pointer_cast<engine::animation::IAnimatable>(sharedAs<KouYeFightPage>()));
}

// The revivals and the attack exclude each other. The quit button is left out, so leaving stays
// possible in both states. The buttons must exist, which the callers ensure by testing the bar or
// the countdown text first.
void KouYeFightPage::setWaiting(bool waiting)
{
    _fuHuoBtn->setIsEnabled(waiting);
    _yhcsBtn->setIsEnabled(waiting);
    _duizhanBtn->setIsEnabled(!waiting);
}

void KouYeFightPage::leaveClock()
{
    // Also called when the page is not on the clock, for example for a record whose cd is 0.
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(this);
}

void KouYeFightPage::advanceTime(double seconds)
{
    if (!_cdLable) return;
    _totalTime -= seconds;
    // Rounded down: with cd 3 and 0.5 s gone, 2.5 shows as 2, and the last fraction of a second
    // shows as 0 while the revivals are still enabled. A step past zero would show -1, but the
    // text is replaced below in the same call.
    _cdLable->setText("复活剩余时间：" + std::to_string(std::int64_t(std::floor(_totalTime))) + "秒");
    if (_totalTime > 0) return;
    _cdLable->setText("可以对战");
    setWaiting(false);
    leaveClock();
}

void KouYeFightPage::onTouch(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<TouchEvent*>(event);
    if (!touches || !stage() || !touches->getTouch(stage(), engine::events::TouchPhase::BEGAN)) return;
    auto* target = event->currentTarget();
    // Disabled before anything is sent, so a second tap cannot send a second fight request while
    // the first is unanswered.
    for (const auto* action : {&_yhcsBtn, &_fuHuoBtn, &_duizhanBtn})
        if (*action) (*action)->setIsEnabled(false);
    common::Loading::showLoading(10, "");
    auto* client = data::ManagerSupport::client("requestFight");
    const auto boss = client ? client->modWorldBoss() : nullptr;
    // The request goes out before the page swap, because the swap disposes this page; nothing
    // after it may use the page's members. The swap happens without a client too.
    if (target == _quitBtn.get()) {
        if (boss) boss->requestLeave();
        data::ManagerSupport::swapPage(qz::common::SwitchConfig::values().openQiYuFenli ? "09" : "04");
    } else if (target == _duizhanBtn.get()) {
        if (boss) boss->requestFight(std::string("0"));
    } else if (target == _fuHuoBtn.get()) {
        if (boss) boss->requestFight(std::string("1"));
    } else if (target == _yhcsBtn.get()) {
        if (boss) boss->requestFight(std::string("2"));
    }
}

void KouYeFightPage::updateDamageRankView(const std::shared_ptr<ActivePaiHang>& ranking)
{
    if (!_container) return;
    // The rows are computed before the old panel goes, and the new panel is appended at the end of
    // the column, which keeps it under the title.
    auto rows = KouYeManager::getDamageRankListData(ranking);
    drop(_rankPanel);
    _rankPanel = base::make<DamageRankPanel>(std::move(rows));
    _container->addChild(_rankPanel);
}

void KouYeFightPage::updateViewByTmpDate()
{
    auto* kouye = manager();
    if (!kouye) return;
    if (kouye->tmpPlayerInfo) updateView(kouye->tmpPlayerInfo);
    if (kouye->tmpDamageRankData) updateDamageRankView(kouye->tmpDamageRankData);
    updateRollText();
}

// With the name 甲, count 3 and damage 500 this gives "甲队伍第3次攻击，伤500血"; a missing name is written
// as nothing.
std::string KouYeFightPage::lineText(const AttackInfo& info)
{
    return info.name.value_or("") + "队伍第" + std::to_string(info.count) + "次攻击，伤" + std::to_string(info.damage) +
           "血";
}

void KouYeFightPage::updateRollText()
{
    auto* kouye = manager();
    if (!kouye || !kouye->tmpPlayerDamageInfo) return;
    auto& queue = *kouye->tmpPlayerDamageInfo;
    // With 31 attacks numbered 0 to 30 the cut leaves 0 to 4 and then 30 down to 26. A queue over
    // the limit is longer than both halves together, so they cannot overlap; exactly 30 stays
    // uncut.
    if (queue.size() > kQueueLimit) {
        // The 5 oldest in their order, then the 5 newest, newest first.
        KouYeManager::AttackQueue cut(queue.begin(), queue.begin() + kCutTo / 2);
        cut.insert(cut.end(), queue.rbegin(), queue.rbegin() + kCutTo / 2);
        queue = std::move(cut);
    }
    auto& timers = TimerManager::getInstance();
    // Built afresh wherever it is needed: the timer list matches it by object and method, so no
    // handle is kept for the removal.
    const TimerManager::Function roll(this, &KouYeFightPage::timeRollText);
    if (queue.empty()) {
        timers.remove(roll);
    } else if (!timers.isExist(roll)) {
        timers.add(roll, false, kTicksPerSecond);
    }
}

void KouYeFightPage::timeRollText()
{
    auto* kouye = manager();
    const TimerManager::Function roll(this, &KouYeFightPage::timeRollText);
    // This also ends a timer that was started by an attack arriving before the lines were built;
    // initUI starts it again through updateRollText.
    if (_rollTextArr.empty() || !kouye || !kouye->tmpPlayerDamageInfo || kouye->tmpPlayerDamageInfo->empty()) {
        TimerManager::getInstance().remove(roll);
        return;
    }
    auto& queue = *kouye->tmpPlayerDamageInfo;
    // With 7 queued attacks three ticks roll one each and leave 4; the fourth tick writes those
    // into the four visible lines and stops the timer.
    if (queue.size() < _rollTextArr.size()) {
        // Too few to roll: shown as they are, and kept.
        for (std::size_t i = 0; i < queue.size(); ++i)
            if (queue[i]) _rollTextArr[i]->setText(lineText(*queue[i]));
        TimerManager::getInstance().remove(roll);
        return;
    }
    const auto oldest = queue.front();
    queue.pop_front();
    updateRollTextNow(oldest);
}

void KouYeFightPage::updateRollTextNow(const std::shared_ptr<AttackInfo>& info)
{
    if (_rollTextArr.empty()) return;
    // The parked line is about to travel from above the box down to the bottom slot, so it is
    // hidden to keep it from crossing the other lines.
    if (_rollTextArr.size() > 1) _rollTextArr.back()->setVisible(false);
    // Lines A B C D P become B C D P A: each moves up one slot, P heads for the bottom with the
    // text it got in the previous roll, and A takes the new text to the parking slot. An attack
    // therefore appears at the bottom one roll after it left the queue.
    std::rotate(_rollTextArr.begin(), _rollTextArr.begin() + 1, _rollTextArr.end());
    if (info) _rollTextArr.back()->setText(lineText(*info));
    // Finished tweens are done with: only those still moving are kept for the disposal.
    const auto juggler = kit::core::CurrentEngine::juggler();
    std::erase_if(_tweenVec, [&](const std::shared_ptr<Tween>& tween) {
        return tween->isComplete() || !juggler || !juggler->contains(tween.get());
    });
    for (std::size_t i = 0; i < _rollTextArr.size(); ++i) {
        auto tween = base::make<Tween>(_rollTextArr[i], kTweenSeconds, Transitions::EASE_IN_OUT);
        tween->animate("y", _tfPOsArr[i]);
        // The index still names the same line when the tween ends, since 0.5 s is shorter than the
        // second between two rolls.
        tween->setOnComplete(Tween::Call(this, [this, i](const Tween::Args&) { tweenComplete(i); }));
        if (juggler) juggler->add(tween);
        _tweenVec.push_back(std::move(tween));
    }
}

// Of five lines, index 3 is the one that has just reached the bottom slot and is shown again. The
// size test comes first, so an empty array is never indexed.
void KouYeFightPage::tweenComplete(std::size_t index)
{
    if (_rollTextArr.size() > 2 && index == _rollTextArr.size() - 2) _rollTextArr[index]->setVisible(true);
}

std::size_t KouYeFightPage::runningTweens() const
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    return std::size_t(std::count_if(_tweenVec.begin(), _tweenVec.end(), [&](const std::shared_ptr<Tween>& tween) {
        return juggler && juggler->contains(tween.get());
    }));
}

// Empties the line array as well as dropping the lines, because timeRollText takes an empty array
// as its sign to stop.
void KouYeFightPage::remvoeRollText()
{
    for (auto& line : _rollTextArr) drop(line);
    _rollTextArr.clear();
    drop(_rollTextContainer);
    TimerManager::getInstance().remove(TimerManager::Function(this, &KouYeFightPage::timeRollText));
}

void KouYeFightPage::dispose()
{
    _totalTime = 0;
    // Runs over pointers to the members, so drop empties the members themselves. The listener is
    // taken off while the button still exists.
    for (auto* b : {&_quitBtn, &_duizhanBtn, &_fuHuoBtn, &_yhcsBtn}) {
        if (*b) (*b)->removeEventListener(TouchEvent::TOUCH, Listener(this, &KouYeFightPage::onTouch));
        drop(*b);
    }
    drop(_goldLabel);
    drop(_goldLabel2);
    drop(_gongjiLb);
    drop(_selfInfo);
    drop(_cdLable);
    drop(_hpBar);
    drop(_hpYun);
    drop(_bgImg);
    drop(_rankTitle);
    drop(_rankPanel);
    remvoeRollText();
    drop(_tfBgImg);
    drop(_container);
    leaveClock();
    // The tweens' completion calls capture this page, so those still moving must leave the juggler
    // before the page goes.
    if (const auto juggler = kit::core::CurrentEngine::juggler())
        for (const auto& tween : _tweenVec) juggler->remove(tween.get());
    _tweenVec.clear();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::kouye
