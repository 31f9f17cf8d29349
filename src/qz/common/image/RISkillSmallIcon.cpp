/*
 * Picks the shared file by remainder: skill id 21000005 gives "Skill/smallIcon_2".
 */
#include "qz/common/image/RISkillSmallIcon.h"

namespace qz::common::image {

std::optional<std::string> RISkillSmallIcon::createDatType()
{
    return std::string("Skill");
}

std::optional<std::string> RISkillSmallIcon::filePath()
{
    return std::string("Skill/smallIcon_") + std::to_string(id() % 3);
}

} // namespace qz::common::image
