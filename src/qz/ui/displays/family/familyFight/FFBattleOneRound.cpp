/*
 * Turns one guild fight record into a queue of skill animations and decides when the next one may
 * start. The constructor queues passives and then actions; RoundPlayer plays the queue and calls
 * back into afterStart for the pacing, actionEnded for the notice and released for the clean-up.
 * Queue order is play order, so the passives must be queued before the actions.
 */
#include "qz/ui/displays/family/familyFight/FFBattleOneRound.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillBaseSmart.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

#include <string>
#include <utility>
#include <vector>

namespace qz::ui::displays::family::familyFight {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::base::SkillType;

namespace {

// Any side other than 1 means team 2. A missing team yields one shared empty team, so callers can
// walk `members` without a null check.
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
    : RoundPlayer({"FFBattleOneRound", "portrait", "side"}, Timer::once, round, std::move(overFunc),
                  std::move(container), std::move(uiCells), std::move(battleRes), std::move(traced)),
      _fightReportRound(std::move(report))
{
    // Without a record the queue stays empty; the create methods below dereference the record
    // unchecked and rely on this return.
    if (!_fightReportRound) return;
    if (_fightReportRound->showBuff) createBuffSkills();
    createFightSkills();
}

FFBattleOneRound::~FFBattleOneRound() = default;

std::int32_t FFBattleOneRound::getFace(std::int32_t side, std::int32_t pos) const
{
    return _fightReportRound ? faceAt(teamOf(*_fightReportRound, side).members, pos) : 0;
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

// A null member still adds an empty entry, because the index in `members` is the position on the
// team: for A, null, B the passives of B stay at position 2.
void FFBattleOneRound::createBuffSkillForTeam(const FFFightTeam& team, std::int32_t side)
{
    std::vector<Passives> members;
    for (const auto& member : team.members) {
        Passives passives;
        if (member) {
            passives.face = member->face;
            const std::size_t count = member->passiveSkills.isArray() ? member->passiveSkills.length() : 0;
            for (std::size_t a = 0; a < count; ++a) passives.ids.push_back(member->passiveSkills.at(a).toInt());
        }
        members.push_back(std::move(passives));
    }
    queuePassives(side, members);
}

void FFBattleOneRound::createFightSkills()
{
    const auto& actions = _fightReportRound->fight;
    // The index counts null actions too. It comes back through actionEnded, and the page uses it
    // to look the action up in `fight`, so it must not be renumbered.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]) createOneFight(std::int32_t(i), *actions[i]);
    }
}

void FFBattleOneRound::createOneFight(std::int32_t index, const FFFightReportOne& action)
{
    const auto& targets = action.toList;
    const auto first = targets.empty() ? nullptr : targets[0];
    // The first target decides: an empty list and a null first entry both drop the action.
    if (!first) {
        traceOnce("action " + std::to_string(_round) + "/" + std::to_string(index),
                  "action " + std::to_string(index) + " hits nobody; not played");
        return;
    }
    auto skill = make(action.skill, "skill");
    if (!skill) return;
    cast(skill, index, action.fromTeam == 1 ? SkillDirection::LEFT : SkillDirection::RIGHT, action.fromTeam,
         action.fromPos);
    if (skill->skillType() == SkillType::TYPE_FULLSCREEN_QUN) {
        // The enemy list is sized to the whole target team before the hits are entered by
        // position; members that are not hit keep their place.
        skill->initVecEnemy(std::int32_t(teamOf(*_fightReportRound, action.toTeam).members.size()));
        for (const auto& target : targets) {
            if (!target) continue;
            skill->addEnemyFaceDamageAt(getFace(action.toTeam, target->pos), target->damage, target->pos,
                                        target->effect);
        }
    } else {
        // The defender paired with the attacker by position.
        hitOne(skill, action.toTeam, action.fromPos, first->pos, first->damage, first->effect);
    }
    queue(std::move(skill));
}

// Paces buffs and duels; after any other type nothing is scheduled here. For a queue buff, buff,
// duel, duel the starts fall at 0, 250, 2250 and 2250 ms, provided the second buff's caster is
// free.
void FFBattleOneRound::afterStart(const SkillPtr& started)
{
    const std::int32_t type = started->skillType();
    if (type != SkillType::TYPE_BUFF && type != SkillType::TYPE_SMART) return;
    // Read without an empty check: this hook must only be called while something is still queued.
    const auto& following = _skillVec.front();
    if (following->skillType() == SkillType::TYPE_BUFF) {
        if (!casterBusy(following)) schedule(TIME_GAP_BUFF_SKILL);
    } else if (following->skillType() == SkillType::TYPE_SMART) {
        // Set before scheduling, so the long pause happens once a round; a later duel goes
        // straight to start().
        if (!_waitTime && type != SkillType::TYPE_SMART) {
            _waitTime = true;
            schedule(TIME_GAP_SMART_SKILL);
        } else {
            start();
        }
    }
}

void FFBattleOneRound::actionEnded(const SkillPtr& skill)
{
    if (!_funcOneFightOver) return;
    const OneFightOverFunction callback = _funcOneFightOver;
    callback(_round, skill->index());
}

// Dropping the callback ends the reports to its owner; without the record getFace answers 0.
void FFBattleOneRound::released()
{
    _fightReportRound.reset();
    _funcOneFightOver = {};
}

} // namespace qz::ui::displays::family::familyFight
