/*
 * Writes a 10-byte header followed by the mip levels, largest first, each as a 32-bit length and
 * its data. The pixels are unpacked to RGBA once; each further level is made from the RGBA of the
 * level before, not from encoded data, so compression losses do not add up down the chain. The
 * header's length field is filled in last, when the size is known. Pictures with other sides have
 * to go through padToPowerOfTwo before write.
 */
#include "CtfWriter.h"

#include "DxtEncoder.h"
#include "base/Error.h"

#include <algorithm>

namespace png2ctf {
namespace {

// Gives -1 for anything that is not a power of two: 8 gives 3, while 6 stops at n = 3 and fails
// because 8 is not 6.
int log2Exact(int v)
{
    int n = 0;
    while ((1 << n) < v)
        ++n;
    return (1 << n) == v ? n : -1;
}

int nextPowerOfTwo(int v)
{
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Straight RGBA bytes of a bitmap.
std::vector<uint8_t> rgbaOf(const platform::BitmapData& b)
{
    std::vector<uint8_t> out(size_t(b.width()) * size_t(b.height()) * 4);
    const uint32_t* px = b.pixels();
    for (size_t i = 0; i < out.size() / 4; ++i) {
        out[4 * i] = uint8_t(px[i] >> 16);
        out[4 * i + 1] = uint8_t(px[i] >> 8);
        out[4 * i + 2] = uint8_t(px[i]);
        out[4 * i + 3] = uint8_t(px[i] >> 24);
    }
    return out;
}

// The next mip level: each pixel the alpha-weighted average of up to 2 x 2 pixels.
std::vector<uint8_t> halve(const std::vector<uint8_t>& rgba, int w, int h, int& nw, int& nh)
{
    // A side of 1 stays 1 while the other goes on shrinking, so 8 x 2 runs through 4 x 1 and 2 x 1
    // to 1 x 1.
    nw = std::max(1, w / 2);
    nh = std::max(1, h / 2);
    std::vector<uint8_t> out(size_t(nw) * size_t(nh) * 4);
    for (int y = 0; y < nh; ++y) {
        for (int x = 0; x < nw; ++x) {
            int sum[4] = {0, 0, 0, 0}, n = 0;
            for (int dy = 0; dy < (h > 1 ? 2 : 1); ++dy) {
                for (int dx = 0; dx < (w > 1 ? 2 : 1); ++dx) {
                    const uint8_t* p = rgba.data() + (size_t(y * 2 + dy) * size_t(w) + size_t(x * 2 + dx)) * 4;
                    // Weighting by alpha keeps the hidden colour of transparent pixels from
                    // bleeding in. One opaque red pixel among three transparent ones stays red
                    // 255, and its alpha becomes (255 + 2) / 4 = 64.
                    for (int k = 0; k < 3; ++k)
                        sum[k] += p[k] * p[3];
                    sum[3] += p[3];
                    ++n;
                }
            }
            uint8_t* o = out.data() + (size_t(y) * size_t(nw) + size_t(x)) * 4;
            for (int k = 0; k < 3; ++k)
                o[k] = uint8_t(sum[3] ? (sum[k] + sum[3] / 2) / sum[3] : 0);
            o[3] = uint8_t((sum[3] + n / 2) / n);
        }
    }
    return out;
}

// High byte first, like the 24-bit length in the header.
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

} // namespace

std::vector<uint8_t> CtfWriter::write(const platform::BitmapData& picture, Encoding encoding, bool mipmaps)
{
    int lw = log2Exact(picture.width()), lh = log2Exact(picture.height());
    if (lw < 0 || lh < 0 || lw > 12 || lh > 12)
        throw base::ArgumentError("A CTF picture needs power-of-two sides up to 4096, not " +
                                  std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
    // The longer side decides the count: 8 x 2 has logarithms 3 and 1, so 4 levels.
    int levels = mipmaps ? std::max(lw, lh) + 1 : 1;
    uint8_t code = encoding == Encoding::Bgra ? 0 : encoding == Encoding::Dxt1 ? 2 : 4;
    // Bytes 3 to 5 hold the length and stay zero until all levels are written.
    std::vector<uint8_t> out = {'C', 'T', 'F', 0, 0, 0, code, uint8_t(lw), uint8_t(lh), uint8_t(levels)};

    std::vector<uint8_t> rgba = rgbaOf(picture);
    int w = picture.width(), h = picture.height();
    for (int level = 0; level < levels; ++level) {
        if (level > 0) {
            int nw, nh;
            rgba = halve(rgba, w, h, nw, nh);
            w = nw;
            h = nh;
        }
        std::vector<uint8_t> data;
        switch (encoding) {
        case Encoding::Bgra:
            data.resize(rgba.size());
            for (size_t i = 0; i < rgba.size(); i += 4) {
                data[i] = rgba[i + 2];
                data[i + 1] = rgba[i + 1];
                data[i + 2] = rgba[i];
                data[i + 3] = rgba[i + 3];
            }
            break;
        case Encoding::Dxt1: data = DxtEncoder::encodeDxt1(rgba.data(), w, h); break;
        case Encoding::Dxt5: data = DxtEncoder::encodeDxt5(rgba.data(), w, h); break;
        }
        put32(out, uint32_t(data.size()));
        out.insert(out.end(), data.begin(), data.end());
        // The length counts everything after its own field, so the 4 header bytes that follow it
        // are included. A 2048 x 2048 Bgra level alone is 16777216 bytes, one more than 24 bits
        // can hold.
        if (out.size() - 6 > 0xFFFFFF)
            throw base::ArgumentError("The picture is too large for a CTF body (more than 16 MiB after the header)");
    }
    size_t after = out.size() - 6;
    out[3] = uint8_t(after >> 16);
    out[4] = uint8_t(after >> 8);
    out[5] = uint8_t(after);
    return out;
}

platform::BitmapData CtfWriter::padToPowerOfTwo(const platform::BitmapData& picture)
{
    int w = nextPowerOfTwo(picture.width()), h = nextPowerOfTwo(picture.height());
    if (w == picture.width() && h == picture.height())
        return picture;
    platform::BitmapData padded(w, h, true, 0);
    padded.copyPixels(picture, picture.rect(), base::Point{0, 0});
    return padded;
}

} // namespace png2ctf
