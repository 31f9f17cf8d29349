#pragma once
// The welcome atlas's description, compiled into the program: a new one holds the bytes of its XML
// text (UTF-8, read position 0). The welcome screen and the update page take every picture of
// theirs from this atlas ("bg", "front", "progress_bg", "progress_bar", "cloud_left",
// "cloud_right", "bg1", "ok_upSkin").
#include "base/ByteArray.h"

namespace qz::welcome {

class Welcome_WELCOMEXML : public base::ByteArray {
public:
    Welcome_WELCOMEXML();
};

} // namespace qz::welcome
