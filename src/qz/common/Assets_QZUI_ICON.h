#pragma once
// The cells' plate atlas "ICON", compiled into the program: a new object of each class holds the
// bytes of its file (read position 0), the CTF image and the atlas XML.
#include "base/ByteArray.h"

namespace qz::common {

class Assets_PNGQZUI_ICON : public base::ByteArray {
public:
    Assets_PNGQZUI_ICON();
};

class Assets_AtlasXmlQZUI_ICON : public base::ByteArray {
public:
    Assets_AtlasXmlQZUI_ICON();
};

} // namespace qz::common
