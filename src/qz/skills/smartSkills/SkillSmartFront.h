#pragma once
// The name plate played before a wrapped single-target skill: the shared clip "smartcommon" whose
// parts "weizi" and "weizi1" each show the skill's name picture (the skill's reskey, from the
// skill-name atlas). No damage number, no outcome clip, no frame callback.
//
// Anchored 140 u right of and 50 u below the acting member's picture in direction 1 (the target's
// in direction 2), spanning the screen: scaleX the width ratio (negative in direction 1, with
// both name parts mirrored again so that they read left to right), scaleY u. The pivot is not
// moved. A name picture the atlas lacks leaves both parts empty (traced); the plate still plays.
#include "qz/skills/base/SkillBaseSmart.h"

#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}

namespace qz::skills::smartSkills {

class SkillSmartFront : public qz::skills::base::SkillBaseSmart {
public:
    explicit SkillSmartFront(std::string skillResKey);
    ~SkillSmartFront() override;

    // (3, clip image), (2, clip data), (3, name atlas image), (2, name atlas).
    Needs resNeedVec() override;
    void createMC() override;
    std::string reskey() const override { return "smartcommon"; }

    const std::string& skillResKey() const { return _skillResKey; }
    // A new flattened sprite holding the skill's name picture centred on its origin (empty when the
    // atlas lacks it).
    virtual std::shared_ptr<engine::display::Sprite> getSkillNameReplaceObj();

protected:
    bool toShowTfDamage() const override { return false; }
    ::base::Value replaceObj() override;
    double deltaX() const override { return 0; }
    double deltaY() const override { return 0; }

private:
    std::string _skillResKey;
};

} // namespace qz::skills::smartSkills
