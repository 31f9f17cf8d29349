#pragma once
// The wrapper every full-screen skill (types 2 and 3) is played in: first the shared introduction
// (SkillFullScreenFront), then the skill of the id it was made with, one after the other, over the
// same container. To the round player it is the one skill: it takes the settings, answers the
// wrapped skill's type, lists the introduction's needs followed by the skill's, and calls its
// stop function once, after the skill has ended.
//
//   auto skill = BattleSkillFactory::createSkill(21020005, res);   // made by the catalogue
//
// A stop during the introduction ends it there: the skill never shows. A stop during the skill
// stops it. The children's stops are the wrapper's own business: they never reach the wrapper's
// stop function, which runs once. An id without a class plays the introduction alone (traced).
#include "qz/skills/base/SkillBase.h"

#include <cstdint>
#include <memory>

namespace qz::skills::fullScreenSkills {

class SkillFullScreenFront;

class SkillFullScreenGroup : public qz::skills::base::SkillBase {
public:
    explicit SkillFullScreenGroup(std::int32_t skillId);
    ~SkillFullScreenGroup() override;

    void setBattleRes(std::shared_ptr<qz::skills::battle::BattleRes> value) override;
    void setTargetRole(std::shared_ptr<engine::display::DisplayObject> value) override;
    void setTargetEnemy(std::shared_ptr<engine::display::DisplayObject> value) override;
    void setFaceRole(std::int32_t value) override;
    void initVecEnemy(std::int32_t count = 1) override;
    void addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t slot, std::int32_t outcome) override;
    Needs resNeedVec() override;
    void setDirection(std::int32_t value) override;
    std::int32_t skillType() const override;
    void start() override;
    void setContainer(std::shared_ptr<engine::display::DisplayObjectContainer> value) override;
    void dispose() override;
    // The wrapped full-screen single-target skill's; false for a group skill.
    bool noNeedToTurnDirection() const;

    std::int32_t skillId() const { return _skillId; }
    const std::shared_ptr<SkillFullScreenFront>& front() const { return _skillFullScreenFront; }
    const std::shared_ptr<qz::skills::base::SkillBase>& skill() const { return _skill; }

protected:
    // Stops whichever child still plays, without its end reaching the wrapper.
    void stopProcess() override;

private:
    void frontStopHandler(const std::shared_ptr<qz::skills::base::SkillBase>& front);
    void skillStopHandler(const std::shared_ptr<qz::skills::base::SkillBase>& skill);

    std::int32_t _skillId;
    std::shared_ptr<SkillFullScreenFront> _skillFullScreenFront;
    std::shared_ptr<qz::skills::base::SkillBase> _skill;
};

} // namespace qz::skills::fullScreenSkills
