/*
 * Spreads a kind's small pictures over three files by remainder: 22000005 gives
 * "ZhuangBei/smallIcon_0"; no kind means no path.
 */
#include "qz/common/image/RIItemSmallIcon.h"

namespace qz::common::image {

std::optional<std::string> RIItemSmallIcon::createDatType()
{
    return createItemType();
}

std::optional<std::string> RIItemSmallIcon::filePath()
{
    const auto& kind = datType();
    return kind ? std::optional<std::string>(*kind + "/smallIcon_" + std::to_string(id() % 3)) : std::nullopt;
}

} // namespace qz::common::image
