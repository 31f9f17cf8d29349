/*
 * Builds the same path as RIItemIcon, since both pictures share one file; the two formulas have to
 * change together.
 */
#include "qz/common/image/RIItemName.h"

namespace qz::common::image {

std::optional<std::string> RIItemName::createDatType()
{
    return createItemType();
}

std::optional<std::string> RIItemName::filePath()
{
    const auto& kind = datType();
    return kind ? std::optional<std::string>(*kind + "/" + *kind + "_" + std::to_string(id())) : std::nullopt;
}

} // namespace qz::common::image
