#pragma once
// A buff shown on one member: one clip over the member's own picture (which stays visible),
// played once at the frame rate of its clip data and never mirrored. The clip's part "rw001" is
// always blanked. The buff skills override buffResKey only.
//
// Without a resource set no clip is built and the skill runs until its owner stops it. A buff
// started again after it stopped builds a new clip where the member's picture now is.
#include "qz/skills/base/SkillBaseOneAni.h"

#include <cstdint>
#include <string>

namespace qz::skills::base {

class SkillBaseBuff : public SkillBaseOneAni {
public:
    SkillBaseBuff();
    ~SkillBaseBuff() override;

    // (3, image) and (2, clip data) of the clip.
    Needs resNeedVec() override;
    std::int32_t skillType() const override;
    void createMC() override;

protected:
    virtual std::string buffResKey() const { return ""; }
    // How far right of and below the member's picture the clip stands, in u (left of and above
    // for a negative one).
    virtual double clipOffset() const { return 50; }
    virtual std::string PNGResUrl() const;
    virtual std::string XMLResUrl() const;
};

} // namespace qz::skills::base
