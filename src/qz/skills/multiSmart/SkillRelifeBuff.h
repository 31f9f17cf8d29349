#pragma once
// One revival: the clip "niepan" played once as a buff is, but 50 u left of and above the revived
// member's picture; its last frame ends it. No picture is hidden or shown (the fight page changes
// the card when the round player reports the end).
#include "qz/skills/base/SkillBaseBuff.h"

#include <cstdint>
#include <string>

namespace qz::skills::multiSmart {

class SkillRelifeBuff : public qz::skills::base::SkillBaseBuff {
public:
    static constexpr std::int32_t SKILL_ID = 21019995;

    SkillRelifeBuff();
    ~SkillRelifeBuff() override;

    std::int32_t skillType() const override;

protected:
    std::string buffResKey() const override { return "niepan"; }
    double clipOffset() const override { return -50; }
};

} // namespace qz::skills::multiSmart
