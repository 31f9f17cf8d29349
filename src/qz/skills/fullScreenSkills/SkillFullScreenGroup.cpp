/*
 * Plays two skills in turn as though they were one. Settings made on the wrapper are passed to
 * both children, so each is prepared before start. start runs the introduction, whose end reaches
 * frontStopHandler and starts the wrapped skill; that skill's end reaches skillStopHandler, which
 * stops the wrapper. The introduction is there from construction on, but the wrapped skill may be
 * null and is checked before each use.
 */
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "qz/common/Debug.h"
#include "qz/skills/base/SkillBaseFullScreenDan.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenFront.h"

#include <string>
#include <utility>

namespace qz::skills::fullScreenSkills {

using qz::skills::base::SkillBase;

// Takes the id's own class from the factory and makes it directly, because createSkill would
// answer such an id with another wrapper.
SkillFullScreenGroup::SkillFullScreenGroup(std::int32_t skillId)
    : _skillId(skillId), _skillFullScreenFront(::base::make<SkillFullScreenFront>()),
      _skill(qz::skills::battle::BattleSkillFactory::getSkillClass(skillId).newInstance())
{
    if (!_skill) {
        qz::common::Debug::qzTrace("SkillFullScreenGroup " + std::to_string(skillId) +
                                   ": no class to play, only the introduction shows");
    }
}

SkillFullScreenGroup::~SkillFullScreenGroup() = default;

void SkillFullScreenGroup::setBattleRes(std::shared_ptr<qz::skills::battle::BattleRes> value)
{
    SkillBase::setBattleRes(value);
    _skillFullScreenFront->setBattleRes(value);
    // The last receiver can take the pointer by move; the calls before it need copies, since value
    // is used again after them.
    if (_skill) _skill->setBattleRes(std::move(value));
}

void SkillFullScreenGroup::setTargetRole(std::shared_ptr<engine::display::DisplayObject> value)
{
    // Setting the same object again returns before the children are told, so they hear of a target
    // only when it changes.
    if (_targetRole == value) return;
    _targetRole = value;
    if (_skill) _skill->setTargetRole(value);
    _skillFullScreenFront->setTargetRole(std::move(value));
}

void SkillFullScreenGroup::setTargetEnemy(std::shared_ptr<engine::display::DisplayObject> value)
{
    if (_targetEnemy == value) return;
    _targetEnemy = value;
    if (_skill) _skill->setTargetEnemy(value);
    _skillFullScreenFront->setTargetEnemy(std::move(value));
}

void SkillFullScreenGroup::setFaceRole(std::int32_t value)
{
    SkillBase::setFaceRole(value);
    if (_skill) _skill->setFaceRole(value);
    _skillFullScreenFront->setFaceRole(value);
}

void SkillFullScreenGroup::setDirection(std::int32_t value)
{
    SkillBase::setDirection(value);
    if (_skill) _skill->setDirection(value);
    _skillFullScreenFront->setDirection(value);
}

void SkillFullScreenGroup::setContainer(std::shared_ptr<engine::display::DisplayObjectContainer> value)
{
    SkillBase::setContainer(value);
    if (_skill) _skill->setContainer(value);
    _skillFullScreenFront->setContainer(std::move(value));
}

void SkillFullScreenGroup::initVecEnemy(std::int32_t count)
{
    SkillBase::initVecEnemy(count);
    if (_skill) _skill->initVecEnemy(count);
    _skillFullScreenFront->initVecEnemy(count);
}

void SkillFullScreenGroup::addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t slot,
                                                std::int32_t outcome)
{
    // Slots run from 0 to MAX_ENEMY_NUM - 1; any other is dropped here, before the base or either
    // child sees it.
    if (slot < 0 || slot > MAX_ENEMY_NUM - 1) return;
    SkillBase::addEnemyFaceDamageAt(face, damage, slot, outcome);
    if (_skill) _skill->addEnemyFaceDamageAt(face, damage, slot, outcome);
    _skillFullScreenFront->addEnemyFaceDamageAt(face, damage, slot, outcome);
}

SkillBase::Needs SkillFullScreenGroup::resNeedVec()
{
    // The two lists are joined as they are: a resource that both children need appears twice.
    Needs needs = _skillFullScreenFront->resNeedVec();
    if (_skill) {
        for (auto& need : _skill->resNeedVec()) needs.push_back(std::move(need));
    }
    return needs;
}

std::int32_t SkillFullScreenGroup::skillType() const
{
    return _skill ? _skill->skillType() : SkillBase::skillType();
}

bool SkillFullScreenGroup::noNeedToTurnDirection() const
{
    // The cast gives null both for a missing skill and for one that is not single-target, so both
    // answer false.
    const auto* single = dynamic_cast<const qz::skills::base::SkillBaseFullScreenDan*>(_skill.get());
    return single && single->noNeedToTurnDirection();
}

void SkillFullScreenGroup::start()
{
    if (_running) return;
    // Marked running first: an introduction that ends at once (no clock) still hands over.
    _running = true;
    // The stop function is set before start, because the introduction may end inside that very
    // call and the hand-over would be lost.
    _skillFullScreenFront->setStopFunc(StopFunction(this, &SkillFullScreenGroup::frontStopHandler));
    _skillFullScreenFront->start();
}

void SkillFullScreenGroup::frontStopHandler(const std::shared_ptr<SkillBase>&)
{
    // An end that arrives after the wrapper has stopped must not start the wrapped skill.
    if (!_running) return;
    if (!_skill) {
        stop();
        return;
    }
    _skill->setStopFunc(StopFunction(this, &SkillFullScreenGroup::skillStopHandler));
    _skill->start();
}

void SkillFullScreenGroup::skillStopHandler(const std::shared_ptr<SkillBase>&)
{
    stop();
}

void SkillFullScreenGroup::stopProcess()
{
    // Both children are stopped without asking which one plays. Their stop functions are cleared
    // first, since stopping the introduction could otherwise call frontStopHandler and start the
    // skill that is meant to be cancelled.
    if (_skill) {
        _skill->setStopFunc({});
        _skill->stop();
    }
    _skillFullScreenFront->setStopFunc({});
    _skillFullScreenFront->stop();
}

void SkillFullScreenGroup::dispose()
{
    // Both children are disposed along with the wrapper, so a pointer kept from front() or skill()
    // then refers to a disposed object.
    SkillBase::dispose();
    if (_skill) _skill->dispose();
    _skillFullScreenFront->dispose();
}

} // namespace qz::skills::fullScreenSkills
