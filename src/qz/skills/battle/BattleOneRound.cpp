#include "qz/skills/battle/BattleOneRound.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "platform/Timers.h"
#include "qz/common/Debug.h"
#include "qz/common/QZGameSetting.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/base/MultiBuffCalls.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/biping/SkillBiPing.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qz::skills::battle {

using qz::net::data::fight::FightBuff;
using qz::net::data::fight::FightReportDamage;
using qz::net::data::fight::FightReportOne;
using qz::net::data::fight::FightReportRound;
using qz::net::data::fight::FightTeam;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::base::SkillType;

namespace {

constexpr std::int32_t kMultiSmart = 21019999;
constexpr std::int32_t kCounter = 21019998;
constexpr std::int32_t kRebound = 21019997;
constexpr std::int32_t kMultiBuff = 21019996;
constexpr std::int32_t kRelife = 21019995;
constexpr std::int32_t kRemove = 21019994;
constexpr std::int32_t kJueSha = 21019993;
constexpr std::int32_t kDoubleAtk = 21019992;

std::int32_t sideOf(std::int32_t team)
{
    return team == 1 ? SkillDirection::LEFT : SkillDirection::RIGHT;
}

const FightTeam& teamOf(const FightReportRound& round, std::int32_t team)
{
    return team == 1 ? *round.team1 : *round.team2;
}

::base::Value buffOf(std::int32_t pos, std::int32_t buffType)
{
    auto buff = ::base::make<FightBuff>();
    buff->pos = pos;
    buff->buffType = buffType;
    return ::base::Value(buff);
}

} // namespace

BattleOneRound::BattleOneRound(std::int32_t round, std::shared_ptr<FightReportRound> report, OverFunction overFunc,
                               std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells,
                               std::shared_ptr<BattleRes> battleRes, std::shared_ptr<Traced> traced)
    : _fightReportRound(std::move(report)), _round(round), _overFunc(std::move(overFunc)),
      _container(std::move(container)), _uiCells(std::move(uiCells)), _battleRes(std::move(battleRes)),
      traced_(traced ? std::move(traced) : std::make_shared<Traced>())
{
    if (!_fightReportRound) return;
    if (_fightReportRound->isSpecial) {
        auto showdown = ::base::make<qz::skills::biping::SkillBiPing>(_fightReportRound);
        showdown->setBattleRes(_battleRes);
        _skillVec.push_back(showdown);
        showdown->setContainer(_container);
        return;
    }
    if (_round == 0) createBuffSkills();
    createFightSkills();
}

BattleOneRound::~BattleOneRound()
{
    stopInterval();
}

BattleOneRound::SkillPtr BattleOneRound::make(std::int32_t id, const char* what)
{
    auto skill = BattleSkillFactory::createSkill(id, _battleRes);
    if (!skill && traced_->insert(id).second) {
        qz::common::Debug::qzTrace("BattleOneRound: round " + std::to_string(_round) + ": the " + what + " " +
                                   std::to_string(id) + " is not in the skill catalogue and is not played");
    }
    return skill;
}

std::shared_ptr<engine::display::DisplayObject> BattleOneRound::getCell(std::int32_t round, std::int32_t team,
                                                                        std::int32_t pos)
{
    const std::size_t side = team == 1 ? 0 : 1;
    if (side >= _uiCells.size() || round < 0 || std::size_t(round) >= _uiCells[side].size() || pos < 0 ||
        std::size_t(pos) >= _uiCells[side][std::size_t(round)].size()) {
        return nullptr;
    }
    return _uiCells[side][std::size_t(round)][std::size_t(pos)];
}

std::shared_ptr<engine::display::DisplayObject> BattleOneRound::cellFor(const SkillPtr& skill, std::int32_t team,
                                                                        std::int32_t pos)
{
    auto cell = getCell(_round, team, pos);
    if (!cell && lacking_.insert(skill.get()).second) {
        qz::common::Debug::qzTrace("BattleOneRound: round " + std::to_string(_round) + ": no cell for team " +
                                   std::to_string(team) + " position " + std::to_string(pos) +
                                   "; its animation ends at once");
    }
    return cell;
}

std::int32_t BattleOneRound::getFace(std::int32_t team, std::int32_t pos) const
{
    if (!_fightReportRound) return 0;
    const auto& members = teamOf(*_fightReportRound, team).members;
    if (pos < 0 || std::size_t(pos) >= members.size() || !members[std::size_t(pos)]) return 0;
    return members[std::size_t(pos)]->face;
}

void BattleOneRound::queue(SkillPtr skill)
{
    skill->setContainer(_container);
    _skillVec.push_back(std::move(skill));
}

void BattleOneRound::createBuffSkills()
{
    if (!qz::common::QZGameSetting::getInstance().clickBuffOpen()) return;
    createBuffSkillForTeam(*_fightReportRound->team1, 1);
    createBuffSkillForTeam(*_fightReportRound->team2, 2);
}

void BattleOneRound::createBuffSkillForTeam(const FightTeam& team, std::int32_t teamNo)
{
    const auto& members = team.members;
    std::size_t limit = 1;
    for (std::size_t k = 0; k < limit; ++k) {
        for (std::size_t pos = 0; pos < members.size(); ++pos) {
            const auto& member = members[pos];
            if (!member || member->passiveSkills.size() <= k) continue;
            limit = std::max(limit, member->passiveSkills.size());
            const std::int32_t id = member->passiveSkills[k].toInt();
            if (BattleSkillFactory::getSkillType(id) != SkillType::TYPE_ERROR &&
                BattleSkillFactory::getSkillType(id) != SkillType::TYPE_BUFF) {
                if (traced_->insert(id).second) {
                    qz::common::Debug::qzTrace("BattleOneRound: the passive skill " + std::to_string(id) +
                                               " is no buff and is not played");
                }
                continue;
            }
            auto skill = make(id, "passive skill");
            if (!skill) continue;
            // The cells of round 0: passive buffs are shown before the first action.
            auto cell = getCell(0, teamNo, std::int32_t(pos));
            if (!cell && lacking_.insert(skill.get()).second) {
                qz::common::Debug::qzTrace("BattleOneRound: no cell for team " + std::to_string(teamNo) + " position " +
                                           std::to_string(pos) + "; its buff ends at once");
            }
            skill->setTargetRole(std::move(cell));
            skill->setFaceRole(member->face);
            queue(std::move(skill));
        }
    }
}

void BattleOneRound::createFightSkills()
{
    auto& actions = _fightReportRound->fight;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions.array[i]) createOneFight(std::int32_t(i), *actions.array[i]);
    }
}

void BattleOneRound::createOneFight(std::int32_t index, FightReportOne& action)
{
    const std::int32_t fromTeam = action.fromTeam, fromPos = action.fromPos, toTeam = action.toTeam;
    // 1. A removal alone.
    if (!action.removedBuff.empty()) {
        auto skill = make(kRemove, "removal");
        if (!skill) return;
        auto record = ::base::make<FightReportDamage>();
        record->team = fromTeam;
        record->pos = fromPos;
        skill->setIndex(index);
        skill->setAttactType(SkillBase::REMOVE);
        skill->setDirection(sideOf(fromTeam));
        skill->setRemoveEffects(action.removedBuff.value());
        skill->setInfo(record);
        queue(std::move(skill));
        return;
    }
    // 2. The main animation.
    // A group skill plays whatever the action's effect; any other skill of effect 1 is the
    // multi-target attack, written into the report, and not shown.
    if (action.effect == 1 && BattleSkillFactory::getSkillType(action.skill) != SkillType::TYPE_FULLSCREEN_QUN) {
        action.skill = kMultiSmart;
    }
    auto main = make(action.skill, "skill");
    if (main) {
        main->setIndex(index);
        main->setDirection(sideOf(fromTeam));
        main->setTargetRole(cellFor(main, fromTeam, fromPos));
        main->setFaceRole(getFace(fromTeam, fromPos));
    }
    // 3. Nothing without targets.
    const auto& targets = action.toList;
    if (targets.empty()) return;
    const auto first = targets[0];
    // 5., 6. The group skill with every target, or the first target of any other.
    if (main && main->skillType() == SkillType::TYPE_FULLSCREEN_QUN) {
        main->initVecEnemy(std::int32_t(teamOf(*_fightReportRound, toTeam).members.size()));
        for (const auto& target : targets) {
            if (!target) continue;
            if (target->buffType != 0) main->addTelantEffect(buffOf(target->pos, target->buffType));
            main->addEnemyFaceDamageAt(getFace(toTeam, target->pos), target->damage, target->pos, target->effect);
        }
        queue(main);
    } else if (action.effect == 0 && first) {
        if (action.talent == 6 || action.talent == 1 || action.talent == 2) {
            const std::int32_t id = action.talent == 6 ? kCounter : action.talent == 1 ? kJueSha : kDoubleAtk;
            if (auto follow = make(id, "follow-up")) {
                follow->setIndex(index);
                follow->setAttactType(SkillBase::COUNTER);
                follow->setDirection(toTeam == 2 ? SkillDirection::LEFT : SkillDirection::RIGHT);
                follow->setTargetRole(cellFor(follow, fromTeam, first->pos));
                follow->setFaceRole(getFace(fromTeam, first->pos));
                follow->initVecEnemy(1);
                follow->setTargetEnemy(cellFor(follow, toTeam, first->pos));
                follow->addEnemyFaceDamageAt(getFace(toTeam, first->pos), first->damage, 0, first->effect);
                queue(std::move(follow));
            }
        } else if (main) {
            if (first->buffType != 0) main->addTelantEffect(buffOf(first->pos, first->buffType));
            main->initVecEnemy(1);
            main->setTargetEnemy(cellFor(main, toTeam, fromPos));
            main->addEnemyFaceDamageAt(getFace(toTeam, first->pos), first->damage, 0, first->effect);
            queue(main);
        }
    }
    // 7. The damage boosts the action lays.
    if (!action.buffList.empty()) {
        if (auto multi = make(kMultiBuff, "multi-buff")) {
            multi->setIndex(index);
            multi->setAttactType(SkillBase::BUFF);
            multi->setDirection(sideOf(fromTeam));
            multi->setTargetRole(cellFor(multi, fromTeam, fromPos));
            multi->setFaceRole(getFace(fromTeam, fromPos));
            auto* calls = dynamic_cast<qz::skills::base::MultiBuffCalls*>(multi.get());
            for (const auto& buff : action.buffList) {
                if (!buff || buff->buffType != FightBuff::ADD_DAMAGE || !calls) continue;
                calls->addBuff(buff->pos);
                calls->addCell(cellFor(multi, fromTeam, buff->pos));
            }
            queue(std::move(multi));
        }
    }
    // 8. Revivals of the targets.
    for (const auto& target : targets) {
        if (!target || target->relife != 1) continue;
        target->team = toTeam;
        if (auto revival = make(kRelife, "revival")) {
            revival->setIndex(index);
            revival->setAttactType(SkillBase::RELIFE);
            revival->setDirection(sideOf(fromTeam));
            revival->setTargetRole(cellFor(revival, toTeam, target->pos));
            revival->setFaceRole(getFace(toTeam, target->pos));
            revival->setInfo(target);
            queue(std::move(revival));
        }
    }
    // 9. The rebound, and the attacker's revival.
    const auto rebound = action.Rebound;
    if (!rebound || rebound->damage <= 0) return;
    if (auto skill = make(kRebound, "rebound")) {
        skill->setIndex(index);
        skill->setAttactType(SkillBase::REBOUND);
        skill->setDirection(sideOf(toTeam));
        skill->setTargetRole(cellFor(skill, toTeam, rebound->pos));
        skill->setFaceRole(getFace(toTeam, rebound->pos));
        skill->initVecEnemy(1);
        skill->setTargetEnemy(cellFor(skill, fromTeam, rebound->pos));
        skill->addEnemyFaceDamageAt(getFace(fromTeam, rebound->pos), rebound->damage, 0, rebound->effect);
        queue(std::move(skill));
    }
    if (rebound->relife != 1) return;
    rebound->team = fromTeam;
    if (auto revival = make(kRelife, "revival")) {
        revival->setIndex(index);
        revival->setAttactType(SkillBase::RELIFE);
        revival->setDirection(sideOf(toTeam));
        revival->setTargetRole(cellFor(revival, fromTeam, rebound->pos));
        revival->setFaceRole(getFace(fromTeam, rebound->pos));
        revival->setInfo(rebound);
        queue(std::move(revival));
    }
}

std::vector<BattleResNeed> BattleOneRound::resNeedVec() const
{
    std::vector<BattleResNeed> needs;
    for (const auto& skill : _skillVec) {
        if (lacking_.count(skill.get())) continue; // never played
        auto own = skill->resNeedVec();
        needs.insert(needs.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return needs;
}

std::vector<std::shared_ptr<engine::display::DisplayObject>> BattleOneRound::roleCellsInStartedSkills() const
{
    std::vector<std::shared_ptr<engine::display::DisplayObject>> cells;
    for (auto it = _vecStartedSkill.rbegin(); it != _vecStartedSkill.rend(); ++it) {
        cells.push_back((*it)->targetRole());
        if ((*it)->targetEnemy()) cells.push_back((*it)->targetEnemy());
    }
    return cells;
}

void BattleOneRound::start(const SkillPtr& skill)
{
    if (disposed_) return;
    if (skill) {
        const auto at = std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), skill);
        const std::ptrdiff_t position = at == _vecStartedSkill.end() ? -1 : at - _vecStartedSkill.begin();
        if (position != std::ptrdiff_t(_vecStartedSkill.size()) - 1) return;
    }
    stopInterval();
    // Animations given a missing cell end here without starting, one after another.
    while (!_skillVec.empty() && lacking_.count(_skillVec.front().get())) {
        const SkillPtr next = std::move(_skillVec.front());
        _skillVec.pop_front();
        lacking_.erase(next.get());
        finished(next);
        if (disposed_ || !_vecStartedSkill.empty()) return; // the running ones go on
    }
    if (_skillVec.empty()) {
        if (_vecStartedSkill.empty()) allStoppedHandler();
        return;
    }
    const SkillPtr next = std::move(_skillVec.front());
    _skillVec.pop_front();
    next->setStopFunc(SkillBase::StopFunction(this, &BattleOneRound::oneSkillStopHandler));
    // In the list before it starts, so that one ending within its start is taken out again.
    _vecStartedSkill.push_back(next);
    next->start();
    if (disposed_ || std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), next) == _vecStartedSkill.end()) {
        return;
    }
    if (next->skillType() != SkillType::TYPE_BUFF || _skillVec.empty() ||
        _skillVec.front()->skillType() != SkillType::TYPE_BUFF) {
        return;
    }
    const auto occupied = roleCellsInStartedSkills();
    const auto& role = _skillVec.front()->targetRole();
    if (std::find(occupied.begin(), occupied.end(), role) != occupied.end()) return;
    _intervalId =
        platform::setInterval(::base::Callback<void()>(this, &BattleOneRound::intervalTick), TIME_GAP_BUFF_SKILL);
}

void BattleOneRound::intervalTick()
{
    start();
}

void BattleOneRound::finished(const SkillPtr& skill)
{
    ++_skillFinishNum;
    if (!_funcOneFightOver || skill->skillType() == SkillType::TYPE_BUFF) return;
    const std::int32_t type = skill->skillType();
    const bool record = type == SkillType::TYPE_RELIFE_BUFF || type == SkillType::TYPE_REMOVE_BUFF;
    const ::base::Value talents =
        skill->telantEffects().empty() ? ::base::Value(nullptr) : ::base::Value::array(skill->telantEffects());
    const ::base::Value removed =
        type == SkillType::TYPE_REMOVE_BUFF ? ::base::Value::array(skill->removeEffects()) : ::base::Value(nullptr);
    const OneFightOverFunction callback = _funcOneFightOver;
    callback(_round, skill->index(), skill->attactType(), record ? skill->info() : nullptr, talents, removed);
}

void BattleOneRound::oneSkillStopHandler(const SkillPtr& skill)
{
    if (disposed_) return;
    const SkillPtr held = skill; // the list may hold the last reference
    const auto at = std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), held);
    if (at != _vecStartedSkill.end()) _vecStartedSkill.erase(at);
    finished(held);
    if (disposed_ || !_vecStartedSkill.empty()) return;
    if (!_skillVec.empty()) {
        start(held);
    } else {
        allStoppedHandler();
    }
}

void BattleOneRound::allStoppedHandler()
{
    if (!_overFunc) return;
    const OverFunction callback = _overFunc;
    callback(_round);
}

void BattleOneRound::stopInterval()
{
    if (_intervalId == 0) return;
    platform::clearInterval(_intervalId);
    _intervalId = 0;
}

void BattleOneRound::stop()
{
    const auto running = _vecStartedSkill;
    for (const auto& skill : running) {
        if (!skill->running()) continue;
        skill->setStopFunc({});
        skill->stop();
    }
    stopInterval();
}

void BattleOneRound::dispose()
{
    if (disposed_) return;
    disposed_ = true;
    stopInterval();
    for (const auto& skill : _skillVec) skill->setStopFunc({});
    for (const auto& skill : _vecStartedSkill) skill->setStopFunc({});
    const auto queued = std::move(_skillVec);
    const auto started = std::move(_vecStartedSkill);
    for (const auto& skill : queued) skill->dispose();
    for (const auto& skill : started) skill->dispose();
    _skillVec.clear();
    _vecStartedSkill.clear();
    lacking_.clear();
    _fightReportRound.reset();
    _overFunc = {};
    _uiCells.clear();
    _funcOneFightOver = {};
    _container.reset();
    _battleRes.reset();
}

} // namespace qz::skills::battle
