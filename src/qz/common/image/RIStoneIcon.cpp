/*
 * Names one file per gem from its full id.
 */
#include "qz/common/image/RIStoneIcon.h"

namespace qz::common::image {

std::optional<std::string> RIStoneIcon::filePath()
{
    return "Stone/Stone_" + std::to_string(id());
}

} // namespace qz::common::image
