#pragma once
// The atlas XML of the main interface atlas, compiled into the program: a new one holds the bytes
// of its text (UTF-8, read position 0).
#include "base/ByteArray.h"

namespace qz::common {

class Assets_AtlasXmlQZUI_MAIN : public base::ByteArray {
public:
    Assets_AtlasXmlQZUI_MAIN();
};

} // namespace qz::common
