#pragma once
// The image of the main interface atlas, compiled into the program: a new one holds the bytes of
// its CTF file (read position 0).
#include "base/ByteArray.h"

namespace qz::common {

class Assets_PNGQZUI_MAIN : public base::ByteArray {
public:
    Assets_PNGQZUI_MAIN();
};

} // namespace qz::common
