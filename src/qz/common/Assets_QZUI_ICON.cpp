/*
 * Fills each byte array from IconAtlasData: the image by pointer and length, the XML as text.
 */
#include "qz/common/Assets_QZUI_ICON.h"

#include "uiatlas/IconAtlasData.h"

#include <string_view>

namespace qz::common {

Assets_PNGQZUI_ICON::Assets_PNGQZUI_ICON()
    : base::ByteArray(uiatlas::IconAtlasData::kCtf, uiatlas::IconAtlasData::kCtfSize)
{
}

Assets_AtlasXmlQZUI_ICON::Assets_AtlasXmlQZUI_ICON() : base::ByteArray(std::string_view(uiatlas::IconAtlasData::kXml))
{
}

} // namespace qz::common
