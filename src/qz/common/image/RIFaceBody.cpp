/*
 * Answers with the table Face and a body file path taken from the record's texture name, not from
 * the face id.
 */
#include "qz/common/image/RIFaceBody.h"

namespace qz::common::image {

std::optional<std::string> RIFaceBody::createDatType()
{
    return std::string("Face");
}

std::optional<std::string> RIFaceBody::filePath()
{
    const auto& name = textureStr();
    if (!name) return std::nullopt;
    // The second "_"-separated part.
    const auto first = name->find('_');
    if (first == std::string::npos) return std::nullopt;
    const auto second = name->find('_', first + 1);
    // A name like "x_12_y" gives "Face/body/Face_12"; without a second "_" the whole rest is
    // taken.
    return "Face/body/Face_" + name->substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

} // namespace qz::common::image
