#pragma once
// Decodes DXT1 and DXT5 (S3TC) blocks into straight RGBA bytes, for GPUs without S3TC support and
// for tests. DXT1 blocks whose first colour is not greater than the second use the three-colour mode
// with transparent black; DXT5 colour blocks always use four colours.
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

class DxtDecoder {
public:
    // `out` holds width * height * 4 bytes; `blocks` holds ceil(w/4) * ceil(h/4) blocks of 8 (DXT1) or
    // 16 (DXT5) bytes. Sizes are checked by the caller.
    static void decodeDxt1(std::span<const uint8_t> blocks, int width, int height, uint8_t* out);
    static void decodeDxt5(std::span<const uint8_t> blocks, int width, int height, uint8_t* out);
};

} // namespace platform
