/*
 * Builds the same path as RISkillIcon; the sub-texture name tells the two pictures apart.
 */
#include "qz/common/image/RISkillName.h"

namespace qz::common::image {

std::optional<std::string> RISkillName::createDatType()
{
    return std::string("Skill");
}

std::optional<std::string> RISkillName::filePath()
{
    return std::string("Skill/Skill_") + std::to_string(id());
}

} // namespace qz::common::image
