/*
 * Turns a picture into a run of fixed-size blocks, 8 bytes each for DXT1 and 16 for DXT5. Both
 * encoders copy out one block at a time and pass it to the same colour step; DXT5 puts an alpha
 * part in front. The helpers append to one output vector and keep no state between blocks, so the
 * order of calls is the byte order of the result.
 */
#include "DxtEncoder.h"

#include <algorithm>
#include <array>

namespace png2ctf {
namespace {

using Pixel = std::array<int, 4>;
using Block = std::array<Pixel, 16>;

// Coordinates are clamped pixel by pixel, so a mip level 2 pixels wide fills the columns of its
// block from 0, 1, 1, 1.
Block readBlock(const uint8_t* rgba, int width, int height, int bx, int by)
{
    Block b;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            int px = std::min(bx * 4 + x, width - 1), py = std::min(by * 4 + y, height - 1);
            const uint8_t* p = rgba + (size_t(py) * size_t(width) + size_t(px)) * 4;
            b[size_t(y * 4 + x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    return b;
}

// Rounds to the nearest step instead of cutting off: red 128 gives (128 * 31 + 127) / 255 = 16.
uint16_t to565(const Pixel& p)
{
    return uint16_t((p[0] * 31 + 127) / 255 << 11 | (p[1] * 63 + 127) / 255 << 5 | (p[2] * 31 + 127) / 255);
}

// Repeating the top bits in the low ones keeps the full range: 31 becomes 248 | 7 = 255, and 16
// becomes 128 | 4 = 132.
Pixel from565(uint16_t c)
{
    int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2, 255};
}

int distance(const Pixel& a, const Pixel& b)
{
    int d = 0;
    for (int k = 0; k < 3; ++k)
        d += (a[size_t(k)] - b[size_t(k)]) * (a[size_t(k)] - b[size_t(k)]);
    return d;
}

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// The 8-byte colour part. `used` marks the pixels that count; with `threeColour` the others get
// index 3 (transparent).
void colourBlock(const Block& b, const std::array<bool, 16>& used, bool threeColour, std::vector<uint8_t>& out)
{
    // The two used pixels farthest apart.
    int first = -1, second = -1, best = -1;
    // j starts at i, so a single used pixel pairs with itself at distance 0, which still beats -1.
    // With no used pixel, first stays -1 and both endpoints become 0.
    for (int i = 0; i < 16; ++i) {
        if (!used[size_t(i)])
            continue;
        for (int j = i; j < 16; ++j) {
            if (!used[size_t(j)])
                continue;
            int d = distance(b[size_t(i)], b[size_t(j)]);
            if (d > best) {
                best = d;
                first = i;
                second = j;
            }
        }
    }
    uint16_t c0 = first >= 0 ? to565(b[size_t(first)]) : 0;
    uint16_t c1 = first >= 0 ? to565(b[size_t(second)]) : 0;
    // Four colours need c0 > c1, three need c0 <= c1.
    if (threeColour ? c0 > c1 : c0 < c1)
        std::swap(c0, c1);
    std::array<Pixel, 4> pal;
    pal[0] = from565(c0);
    pal[1] = from565(c1);
    // Equal endpoints make a DXT1 decoder read the block in three-colour mode, where index 3 is
    // transparent. Searching only three entries then keeps opaque pixels off that index.
    int colours = 4;
    if (threeColour || c0 == c1) {
        for (int k = 0; k < 3; ++k)
            pal[2][size_t(k)] = (pal[0][size_t(k)] + pal[1][size_t(k)] + 1) / 2;
        colours = 3;
    } else {
        for (int k = 0; k < 3; ++k) {
            pal[2][size_t(k)] = (2 * pal[0][size_t(k)] + pal[1][size_t(k)] + 1) / 3;
            pal[3][size_t(k)] = (pal[0][size_t(k)] + 2 * pal[1][size_t(k)] + 1) / 3;
        }
    }
    uint32_t indexes = 0;
    for (int i = 0; i < 16; ++i) {
        uint32_t index = 3;
        if (used[size_t(i)]) {
            int bestD = -1;
            for (int c = 0; c < colours; ++c) {
                int d = distance(b[size_t(i)], pal[size_t(c)]);
                if (bestD < 0 || d < bestD) {
                    bestD = d;
                    index = uint32_t(c);
                }
            }
        }
        // Pixel 0 takes the lowest two bits; the bytes go out low first.
        indexes |= index << (2 * i);
    }
    put16(out, c0);
    put16(out, c1);
    for (int k = 0; k < 4; ++k)
        out.push_back(uint8_t(indexes >> (8 * k)));
}

void alphaBlock(const Block& b, std::vector<uint8_t>& out)
{
    int lo = 255, hi = 0;
    for (const Pixel& p : b) {
        lo = std::min(lo, p[3]);
        hi = std::max(hi, p[3]);
    }
    out.push_back(uint8_t(hi));
    out.push_back(uint8_t(lo));
    uint64_t bits = 0;
    // With equal ends all indexes stay 0, which selects hi. Otherwise hi, stored first, is the
    // larger, and that order selects the mode with six levels in between.
    if (hi > lo) {
        // Indexes 2 to 7 step down from hi to lo: for 255 and 0, index 2 is (6 * 255 + 3) / 7 =
        // 219 and index 7 is 36.
        int levels[8] = {hi, lo};
        for (int i = 1; i <= 6; ++i)
            levels[1 + i] = ((7 - i) * hi + i * lo + 3) / 7;
        for (int i = 0; i < 16; ++i) {
            int best = 0;
            for (int c = 1; c < 8; ++c) {
                if (std::abs(levels[c] - b[size_t(i)][3]) < std::abs(levels[best] - b[size_t(i)][3]))
                    best = c;
            }
            // Sixteen 3-bit indexes fill 48 bits, hence the six bytes below.
            bits |= uint64_t(best) << (3 * i);
        }
    }
    for (int k = 0; k < 6; ++k)
        out.push_back(uint8_t(bits >> (8 * k)));
}

} // namespace

std::vector<uint8_t> DxtEncoder::encodeDxt1(const uint8_t* rgba, int width, int height)
{
    std::vector<uint8_t> out;
    // Rounding up gives a partial block its own place: a height of 5 makes 2 rows, and a 1 x 1
    // level still makes one block.
    for (int by = 0; by < (height + 3) / 4; ++by) {
        for (int bx = 0; bx < (width + 3) / 4; ++bx) {
            Block b = readBlock(rgba, width, height, bx, by);
            std::array<bool, 16> used;
            bool transparent = false;
            for (int i = 0; i < 16; ++i) {
                used[size_t(i)] = b[size_t(i)][3] >= 128;
                transparent |= !used[size_t(i)];
            }
            colourBlock(b, used, transparent, out);
        }
    }
    return out;
}

std::vector<uint8_t> DxtEncoder::encodeDxt5(const uint8_t* rgba, int width, int height)
{
    std::vector<uint8_t> out;
    std::array<bool, 16> all;
    // Alpha is stored apart here, so every pixel counts towards the colours, even a fully
    // transparent one.
    all.fill(true);
    for (int by = 0; by < (height + 3) / 4; ++by) {
        for (int bx = 0; bx < (width + 3) / 4; ++bx) {
            Block b = readBlock(rgba, width, height, bx, by);
            alphaBlock(b, out);
            colourBlock(b, all, false, out);
        }
    }
    return out;
}

} // namespace png2ctf
