// The built-in mini font as the build renders it: the sheet and the font XML that the engine
// compiles in describe each other exactly, and are exactly what the font builder renders now.
#include "BitmapFontBuilder.h"
#include "minifont/MiniFontData.h"

#include "base/ByteArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

using minifont::MiniFontData;

namespace {

// The members stand in the order in which chars() lists its values, so moving one would put
// another attribute's number into it without an error.
struct Char {
    int id, x, y, width, height, xoffset, yoffset, xadvance;
};

// Gives the value of the first name="..." in the element, or an empty string when there is none.
// The name must end right before the equals sign, so "x" does not match "xoffset", and the word
// boundary keeps it from matching the tail of a longer name.
std::string attr(const std::string& element, const std::string& name)
{
    std::smatch m;
    std::regex re("\\b" + name + "=\"([^\"]*)\"");
    return std::regex_search(element, m, re) ? m[1].str() : std::string();
}

std::string element(const std::string& xml, const std::string& name)
{
    std::smatch m;
    std::regex re("<" + name + "\\b[^>]*>");
    return std::regex_search(xml, m, re) ? m[0].str() : std::string();
}

std::vector<Char> chars(const std::string& xml)
{
    std::vector<Char> out;
    // The word boundary passes over a "<chars ...>" tag, which also starts with "<char".
    std::regex re("<char\\b[^>]*/>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it) {
        std::string e = it->str();
        // std::stoi throws on the empty string of an absent attribute, so a glyph that lacks one
        // fails the test instead of counting as 0.
        auto n = [&](const char* a) { return std::stoi(attr(e, a)); };
        out.push_back({n("id"), n("x"), n("y"), n("width"), n("height"), n("xoffset"), n("yoffset"), n("xadvance")});
    }
    return out;
}

std::vector<uint32_t> sheetPixels()
{
    base::ByteArray bytes;
    bytes.writeBytes(MiniFontData::kSheetZlib, MiniFontData::kSheetZlibSize);
    bytes.uncompress();
    std::vector<uint32_t> px;
    bytes.setPosition(0);
    while (bytes.bytesAvailable() >= 4)
        px.push_back(bytes.readUnsignedInt());
    // Up to three bytes that make no whole pixel could be left over; they are reported here rather
    // than dropped.
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    return px;
}

} // namespace

TEST(MiniFontData, HeaderDescribesTheMiniFont)
{
    const std::string xml = MiniFontData::kXml;
    std::string info = element(xml, "info"), common = element(xml, "common");
    EXPECT_EQ(attr(info, "face"), "mini");
    EXPECT_EQ(attr(info, "size"), "8");
    EXPECT_EQ(attr(info, "smooth"), "0");
    EXPECT_EQ(attr(common, "lineHeight"), "8");
    EXPECT_EQ(attr(common, "base"), "7");
    EXPECT_EQ(std::regex_search(xml, std::regex("<kerning\\b")), false);

    // 95 ids from 32 to 126, 95 from 161 to 255 and the euro sign 8364 make the 191 glyphs. The
    // lists are compared in order, so the XML must be sorted by id.
    std::vector<int> want;
    for (int c = 32; c <= 126; ++c)
        want.push_back(c);
    for (int c = 161; c <= 255; ++c)
        want.push_back(c);
    want.push_back(8364);
    std::vector<int> got;
    for (const Char& c : chars(xml))
        got.push_back(c.id);
    EXPECT_EQ(got, want);
    ASSERT_EQ(got.size(), 191u);

    const Char space = chars(xml).front();
    EXPECT_EQ(space.width, 0);
    EXPECT_EQ(space.height, 0);
    EXPECT_EQ(space.xadvance, 3);
}

TEST(MiniFontData, GlyphPicturesLieApartOnTheSheetAndHoldAllItsInk)
{
    std::vector<uint32_t> px = sheetPixels();
    const int w = MiniFontData::kSheetWidth, h = MiniFontData::kSheetHeight;
    ASSERT_EQ(w, 128);
    ASSERT_EQ(h, 64);
    ASSERT_EQ(px.size(), size_t(w * h));

    // For each pixel, the id of the glyph that covers it, or -1; it finds overlaps first and stray
    // ink afterwards.
    std::vector<int> owner(px.size(), -1);
    for (const Char& c : chars(MiniFontData::kXml)) {
        // Only a glyph with both sizes 0, such as the space, has no picture; one zero alone fails
        // the asserts below.
        if (c.width == 0 && c.height == 0)
            continue;
        ASSERT_GT(c.width, 0) << c.id;
        ASSERT_GT(c.height, 0) << c.id;
        ASSERT_GE(c.x, 0) << c.id;
        ASSERT_GE(c.y, 0) << c.id;
        ASSERT_LE(c.x + c.width, w) << c.id;
        ASSERT_LE(c.y + c.height, h) << c.id;
        EXPECT_GT(c.xadvance, 0) << c.id;
        bool ink = false;
        for (int y = c.y; y < c.y + c.height; ++y) {
            for (int x = c.x; x < c.x + c.width; ++x) {
                int& o = owner[size_t(y * w + x)];
                EXPECT_EQ(o, -1) << "glyphs " << o << " and " << c.id << " overlap at " << x << ", " << y;
                o = c.id;
                ink = ink || px[size_t(y * w + x)] == 0xFFFFFFFFu;
            }
        }
        EXPECT_TRUE(ink) << "glyph " << c.id << " has an empty picture";
    }
    // Every pixel is white ink or transparent, and ink lies only inside glyph pictures.
    for (size_t i = 0; i < px.size(); ++i) {
        if (px[i] == 0xFFFFFFFFu)
            EXPECT_NE(owner[i], -1) << "stray ink at " << i % w << ", " << i / w;
        else
            EXPECT_EQ(px[i] >> 24, 0u) << "pixel " << i % w << ", " << i / w;
    }
}

TEST(MiniFontData, CompiledInFontIsTheBuildersOutput)
{
    const bmfont::BitmapFontBuilder mini(bmfont::BitmapFontBuilder::mini(
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    const std::vector<std::uint8_t> sheet = mini.compressedSheet();
    // The three-iterator std::equal below reads as many bytes from kSheetZlib as sheet holds, so
    // the sizes must agree first. Compressed bytes are compared, not pixels.
    ASSERT_EQ(sheet.size(), MiniFontData::kSheetZlibSize);
    EXPECT_TRUE(std::equal(sheet.begin(), sheet.end(), MiniFontData::kSheetZlib));
    EXPECT_EQ(std::string(MiniFontData::kXml), mini.xml("mini.png"));
}
