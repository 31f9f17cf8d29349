/*
 * Names a file per item under the folder of its kind, as "ZhuangBei/ZhuangBei_22000005"; an id
 * without a kind gets no path.
 */
#include "qz/common/image/RIItemIcon.h"

namespace qz::common::image {

std::optional<std::string> RIItemIcon::createDatType()
{
    return createItemType();
}

std::optional<std::string> RIItemIcon::filePath()
{
    const auto& kind = datType();
    return kind ? std::optional<std::string>(*kind + "/" + *kind + "_" + std::to_string(id())) : std::nullopt;
}

} // namespace qz::common::image
