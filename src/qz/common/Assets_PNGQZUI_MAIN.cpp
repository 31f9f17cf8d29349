/*
 * Fills the byte array with the CTF image, its length given explicitly.
 */
#include "qz/common/Assets_PNGQZUI_MAIN.h"

#include "uiatlas/MainAtlasData.h"

namespace qz::common {

Assets_PNGQZUI_MAIN::Assets_PNGQZUI_MAIN()
    : base::ByteArray(uiatlas::MainAtlasData::kCtf, uiatlas::MainAtlasData::kCtfSize)
{
}

} // namespace qz::common
