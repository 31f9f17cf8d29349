/*
 * Turns DXT blocks into RGBA pixels. decode() walks the blocks left to right and top to bottom,
 * has a callback expand each one into a 16-pixel scratch array, and copies the part that lies
 * inside the picture. The two public functions differ only in block size and callback. No state is
 * kept between calls.
 */
#include "platform/gpu/DxtDecoder.h"

namespace platform {
namespace {

void expand565(uint16_t c, uint8_t* rgb)
{
    // The top bits are repeated in the low ones so that the full range is reached: 31 becomes 248
    // | 7 = 255, where a shift alone would stop at 248.
    uint8_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    rgb[0] = uint8_t(r << 3 | r >> 2);
    rgb[1] = uint8_t(g << 2 | g >> 4);
    rgb[2] = uint8_t(b << 3 | b >> 2);
}

// Decodes the 8-byte colour part of a block into 16 RGBA pixels (alpha 255 or 0).
void colourBlock(const uint8_t* p, bool allowThreeColour, uint8_t pixels[16][4])
{
    uint16_t c0 = uint16_t(p[0] | p[1] << 8), c1 = uint16_t(p[2] | p[3] << 8);
    uint8_t pal[4][4];
    expand565(c0, pal[0]);
    expand565(c1, pal[1]);
    pal[0][3] = pal[1][3] = 255;
    // The order of the two stored colours selects the mode. With 255 and 0 in a channel,
    // four-colour mode adds 170 and 85; three-colour mode adds 128 and a transparent black entry.
    if (c0 > c1 || !allowThreeColour) {
        for (int k = 0; k < 3; ++k) {
            pal[2][k] = uint8_t((2 * pal[0][k] + pal[1][k] + 1) / 3);
            pal[3][k] = uint8_t((pal[0][k] + 2 * pal[1][k] + 1) / 3);
        }
        pal[2][3] = pal[3][3] = 255;
    } else {
        for (int k = 0; k < 3; ++k) {
            pal[2][k] = uint8_t((pal[0][k] + pal[1][k] + 1) / 2);
            pal[3][k] = 0;
        }
        pal[2][3] = 255;
        pal[3][3] = 0;
    }
    uint32_t bits = uint32_t(p[4]) | uint32_t(p[5]) << 8 | uint32_t(p[6]) << 16 | uint32_t(p[7]) << 24;
    // Two bits per pixel, lowest first and row by row: pixel 5, the second of the second row, uses
    // bits 10 and 11.
    for (int i = 0; i < 16; ++i) {
        const uint8_t* c = pal[(bits >> (2 * i)) & 3];
        for (int k = 0; k < 4; ++k)
            pixels[i][k] = c[k];
    }
}

// Overwrites only the alpha of the 16 pixels, so it has to run after colourBlock(), which writes
// all four channels.
void alphaBlock(const uint8_t* p, uint8_t pixels[16][4])
{
    uint8_t a[8];
    a[0] = p[0];
    a[1] = p[1];
    // A greater first value gives six steps between the ends: 255 and 0 start with (6 * 255 + 3) /
    // 7 = 219. Otherwise, equal values included, there are four steps plus fixed 0 and 255.
    if (a[0] > a[1]) {
        for (int i = 1; i <= 6; ++i)
            a[1 + i] = uint8_t(((7 - i) * a[0] + i * a[1] + 3) / 7);
    } else {
        for (int i = 1; i <= 4; ++i)
            a[1 + i] = uint8_t(((5 - i) * a[0] + i * a[1] + 2) / 5);
        a[6] = 0;
        a[7] = 255;
    }
    // The 3-bit indices cross byte borders (pixel 5 uses bits 15 to 17), so the six bytes are
    // joined into one integer first.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t(p[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        pixels[i][3] = a[(bits >> (3 * i)) & 7];
}

template <int BlockSize, typename DecodeBlock>
void decode(std::span<const uint8_t> blocks, int width, int height, uint8_t* out, DecodeBlock decodeBlock)
{
    int bw = (width + 3) / 4, bh = (height + 3) / 4;
    uint8_t pixels[16][4];
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            size_t at = (size_t(by) * bw + bx) * BlockSize;
            // Short input ends the decoding here and leaves the remaining output pixels as the
            // caller set them.
            if (at + BlockSize > blocks.size())
                return;
            decodeBlock(blocks.data() + at, pixels);
            for (int y = 0; y < 4; ++y) {
                int py = by * 4 + y;
                // Blocks overhang when a side is not a multiple of 4: at height 6 the second block
                // row supplies only rows 4 and 5.
                if (py >= height)
                    break;
                for (int x = 0; x < 4; ++x) {
                    int px = bx * 4 + x;
                    if (px >= width)
                        break;
                    uint8_t* o = out + (size_t(py) * width + px) * 4;
                    for (int k = 0; k < 4; ++k)
                        o[k] = pixels[y * 4 + x][k];
                }
            }
        }
    }
}

} // namespace

void DxtDecoder::decodeDxt1(std::span<const uint8_t> blocks, int width, int height, uint8_t* out)
{
    decode<8>(blocks, width, height, out, [](const uint8_t* p, uint8_t px[16][4]) { colourBlock(p, true, px); });
}

void DxtDecoder::decodeDxt5(std::span<const uint8_t> blocks, int width, int height, uint8_t* out)
{
    decode<16>(blocks, width, height, out, [](const uint8_t* p, uint8_t px[16][4]) {
        // The alpha half comes first in the block and the colour half starts at byte 8.
        colourBlock(p + 8, false, px);
        alphaBlock(p, px);
    });
}

} // namespace platform
