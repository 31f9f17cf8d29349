#pragma once
// The welcome atlas's image, compiled into the program: a new one holds the bytes of its CTF file
// (read position 0), which Texture::fromCtfData turns into the atlas texture.
#include "base/ByteArray.h"

namespace qz::welcome {

class Welcome_WELCOME_PNG_CTF : public base::ByteArray {
public:
    Welcome_WELCOME_PNG_CTF();
};

} // namespace qz::welcome
