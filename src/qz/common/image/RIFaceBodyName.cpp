/*
 * Puts a face's name picture in the body file of the full face id: 12 gives "Face/body/Face_12".
 */
#include "qz/common/image/RIFaceBodyName.h"

namespace qz::common::image {

std::optional<std::string> RIFaceBodyName::createDatType()
{
    return std::string("Face");
}

std::optional<std::string> RIFaceBodyName::filePath()
{
    return std::string("Face/body/Face_") + std::to_string(id());
}

} // namespace qz::common::image
