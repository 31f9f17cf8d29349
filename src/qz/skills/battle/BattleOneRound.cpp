/*
 * Turns a fight record into a queue of prepared animations inside the constructor; nothing plays
 * while it is being translated. createOneFight() pushes the animations of an action through
 * queue() in the order they are to be played, so moving a step there changes what the viewer sees
 * first. RoundPlayer does the playing and comes back through afterStart(), which lets buffs
 * overlap, and actionEnded(), which reports a finished animation. The record is shared with the
 * caller and partly rewritten on the way. Once released() has dropped the record and the callback,
 * getFace() answers 0 and no ended action is reported.
 */
#include "qz/skills/battle/BattleOneRound.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/common/QZGameSetting.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/base/MultiBuffCalls.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/biping/SkillBiPing.h"

#include <utility>
#include <vector>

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

// Ids for animations that the round adds by itself. They go through make() just as the ids from
// the report do; kMultiSmart alone is also stored in the report.
constexpr std::int32_t kMultiSmart = 21019999;
constexpr std::int32_t kCounter = 21019998;
constexpr std::int32_t kRebound = 21019997;
constexpr std::int32_t kMultiBuff = 21019996;
constexpr std::int32_t kRelife = 21019995;
constexpr std::int32_t kRemove = 21019994;
constexpr std::int32_t kJueSha = 21019993;
constexpr std::int32_t kDoubleAtk = 21019992;

// Any team number other than 1 counts as the right side, the same split teamOf() makes.
std::int32_t sideOf(std::int32_t team)
{
    return team == 1 ? SkillDirection::LEFT : SkillDirection::RIGHT;
}

// Both teams must be present in the record, since the pointer is dereferenced unchecked. The
// reference points into the record and lives only as long as it does.
const FightTeam& teamOf(const FightReportRound& round, std::int32_t team)
{
    return team == 1 ? *round.team1 : *round.team2;
}

::base::Value buffOf(std::int32_t pos, std::int32_t buffType)
{
    // Only position and kind are filled in; the result is what actionEnded() later hands out among
    // the talent effects.
    auto buff = ::base::make<FightBuff>();
    buff->pos = pos;
    buff->buffType = buffType;
    return ::base::Value(buff);
}

} // namespace

BattleOneRound::BattleOneRound(std::int32_t round, std::shared_ptr<FightReportRound> report, OverFunction overFunc,
                               std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells,
                               std::shared_ptr<BattleRes> battleRes, std::shared_ptr<Traced> traced)
    : RoundPlayer({"BattleOneRound", "cell", "team"}, Timer::repeating, round, std::move(overFunc),
                  std::move(container), std::move(uiCells), std::move(battleRes), std::move(traced)),
      _fightReportRound(std::move(report))
{
    // Without a record the queue stays empty, and getFace() copes with the missing record too.
    if (!_fightReportRound) return;
    if (_fightReportRound->isSpecial) {
        auto showdown = ::base::make<qz::skills::biping::SkillBiPing>(_fightReportRound);
        showdown->setBattleRes(_battleRes);
        queue(std::move(showdown));
        return;
    }
    // Passives are queued before the actions, so in round 0 they play ahead of the first attack.
    if (_round == 0) createBuffSkills();
    createFightSkills();
}

BattleOneRound::~BattleOneRound() = default;

std::int32_t BattleOneRound::getFace(std::int32_t team, std::int32_t pos) const
{
    return _fightReportRound ? faceAt(teamOf(*_fightReportRound, team).members, pos) : 0;
}

void BattleOneRound::createBuffSkills()
{
    if (!qz::common::QZGameSetting::getInstance().clickBuffOpen()) return;
    createBuffSkillForTeam(*_fightReportRound->team1, 1);
    createBuffSkillForTeam(*_fightReportRound->team2, 2);
}

void BattleOneRound::createBuffSkillForTeam(const FightTeam& team, std::int32_t teamNo)
{
    std::vector<Passives> members;
    for (const auto& member : team.members) {
        Passives passives;
        // An empty place still gets an entry, so that the index in the list stays the member's
        // position: with members A, none, C, the passives of C remain at index 2.
        if (member) {
            passives.face = member->face;
            for (const auto& id : member->passiveSkills) passives.ids.push_back(id.toInt());
        }
        members.push_back(std::move(passives));
    }
    queuePassives(teamNo, members);
}

void BattleOneRound::createFightSkills()
{
    auto& actions = _fightReportRound->fight;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Empty entries are skipped but still counted. With a gap at 1, the animations of the
        // third action carry index 2, which is the number the action-ended callback gets.
        if (actions.array[i]) createOneFight(std::int32_t(i), *actions.array[i]);
    }
}

// The direction is that of the side opposite the revived member: when team 1 hits team 2, a
// revived target plays with LEFT, and an attacker revived after the rebound plays with RIGHT.
void BattleOneRound::queueRevival(std::int32_t index, std::int32_t direction, std::int32_t team,
                                  const std::shared_ptr<FightReportDamage>& record)
{
    // Written before the animation is made, so the record names its team even if make() yields
    // nothing. The same record is handed to the action-ended callback when the revival finishes.
    record->team = team;
    if (auto revival = make(kRelife, "revival")) {
        cast(revival, index, direction, team, record->pos);
        revival->setAttactType(SkillBase::RELIFE);
        revival->setInfo(record);
        queue(std::move(revival));
    }
}

void BattleOneRound::createOneFight(std::int32_t index, FightReportOne& action)
{
    const std::int32_t fromTeam = action.fromTeam, fromPos = action.fromPos, toTeam = action.toTeam;
    // 1. A removal alone.
    if (!action.removedBuff.empty()) {
        auto skill = make(kRemove, "removal");
        if (!skill) return;
        // The action has no damage record for a removal, so one is built with just the member's
        // team and position; actionEnded() passes it on, as the callback has no other way to learn
        // whose buffs went.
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
        // Repeating this on the same record is harmless, as the effect stays 1 and the same id is
        // written again.
        action.skill = kMultiSmart;
    }
    // A null result does not end the action: follow-up, boosts, revivals and rebound are still
    // queued below. An animation made here but queued by no branch is simply dropped on return.
    auto main = make(action.skill, "skill");
    if (main) cast(main, index, sideOf(fromTeam), fromTeam, fromPos);
    // 3. Nothing without targets.
    const auto& targets = action.toList;
    // This return also leaves out the boosts and the rebound of such an action.
    if (targets.empty()) return;
    const auto first = targets[0];
    // 5., 6. The group skill with every target, or the first target of any other.
    if (main && main->skillType() == SkillType::TYPE_FULLSCREEN_QUN) {
        // The count is the size of the whole team, not the number of targets, because the calls
        // below pass positions within that team: a single target at position 4 of six members
        // needs 6 here, not 1.
        main->initVecEnemy(std::int32_t(teamOf(*_fightReportRound, toTeam).members.size()));
        for (const auto& target : targets) {
            if (!target) continue;
            if (target->buffType != 0) main->addTelantEffect(buffOf(target->pos, target->buffType));
            main->addEnemyFaceDamageAt(getFace(toTeam, target->pos), target->damage, target->pos, target->effect);
        }
        queue(main);
    } else if (action.effect == 0 && first) {
        if (action.talent == 6 || action.talent == 1 || action.talent == 2) {
            // Talent 6 gives the counter, 1 kJueSha and 2 kDoubleAtk. The follow-up takes the
            // place of the main animation, which is not queued in this branch, and all three are
            // reported as COUNTER.
            const std::int32_t id = action.talent == 6 ? kCounter : action.talent == 1 ? kJueSha : kDoubleAtk;
            if (auto follow = make(id, "follow-up")) {
                cast(follow, index, toTeam == 2 ? SkillDirection::LEFT : SkillDirection::RIGHT, fromTeam, first->pos);
                follow->setAttactType(SkillBase::COUNTER);
                hitOne(follow, toTeam, first->pos, first->pos, first->damage, first->effect);
                queue(std::move(follow));
            }
        } else if (main) {
            // Buff kind 0 means that the hit laid nothing, so no talent effect is recorded and the
            // callback gets null for them.
            if (first->buffType != 0) main->addTelantEffect(buffOf(first->pos, first->buffType));
            hitOne(main, toTeam, fromPos, first->pos, first->damage, first->effect);
            queue(main);
        }
    }
    // 7. The damage boosts the action lays.
    if (!action.buffList.empty()) {
        if (auto multi = make(kMultiBuff, "multi-buff")) {
            cast(multi, index, sideOf(fromTeam), fromTeam, fromPos);
            multi->setAttactType(SkillBase::BUFF);
            // The list calls are on a separate interface. If the animation does not implement it,
            // calls is null and every buff is passed over, yet the animation is still queued.
            auto* calls = dynamic_cast<qz::skills::base::MultiBuffCalls*>(multi.get());
            for (const auto& buff : action.buffList) {
                if (!buff || buff->buffType != FightBuff::ADD_DAMAGE || !calls) continue;
                // Buff and cell are added as a pair, so the two lists keep the same order and
                // length.
                calls->addBuff(buff->pos);
                calls->addCell(cellFor(multi, fromTeam, buff->pos));
            }
            queue(std::move(multi));
        }
    }
    // 8. Revivals of the targets.
    for (const auto& target : targets) {
        // Queued after the hit, so a target is seen struck before it revives; each revived target
        // gets its own animation.
        if (target && target->relife == 1) queueRevival(index, sideOf(fromTeam), toTeam, target);
    }
    // 9. The rebound, and the attacker's revival.
    const auto rebound = action.Rebound;
    // A rebound without positive damage ends the action here, including the attacker's revival
    // below.
    if (!rebound || rebound->damage <= 0) return;
    if (auto skill = make(kRebound, "rebound")) {
        // The roles are swapped: for an attack by team 1 on team 2, the rebound is cast from team
        // 2 with RIGHT and hits team 1.
        cast(skill, index, sideOf(toTeam), toTeam, rebound->pos);
        skill->setAttactType(SkillBase::REBOUND);
        hitOne(skill, fromTeam, rebound->pos, rebound->pos, rebound->damage, rebound->effect);
        queue(std::move(skill));
    }
    if (rebound->relife == 1) queueRevival(index, sideOf(toTeam), fromTeam, rebound);
}

// Reads the front of the queue once a buff has started, so the caller must ensure that another
// animation is still waiting there.
void BattleOneRound::afterStart(const SkillPtr& started)
{
    // A buff followed by a buff on a free cell: the next one 250 ms later.
    if (started->skillType() != SkillType::TYPE_BUFF || _skillVec.front()->skillType() != SkillType::TYPE_BUFF) {
        return;
    }
    // If the next buff's caster is busy no timer is set, and that buff waits for a running
    // animation to stop.
    if (!casterBusy(_skillVec.front())) schedule(TIME_GAP_BUFF_SKILL);
}

void BattleOneRound::actionEnded(const SkillPtr& skill)
{
    if (!_funcOneFightOver) return;
    const std::int32_t type = skill->skillType();
    // Only revivals and removals hand out their record; for other types the callback gets null.
    const bool record = type == SkillType::TYPE_RELIFE_BUFF || type == SkillType::TYPE_REMOVE_BUFF;
    const ::base::Value talents =
        skill->telantEffects().empty() ? ::base::Value(nullptr) : ::base::Value::array(skill->telantEffects());
    const ::base::Value removed =
        type == SkillType::TYPE_REMOVE_BUFF ? ::base::Value::array(skill->removeEffects()) : ::base::Value(nullptr);
    // The callback may dispose of the round, and released() then empties the member; the copy
    // keeps the function alive until the call returns.
    const OneFightOverFunction callback = _funcOneFightOver;
    callback(_round, skill->index(), skill->attactType(), record ? skill->info() : nullptr, talents, removed);
}

void BattleOneRound::released()
{
    _fightReportRound.reset();
    _funcOneFightOver = {};
}

} // namespace qz::skills::battle
