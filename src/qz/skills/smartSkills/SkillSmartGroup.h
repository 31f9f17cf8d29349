#pragma once
// A wrapped single-target skill as the battle round plays it: the name plate (SkillSmartFront)
// first, then the skill of the wrapped id, found with BattleSkillFactory::getSkillClass. To the
// round it is one skill: the settings it takes go on to both (table below), its needs are the
// plate's then the skill's, and its stop function runs once, after the skill has ended.
//
//   setter            stored                         passed on
//   battleRes         always                         plate, then skill
//   targetRole/Enemy  only when it is another cell   skill, then plate (only then)
//   faceRole, direction, location, initVecEnemy      skill, then plate
//   container         unless null                    skill, then plate
//   addEnemyFaceDamageAt                             skill, then plate, for slots 0 to 7 only
//
// The two members' pictures are hidden from the plate's start to the skill's end: the skill
// starts within the plate's stop, so they are never drawn between the two clips. Stopped during
// the plate, it ends the plate and never starts the skill. An id of no class plays nothing and
// ends on the next frame (traced).
#include "qz/skills/base/SkillBaseSmart.h"

#include <cstdint>
#include <memory>

namespace qz::skills::smartSkills {

class SkillSmartFront;

class SkillSmartGroup : public qz::skills::base::SkillBaseSmart {
public:
    explicit SkillSmartGroup(std::int32_t skillId);
    ~SkillSmartGroup() override;

    void setBattleRes(std::shared_ptr<qz::skills::battle::BattleRes> value) override;
    void setTargetRole(std::shared_ptr<engine::display::DisplayObject> value) override;
    void setTargetEnemy(std::shared_ptr<engine::display::DisplayObject> value) override;
    void setFaceRole(std::int32_t value) override;
    void initVecEnemy(std::int32_t count = 1) override;
    void addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t slot, std::int32_t outcome) override;
    Needs resNeedVec() override;
    void setDirection(std::int32_t value) override;
    void setContainer(std::shared_ptr<engine::display::DisplayObjectContainer> value) override;
    void setLocation(const ::base::Point& value) override;
    void dispose() override;

    std::int32_t skillId() const { return skillId_; }
    const std::shared_ptr<SkillSmartFront>& skillSmartFront() const { return _skillSmartFront; }
    const std::shared_ptr<qz::skills::base::SkillBaseSmart>& skill() const { return _skill; }

protected:
    void stopProcess() override;
    void startProcess() override;
    virtual void frontStopHandler(const std::shared_ptr<qz::skills::base::SkillBase>& front);
    virtual void skillStopHandler(const std::shared_ptr<qz::skills::base::SkillBase>& skill);

private:
    std::shared_ptr<SkillSmartFront> _skillSmartFront;
    std::shared_ptr<qz::skills::base::SkillBaseSmart> _skill;
    std::int32_t skillId_;
};

} // namespace qz::skills::smartSkills
