/*
 * Fills the byte array with the atlas XML text held by MainAtlasData.
 */
#include "qz/common/Assets_AtlasXmlQZUI_MAIN.h"

#include "uiatlas/MainAtlasData.h"

namespace qz::common {

Assets_AtlasXmlQZUI_MAIN::Assets_AtlasXmlQZUI_MAIN()
    : base::ByteArray(std::string_view(uiatlas::MainAtlasData::kXml))
{
}

} // namespace qz::common
