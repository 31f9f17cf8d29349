#pragma once
// The full-screen skills on the battle content of the content build, configured as the round
// player configures them and stepped on the manual clock at a clip's own rate.
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/battle/BattleRes.h"
#include "tarvix/ConvertedMovieClip.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

constexpr std::int32_t kCaster = 52000011; // body 200 x 420, head at (100, 60)
constexpr std::int32_t kTarget = 52000012; // body 200 x 420, head at (70, 95)

class FullScreenFixture : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        onBattleLayer();
        for (double x : {40.0, 400.0}) {
            auto cell = base::make<engine::display::Quad>(100, 100, 0x808080);
            cell->setX(x);
            layer->addChild(cell);
            members.push_back(cell);
        }
    }

    // A skill configured as the round player does (a target per {face, damage, outcome}), its
    // needs loaded with the total-damage caption.
    template <class T>
    std::shared_ptr<T> configured(std::shared_ptr<T> skill, std::int32_t direction,
                                  const std::vector<std::array<std::int32_t, 3>>& targets,
                                  std::int32_t caster = kCaster)
    {
        skill->setContainer(layer);
        skill->setDirection(direction);
        skill->setTargetRole(members[0]);
        skill->setFaceRole(caster);
        skill->initVecEnemy(std::int32_t(targets.size()));
        for (std::size_t i = 0; i < targets.size(); ++i) {
            skill->addEnemyFaceDamageAt(targets[i][0], targets[i][1], std::int32_t(i), targets[i][2]);
        }
        skill->setStopFunc(recordStops());
        res = loadNeeds(*skill);
        res->addTotalDamageTextResNeed();
        res->startLoad();
        turns(10);
        return skill;
    }

    // One frame of a clip playing at `rate` frames a second.
    void frameAt(double rate) { juggler->advanceTime(1.0 / rate); }

    static std::shared_ptr<engine::display::Sprite> part(const std::shared_ptr<tarvix::ConvertedMovieClip>& clip,
                                                         const std::string& name)
    {
        return clip ? std::dynamic_pointer_cast<engine::display::Sprite>(clip->getChildByName(name)) : nullptr;
    }
    bool shown(const std::shared_ptr<engine::display::DisplayObject>& object) const
    {
        return object && object->parent() == layer.get();
    }

    std::vector<std::shared_ptr<engine::display::Quad>> members;
    std::shared_ptr<qz::skills::battle::BattleRes> res;
};

} // namespace ui_test
