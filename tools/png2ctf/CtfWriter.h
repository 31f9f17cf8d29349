#pragma once
// Writes a CTF body from a picture with power-of-two sides up to 4096: raw BGRA (format code 0),
// DXT1 (2) or DXT5 (4), with level 0 alone or the whole mip chain, each level the 2 x 2 average of
// the one before (weighted by alpha).
#include "platform/bitmap/BitmapData.h"

#include <cstdint>
#include <vector>

namespace png2ctf {

class CtfWriter {
public:
    enum class Encoding { Bgra, Dxt1, Dxt5 };
    // Throws base::ArgumentError for sides that are not powers of two, and when the body would not
    // fit the 24-bit length of the header.
    static std::vector<uint8_t> write(const platform::BitmapData& picture, Encoding encoding, bool mipmaps);
    // The picture on a transparent canvas grown to power-of-two sides (the same bitmap when they are).
    static platform::BitmapData padToPowerOfTwo(const platform::BitmapData& picture);
};

} // namespace png2ctf
