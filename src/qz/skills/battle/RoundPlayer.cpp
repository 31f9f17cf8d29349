/*
 * Plays the skill animations of one round from a queue. Animations are made, given their cells and
 * faces, and appended by queue(); start() moves the front one to _vecStartedSkill and runs it, and
 * oneSkillStopHandler() takes it out again and goes on once nothing else is running. Animations
 * with a missing cell are noted in lacking_ and count as finished without being played. When the
 * queue and the started list are both empty, the over function receives the round number. Calls
 * that leave this class may dispose of the player, so disposed_ is tested again after them.
 */
#include "qz/skills/battle/RoundPlayer.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "platform/Timers.h"
#include "qz/common/Debug.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace qz::skills::battle {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillType;

// Players given the same traced set share it, so a message is logged once among them; without one
// the player makes its own.
RoundPlayer::RoundPlayer(Words words, Timer timer, std::int32_t round, OverFunction overFunc,
                         std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells,
                         std::shared_ptr<BattleRes> battleRes, std::shared_ptr<Traced> traced)
    : _round(round), _overFunc(std::move(overFunc)), _container(std::move(container)), _uiCells(std::move(uiCells)),
      _battleRes(std::move(battleRes)), words_(words), timer_(timer),
      traced_(traced ? std::move(traced) : std::make_shared<Traced>())
{
}

RoundPlayer::~RoundPlayer()
{
    stopInterval();
}

// insert() reports true only for a new key, so the key decides what counts as a repeat. A key
// without the round number, such as "id 5", is logged once for all rounds that share the set.
void RoundPlayer::traceOnce(const std::string& key, const std::string& text)
{
    if (traced_->insert(key).second) {
        qz::common::Debug::qzTrace(std::string(words_.player) + ": round " + std::to_string(_round) + ": " + text);
    }
}

// Null for an id outside the catalogue, so callers must test the result before setting anything on
// it.
RoundPlayer::SkillPtr RoundPlayer::make(std::int32_t id, const char* what)
{
    auto skill = BattleSkillFactory::createSkill(id, _battleRes);
    if (!skill) {
        traceOnce("id " + std::to_string(id),
                  std::string("the ") + what + " " + std::to_string(id) + " is not in the skill catalogue; not played");
    }
    return skill;
}

std::shared_ptr<engine::display::DisplayObject> RoundPlayer::getCell(std::int32_t round, std::int32_t team,
                                                                     std::int32_t pos) const
{
    // Team 1 uses entry 0 and every other team number entry 1: team 2, round 0, position 3 reads
    // _uiCells[1][0][3]. An index out of range gives null, not an error.
    const std::size_t entry = team == 1 ? 0 : 1;
    if (entry >= _uiCells.size() || round < 0 || std::size_t(round) >= _uiCells[entry].size() || pos < 0 ||
        std::size_t(pos) >= _uiCells[entry][std::size_t(round)].size()) {
        return nullptr;
    }
    return _uiCells[entry][std::size_t(round)][std::size_t(pos)];
}

std::shared_ptr<engine::display::DisplayObject> RoundPlayer::cellFor(const SkillPtr& skill, std::int32_t team,
                                                                     std::int32_t pos)
{
    auto cell = getCell(_round, team, pos);
    if (!cell) {
        // One missing cell is enough to keep the whole animation from playing, whether it was
        // meant for the caster or for the target. The address serves only as a key and is never
        // followed.
        lacking_.insert(skill.get());
        traceOnce("cell " + std::to_string(_round) + "/" + std::to_string(team) + "/" + std::to_string(pos),
                  std::string("no ") + words_.cell + " for " + words_.team + " " + std::to_string(team) + " position " +
                      std::to_string(pos) + "; its animation ends at once");
    }
    return cell;
}

void RoundPlayer::cast(const SkillPtr& skill, std::int32_t index, std::int32_t direction, std::int32_t team,
                       std::int32_t pos)
{
    skill->setIndex(index);
    skill->setDirection(direction);
    skill->setTargetRole(cellFor(skill, team, pos));
    skill->setFaceRole(getFace(team, pos));
}

// The cell that is hit and the face that takes the damage have separate positions, so the two may
// differ.
void RoundPlayer::hitOne(const SkillPtr& skill, std::int32_t team, std::int32_t cellPos, std::int32_t facePos,
                         std::int32_t damage, std::int32_t effect)
{
    skill->initVecEnemy(1);
    skill->setTargetEnemy(cellFor(skill, team, cellPos));
    skill->addEnemyFaceDamageAt(getFace(team, facePos), damage, 0, effect);
}

// Passives are queued in passes: the first of each member, then the second of each, and so on. If
// member 0 has 21030001 and 21030002 and member 1 has 21030003, the order is 21030001, 21030003,
// 21030002. The index in members is also the cell position, so a member without passives must
// still hold its place.
void RoundPlayer::queuePassives(std::int32_t team, const std::vector<Passives>& members)
{
    std::size_t passes = 1;
    for (const auto& member : members) passes = std::max(passes, member.ids.size());
    for (std::size_t a = 0; a < passes; ++a) {
        for (std::size_t pos = 0; pos < members.size(); ++pos) {
            const auto& member = members[pos];
            if (member.ids.size() <= a) continue;
            const std::int32_t id = member.ids[a];
            const std::int32_t type = BattleSkillFactory::getSkillType(id);
            // Unknown ids are let through on purpose: make() logs them as not in the catalogue and
            // returns null, and the next check skips them.
            if (type != SkillType::TYPE_ERROR && type != SkillType::TYPE_BUFF) {
                traceOnce("passive " + std::to_string(id),
                          "the passive skill " + std::to_string(id) + " is no buff; not played");
                continue;
            }
            auto skill = make(id, "passive skill");
            if (!skill) continue;
            skill->setTargetRole(cellFor(skill, team, std::int32_t(pos)));
            skill->setFaceRole(member.face);
            queue(std::move(skill));
        }
    }
}

void RoundPlayer::queue(SkillPtr skill)
{
    skill->setContainer(_container);
    _skillVec.push_back(std::move(skill));
}

// Covers only what is still queued, since started animations have left _skillVec; collect the
// needs before the first start(). A path needed by several animations appears several times, which
// BattleRes::addRes() tolerates.
std::vector<BattleResNeed> RoundPlayer::resNeedVec() const
{
    std::vector<BattleResNeed> needs;
    for (const auto& skill : _skillVec) {
        if (lacking_.count(skill.get())) continue; // never played
        auto own = skill->resNeedVec();
        needs.insert(needs.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return needs;
}

// Newest first. A cell is listed once for each role it plays, so duplicates are possible.
std::vector<std::shared_ptr<engine::display::DisplayObject>> RoundPlayer::roleCellsInStartedSkills() const
{
    std::vector<std::shared_ptr<engine::display::DisplayObject>> cells;
    for (auto it = _vecStartedSkill.rbegin(); it != _vecStartedSkill.rend(); ++it) {
        if ((*it)->targetRole()) cells.push_back((*it)->targetRole());
        if ((*it)->targetEnemy()) cells.push_back((*it)->targetEnemy());
    }
    return cells;
}

// The caster counts as busy when its cell is the caster or the target of a started animation.
// Without a caster cell the answer is false.
bool RoundPlayer::casterBusy(const SkillPtr& skill) const
{
    const auto& caster = skill->targetRole();
    if (!caster) return false;
    const auto busy = roleCellsInStartedSkills();
    return std::find(busy.begin(), busy.end(), caster) != busy.end();
}

void RoundPlayer::start(const SkillPtr& previous)
{
    if (disposed_) return;
    if (previous) {
        const auto at = std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), previous);
        const std::ptrdiff_t position = at == _vecStartedSkill.end() ? -1 : at - _vecStartedSkill.begin();
        // With previous given, go on only if it is the newest started animation, or if it is gone
        // and the list is empty. With two started, previous at index 0 fails (0 against 1); after
        // the last one was removed, -1 equals 0 - 1 and passes. The signed cast keeps 0 - 1 from
        // wrapping.
        if (position != std::ptrdiff_t(_vecStartedSkill.size()) - 1) return;
    }
    stopInterval();
    // Animations given a missing cell end here without starting, one after another.
    while (!_skillVec.empty() && lacking_.count(_skillVec.front().get())) {
        const SkillPtr next = std::move(_skillVec.front());
        _skillVec.pop_front();
        // The key must go before the animation is released, or a later one at the same address
        // would be taken for lacking.
        lacking_.erase(next.get());
        finished(next);
        if (disposed_) return;
        if (!_vecStartedSkill.empty() && !startsBesideRunning()) return; // the running ones go on
    }
    if (_skillVec.empty()) {
        // If some are still running, the last of them to stop reports the end of the round
        // instead.
        if (_vecStartedSkill.empty()) allStoppedHandler();
        return;
    }
    const SkillPtr next = std::move(_skillVec.front());
    _skillVec.pop_front();
    next->setStopFunc(SkillBase::StopFunction(this, &RoundPlayer::oneSkillStopHandler));
    // In the list before it starts, so that one ending within its start is taken out again.
    _vecStartedSkill.push_back(next);
    next->start();
    // An animation that ended within start() has already run oneSkillStopHandler(), which took the
    // queue further, so afterStart() must not run for it as well.
    if (disposed_ || std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), next) == _vecStartedSkill.end()) {
        return;
    }
    if (!_skillVec.empty()) afterStart(next);
}

void RoundPlayer::schedule(std::int32_t delay)
{
    // _intervalId has room for one timer; overwriting a live one would leave it ticking with no id
    // to clear it by.
    stopInterval();
    const ::base::Callback<void()> tick(this, &RoundPlayer::timerStart);
    _intervalId = timer_ == Timer::repeating ? platform::setInterval(tick, delay) : platform::setTimeout(tick, delay);
}

void RoundPlayer::timerStart()
{
    if (timer_ == Timer::once) _intervalId = 0; // nothing left to clear
    start();
}

// Buffs add to the finished count but do not count as actions, so actionEnded() is not called for
// them.
void RoundPlayer::finished(const SkillPtr& skill)
{
    ++_skillFinishNum;
    if (skill->skillType() != SkillType::TYPE_BUFF) actionEnded(skill);
}

void RoundPlayer::oneSkillStopHandler(const SkillPtr& skill)
{
    if (disposed_) return;
    const SkillPtr held = skill; // the list may hold the last reference
    const auto at = std::find(_vecStartedSkill.begin(), _vecStartedSkill.end(), held);
    if (at != _vecStartedSkill.end()) _vecStartedSkill.erase(at);
    finished(held);
    // With two running, the first to stop returns here and the second goes on with the queue. The
    // disposed_ test is needed because finished() may have ended the player.
    if (disposed_ || !_vecStartedSkill.empty()) return;
    if (!_skillVec.empty()) {
        start(held);
    } else {
        allStoppedHandler();
    }
}

void RoundPlayer::allStoppedHandler()
{
    if (!_overFunc) return;
    // Called through a copy, because the callback may dispose of this player and so clear
    // _overFunc while it is still running.
    const OverFunction callback = _overFunc;
    callback(_round);
}

void RoundPlayer::stopInterval()
{
    if (_intervalId == 0) return;
    platform::clearInterval(_intervalId); // clears either kind
    _intervalId = 0;
}

void RoundPlayer::stop()
{
    // Works on a copy, so that the loop does not depend on the list staying unchanged while
    // animations stop.
    const auto running = _vecStartedSkill;
    for (const auto& skill : running) {
        if (!skill->running()) continue;
        // Taken away first, so that this stop does not reach oneSkillStopHandler() and start the
        // next animation in the queue.
        skill->setStopFunc({});
        skill->stop();
    }
    stopInterval();
}

// The order matters: disposed_ is set first so that calls coming back in return at once, then the
// stop functions are taken away, and the lists are emptied into locals before any animation is
// disposed of. Further calls do nothing.
void RoundPlayer::dispose()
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
    _overFunc = {};
    _uiCells.clear();
    _container.reset();
    _battleRes.reset();
    released();
}

} // namespace qz::skills::battle
