#pragma once
// Compresses straight RGBA pixels into DXT1 or DXT5 blocks, 4 x 4 pixels at a time, rows of blocks
// top first. Blocks that reach past the picture repeat its last row and column.
//
// Colour endpoints are the two pixels of the block farthest apart; each pixel takes the nearest of
// the four colours between them. In DXT1 a block with a pixel of alpha below 128 uses the
// three-colour mode, where index 3 is transparent. DXT5 alpha uses eight levels between the
// block's smallest and largest alpha.
#include <cstdint>
#include <vector>

namespace png2ctf {

class DxtEncoder {
public:
    static std::vector<uint8_t> encodeDxt1(const uint8_t* rgba, int width, int height);
    static std::vector<uint8_t> encodeDxt5(const uint8_t* rgba, int width, int height);
};

} // namespace png2ctf
