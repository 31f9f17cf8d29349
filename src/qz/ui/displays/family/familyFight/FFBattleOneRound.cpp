#include "qz/ui/displays/family/familyFight/FFBattleOneRound.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "platform/Timers.h"
#include "qz/common/Debug.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillBaseSmart.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::family::familyFight {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::base::SkillType;
using qz::skills::battle::BattleSkillFactory;

namespace {

const FFFightTeam& teamOf(const FFFightReportRound& round, std::int32_t side)
{
    static const auto kNoTeam = ::base::make<FFFightTeam>();
    const auto& team = side == 1 ? round.team1 : round.team2;
    return team ? *team : *kNoTeam;
}

} // namespace

FFBattleOneRound::FFBattleOneRound(std::int32_t round, std::shared_ptr<FFFightReportRound> report,
                                   OverFunction overFunc,
                                   std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells,
                                   std::shared_ptr<qz::skills::battle::BattleRes> battleRes,
                                   std::shared_ptr<Traced> traced)
    : _fightReportRound(std::move(report)), _round(round), _overFunc(std::move(overFunc)),
      _container(std::move(container)), _uiCells(std::move(uiCells)), _battleRes(std::move(battleRes)),
      traced_(traced ? std::move(traced) : std::make_shared<Traced>())
{
    if (!_fightReportRound) return;
    if (_fightReportRound->showBuff) createBuffSkills();
    createFightSkills();
}

FFBattleOneRound::~FFBattleOneRound()
{
    stopInterval();
}

void FFBattleOneRound::traceOnce(const std::string& key, const std::string& what)
{
    if (traced_->insert(key).second) {
        qz::common::Debug::qzTrace("FFBattleOneRound: round " + std::to_string(_round) + ": " + what);
    }
}

FFBattleOneRound::SkillPtr FFBattleOneRound::make(std::int32_t id, const char* what)
{
    auto skill = BattleSkillFactory::createSkill(id, _battleRes);
    if (!skill) {
        traceOnce("id " + std::to_string(id),
                  std::string("the ") + what + " " + std::to_string(id) + " is not in the skill catalogue; not played");
    }
    return skill;
}

std::shared_ptr<engine::display::DisplayObject> FFBattleOneRound::getCell(std::int32_t round, std::int32_t side,
                                                                          std::int32_t pos) const
{
    const std::size_t entry = side == 1 ? 0 : 1;
    if (entry >= _uiCells.size() || round < 0 || std::size_t(round) >= _uiCells[entry].size() || pos < 0 ||
        std::size_t(pos) >= _uiCells[entry][std::size_t(round)].size()) {
        return nullptr;
    }
    return _uiCells[entry][std::size_t(round)][std::size_t(pos)];
}

std::shared_ptr<engine::display::DisplayObject> FFBattleOneRound::cellFor(const SkillPtr& skill, std::int32_t side,
                                                                          std::int32_t pos)
{
    auto cell = getCell(_round, side, pos);
    if (!cell) {
        lacking_.insert(skill.get());
        traceOnce("cell " + std::to_string(_round) + "/" + std::to_string(side) + "/" + std::to_string(pos),
                  "no portrait for side " + std::to_string(side) + " position " + std::to_string(pos) +
                      "; its animation ends at once");
    }
    return cell;
}

std::int32_t FFBattleOneRound::getFace(std::int32_t side, std::int32_t pos) const
{
    if (!_fightReportRound) return 0;
    const auto& members = teamOf(*_fightReportRound, side).members;
    if (pos < 0 || std::size_t(pos) >= members.size() || !members[std::size_t(pos)]) return 0;
    return members[std::size_t(pos)]->face;
}

std::shared_ptr<qz::skills::base::SkillBaseSmart> FFBattleOneRound::castSkillSmart(const SkillPtr& skill)
{
    return std::dynamic_pointer_cast<qz::skills::base::SkillBaseSmart>(skill);
}

void FFBattleOneRound::createBuffSkills()
{
    createBuffSkillForTeam(teamOf(*_fightReportRound, 1), 1);
    createBuffSkillForTeam(teamOf(*_fightReportRound, 2), 2);
}

void FFBattleOneRound::createBuffSkillForTeam(const FFFightTeam& team, std::int32_t side)
{
    const auto& members = team.members;
    std::size_t passes = 1;
    for (std::size_t a = 0; a < passes; ++a) {
        for (std::size_t pos = 0; pos < members.size(); ++pos) {
            const auto& member = members[pos];
            if (!member) continue;
            const std::size_t count = member->passiveSkills.isArray() ? member->passiveSkills.length() : 0;
            passes = std::max(passes, count);
            if (count <= a) continue;
            const std::int32_t id = member->passiveSkills.at(a).toInt();
            const std::int32_t type = BattleSkillFactory::getSkillType(id);
            if (type != SkillType::TYPE_ERROR && type != SkillType::TYPE_BUFF) {
                traceOnce("passive " + std::to_string(id),
                          "the passive skill " + std::to_string(id) + " is no buff; not played");
                continue;
            }
            auto skill = make(id, "passive skill");
            if (!skill) continue;
            skill->setTargetRole(cellFor(skill, side, std::int32_t(pos)));
            skill->setFaceRole(member->face);
            skill->setContainer(_container);
            _skillVec.push_back(std::move(skill));
        }
    }
}

void FFBattleOneRound::createFightSkills()
{
    const auto& actions = _fightReportRound->fight;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]) createOneFight(std::int32_t(i), *actions[i]);
    }
}

void FFBattleOneRound::createOneFight(std::int32_t index, const FFFightReportOne& action)
{
    const auto& targets = action.toList;
    const auto first = targets.empty() ? nullptr : targets[0];
    if (!first) {
        traceOnce("action " + std::to_string(_round) + "/" + std::to_string(index),
                  "action " + std::to_string(index) + " hits nobody; not played");
        return;
    }
    auto skill = make(action.skill, "skill");
    if (!skill) return;
    skill->setIndex(index);
    skill->setDirection(action.fromTeam == 1 ? SkillDirection::LEFT : SkillDirection::RIGHT);
    skill->setContainer(_container);
    skill->setTargetRole(cellFor(skill, action.fromTeam, action.fromPos));
    skill->setFaceRole(getFace(action.fromTeam, action.fromPos));
    if (skill->skillType() == SkillType::TYPE_FULLSCREEN_QUN) {
        skill->initVecEnemy(std::int32_t(teamOf(*_fightReportRound, action.toTeam).members.size()));
        for (const auto& target : targets) {
            if (!target) continue;
            skill->addEnemyFaceDamageAt(getFace(action.toTeam, target->pos), target->damage, target->pos,
                                        target->effect);
        }
    } else {
        skill->initVecEnemy(1);
        // The defender paired with the attacker by position.
        skill->setTargetEnemy(cellFor(skill, action.toTeam, action.fromPos));
        skill->addEnemyFaceDamageAt(getFace(action.toTeam, first->pos), first->damage, 0, first->effect);
    }
    _skillVec.push_back(std::move(skill));
}

std::vector<qz::skills::battle::BattleResNeed> FFBattleOneRound::resNeedVec() const
{
    std::vector<qz::skills::battle::BattleResNeed> needs;
    for (const auto& skill : _skillVec) {
        if (lacking_.count(skill.get())) continue; // never played
        auto own = skill->resNeedVec();
        needs.insert(needs.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return needs;
}

std::vector<std::shared_ptr<engine::display::DisplayObject>> FFBattleOneRound::roleCellsInStartedSkills() const
{
    std::vector<std::shared_ptr<engine::display::DisplayObject>> cells;
    for (auto it = _vecStartedSkill.rbegin(); it != _vecStartedSkill.rend(); ++it) {
        if ((*it)->targetRole()) cells.push_back((*it)->targetRole());
        if ((*it)->targetEnemy()) cells.push_back((*it)->targetEnemy());
    }
    return cells;
}

void FFBattleOneRound::start(const SkillPtr& previous)
{
    if (disposed_) return;
    if (previous) {
        const auto at = std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), previous);
        const std::ptrdiff_t position = at == _vecStartedSkill.end() ? -1 : at - _vecStartedSkill.begin();
        if (position != std::ptrdiff_t(_vecStartedSkill.size()) - 1) return;
    }
    stopInterval();
    // Animations without a portrait end here without starting; their actions still report.
    while (!_skillVec.empty() && lacking_.count(_skillVec.front().get())) {
        const SkillPtr next = std::move(_skillVec.front());
        _skillVec.pop_front();
        lacking_.erase(next.get());
        actionOver(next);
        if (disposed_) return;
    }
    if (_skillVec.empty()) {
        if (_vecStartedSkill.empty()) allStoppedHandler();
        return;
    }
    const SkillPtr next = std::move(_skillVec.front());
    _skillVec.pop_front();
    next->setStopFunc(SkillBase::StopFunction(this, &FFBattleOneRound::oneSkillStopHandler));
    // Listed before it starts, so that one ending within its start is taken out again.
    _vecStartedSkill.push_back(next);
    next->start();
    if (disposed_ || std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), next) == _vecStartedSkill.end()) {
        return;
    }
    const std::int32_t type = next->skillType();
    if ((type != SkillType::TYPE_BUFF && type != SkillType::TYPE_SMART) || _skillVec.empty()) return;
    const auto& following = _skillVec.front();
    if (following->skillType() == SkillType::TYPE_BUFF) {
        const auto busy = roleCellsInStartedSkills();
        const auto& caster = following->targetRole();
        if (caster && std::find(busy.begin(), busy.end(), caster) != busy.end()) return;
        schedule(TIME_GAP_BUFF_SKILL);
    } else if (following->skillType() == SkillType::TYPE_SMART) {
        if (!_waitTime && type != SkillType::TYPE_SMART) {
            _waitTime = true;
            schedule(TIME_GAP_SMART_SKILL);
        } else {
            start();
        }
    }
}

void FFBattleOneRound::schedule(std::int32_t delay)
{
    stopInterval();
    _intervalId = platform::setTimeout(::base::Callback<void()>(this, &FFBattleOneRound::timerStart), delay);
}

void FFBattleOneRound::timerStart()
{
    _intervalId = 0; // a one-shot timer: nothing left to clear
    start();
}

void FFBattleOneRound::actionOver(const SkillPtr& skill)
{
    ++_skillFinishNum;
    if (!_funcOneFightOver || skill->skillType() == SkillType::TYPE_BUFF) return;
    const OneFightOverFunction callback = _funcOneFightOver;
    callback(_round, skill->index());
}

void FFBattleOneRound::oneSkillStopHandler(const SkillPtr& skill)
{
    if (disposed_) return;
    const SkillPtr held = skill; // the list may hold the last reference
    const auto at = std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), held);
    if (at != _vecStartedSkill.end()) _vecStartedSkill.erase(at);
    actionOver(held);
    if (disposed_ || !_vecStartedSkill.empty()) return;
    if (!_skillVec.empty()) {
        start(held);
    } else {
        allStoppedHandler();
    }
}

void FFBattleOneRound::allStoppedHandler()
{
    if (!_overFunc) return;
    const OverFunction callback = _overFunc;
    callback(_round);
}

void FFBattleOneRound::stopInterval()
{
    if (_intervalId == 0) return;
    platform::clearTimeout(_intervalId);
    _intervalId = 0;
}

void FFBattleOneRound::stop()
{
    const auto running = _vecStartedSkill;
    for (const auto& skill : running) {
        if (!skill->running()) continue;
        skill->setStopFunc({});
        skill->stop();
    }
    stopInterval();
}

void FFBattleOneRound::dispose()
{
    if (disposed_) return;
    disposed_ = true;
    stopInterval();
    for (const auto& skill : _skillVec) skill->setStopFunc({});
    for (const auto& skill : _vecStartedSkill) skill->setStopFunc({});
    const auto queued = std::move(_skillVec);
    const auto started = std::move(_vecStartedSkill);
    _skillVec.clear();
    _vecStartedSkill.clear();
    for (const auto& skill : queued) skill->dispose();
    for (const auto& skill : started) skill->dispose();
    lacking_.clear();
    _fightReportRound.reset();
    _overFunc = {};
    _uiCells.clear();
    _funcOneFightOver = {};
    _container.reset();
    _battleRes.reset();
}

} // namespace qz::ui::displays::family::familyFight
