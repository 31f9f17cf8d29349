/*
 * Encodes small pictures to DXT1 and DXT5 and wraps pictures as CTF, then reads the results back
 * with the platform's own decoder and parser. The encoder tests compare pixels before and after,
 * exactly where the format can hold them and within a tolerance elsewhere. The CTF tests check the
 * format, size and mip levels, and the sizes that must be refused or padded.
 */
#include "CtfWriter.h"
#include "DxtEncoder.h"

#include "base/Error.h"
#include "platform/gpu/CtfImage.h"
#include "platform/gpu/DxtDecoder.h"

#include <gtest/gtest.h>

#include <cmath>

using base::Rectangle;
using platform::BitmapData;
using platform::CtfImage;
using platform::DxtDecoder;
using png2ctf::CtfWriter;
using png2ctf::DxtEncoder;

namespace {

// A diagonal gradient between two colours, with varying alpha: the kind of block DXT keeps well.
std::vector<uint8_t> picture(int w, int h)
{
    // Four bytes per pixel, in the order red, green, blue, alpha, with rows from the top and no
    // gap between them.
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = rgba.data() + (size_t(y) * w + x) * 4;
            // t runs from 0 in the top left corner to 255 in the bottom right one; at 16 x 8 the
            // divisor is 22. The picture needs at least two rows, since the alpha below divides by
            // h - 1.
            int t = (x + y) * 255 / (w + h - 2);
            p[0] = uint8_t(t);
            p[1] = uint8_t(t / 2 + 60);
            p[2] = uint8_t(255 - t);
            // Alpha depends on the row alone. With 8 rows the first block has 255, 227, 198 and
            // 170, a range of 85, so seven steps of about 12 and an error of about 6 at best.
            p[3] = uint8_t(255 - y * 200 / (h - 1));
        }
    }
    return rgba;
}

// The largest difference in any one byte, looking at the first `channels` bytes of each pixel: 3
// leaves alpha out. Both pictures must have the same size.
int worst(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int channels)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (int(i % 4) < channels)
            m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    }
    return m;
}

} // namespace

TEST(DxtEncoder, SolidColoursThatFit565SurviveExactly)
{
    // Each channel is 0 or 255, the two ends of the five and six bit scales, so nothing may be
    // lost in rounding.
    for (uint32_t c : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu, 0x000000u}) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 16; ++i)
            rgba.insert(rgba.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255});
        std::vector<uint8_t> out(64);
        DxtDecoder::decodeDxt1(DxtEncoder::encodeDxt1(rgba.data(), 4, 4), 4, 4, out.data());
        EXPECT_EQ(out, rgba) << std::hex << c;
        DxtDecoder::decodeDxt5(DxtEncoder::encodeDxt5(rgba.data(), 4, 4), 4, 4, out.data());
        EXPECT_EQ(out, rgba) << std::hex << c;
    }
}

TEST(DxtEncoder, GradientsStayClose)
{
    const int w = 16, h = 8;
    auto rgba = picture(w, h);
    std::vector<uint8_t> out(rgba.size());
    auto dxt5 = DxtEncoder::encodeDxt5(rgba.data(), w, h);
    // 16 x 8 pixels are 4 x 2 blocks, and a DXT5 block takes 16 bytes.
    EXPECT_EQ(dxt5.size(), size_t(4 * 2 * 16));
    DxtDecoder::decodeDxt5(dxt5, w, h, out.data());
    EXPECT_LE(worst(rgba, out, 3), 12);
    // Alpha has eight levels per block: within half a step of the block's range.
    for (size_t i = 3; i < rgba.size(); i += 4)
        EXPECT_LE(std::abs(int(rgba[i]) - int(out[i])), 10) << i / 4;
}

TEST(DxtEncoder, Dxt1MarksTransparentPixels)
{
    std::vector<uint8_t> rgba;
    // Opaque and transparent pixels take turns, so the one block has to hold both.
    for (int i = 0; i < 16; ++i)
        rgba.insert(rgba.end(), {200, 10, 10, uint8_t(i % 2 ? 0 : 255)});
    std::vector<uint8_t> out(64);
    DxtDecoder::decodeDxt1(DxtEncoder::encodeDxt1(rgba.data(), 4, 4), 4, 4, out.data());
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(out[size_t(i) * 4 + 3], i % 2 ? 0 : 255) << i;
        // Colour is checked on opaque pixels only, as DXT1 has no colour for a transparent one.
        // The tolerance is needed because 200 falls between two five bit levels; the nearest, 24,
        // comes back as about 198.
        if (i % 2 == 0) {
            EXPECT_NEAR(out[size_t(i) * 4], 200, 8);
        }
    }
}

TEST(DxtEncoder, PicturesSmallerThanABlock)
{
    // One red and one blue pixel fill a corner of a single block. The output has room for just
    // these two, so the decoder must not write the rest of the block.
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::vector<uint8_t> out(8);
    DxtDecoder::decodeDxt1(DxtEncoder::encodeDxt1(rgba, 2, 1), 2, 1, out.data());
    EXPECT_EQ(out, std::vector<uint8_t>(rgba, rgba + 8));
}

TEST(CtfWriter, WritesBodiesTheReaderAccepts)
{
    BitmapData pic(8, 4, true, 0);
    pic.fillRect(Rectangle{0, 0, 4, 4}, 0xFFFF0000);
    // Blue with an alpha of 0: if its colour were averaged in, it would show in the smaller
    // levels.
    pic.fillRect(Rectangle{4, 0, 4, 4}, 0x000000FF);
    for (auto [encoding, format] : {std::pair{CtfWriter::Encoding::Bgra, platform::TextureFormat::Bgra},
                                    std::pair{CtfWriter::Encoding::Dxt1, platform::TextureFormat::Compressed},
                                    std::pair{CtfWriter::Encoding::Dxt5, platform::TextureFormat::CompressedAlpha}}) {
        auto body = CtfWriter::write(pic, encoding, true);
        CtfImage img = CtfImage::parse(body);
        EXPECT_EQ(img.format(), format);
        EXPECT_EQ(img.width(), 8);
        EXPECT_EQ(img.height(), 4);
        // 8 x 4, 4 x 2, 2 x 1 and 1 x 1.
        ASSERT_EQ(img.levels().size(), 4u);
        auto level0 = img.decodeLevel(body, 0);
        EXPECT_EQ(level0[0], 255);     // red at the left
        EXPECT_EQ(level0[3], 255);
        EXPECT_EQ(level0[4 * 5 + 3], 0); // transparent at the right
        // The 1 x 1 level averages by alpha: the transparent half adds no colour.
        auto last = img.decodeLevel(body, 3);
        EXPECT_NEAR(last[0], 255, 8);
        // DXT1 keeps one bit of alpha: half transparent is drawn.
        EXPECT_NEAR(last[3], encoding == CtfWriter::Encoding::Dxt1 ? 255 : 128, 9);
    }
    // Without mip levels only the full picture is written.
    EXPECT_EQ(CtfImage::parse(CtfWriter::write(pic, CtfWriter::Encoding::Dxt1, false)).levels().size(), 1u);
}

TEST(CtfWriter, RefusesWhatTheFormatCannotHold)
{
    // A width of 6 is neither a power of two nor a whole number of blocks.
    EXPECT_THROW(CtfWriter::write(BitmapData(6, 4), CtfWriter::Encoding::Dxt1, false), base::ArgumentError);
    // 2048 x 2048 BGRA is 16 MiB: past the 24-bit length.
    EXPECT_THROW(CtfWriter::write(BitmapData(2048, 2048), CtfWriter::Encoding::Bgra, false), base::ArgumentError);
    // DXT5 takes one byte per pixel, so the same picture is 4 MiB and fits the length field.
    EXPECT_NO_THROW(CtfWriter::write(BitmapData(2048, 2048), CtfWriter::Encoding::Dxt5, false));
}

TEST(CtfWriter, PadsToPowersOfTwo)
{
    // 5 x 3 grows to 8 x 4 with the picture kept in the top left corner. Pixel (4, 2) is its last
    // one; the two checked after it are the first beyond its right and bottom edges and must be
    // fully transparent.
    BitmapData pic(5, 3, true, 0xFF00FF00);
    BitmapData padded = CtfWriter::padToPowerOfTwo(pic);
    EXPECT_EQ(padded.width(), 8);
    EXPECT_EQ(padded.height(), 4);
    EXPECT_EQ(padded.getPixel32(4, 2), 0xFF00FF00u);
    EXPECT_EQ(padded.getPixel32(5, 2), 0u);
    EXPECT_EQ(padded.getPixel32(4, 3), 0u);
}
