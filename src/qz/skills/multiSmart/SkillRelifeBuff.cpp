/*
 * Gives the revival buff its type code; the clip name and the offset are overridden in the class
 * itself.
 */
#include "qz/skills/multiSmart/SkillRelifeBuff.h"

#include "qz/skills/base/SkillType.h"

namespace qz::skills::multiSmart {

SkillRelifeBuff::SkillRelifeBuff() = default;

SkillRelifeBuff::~SkillRelifeBuff() = default;

std::int32_t SkillRelifeBuff::skillType() const
{
    return qz::skills::base::SkillType::TYPE_RELIFE_BUFF;
}

} // namespace qz::skills::multiSmart
