/*
 * Chooses one of ten shared head files by remainder: face id 37 gives "Face/icon/icon_7".
 */
#include "qz/common/image/RIFaceIcon.h"

namespace qz::common::image {

std::optional<std::string> RIFaceIcon::createDatType()
{
    return std::string("Face");
}

std::optional<std::string> RIFaceIcon::filePath()
{
    return std::string("Face/icon/icon_") + std::to_string(id() % 10);
}

} // namespace qz::common::image
