/*
 * Chains the name plate and a wrapped skill into one skill with a single end. The setters pass
 * their values on to both parts as well as to the group, so they have to be called before start.
 * startProcess starts the plate, the plate's stop function starts the wrapped skill, and that
 * skill's stop function stops the group. stopProcess cuts both links before it stops the parts.
 */
#include "qz/skills/smartSkills/SkillSmartGroup.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "qz/common/Debug.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/smartSkills/SkillSmartFront.h"

#include <utility>

namespace qz::skills::smartSkills {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillBaseSmart;

// The cast gives null for a class outside the smart family, so _skill is tested wherever it is
// used. The plate is made in either case and needs no test.
SkillSmartGroup::SkillSmartGroup(std::int32_t skillId)
    : _skill(std::dynamic_pointer_cast<SkillBaseSmart>(
          qz::skills::battle::BattleSkillFactory::getSkillClass(skillId).newInstance())),
      skillId_(skillId)
{
    _skillSmartFront = ::base::make<SkillSmartFront>(_skill ? _skill->reskey() : std::string());
}

SkillSmartGroup::~SkillSmartGroup() = default;

void SkillSmartGroup::setBattleRes(std::shared_ptr<qz::skills::battle::BattleRes> value)
{
    SkillBaseSmart::setBattleRes(value);
    _skillSmartFront->setBattleRes(value);
    if (_skill) _skill->setBattleRes(std::move(value));
}

void SkillSmartGroup::setTargetRole(std::shared_ptr<engine::display::DisplayObject> value)
{
    // An unchanged picture is not passed on again; the parts got it when the group did.
    if (value == _targetRole) return;
    _targetRole = value;
    if (_skill) _skill->setTargetRole(value);
    _skillSmartFront->setTargetRole(std::move(value));
}

void SkillSmartGroup::setTargetEnemy(std::shared_ptr<engine::display::DisplayObject> value)
{
    if (value == _targetEnemy) return;
    _targetEnemy = value;
    if (_skill) _skill->setTargetEnemy(value);
    _skillSmartFront->setTargetEnemy(std::move(value));
}

void SkillSmartGroup::setFaceRole(std::int32_t value)
{
    SkillBaseSmart::setFaceRole(value);
    if (_skill) _skill->setFaceRole(value);
    _skillSmartFront->setFaceRole(value);
}

void SkillSmartGroup::initVecEnemy(std::int32_t count)
{
    SkillBaseSmart::initVecEnemy(count);
    if (_skill) _skill->initVecEnemy(count);
    _skillSmartFront->initVecEnemy(count);
}

void SkillSmartGroup::addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t slot,
                                           std::int32_t outcome)
{
    // Dropped before any of the three objects sees it, so that their target lists stay alike.
    if (slot < 0 || slot > MAX_ENEMY_NUM - 1) return;
    SkillBaseSmart::addEnemyFaceDamageAt(face, damage, slot, outcome);
    if (_skill) _skill->addEnemyFaceDamageAt(face, damage, slot, outcome);
    _skillSmartFront->addEnemyFaceDamageAt(face, damage, slot, outcome);
}

// The plate's four entries come first, then the wrapped skill's; eight of its own make twelve.
// Nothing is merged, so a resource both ask for is listed twice.
SkillBase::Needs SkillSmartGroup::resNeedVec()
{
    Needs needs = _skillSmartFront->resNeedVec();
    if (_skill) {
        const Needs own = _skill->resNeedVec();
        needs.insert(needs.end(), own.begin(), own.end());
    }
    return needs;
}

void SkillSmartGroup::setDirection(std::int32_t value)
{
    SkillBaseSmart::setDirection(value);
    if (_skill) _skill->setDirection(value);
    _skillSmartFront->setDirection(value);
}

void SkillSmartGroup::setContainer(std::shared_ptr<engine::display::DisplayObjectContainer> value)
{
    // Group, plate and skill share one container, so the parts work out their positions against
    // the same origin.
    SkillBaseSmart::setContainer(value);
    if (_skill) _skill->setContainer(value);
    _skillSmartFront->setContainer(std::move(value));
}

void SkillSmartGroup::setLocation(const ::base::Point& value)
{
    SkillBaseSmart::setLocation(value);
    if (_skill) _skill->setLocation(value);
    _skillSmartFront->setLocation(value);
}

void SkillSmartGroup::startProcess()
{
    if (!_skill) {
        qz::common::Debug::qzTrace(className() + " " + std::to_string(skillId_) + ": no class to play, it ends");
        endOnNextFrame();
        return;
    }
    // Hooked before the start, so that even an immediate end of the plate is passed on.
    _skillSmartFront->setStopFunc(StopFunction(this, &SkillSmartGroup::frontStopHandler));
    _skillSmartFront->start();
}

void SkillSmartGroup::frontStopHandler(const std::shared_ptr<SkillBase>&)
{
    // The reason for the plate's end is not looked at: while the group runs, the skill follows
    // even a plate that could not be shown.
    if (!running() || !_skill) return; // stopped during the plate: the skill never plays
    _skill->setStopFunc(StopFunction(this, &SkillSmartGroup::skillStopHandler));
    _skill->start();
}

void SkillSmartGroup::skillStopHandler(const std::shared_ptr<SkillBase>&)
{
    stop();
}

void SkillSmartGroup::stopProcess()
{
    if (_skill) {
        // Unhooked before stopping, or the skill's end would call skillStopHandler and stop the
        // group again from inside its own stop.
        _skill->setStopFunc({});
        _skill->stop();
    }
    // Likewise for the plate, whose end would otherwise reach frontStopHandler, the place where
    // the wrapped skill is started.
    _skillSmartFront->setStopFunc({});
    _skillSmartFront->stop();
}

void SkillSmartGroup::dispose()
{
    SkillBaseSmart::dispose();
    if (_skill) _skill->dispose();
    _skillSmartFront->dispose();
}

} // namespace qz::skills::smartSkills
