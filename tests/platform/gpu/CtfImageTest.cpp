/*
 * Checks that CTF data is parsed or refused as a whole, and that raw and DXT pixels are decoded to
 * RGBA in memory, without a context or a device. The bodies and blocks are built by hand with the
 * ctfbytes helpers, so each expected offset or colour can be worked out on paper. CtfImage::parse
 * yields only the format, the size and the place of each level; decodeLevel therefore needs the
 * same bytes again. The DXT tests call the decoder directly with a single block.
 */
#include "platform/gpu/CtfImage.h"
#include "platform/gpu/DxtDecoder.h"

#include "CtfBytes.h"
#include "base/Error.h"

#include <gtest/gtest.h>

using namespace ctfbytes;
using platform::CtfImage;
using platform::DxtDecoder;
using platform::TextureFormat;

namespace {

// Gives the message of a refusal, or an empty string when the bytes are accepted. Another kind of
// exception escapes and fails the test.
std::string refusal(const std::vector<uint8_t>& bytes)
{
    try {
        CtfImage::parse(bytes);
    } catch (const base::ArgumentError& e) {
        return e.message();
    }
    return "";
}

// Packs one pixel with red in the highest byte, so that expected values read as 0xRRGGBBAA. The
// width is that of the decoded image, and x and y must lie inside it, as nothing is checked.
uint32_t pixel(const std::vector<uint8_t>& rgba, int width, int x, int y)
{
    const uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

} // namespace

TEST(CtfImage, ReadsLevelsLargestFirst)
{
    // 8 x 4 DXT1: levels 8x4 (2 blocks), 4x2 (1 block), 2x1 (1 block).
    auto block = dxt1(0xFFFF, 0, 0);
    auto bytes = ctf(3, 3, 2, {concat({block, block}), block, block});
    CtfImage img = CtfImage::parse(bytes);
    EXPECT_EQ(img.format(), TextureFormat::Compressed);
    EXPECT_EQ(img.formatCode(), 3);
    EXPECT_EQ(img.width(), 8);
    EXPECT_EQ(img.height(), 4);
    ASSERT_EQ(img.levels().size(), 3u);
    // The header takes 10 bytes and the length field of the level another 4. Offsets point at the
    // data, past that field.
    EXPECT_EQ(img.levels()[0].offset, 14u);
    EXPECT_EQ(img.levels()[0].size, 16u);
    EXPECT_EQ(img.levels()[1].width, 4);
    EXPECT_EQ(img.levels()[1].height, 2);
    // Level 0 starts at 14 and holds 16 bytes, then come a length, the 8 bytes of level 1 and one
    // more length: 46.
    EXPECT_EQ(img.levels()[2].offset, 14u + 16 + 4 + 8 + 4);
    EXPECT_EQ(img.levels()[2].width, 2);
    EXPECT_EQ(img.levels()[2].height, 1);
}

TEST(CtfImage, FormatCodes)
{
    struct Case {
        int code;
        TextureFormat format;
        size_t levelBytes;
    };
    // A 4 x 4 level takes 4 * 4 * 4 = 64 bytes raw, 8 as one DXT1 block and 16 as one DXT5 block.
    // Several codes lead to the same format.
    for (Case c : {Case{0, TextureFormat::Bgra, 64}, Case{1, TextureFormat::Bgra, 64},
                   Case{2, TextureFormat::Compressed, 8}, Case{4, TextureFormat::CompressedAlpha, 16},
                   Case{5, TextureFormat::CompressedAlpha, 16}}) {
        CtfImage img = CtfImage::parse(ctf(c.code, 2, 2, {std::vector<uint8_t>(c.levelBytes, 0)}));
        EXPECT_EQ(img.format(), c.format) << c.code;
    }
}

TEST(CtfImage, RefusesLayoutsThatDisagree)
{
    auto good = ctf(2, 2, 2, {dxt1(0, 0, 0)});
    auto longer = good;
    longer.push_back(0);
    auto lengthTooBig = good;
    // Byte 5 is the lowest byte of the declared length. The good body has 22 bytes, 16 of them
    // after that field, so this declares 17 and the next variant 15.
    lengthTooBig[5] += 1;
    auto lengthTooSmall = good;
    lengthTooSmall[5] -= 1;
    auto cut = good;
    cut.pop_back();
    // The declared length is lowered along with the data, so the header agrees with the size and
    // the fault is found only in the level itself. The trailer below is made to agree in the same
    // way.
    cut[5] -= 1;
    auto withTrailer = good;
    withTrailer.push_back(0);
    withTrailer[5] += 1;

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Some bodies have more than one fault, so the table also fixes the order of the checks. The
    // one with width 2^13 has no levels either, yet the size must be reported first, before a
    // power like 2^200 is ever computed. Four levels are refused by count, since 4 x 4 allows only
    // 4, 2 and 1, before the absent data is looked for.
    const Case cases[] = {
        {"empty", {}, "does not start with \"CTF\""},
        {"other magic", {'C', 'T', 'G', 0, 0, 4, 0, 0, 0, 1}, "does not start with \"CTF\""},
        {"short header", {'C', 'T', 'F', 0, 0, 1, 0}, "header is cut short"},
        {"more bytes than declared", longer, "declares 16 bytes after byte 5 but 17 follow"},
        {"declared too many", lengthTooBig, "declares 17 bytes"},
        {"declared too few", lengthTooSmall, "declares 15 bytes"},
        {"format 6", ctf(6, 2, 2, {std::vector<uint8_t>(8)}), "unknown format code 6"},
        {"width 2^13", ctf(0, 13, 0, {}), "log2 size above 12 (13, 0)"},
        {"height 2^200", ctf(2, 0, 200, {}), "log2 size above 12"},
        {"no levels", ctf(2, 2, 2, {}), "0 mip levels for a 4 x 4 texture (1 to 3)"},
        {"too many levels", ctf(2, 2, 2, {}, 4), "4 mip levels"},
        {"level of the wrong size", ctf(2, 2, 2, {std::vector<uint8_t>(16)}), "level 0 holds 16 bytes but a 4 x 4 level needs 8"},
        {"second level missing", ctf(2, 3, 2, {std::vector<uint8_t>(16)}, 2), "level 1 has no length"},
        {"level cut short", cut, "level 0 is cut short"},
        {"bytes after the last level", withTrailer, "1 bytes follow the last level"},
    };
    for (const Case& c : cases) {
        std::string m = refusal(c.bytes);
        EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": \"" << m << "\"";
        // Searching backwards from position 0 can match only at the very start, so this demands
        // the prefix. An accepted body gives an empty string and fails both checks.
        EXPECT_EQ(m.rfind("Invalid CTF data: ", 0), 0u) << c.what;
    }
}

TEST(CtfImage, LargestTextureIsAccepted)
{
    // 4096 x 1 raw BGRA, one level: 16 KiB of data.
    CtfImage img = CtfImage::parse(ctf(0, 12, 0, {std::vector<uint8_t>(4096 * 4, 0)}));
    EXPECT_EQ(img.width(), 4096);
    EXPECT_EQ(img.height(), 1);
}

TEST(CtfImage, DecodesRawBgraToRgba)
{
    auto bytes = ctf(0, 1, 0, {{10, 20, 30, 40, 50, 60, 70, 80}});
    CtfImage img = CtfImage::parse(bytes);
    auto rgba = img.decodeLevel(bytes, 0);
    // Blue and red change places while green and alpha stay: 10, 20, 30, 40 becomes 30, 20, 10,
    // 40.
    EXPECT_EQ(rgba, (std::vector<uint8_t>{30, 20, 10, 40, 70, 60, 50, 80}));
}

TEST(DxtDecoder, Dxt1FourAndThreeColourBlocks)
{
    // As numbers, red is 0xF800 and blue 0x001F. Their order in the block selects the mode, so
    // swapping them below is enough to get three colours.
    const uint16_t red = rgb565(255, 0, 0), blue = rgb565(0, 0, 255);
    // Four colours (c0 > c1): indexes 0..3 along the first row.
    std::vector<uint8_t> out(16 * 4);
    // The lowest two bits belong to the first pixel, so 11 10 01 00 gives indexes 0, 1, 2, 3 from
    // left to right. The other rows have index 0.
    DxtDecoder::decodeDxt1(dxt1(red, blue, 0b11100100), 4, 4, out.data());
    EXPECT_EQ(pixel(out, 4, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(pixel(out, 4, 1, 0), 0x0000FFFFu);
    EXPECT_EQ(pixel(out, 4, 2, 0), 0xAA0055FFu); // 2/3 red, 1/3 blue
    EXPECT_EQ(pixel(out, 4, 3, 0), 0x5500AAFFu);
    EXPECT_EQ(pixel(out, 4, 0, 3), 0xFF0000FFu);
    // Three colours (c0 <= c1): index 2 is the mean, index 3 transparent black.
    DxtDecoder::decodeDxt1(dxt1(blue, red, 0b11100100), 4, 4, out.data());
    // The mean of 0 and 255 is 127.5, which is rounded up to 0x80.
    EXPECT_EQ(pixel(out, 4, 2, 0), 0x800080FFu);
    EXPECT_EQ(pixel(out, 4, 3, 0), 0x00000000u);
}

TEST(DxtDecoder, Dxt5AlphaModesAndFourColourAlways)
{
    const uint16_t white = 0xFFFF, black = 0;
    std::vector<uint8_t> out(16 * 4);
    // Eight alpha values (a0 > a1): index 0 = 255, 1 = 0, 2 = 6/7 of 255 ...
    uint64_t alphas = 0 | 1ull << 3 | 2ull << 6 | 7ull << 9;
    DxtDecoder::decodeDxt5(dxt5(255, 0, alphas, white, black, 0), 4, 4, out.data());
    EXPECT_EQ(pixel(out, 4, 0, 0) & 0xFF, 255u);
    EXPECT_EQ(pixel(out, 4, 1, 0) & 0xFF, 0u);
    // (6 * 255 + 0) / 7 is 218.6, rounded to 219. The next pixel has index 7, the last step, and
    // 255 / 7 is 36.4, rounded to 36.
    EXPECT_EQ(pixel(out, 4, 2, 0) & 0xFF, 219u);
    EXPECT_EQ(pixel(out, 4, 3, 0) & 0xFF, 36u);
    // Six values (a0 <= a1): index 6 is 0 and 7 is 255.
    alphas = 6ull | 7ull << 3 | 1ull << 6;
    DxtDecoder::decodeDxt5(dxt5(40, 90, alphas, white, black, 0), 4, 4, out.data());
    // The first three pixels have indexes 6, 7 and 1: the two fixed values 0 and 255, then a1
    // itself, which is 90.
    EXPECT_EQ(pixel(out, 4, 0, 0) & 0xFF, 0u);
    EXPECT_EQ(pixel(out, 4, 1, 0) & 0xFF, 255u);
    EXPECT_EQ(pixel(out, 4, 2, 0) & 0xFF, 90u);
    // A colour block with c0 <= c1 still has four opaque colours in DXT5.
    DxtDecoder::decodeDxt5(dxt5(255, 255, 0, black, white, 0b11111111), 4, 4, out.data());
    // The same colour block in DXT1 would give transparent black for index 3. Here it is (0 + 2 *
    // 255) / 3 = 170, or 0xAA, and the alpha of 255 comes from the alpha block.
    EXPECT_EQ(pixel(out, 4, 0, 0), 0xAAAAAAFFu); // index 3 opaque, 2/3 of the way to white
}

TEST(DxtDecoder, SmallLevelsUseTheBlocksTopLeftCorner)
{
    const uint16_t red = rgb565(255, 0, 0), green = rgb565(0, 255, 0);
    // Pixel (1, 1) of the block is index 5.
    std::vector<uint8_t> out(2 * 2 * 4);
    // A block is always four pixels wide, so pixel (1, 1) is 1 * 4 + 1 = 5, at bit 10, even though
    // the level is only two wide. Counting by the width of the level would take index 3 and give
    // red.
    DxtDecoder::decodeDxt1(dxt1(red, green, 1u << 10), 2, 2, out.data());
    EXPECT_EQ(pixel(out, 2, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(pixel(out, 2, 1, 1), 0x00FF00FFu);
}
