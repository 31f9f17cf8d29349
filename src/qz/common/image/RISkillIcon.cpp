/*
 * Names one file per skill from its full id, which RISkillName uses as well.
 */
#include "qz/common/image/RISkillIcon.h"

namespace qz::common::image {

std::optional<std::string> RISkillIcon::createDatType()
{
    return std::string("Skill");
}

std::optional<std::string> RISkillIcon::filePath()
{
    return std::string("Skill/Skill_") + std::to_string(id());
}

} // namespace qz::common::image
