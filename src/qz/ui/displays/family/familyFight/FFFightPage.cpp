/*
 * Replays a guild fight report round by round and then swaps to RETURN_PAGE. setData accepts the
 * report and loads the opening effect, after which the atlases needed by initUI are requested.
 * initUI builds the cards of every round and moves in those of round 0; when the last has arrived,
 * roundArrived creates the battle and loads it. The loaded battle triggers the opening effect,
 * whose end starts round 0. From then on a round's end brings in the next cards, and their arrival
 * starts the next round. The skip button cuts this chain short.
 */
#include "qz/ui/displays/family/familyFight/FFFightPage.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/WarDataLink.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/familyFight/FFBattle.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"
#include "qz/ui/displays/family/familyFight/FFFightRoleCell.h"
#include "qz/ui/displays/fight/PlaybackEnd.h"
#include "qz/ui/displays/fight/SkipButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::family::familyFight {

namespace {

using engine::display::Sprite;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::TimerManager;
using Listener = qz::ui::displays::fight::SkipListener;

// Null is accepted, so parts that were not built can be passed as well.
void removeAndDispose(const std::shared_ptr<engine::display::DisplayObject>& part)
{
    if (part) part->removeFromParent(true);
}

// A fighter of a card: name and HP of the member, its HP full.
std::shared_ptr<FightRoleEntry> entryOf(const FFFightMember& member)
{
    auto entry = std::make_shared<FightRoleEntry>();
    entry->name = member.name.value_or("");
    entry->hp = member.hp;
    entry->curhp = member.hp;
    return entry;
}

std::shared_ptr<engine::text::TextField> infoLine(const std::string& text)
{
    const std::int32_t size = fonts::FontSize::NORMAL();
    // Width comes first because the height is measured for text wrapped at that width. Both are
    // raised to at least 1, so an empty text still gives a field with a real size.
    const double w = qz::common::QZUtil::getTextWidth(text, size);
    const double h = qz::common::QZUtil::getTextHeight(w, text, size);
    auto field = base::make<engine::text::TextField>(std::int32_t(std::max(1.0, w)), std::int32_t(std::max(1.0, h)),
                                                     text, "Verdana", size, 0xFFFFFE);
    field->setHAlign("left");
    field->setTouchable(false);
    return field;
}

} // namespace

// The pool belongs to this page: the portraits made in initRoundCell are created under its id, and
// dispose releases it.
FFFightPage::FFFightPage() : UIWindow(NORMAL)
{
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool();
}

FFFightPage::~FFFightPage() = default;

// Accepts a ready report object as it is, or a plain data object, which is converted. Anything
// else, including an object of another class, gives null. A conversion that reports null parts is
// only traced, so later code has to expect null rounds, teams, members and actions.
FFFightPage::ReportPtr FFFightPage::_fightReport(const base::Value& data)
{
    if (auto report = data.asObject<FFFightReport>()) return report;
    if (!data.isObject() || data.asObject<base::Object>()) return nullptr;
    auto report = base::make<FFFightReport>();
    if (!report->fromObject(data)) Debug::qzTrace("FFFightPage: the report has null parts; they are skipped");
    return report;
}

std::string FFFightPage::musicOf(std::int32_t type)
{
    switch (type) {
    case FFFightReport::TYPE_ARENA_FIGHT:
    case FFFightReport::TYPE_BATTLE_FIGHT:
    case FFFightReport::TYPE_KUAFU_ZHANKUANG: return "xuezhan";
    case FFFightReport::TYPE_KOUYELAIXI: return "kouyelaixi";
    default: return "fight";
    }
}

void FFFightPage::setData(std::string_view, const base::Value& data)
{
    // A page replays one report in its lifetime: a second is ignored while one is held, and also
    // once the page has decided to leave.
    if (_data || _leaving) {
        Debug::qzTrace("FFFightPage: a report while one is replayed; ignored");
        return;
    }
    auto report = _fightReport(data);
    if (!report || report->rounds.empty()) {
        Debug::qzTrace(report ? "FFFightPage: the report has no rounds; back to 0513"
                              : "FFFightPage: no guild fight report; back to 0513");
        // Set before the deferred call, so a report arriving in between cannot start a replay on a
        // page that is about to be swapped out.
        _leaving = true;
        callater(Callater(this, [this] { leave(); }));
        return;
    }
    _data = std::move(report);
    auto& war = qz::common::WarDataLink::current();
    war.setJumpRound(0);
    initEffect();
    qz::common::mp3::MP3Player::getInstance().playMp3(musicOf(_data->type));
    if (_data->type == FFFightReport::TYPE_KOUYELAIXI) war.setJumpRound(1);
}

void FFFightPage::leave()
{
    // Also reached from deferred calls, by which time the page may already be disposed.
    if (disposed()) return;
    data::ManagerSupport::swapPage(RETURN_PAGE);
}

void FFFightPage::initEffect()
{
    using qz::skills::effects::EffectSet;
    // This layer is shared: the opening effect and later the battle's animations are both given it
    // as their container.
    _effectBattleContainer = base::make<Sprite>();
    addChild(_effectBattleContainer);
    // A single effect is listed, so it has index 0, the index battleLoadOk starts and
    // oneEffectStopHandler waits for.
    const auto keys = base::Value::array(
        {base::Value::object({{"effectKey", qz::skills::effects::EffectFactory::KEY_FightStart}, {"data", nullptr}})});
    _effectSet = EffectSet::make(keys, _effectBattleContainer);
    _effectSet->setFuncOneEffectStop(EffectSet::StopFunction(this, &FFFightPage::oneEffectStopHandler));
    _effectSet->loadRes(EffectSet::ReadyFunction(this, &FFFightPage::effectSetLoadOkHandler));
}

void FFFightPage::effectSetLoadOkHandler()
{
    if (!_data || disposed()) return;
    addAtlas(ATLAS);
    // The background atlas name is a prefix plus the background id; initUI builds the same name to
    // find it again.
    addAtlas(BG_ATLAS + getBgId());
    loadAtlas();
}

void FFFightPage::listenToRoot(bool on)
{
    qz::ui::displays::fight::listenToRootTouch(on, _listening, Listener(this, &FFFightPage::touchEventHandle));
}

void FFFightPage::initUI()
{
    // A second call must not build the page twice, and without a report there are no rounds to lay
    // out.
    if (_built || !_data) return;
    _built = true;
    UIWindow::initUI();
    listenToRoot(true);
    _cells.clear();
    _leftTeamCells.clear();
    _rightTeamCells.clear();

    const double W = Constants::StageWidth, H = Constants::StageHeight;
    qz::ui::displays::fight::addTouchArea(*this);
    _bgImage = qz::common::QZUtil::getImage("bg", getAtlas(BG_ATLAS + getBgId()));
    _bgImage->setWidth(W);
    _bgImage->setHeight(H);
    addChildAt(_bgImage, 0);

    _btnJump = qz::ui::displays::fight::makeSkipButton(getAtlas(ATLAS), *this,
                                                       Listener(this, &FFFightPage::btnTouchEventHandle));

    _rolePanel = base::make<Sprite>();
    addChild(_rolePanel);
    // Above 2 the timer is not registered, so configJumpBtnEnabel is not run and the skip button
    // is not enabled by it.
    if (qz::common::WarDataLink::current().jumpRound() <= 2) {
        TimerManager::getInstance().add(TimerManager::Function(this, &FFFightPage::configJumpBtnEnabel), false, 10);
    }
    initRoundCell();
    // The effect layer was added back in initEffect, before the background and the role panel;
    // moved to the end, it draws over them.
    setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
    createRoleCellByRound(0);
}

// Prepares the cards and portraits of all rounds at once, since the battle takes the portraits of
// every round when it is created. Null rounds and teams count as empty, which keeps the index in
// _cells equal to the round number.
void FFFightPage::initRoundCell()
{
    const auto atlas = getAtlas(ATLAS);
    static const auto kNoTeam = base::make<FFFightTeam>();
    for (std::size_t r = 0; r < _data->rounds.size(); ++r) {
        const auto& round = _data->rounds[r];
        const FFFightTeam& team1 = round && round->team1 ? *round->team1 : *kNoTeam;
        const FFFightTeam& team2 = round && round->team2 ? *round->team2 : *kNoTeam;
        const bool showBuff = round && round->showBuff;
        // Points into _leftTeamCells; it stays valid because that vector grows only after the card
        // loop of this round has ended.
        const IconVector* earlier = r > 0 ? &_leftTeamCells[r - 1] : nullptr;
        std::vector<std::shared_ptr<FFFightRoleCell>> cards;
        IconVector lefts, rights;
        // Runs to the longer team: with 3 members against 5 there are 5 cards, the last two
        // without a role1.
        for (std::size_t k = 0; k < team1.members.size() || k < team2.members.size(); ++k) {
            auto data = std::make_shared<FightRoleData>();
            data->qishi1 = team1.qishi;
            data->qishi2 = team2.qishi;
            // Team 1 continues: its portrait stays on the earlier card; one that has none there
            // (a first round without showBuff, a position new to the team) gets its own.
            bool leftMove = showBuff;
            if (k < team1.members.size() && team1.members[k]) {
                const auto& member = *team1.members[k];
                data->role1 = entryOf(member);
                if (!showBuff && earlier && k < earlier->size() && (*earlier)[k]) {
                    // The same icon object is now listed under both rounds, so the battle animates
                    // the portrait that is already on screen. disposeView has to cope with such
                    // repeated entries.
                    lefts.push_back((*earlier)[k]);
                } else {
                    leftMove = true;
                    data->role1->head = qz::common::image::RIFaceIcon::create(member.face, _poolid);
                    lefts.push_back(data->role1->head);
                }
            }
            if (k < team2.members.size() && team2.members[k]) {
                const auto& member = *team2.members[k];
                data->role2 = entryOf(member);
                // Team 2 gets fresh portraits in each round, unlike team 1.
                data->role2->head = qz::common::image::RIFaceIcon::create(member.face, _poolid);
                rights.push_back(data->role2->head);
            }
            auto card = base::make<FFFightRoleCell>(atlas, true, leftMove);
            card->setData(std::move(data));
            // A card is added even when both members are null, so the index of a card is the
            // fighters' position; battleSkillOverHandler relies on this.
            cards.push_back(std::move(card));
        }
        _cells.push_back(std::move(cards));
        _leftTeamCells.push_back(std::move(lefts));
        _rightTeamCells.push_back(std::move(rights));
    }
}

// Puts a round's cards on the panel and sets them moving; the round itself starts only when all
// have arrived. A round number outside the built cards is ignored.
void FFFightPage::createRoleCellByRound(std::int32_t round)
{
    if (!_rolePanel || round < 0 || std::size_t(round) >= _cells.size()) return;
    const auto& record = _data->rounds[std::size_t(round)];
    const double s = Constants::uiScale();
    const double gap = 2 * s;
    const auto& cards = _cells[std::size_t(round)];
    const auto c = std::int32_t(cards.size());
    // Centres the column, each card counted as 110 scaled units high. With scale 1, a stage height
    // of 640 and 5 cards, the column takes 4 * 2 + 5 * 110 = 558, which leaves 82 and puts the top
    // at 41. The cast comes before the shift, so the result is a whole number.
    _columnTop = std::int32_t(Constants::StageHeight - ((c - 1) * gap + 110 * s * c)) >> 1;
    // The counters are set before any card moves, because onCellMoveEnd compares against them and
    // roundArrived reads _moveRound.
    _totalMoveCount = c;
    _moveEndNum = 0;
    _moveRound = round;
    // A showBuff round has new portraits for both teams, so the old cards can be disposed.
    // Otherwise they must stay on the panel, as they carry the team 1 portraits that go on
    // fighting; they are only told remvoeDis.
    if (record && record->showBuff) {
        _rolePanel->removeAllChildren(true);
    } else {
        for (std::int32_t i = 0; i < _rolePanel->numChildren(); ++i) {
            if (auto* old = dynamic_cast<FFFightRoleCell*>(_rolePanel->getChildAt(i).get())) old->remvoeDis();
        }
    }
    for (std::int32_t k = 0; k < c; ++k) {
        const auto& card = cards[std::size_t(k)];
        card->setY(_columnTop + (card->height() + gap) * k);
        card->startMoveAni(k * 100, k, FFFightRoleCell::MoveEnd(this, &FFFightPage::onCellMoveEnd));
        // Inserted at the bottom: each card lies behind the one before it, and behind the cards
        // kept from earlier rounds with their portraits.
        _rolePanel->addChildAt(card, 0);
    }
    showFFFightInfo(round);
    // With no cards no move ever ends, so the arrival is reported by hand; otherwise the replay
    // would stop at this round.
    if (c == 0) callater(Callater(this, [this] { roundArrived(); }));
}

void FFFightPage::removeFightInfo()
{
    // Walks the addresses of the fields, not copies, so that each field is also cleared; this
    // makes the method repeatable, once per round and again in dispose.
    for (auto* part : {&_curGuanShu, &_curTeamName}) {
        removeAndDispose(*part);
        *part = nullptr;
    }
    for (auto* part : {&_hpIcon, &_atkIcon, &_defIcon, &_mpIcon}) {
        removeAndDispose(*part);
        *part = nullptr;
    }
}

std::shared_ptr<components::QZIconLabel> FFFightPage::getQzIconLabel(const std::string& icon, const std::string& text)
{
    auto label = base::make<components::QZIconLabel>(120 * Constants::uiScale(), fonts::FontSize::getFontSizeFromPC(5),
                                                     0xFFFFFE, "Verdana", "left");
    label->setIcon(icon);
    label->setText(text);
    label->setTouchable(false);
    return label;
}

void FFFightPage::showFFFightInfo(std::int32_t round)
{
    // The old lines go first, even when the new round is null and shows nothing.
    removeFightInfo();
    if (round < 0 || std::size_t(round) >= _data->rounds.size() || !_data->rounds[std::size_t(round)]) return;
    const auto& record = *_data->rounds[std::size_t(round)];
    const double s = Constants::uiScale();
    const double H = Constants::StageHeight;
    _curGuanShu = infoLine("当前：第" + std::to_string(record.gate) + "关");
    _curGuanShu->setX(20 * s);
    _curGuanShu->setY(H - 80 * s);
    addChild(_curGuanShu);
    _curTeamName = infoLine("队伍：" + (record.team1 ? record.team1->name.value_or("") : std::string()));
    _curTeamName->setX(_curGuanShu->x());
    _curTeamName->setY(_curGuanShu->y() + _curGuanShu->height());
    addChild(_curTeamName);

    // Four values in two rows: attributes 0 and 1 (hp, attack) on top, 2 and 3 (define, mp) below.
    // Each position derives from a label placed before it, so the order of these steps matters.
    _hpIcon = getQzIconLabel("hp+", std::to_string(record.attrAt(0)));
    _hpIcon->setX(_curTeamName->x() + _curTeamName->width() + 10 * s);
    _hpIcon->setY(_curGuanShu->y() + 2 * s);
    _atkIcon = getQzIconLabel("attack+", std::to_string(record.attrAt(1)));
    _atkIcon->setX(_hpIcon->x() + _hpIcon->width() + 20 * s);
    _atkIcon->setY(_hpIcon->y());
    _defIcon = getQzIconLabel("define+", std::to_string(record.attrAt(2)));
    _defIcon->setX(_hpIcon->x());
    _defIcon->setY(_hpIcon->y() + _hpIcon->height() + 10 * s);
    _mpIcon = getQzIconLabel("mp+", std::to_string(record.attrAt(3)));
    _mpIcon->setX(_defIcon->x() + _defIcon->width() + 20 * s);
    _mpIcon->setY(_defIcon->y());
    for (const auto& label : {_hpIcon, _atkIcon, _defIcon, _mpIcon}) addChild(label);
    // The labels were just added on top, so the effect layer is raised above them again.
    if (_effectBattleContainer) setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
}

void FFFightPage::disposeView()
{
    // Playback ends before its layer, cards and portraits are taken away, as the animations work
    // on them.
    qz::ui::displays::fight::endPlayback(_effectSet, _battle);
    qz::ui::displays::fight::dropEffectLayer(_effectBattleContainer);
    for (const auto& cards : _cells) {
        for (const auto& card : cards) {
            // Cards that were on the role panel can already be disposed along with it; those are
            // passed over.
            if (card && !card->disposed()) card->removeFromParent(true);
        }
    }
    for (auto* side : {&_leftTeamCells, &_rightTeamCells}) {
        for (const auto& icons : *side) {
            for (const auto& icon : icons) {
                // A team 1 portrait shared by several rounds is met more than once: the first
                // visit detaches it, and later visits find no parent.
                if (icon && icon->parent()) icon->removeFromParent(true); // else its card disposed it
            }
        }
        side->clear();
    }
    _cells.clear();
    // The page registered itself with the timer manager, which must not call it after disposal.
    TimerManager::getInstance().remove(TimerManager::Function(this, &FFFightPage::configJumpBtnEnabel));
}

// The root listener goes before the skip button it works on, and the texture pool is released only
// after the cards and portraits using it are gone. Clearing _data makes late callbacks that test
// it return early.
void FFFightPage::dispose()
{
    removeFightInfo();
    listenToRoot(false);
    qz::ui::displays::fight::dropSkipButton(_btnJump, Listener(this, &FFFightPage::btnTouchEventHandle));
    removeAndDispose(_rolePanel);
    _rolePanel = nullptr;
    disposeView();
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _bgImage = nullptr;
    _data = nullptr;
    UIWindow::dispose();
}

// --- the playback ---

void FFFightPage::onCellMoveEnd(std::int32_t)
{
    if (disposed()) return;
    // With 5 cards the first four ends return here and the fifth lets the round begin.
    if (++_moveEndNum < _totalMoveCount) return;
    roundArrived();
}

void FFFightPage::roundArrived()
{
    if (!_data || disposed()) return;
    // Later rounds use the battle that round 0 created and loaded, so they can start at once.
    if (_moveRound != 0) {
        if (_battle) _battle->start(_moveRound);
        return;
    }
    if (_battle) return;
    _battle = base::make<FFBattle>(FFBattle::Rounds(_data->rounds.begin(), _data->rounds.end()), _effectBattleContainer,
                                   FFBattle::Cells{_leftTeamCells, _rightTeamCells});
    // Both callbacks are set before loading, so they are in place whenever the ready handler leads
    // to the first start.
    _battle->setRoundOverFunc(FFBattle::RoundOverFunction(this, &FFFightPage::battRoundOverHandler));
    _battle->setSkillOverFunc(FFBattle::SkillOverFunction(this, &FFFightPage::battleSkillOverHandler));
    _battle->loadRes(FFBattle::ReadyFunction(this, &FFFightPage::battleLoadOk));
}

void FFFightPage::battleLoadOk()
{
    if (disposed()) return;
    // The opening effect waits for the battle's resources, so that round 0 can follow directly on
    // its end.
    if (_effectSet) _effectSet->startByIndex(0);
}

void FFFightPage::oneEffectStopHandler(std::int32_t index)
{
    if (disposed()) return;
    if (index == 0 && _battle) _battle->start(0);
}

// Shows the damage of an ended action on the cards of the target team. Both indexes are checked
// first, and rounds marked isSpecial show none.
void FFFightPage::battleSkillOverHandler(std::int32_t round, std::int32_t index)
{
    if (!_data || round < 0 || std::size_t(round) >= _data->rounds.size() || std::size_t(round) >= _cells.size())
        return;
    const auto& played = _data->rounds[std::size_t(round)];
    if (!played || played->isSpecial) return;
    if (index < 0 || std::size_t(index) >= played->fight.size() || !played->fight[std::size_t(index)]) return;
    const FFFightReportOne& one = *played->fight[std::size_t(index)];
    const auto& cards = _cells[std::size_t(round)];
    // Counts down with an unsigned index: for 3 targets d is 2, 1, 0, and the test before the
    // decrement ends the loop without using a wrapped value.
    for (auto d = one.toList.size(); d-- > 0;) {
        const auto& damage = one.toList[d];
        if (!damage) continue;
        // The position comes from the report, so it is checked before it selects a card.
        if (damage->pos < 0 || std::size_t(damage->pos) >= cards.size()) {
            Debug::qzTrace("FFFightPage: no card at position " + std::to_string(damage->pos));
            continue;
        }
        cards[std::size_t(damage->pos)]->addDamage(one.toTeam, damage->damage, _data->type);
    }
}

void FFFightPage::battRoundOverHandler(std::int32_t round)
{
    if (disposed()) return;
    if (!_battle) return; // ends reported while the playback is cleared
    // With 3 rounds, the ends of rounds 0 and 1 bring in the next cards, and the end of round 2
    // finishes the replay. The next round is not started here; roundArrived does that once the
    // cards are in place.
    if (round + 1 < _battle->roundNum()) {
        createRoleCellByRound(round + 1);
        return;
    }
    // Not inside the last animation's own stop callback: on the next frame.
    callater(Callater(this, [this] { replayOver(); }));
}

void FFFightPage::replayOver()
{
    if (disposed()) return;
    qz::ui::displays::fight::endPlayback(_effectSet, _battle);
    leave();
}

void FFFightPage::touchEventHandle(engine::events::Event* event)
{
    qz::ui::displays::fight::toggleSkipButton(_btnJump.get(), event, stage());
}

// Runs on the timer and enables the skip button once the count exceeds ten times the jump round:
// above 0 for jump round 0, above 10 for 1.
void FFFightPage::configJumpBtnEnabel()
{
    _jumpSecond += 1;
    if (!(_jumpSecond > qz::common::WarDataLink::current().jumpRound() * 10 && _btnJump &&
          _jumpSecond != JUMP_ENABLED)) {
        return;
    }
    TimerManager::getInstance().remove(TimerManager::Function(this, &FFFightPage::configJumpBtnEnabel));
    qz::ui::displays::fight::enableSkipButton(*_btnJump, getAtlas(ATLAS));
    // From here on the field is a marker and no longer a count; btnTouchEventHandle accepts a
    // press only when it holds this value.
    _jumpSecond = JUMP_ENABLED;
}

void FFFightPage::btnTouchEventHandle(engine::events::Event* event)
{
    if (!qz::ui::displays::fight::skipPressed(_btnJump.get(), event, _jumpSecond == JUMP_ENABLED)) return;
    qz::ui::displays::fight::endPlayback(_effectSet, _battle);
    showResultPage();
}

// Leaves for RETURN_PAGE just as a finished replay does, but first switches the music to "bg" and
// sets the jump round to 4, which replayOver does not do.
void FFFightPage::showResultPage()
{
    qz::common::mp3::MP3Player::getInstance().playMp3("bg");
    qz::common::WarDataLink::current().setJumpRound(4);
    qz::ui::displays::fight::endPlayback(_effectSet, _battle);
    leave();
}

} // namespace qz::ui::displays::family::familyFight
