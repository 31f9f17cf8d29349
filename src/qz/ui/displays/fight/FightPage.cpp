/*
 * Plays a fight report round by round. setData stores the report and loads the intro effects,
 * their arrival loads the atlases, and initUI builds the cards and the playback. From there
 * callbacks drive it: a column arrives, a round-start effect plays, its end starts the battle's
 * round, and the round's end brings in the next column. Calls can come after teardown has begun,
 * which is why so many handlers test disposed() or a member for null. disposeView drops what
 * belongs to one fight, while the background, role panel and skip button can serve the next.
 */
#include "qz/ui/displays/fight/FightPage.h"

#include "base/Utf16.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/TimerManager.h"
#include "qz/common/WarDataLink.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IKouYeManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/Battle.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/fight/FightColumns.h"
#include "qz/ui/displays/fight/FightRoleCell.h"
#include "qz/ui/displays/fight/PlaybackEnd.h"
#include "qz/ui/displays/fight/SkipButton.h"
#include "qz/ui/displays/pop/FragmentPopWindows.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::fight {

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using engine::display::Sprite;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::TimerManager;
using qz::net::data::fight::FightBuff;
using qz::net::data::fight::FightReport;
using qz::net::data::fight::FightReportOne;
using qz::net::data::fight::FightTeam;
using qz::skills::base::SkillBase;
using Listener = engine::events::EventDispatcher::Listener;

// `rebuild` matters for TYPE_KUAFU_ZHANKUANG alone: setData gets "xuezhan" for it, reInitUI gets
// "fight".
std::string musicOf(std::int32_t type, bool rebuild)
{
    switch (type) {
    case FightReport::TYPE_ARENA_FIGHT:
    case FightReport::TYPE_BATTLE_FIGHT: return "xuezhan";
    case FightReport::TYPE_KOUYELAIXI: return "kouyelaixi";
    case FightReport::TYPE_KUAFU_ZHANKUANG: return rebuild ? "fight" : "xuezhan";
    default: return "fight";
    }
}

// Disposes the part but leaves the caller's pointer set, so callers that keep the member null it
// themselves.
void removeAndDispose(const std::shared_ptr<engine::display::DisplayObject>& part)
{
    if (part) part->removeFromParent(true);
}

} // namespace

FightPage::FightPage() : UIWindow(NORMAL)
{
    // The face icons of every column are created in this pool; dispose() gives it back once the
    // cards are released.
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool();
}

FightPage::~FightPage() = default;

// A typed report is shared as it is, a plain object is decoded into a new one, and anything else
// gives null. A decoded report with null parts is still returned, so the code that reads rounds,
// teams and damages has to test each of them.
FightPage::ReportPtr FightPage::reportOf(const base::Value& data, const char* who)
{
    if (auto report = data.asObject<FightReport>()) return report;
    if (!data.isObject()) {
        Debug::qzTrace(std::string(who) + ": no fight report; ignored");
        return nullptr;
    }
    auto report = base::make<FightReport>();
    if (!report->fromObject(data)) Debug::qzTrace(std::string(who) + ": the report has null parts; they are skipped");
    return report;
}

// Asks the war data manager first and falls back on its static table when there is no manager.
// Chapters count from 1, so chapter 1 reads bgArr[0]; a chapter of 0 or past the table's end
// leaves `id` empty and ends at "xianren".
std::string FightPage::chapterBackground(const FightReport& report)
{
    const base::Value chapter = report.extra.isObject() ? report.extra.get("chapter") : base::Value();
    std::string id;
    if (!chapter.isNullish()) {
        const std::int32_t n = chapter.toInt();
        if (auto* war = data::manager<data::WarDataManager>()) {
            id = war->getBgId(n);
        } else if (n >= 1 && std::size_t(n) <= data::WarDataManager::bgArr.size()) {
            id = std::to_string(data::WarDataManager::bgArr[std::size_t(n - 1)]);
        }
    }
    if (id.empty()) {
        Debug::qzTrace("FightPage: no background for the campaign report's chapter; \"xianren\" shown");
        return "xianren";
    }
    return id;
}

// Chosen apart from the music: TYPE_ARENA_FIGHT plays "xuezhan" but takes the default background
// "xianren".
std::string FightPage::getBgId(const FightReport& report)
{
    switch (report.type) {
    case FightReport::TYPE_BATTLE_FIGHT: return "xuezhan";
    case FightReport::TYPE_QUEST: return chapterBackground(report);
    case FightReport::TYPE_KOUYELAIXI: return "kouyelaixi";
    default: return "xianren";
    }
}

void FightPage::setData(std::string_view, const base::Value& data)
{
    auto report = reportOf(data, "FightPage.setData");
    if (!report) return;
    // Keeps the former report until the end of the method, where its background id is compared
    // with the new one.
    const ReportPtr held = std::move(_data);
    _data = std::move(report);
    _dataChanged = true;
    // Off stage nothing is built: `_dataChanged` stays set, and createFromCache starts the effects
    // when it finds it.
    if (inCache() && !inStage()) return; // the return from the cache builds it
    // A built page must drop the running fight before initEffect, which overwrites the effect set
    // and its layer. Otherwise the old playback would go on reporting into the new fight.
    if (_isCreated) {
        disposeView();
        resetFightState();
    }
    initEffect();
    qz::common::mp3::MP3Player::getInstance().playMp3(musicOf(_data->type, false));
    if (_data->type == FightReport::TYPE_KOUYELAIXI) qz::common::WarDataLink::current().setJumpRound(1);
    if (_data->type == FightReport::TYPE_KUAFU_ZHANKUANG) qz::common::WarDataLink::current().setJumpRound(0);
    // The picture is kept when both reports share a background. When they differ it is set to
    // null, which is what makes reInitUI create another.
    if (held && _bgImage && getBgId(*held) != getBgId(*_data)) {
        removeAndDispose(_bgImage);
        _bgImage = nullptr;
    }
}

// Has to come before the next fight's first column. If `_aryMoveEndOK[0]` were left true,
// battleLoadOk would start the opening while the cards are still sliding in.
void FightPage::resetFightState()
{
    _batlleLoadOK = false;
    _aryMoveEndOK = {false, false, false};
    _totalMoveCount = 0;
    _moveEndNum = 0;
    _moveRound = 0;
    _jumpSecond = 0;
}

// Makes the layer that the intro effects and later the battle both draw on. The stop handler is
// set before loading starts, so it is in place whatever the loader does first.
void FightPage::initEffect()
{
    _dataChanged = false;
    _effectBattleContainer = base::make<Sprite>();
    addChild(_effectBattleContainer);
    _effectSet = qz::skills::effects::EffectSet::make(introEffectKeys(), _effectBattleContainer);
    _effectSet->setFuncOneEffectStop(
        qz::skills::effects::EffectSet::StopFunction(this, &FightPage::oneEffectStopHandler));
    _effectSet->loadRes(qz::skills::effects::EffectSet::ReadyFunction(this, &FightPage::effectSetLoadOkHandler));
}

void FightPage::effectSetLoadOkHandler()
{
    // dispose() clears `_data`, so resources that arrive after it load no atlases.
    if (!_data) return;
    _bgId = getBgId(*_data);
    addAtlas(ATLAS);
    addAtlas(BG_ATLAS + _bgId);
    loadAtlas();
}

void FightPage::listenToRoot(bool on)
{
    listenToRootTouch(on, _listening, Listener(this, &FightPage::touchEventHandle));
}

void FightPage::makeBackground()
{
    const auto atlas = getAtlas(BG_ATLAS + _bgId);
    // Without the atlas `_bgImage` stays null, and the next reInitUI tries again.
    if (!atlas) return;
    _bgImage = qz::common::QZUtil::getImage("bg", atlas);
    _bgImage->setWidth(Constants::StageWidth);
    _bgImage->setHeight(Constants::StageHeight);
    _bgImage->setTouchable(false);
    addChildAt(_bgImage, 0);
}

// Made hidden, as it first shows in xianshouAni. Until then it also marks the depth at which the
// morale plates go in.
void FightPage::makeXianshou()
{
    _xianshouImg = qz::common::QZUtil::getImage("xianshou", getAtlas(ATLAS));
    _xianshouImg->setScale(Constants::uiScale());
    _xianshouImg->setVisible(false);
    addChild(_xianshouImg);
}

// Builds the page once; a later call goes to reInitUI, which reuses the parts that outlive a
// fight. `_isCreated` is set last and is also what tells setData that there is something to tear
// down.
void FightPage::initUI()
{
    if (_isCreated) {
        reInitUI();
        return;
    }
    UIWindow::initUI();
    listenToRoot(true);
    // initRoundCell appends to these lists, so leftovers would shift every round's index.
    _cells.clear();
    _leftTeamCells.clear();
    _rightTeamCells.clear();
    addTouchArea(*this);
    makeBackground();
    makeXianshou();

    _btnJump = makeSkipButton(getAtlas(ATLAS), *this, Listener(this, &FightPage::btnTouchEventHandle));

    // buildFight puts the first column on this panel, so the panel must exist before that call.
    _rolePanel = base::make<Sprite>();
    addChild(_rolePanel);
    buildFight();
    _isCreated = true;
}

void FightPage::reInitUI()
{
    listenToRoot(true);
    qz::common::mp3::MP3Player::getInstance().playMp3(musicOf(_data ? _data->type : 0, true));
    _cells.clear();
    _leftTeamCells.clear();
    _rightTeamCells.clear();
    if (!_bgImage) makeBackground();
    if (!_xianshouImg) makeXianshou();
    buildFight();
    // addToCache took the button off its parent without disposing it. The same button returns to
    // the interface root here, hidden until a tap shows it.
    if (_btnJump) {
        _btnJump->setVisible(false);
        if (auto* root = interfaceRoot()) root->addChild(_btnJump);
    }
}

void FightPage::buildFight()
{
    // Above level 2 no counter is started, so `_jumpSecond` is not raised to JUMP_ENABLED and a
    // press on the button counts as too early.
    if (qz::common::WarDataLink::current().jumpRound() <= 2) {
        TimerManager::getInstance().add(TimerManager::Function(this, &FightPage::configJumpBtnEnabel), false, 10);
    }
    initRoundCell();
    // The role panel, background or picture may have been added after the effect layer, so the
    // layer is lifted to the top again; otherwise the cards could cover the effects.
    setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
    // The battle is given the face icons, so initRoundCell must have filled both lists by now. The
    // handlers are set before loadRes for the same reason as in initEffect.
    _battle = base::make<qz::skills::Battle>(qz::skills::Battle::Rounds(_data->rounds.begin(), _data->rounds.end()),
                                             _effectBattleContainer,
                                             qz::skills::Battle::Cells{_leftTeamCells, _rightTeamCells});
    _battle->setRoundOverFunc(qz::skills::Battle::RoundOverFunction(this, &FightPage::battRoundOverHandler));
    _battle->setSkillOverFunc(qz::skills::Battle::SkillOverFunction(this, &FightPage::battleSkillOverHandler));
    _battle->loadRes(qz::skills::Battle::ReadyFunction(this, &FightPage::battleLoadOk));
    // The cards slide in while the battle loads. Either may finish first, and `_batlleLoadOK` and
    // `_aryMoveEndOK[0]` bring the two together.
    createRoleCellByRound(0);
}

void FightPage::initRoundCell()
{
    // The column count is the smallest of the rounds fought, MAX_ROUNDS and the rounds held: a
    // result of 3 with 2 rounds in the report gives 2 columns. A missing result gives none, and a
    // negative number turns into a huge unsigned one that MAX_ROUNDS caps.
    const std::uint32_t fought = _data->result ? std::uint32_t(_data->result->round) : 0;
    std::size_t count = std::min<std::size_t>(fought, MAX_ROUNDS);
    if (_data->rounds.size() < count) {
        Debug::qzTrace("FightPage: the report holds " + std::to_string(_data->rounds.size()) + " rounds of " +
                       std::to_string(count) + "; columns for those it has");
        count = _data->rounds.size();
    }
    const auto atlas = getAtlas(ATLAS);
    // Stands in for a null round or team. It adds no members, yet the column is still appended, so
    // column i remains round i.
    static const auto kNoTeam = base::make<FightTeam>();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& round = _data->rounds[i];
        const FightTeam& team1 = round && round->team1 ? *round->team1 : *kNoTeam;
        const FightTeam& team2 = round && round->team2 ? *round->team2 : *kNoTeam;
        addRoundColumn(team1, team2, atlas, _poolid, true, _data->type == FightReport::TYPE_KOUYELAIXI, _cells,
                       _leftTeamCells, _rightTeamCells);
    }
}

void FightPage::createRoleCellByRound(std::int32_t round)
{
    // This disposes the cards of the round before, though `_cells` still holds them; releaseCards
    // therefore asks each card whether it is disposed.
    _rolePanel->removeAllChildren(true);
    if (round < 0 || std::size_t(round) >= _cells.size() || _cells[std::size_t(round)].empty()) {
        // Nothing would move in, and so nothing would start: the fight ends as after its last round.
        Debug::qzTrace("FightPage: no fighters for round " + std::to_string(round) + "; the fight ends");
        endAfterLastRound();
        return;
    }
    const auto& cards = _cells[std::size_t(round)];
    // Set before the slide starts, because onCellMoveEnd counts against these values. With five
    // cards the fifth arrival moves the fight on.
    _totalMoveCount = std::int32_t(cards.size());
    _moveEndNum = 0;
    _moveRound = round;
    _columnTop = layColumn(*_rolePanel, cards, FightRoleCell::MoveEnd(this, &FightPage::onCellMoveEnd));
}

void FightPage::removeQiShi()
{
    removeAndDispose(_team1QiShi);
    removeAndDispose(_team2QiShi);
    _team1QiShi = nullptr;
    _team2QiShi = nullptr;
}

void FightPage::createQiShiView()
{
    if (!_data || _data->rounds.empty() || !_data->rounds[0]) return;
    removeQiShi();
    const auto& first = *_data->rounds[0];
    const double s = Constants::uiScale();
    const double h = Constants::StageHeight;
    // The plates go in right below the initiative picture, or on top when that picture is not a
    // child of the page. Both use the same index, so the second plate pushes the first up by one.
    std::int32_t at = _xianshouImg ? getChildIndex(_xianshouImg.get()) : numChildren();
    if (at < 0) at = numChildren();
    if (first.team1 && !first.team1->name.empty()) {
        _team1QiShi = createQiShiSp(first.team1->qishi, first.team1->name, 1);
        addChildAt(_team1QiShi, at);
        _team1QiShi->setX(0);
        _team1QiShi->setY(h - _team1QiShi->height() + 32 * s);
    }
    if (first.team2 && !first.team2->name.empty()) {
        _team2QiShi = createQiShiSp(first.team2->qishi, first.team2->name, 2);
        addChildAt(_team2QiShi, at);
        _team2QiShi->setX(Constants::StageWidth - _team2QiShi->width());
        _team2QiShi->setY(h - _team2QiShi->height() + 32 * s);
    }
    if (_effectBattleContainer) setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
    if (_xianshouImg && _effectBattleContainer) {
        // The effect layer is now the last child, which puts the picture directly under it and
        // above both plates.
        setChildIndex(_xianshouImg.get(), getChildIndex(_effectBattleContainer.get()) - 1);
    }
}

// Side 2 mirrors side 1. With s = 1, a background 270 wide and an icon 40 wide, the icon stands at
// 270 - 40 - 10 = 220 and the 100 wide value at 120; on side 1 they stand at 10 and 50.
std::shared_ptr<Sprite> FightPage::createQiShiSp(std::int32_t qishi, const std::string& name, std::int32_t side)
{
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    auto plate = base::make<Sprite>();
    auto bg = qz::common::QZUtil::getImage(side == 2 ? "qishi_bg2" : "qishi_bg", atlas);
    bg->setScale(s);
    plate->addChild(bg);
    auto icon = qz::common::QZUtil::getImage("qishi", atlas);
    // Scaled before its width and height are read, since the positions below are worked out from
    // the scaled size.
    icon->setScale(s);
    icon->setY(-icon->height() / 2);
    icon->setX(side == 2 ? bg->width() - icon->width() - 10 * s : 10 * s);
    plate->addChild(icon);

    // In a quest fight the opponents' morale is shown as "?" instead of its number.
    const bool hidden = side == 2 && _data && _data->type == FightReport::TYPE_QUEST;
    auto value = base::make<engine::text::TextField>(std::int32_t(100 * s), std::int32_t(45 * s),
                                                     hidden ? std::string("?") : std::to_string(qishi), "Verdana",
                                                     fonts::FontSize::NORMAL(), 0xFFFFFE);
    value->setVAlign("top");
    value->setY(2 * s);
    value->setHAlign(side == 2 ? "right" : "left");
    value->setX(side == 2 ? icon->x() - value->width() : icon->x() + icon->width());
    plate->addChild(value);

    // The name is cut to its first 16 UTF-16 units.
    auto title = base::make<engine::text::TextField>(std::int32_t(271 * s), std::int32_t(45 * s),
                                                     base::utf16::substr(name, 0, 16), "Verdana",
                                                     fonts::FontSize::NORMAL(), 0xFFFFFE);
    title->setVAlign("bottom");
    title->setY(icon->y() + icon->height());
    title->setX(0);
    title->setHAlign(side == 2 ? "right" : "left");
    plate->addChild(title);
    plate->setTouchable(false);
    return plate;
}

// Reached from setData, addToCache and dispose, so one page can run it several times, and the
// members it drops have to be null or empty afterwards. The timers are cancelled as well, or a
// result call left from this fight could fire during the next.
void FightPage::disposeView()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &FightPage::showResultPage));
    clearXianshouTween();
    removeAndDispose(_xianshouImg);
    _xianshouImg = nullptr;
    // The playback ends before its layer and the cards go, because the battle was built on that
    // layer and on the cards' face icons.
    endPlayback(_effectSet, _battle);
    dropEffectLayer(_effectBattleContainer);
    releaseCards(_cells, _leftTeamCells, _rightTeamCells);
    // The plates belong to the report played: the next one makes its own.
    removeQiShi();
    TimerManager::getInstance().remove(TimerManager::Function(this, &FightPage::configJumpBtnEnabel));
}

void FightPage::addToCache()
{
    UIWindow::addToCache();
    disposeView();
    // The button sits on the interface root, so taking the page away would leave it on screen. It
    // is kept undisposed for reInitUI.
    if (_btnJump) _btnJump->removeFromParent(false);
    TimerManager::getInstance().remove(TimerManager::Function(this, &FightPage::configJumpBtnEnabel));
    listenToRoot(false);
}

void FightPage::createFromCache()
{
    UIWindow::createFromCache();
    resetFightState();
    listenToRoot(true);
    // True when setData stored a report while the page was cached; that report starts loading only
    // now.
    if (_dataChanged) initEffect();
}

void FightPage::dispose()
{
    removeQiShi();
    listenToRoot(false);
    dropSkipButton(_btnJump, Listener(this, &FightPage::btnTouchEventHandle));
    removeAndDispose(_rolePanel);
    _rolePanel = nullptr;
    disposeView();
    // Comes after disposeView, as the face icons released there were created in this pool.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _bgImage = nullptr;
    // Makes a late effectSetLoadOkHandler return at once.
    _data = nullptr;
    UIWindow::dispose();
}

// --- the playback flow ---

void FightPage::clearBattle()
{
    // The member is emptied before clear() runs, so a round end reported from inside clear() finds
    // no battle and starts nothing.
    if (const auto battle = std::exchange(_battle, nullptr)) battle->clear();
}

void FightPage::clearXianshouTween()
{
    if (!_xianshouTween) return;
    // Taken off the juggler and stripped of its completion call, so a tween that is cut short can
    // neither move a disposed picture nor start round 0 through oncomp.
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(_xianshouTween.get());
    _xianshouTween->setOnComplete(Tween::Call());
    _xianshouTween = nullptr;
}

void FightPage::onCellMoveEnd(std::int32_t)
{
    if (disposed()) return;
    // Every card reports once, and all but the last stop here.
    if (++_moveEndNum < _totalMoveCount) return;
    if (_moveRound >= 0 && std::size_t(_moveRound) < _aryMoveEndOK.size()) {
        _aryMoveEndOK[std::size_t(_moveRound)] = true;
    }
    if (!_effectSet) {
        Debug::qzTrace("FightPage: column " + std::to_string(_moveRound) + " arrived without an effect set");
        return;
    }
    // Rounds 1 and 2 start their own effect, index round + 1. Round 0 starts with the fight effect
    // at index 0, which leads on to index 1, and must also wait for the battle. Later rounds need
    // no such test, since round 0 could not have been played without it.
    if (_moveRound == 2) {
        _effectSet->startByIndex(3);
    } else if (_moveRound == 1) {
        _effectSet->startByIndex(2);
    } else if (_moveRound == 0 && _batlleLoadOK) {
        _effectSet->startByIndex(0);
    }
}

void FightPage::battleLoadOk()
{
    if (disposed()) return;
    // The flag is set before the other one is tested, as in onCellMoveEnd, so whichever side
    // finishes second starts the opening.
    _batlleLoadOK = true;
    if (_aryMoveEndOK[0] && _effectSet) _effectSet->startByIndex(0);
}

// Effect 0 leads to effect 1. Effect 1 opens round 0 by way of the initiative picture, and effects
// 2 and 3 start rounds 1 and 2 directly, which is the `index - 1` below.
void FightPage::oneEffectStopHandler(std::int32_t index)
{
    if (disposed()) return;
    switch (index) {
    case 0:
        if (_effectSet) _effectSet->startByIndex(1);
        return;
    case 1:
    case 2:
    case 3:
        if (!_battle) {
            Debug::qzTrace("FightPage: effect " + std::to_string(index) + " ended without a battle");
            return;
        }
        if (index == 1) {
            xianshouAni();
        } else {
            _battle->start(index - 1);
        }
        return;
    default: return;
    }
}

void FightPage::xianshouAni()
{
    if (disposed()) return;
    createQiShiView();
    if (!_xianshouImg || _cells.empty() || _cells[0].empty()) return;
    _xianshouImg->setVisible(true);
    // Morale is a team value that each card of the column carries, so the first card is enough.
    const auto& first = _cells[0][0]->data();
    const std::int32_t qishi1 = first ? first->qishi1 : 0;
    const std::int32_t qishi2 = first ? first->qishi2 : 0;
    const double s = Constants::uiScale();
    // The picture goes to the side with more morale: 80 against 90 takes the right icons, and a
    // tie takes the left. xianshou() must keep the same rule, or the picture would jump across the
    // stage.
    const IconVector* icons = qishi1 < qishi2 ? &_rightTeamCells[0] : &_leftTeamCells[0];
    if (!icons->empty() && (*icons)[0]) _xianshouImg->setX((*icons)[0]->x() + (qishi1 < qishi2 ? 2 : 60) * s);
    _xianshouImg->setY(_columnTop);
    // Starts at twice its normal size and shrinks to it. The end of this tween, through oncomp, is
    // what starts round 0.
    _xianshouImg->setScale(2 * s);
    clearXianshouTween();
    _xianshouTween = base::make<Tween>(_xianshouImg, XIANSHOU_SECONDS, Transitions::EASE_IN_OUT);
    _xianshouTween->animate("scale", s);
    _xianshouTween->setOnComplete(Tween::Call(this, [this] { oncomp(); }));
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(_xianshouTween);
}

void FightPage::oncomp()
{
    if (disposed()) return;
    clearXianshouTween();
    // The move to the plate is deferred, while the round itself starts below without waiting for
    // it.
    callater(Callater(this, [this] { xianshou(); }));
    if (!_battle) {
        Debug::qzTrace("FightPage: the initiative intro ended without a battle");
        return;
    }
    _battle->start(0);
}

void FightPage::xianshou()
{
    // This runs as a deferred call, so the fight may have been torn down since it was asked for.
    if (!_xianshouImg || _cells.empty() || _cells[0].empty()) return;
    const auto& first = _cells[0][0]->data();
    const bool left = !first || first->qishi1 >= first->qishi2;
    const auto& plate = left ? _team1QiShi : _team2QiShi;
    if (!plate) return; // no plate on that side: the picture stays where the tween left it
    const double s = Constants::uiScale();
    // With s = 1 and a left plate at 0 that is 270 wide, x becomes 170; a right plate at 750 gives
    // 760.
    _xianshouImg->setX(left ? plate->x() + plate->width() - 100 * s : plate->x() + 10 * s);
    _xianshouImg->setY(plate->y() - 10 * s);
}

// Carries the outcome of one finished action over to the cards of its round. `attactType` says
// which part of the action has just played, so one action can come here several times, each time
// for a different part.
void FightPage::battleSkillOverHandler(std::int32_t round, std::int32_t index, std::int32_t attactType,
                                       std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                                       const base::Value& telantEffects, const base::Value&)
{
    // `_cells` is tested apart from the rounds because a report can hold more rounds than there
    // are columns.
    if (!_data || round < 0 || std::size_t(round) >= _data->rounds.size() || std::size_t(round) >= _cells.size())
        return;
    const auto& played = _data->rounds[std::size_t(round)];
    if (!played || played->isSpecial) return;
    if (index < 0 || std::size_t(index) >= played->fight.size() || !played->fight[std::size_t(index)]) return;
    const FightReportOne& one = *played->fight[std::size_t(index)];
    const auto& cards = _cells[std::size_t(round)];
    // Positions come from the report, so one without a card is traced and gives null, which each
    // caller tests.
    const auto card = [&cards](std::int32_t pos) -> FightRoleCell* {
        if (pos < 0 || std::size_t(pos) >= cards.size()) {
            Debug::qzTrace("FightPage: no card at position " + std::to_string(pos));
            return nullptr;
        }
        return cards[std::size_t(pos)].get();
    };
    const std::int32_t t = _data->type;
    switch (attactType) {
    case SkillBase::COMMON_ATTACK: {
        // Counts down on an unsigned index: the test comes before the decrement, so two entries
        // visit 1 and then 0, and an empty list visits none.
        for (auto d = one.toList.size(); d-- > 0;) {
            const auto& damage = one.toList[d];
            if (!damage) continue;
            if (auto* c = card(damage->pos)) c->addDamage(one.toTeam, damage->damage, t);
        }
        if (!telantEffects.isArray()) break;
        const auto res = _battle ? _battle->battleRes() : nullptr;
        for (std::size_t e = 0; e < telantEffects.length(); ++e) {
            const auto buff = telantEffects.at(e).asObject<FightBuff>();
            // Of the effects sent along, only XUANYUN changes a card here; it is set on the team
            // that was hit.
            if (!buff || buff->buffType != FightBuff::XUANYUN) continue;
            if (auto* c = card(buff->pos)) c->setXuanyun(one.toTeam, true, res);
        }
        break;
    }
    case SkillBase::REBOUND:
        if (one.Rebound) {
            // Rebounded damage falls on the acting team, hence `fromTeam` where the other cases
            // use `toTeam`.
            if (auto* c = card(one.Rebound->pos)) c->addDamage(one.fromTeam, one.Rebound->damage, t);
        }
        break;
    case SkillBase::COUNTER:
        // A counter reads the first entry of the list and no other.
        if (!one.toList.empty() && one.toList[0]) {
            if (auto* c = card(one.toList[0]->pos)) c->addDamage(one.toTeam, one.toList[0]->damage, t);
        }
        break;
    case SkillBase::RELIFE:
        if (info) {
            // The team comes from `info` here, not from the action.
            if (auto* c = card(info->pos)) c->relife(info->team);
        }
        break;
    case SkillBase::REMOVE:
        if (info) {
            // Takes off the state that the COMMON_ATTACK case puts on.
            if (auto* c = card(info->pos)) c->setXuanyun(info->team, false, _battle ? _battle->battleRes() : nullptr);
        }
        break;
    default: break;
    }
}

void FightPage::battRoundOverHandler(std::int32_t round)
{
    if (disposed()) return;
    if (!_battle) return; // ends reported while the battle is cleared
    // A fourth round has no cards: the fight ends after the third as after the last.
    const std::int32_t last = std::min(_battle->roundNum(), MAX_ROUNDS) - 1;
    if (round < last) {
        if (round == 0) showmemberRound2();
        if (round == 1) showmemberRound3();
        return;
    }
    endAfterLastRound();
}

// Also the way out for a round without fighters. Removing the timer call before adding it leaves
// one pending result however often this runs.
void FightPage::endAfterLastRound()
{
    clearBattle();
    TimerManager::getInstance().remove(TimerManager::Function(this, &FightPage::showResultPage));
    TimerManager::getInstance().add(TimerManager::Function(this, &FightPage::showResultPage), true, RESULT_TICKS);
}

void FightPage::showmemberRound2()
{
    // The result counts rounds from 1 and the columns from 0, so a second round fought is column
    // 1.
    if (_data && _data->result && _data->result->round >= 2) createRoleCellByRound(1);
}

void FightPage::showmemberRound3()
{
    if (_data && _data->result && _data->result->round >= 3) createRoleCellByRound(2);
}

bool FightPage::onJumpButton(const engine::events::Event& event) const
{
    return onSkipButton(_btnJump.get(), event);
}

void FightPage::touchEventHandle(engine::events::Event* event)
{
    toggleSkipButton(_btnJump.get(), event, stage());
}

// Counts timer calls until skipping is allowed. At skip level 1 the limit is 10, so the eleventh
// call enables the button; at level 0 the first one does. A TYPE_BATTLE_FIGHT report enables it on
// the first call at any level that runs the counter.
void FightPage::configJumpBtnEnabel()
{
    _jumpSecond += 1;
    const bool now = _data && _data->type == FightReport::TYPE_BATTLE_FIGHT;
    if (!now && !(_jumpSecond > qz::common::WarDataLink::current().jumpRound() * 10 && _btnJump &&
                  _jumpSecond != JUMP_ENABLED)) {
        return;
    }
    TimerManager::getInstance().remove(TimerManager::Function(this, &FightPage::configJumpBtnEnabel));
    // From here on the counter is a mark and no longer a count; btnTouchEventHandle compares
    // against it.
    _jumpSecond = JUMP_ENABLED;
    if (_btnJump) enableSkipButton(*_btnJump, getAtlas(ATLAS));
}

void FightPage::btnTouchEventHandle(engine::events::Event* event)
{
    if (!skipPressed(_btnJump.get(), event, _jumpSecond == JUMP_ENABLED)) return;
    // The playback is ended first, so that no round end asks for the result a second time.
    endPlayback(_effectSet, _battle);
    showResultPage();
}

void FightPage::skipFightScene()
{
    // This way out shows no result, so one already waiting on the timer is cancelled before it can
    // open over "0502".
    TimerManager::getInstance().remove(TimerManager::Function(this, &FightPage::showResultPage));
    endPlayback(_effectSet, _battle);
    data::ManagerSupport::swapPage("0502");
}

void FightPage::showResultPage()
{
    if (disposed()) return;
    // The skip button gets here without the timer, and a call still pending from the last round
    // would show the result twice.
    TimerManager::getInstance().remove(TimerManager::Function(this, &FightPage::showResultPage));
    qz::common::mp3::MP3Player::getInstance().playMp3("bg");
    const auto report = _data; // a page switch may hand this page a new report
    const std::int32_t type = report ? report->type : 0;
    const bool fanPai = qz::common::SwitchConfig::values().openFanPai;
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    const auto openResult = [&ui, &report] {
        if (ui) ui->createFightResultView(report ? base::Value(report) : base::Value(nullptr));
    };
    if (type == FightReport::TYPE_KUAFU_ZHANKUANG) {
        // Level 4 is above buildFight's limit of 2, so it starts no skip counter; setData puts the
        // level back to 0 for the next report of this type.
        qz::common::WarDataLink::current().setJumpRound(4);
        endPlayback(_effectSet, _battle);
        data::ManagerSupport::swapPage("05");
    } else if (type == FightReport::TYPE_KOUYELAIXI) {
        // No page is switched here: the prize display is left to the manager, and without one
        // nothing follows.
        if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->kouyeData) {
            centre->kouyeData->showPrizeNow();
        }
    } else if (type == FightReport::TYPE_ARENA_FIGHT && fanPai) {
        // The page is switched before the window or the result view opens, so these come up over
        // "05".
        data::ManagerSupport::swapPage("05");
        if (report && report->result && report->result->winner == 1) {
            auto pop = base::make<pop::CanJuanSuccessPopWindow2>();
            pop->construct(base::Value::array(
                {base::Value(base::make<qz::net::data::canjuan::CanjuanRobRes>()), base::Value(report), 1, 0, 0}));
            qz::ui::common::QZPopUpManager::addPopUp(pop, true);
        } else {
            openResult();
        }
    } else if (type == FightReport::TYPE_SKILL_ROBBERY && fanPai) {
        auto* canjuan = data::manager<data::CanJuanDataManager>();
        const auto robbery = canjuan ? canjuan->canjuanResult : nullptr;
        if (!robbery) {
            Debug::qzTrace("FightPage: the robbery fight ended without a robbery result; nothing follows");
            return;
        }
        if (robbery->win == 1 && robbery->canjuan_id != 0) {
            // With a total of 3, the third gain leads to "04" and the earlier ones to "0401". A
            // win with a `canjuan_id` of 0 goes to "0401" without being counted.
            canjuan->curSkillGot += 1;
            data::ManagerSupport::swapPage(canjuan->curSkillGot == canjuan->curSkillTotal ? "04" : "0401");
        } else if (robbery->win == 1) {
            data::ManagerSupport::swapPage("0401");
        } else {
            openResult();
        }
        // Runs after all three outcomes of a robbery, once their page or result view has been
        // asked for.
        qz::ui::common::QZPopUpManager::popDelay();
    } else {
        // Takes the remaining types, and also arena and robbery fights while `openFanPai` is off.
        openResult();
    }
}

} // namespace qz::ui::displays::fight
