#pragma once
// Builds CTF bodies and DXT blocks by hand for the tests.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ctfbytes {

inline uint16_t rgb565(int r, int g, int b)
{
    return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// A DXT1 block: two 5:6:5 colours and 2-bit indexes, pixel i (row-major) at bits 2i.
inline std::vector<uint8_t> dxt1(uint16_t c0, uint16_t c1, uint32_t indexes)
{
    return {uint8_t(c0), uint8_t(c0 >> 8), uint8_t(c1), uint8_t(c1 >> 8),
            uint8_t(indexes), uint8_t(indexes >> 8), uint8_t(indexes >> 16), uint8_t(indexes >> 24)};
}

// A DXT5 block: two alpha values and 3-bit alpha indexes (pixel i at bits 3i), then a colour block.
inline std::vector<uint8_t> dxt5(uint8_t a0, uint8_t a1, uint64_t alphaIndexes, uint16_t c0, uint16_t c1,
                                 uint32_t indexes)
{
    std::vector<uint8_t> b = {a0, a1};
    for (int i = 0; i < 6; ++i)
        b.push_back(uint8_t(alphaIndexes >> (8 * i)));
    auto colour = dxt1(c0, c1, indexes);
    b.insert(b.end(), colour.begin(), colour.end());
    return b;
}

// A CTF body with the given levels; the length fields are computed unless overridden.
inline std::vector<uint8_t> ctf(int formatCode, int log2w, int log2h, const std::vector<std::vector<uint8_t>>& levels,
                                int countOverride = -1)
{
    std::vector<uint8_t> b = {'C', 'T', 'F', 0, 0, 0, uint8_t(formatCode), uint8_t(log2w), uint8_t(log2h),
                              uint8_t(countOverride >= 0 ? countOverride : int(levels.size()))};
    for (const auto& l : levels) {
        uint32_t n = uint32_t(l.size());
        b.insert(b.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        b.insert(b.end(), l.begin(), l.end());
    }
    std::size_t after = b.size() - 6;
    b[3] = uint8_t(after >> 16);
    b[4] = uint8_t(after >> 8);
    b[5] = uint8_t(after);
    return b;
}

inline std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace ctfbytes
