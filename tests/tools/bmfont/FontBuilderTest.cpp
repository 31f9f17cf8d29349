// Bitmap fonts from outline fonts: a Chinese font laid out through the engine's BitmapFont, the
// characters gathered from a fixture folder of sources, and what the font builder refuses.
#include "BitmapFontBuilder.h"
#include "CharGatherer.h"
#include "CtfWriter.h"
#include "FontSpec.h"
#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/ByteArray.h"
#include "base/Trace.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/Texture.h"
#include "platform/gpu/CtfImage.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using bmfont::BitmapFontBuilder;
using bmfont::CharGatherer;
using bmfont::FontSpec;
using tools::ToolError;

namespace {

// The tests read these fonts from the system, so both must be installed at these paths.
const std::string kWqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::string kDejaVuMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
// Sixty characters of an old primer.
const std::string kSixty = "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜金生丽水玉出昆冈剑号巨阙珠称夜光果珍李柰";

// The root of the source tree, which the build has to define as a string.
std::string source()
{
    return QZ_SOURCE_DIR;
}

TEST(FontBuilder, SixtyChineseCharactersAt32PixelsLayOutThroughTheEngine)
{
    // The counts and positions below all rest on sixty characters, so a miscounted string stops
    // the test here.
    ASSERT_EQ(tools::ToolText::decodeUtf8(kSixty, true).size(), 60u);
    // Each of these characters takes three bytes in UTF-8, so byte 90 is the boundary after the
    // thirtieth and the line break splits no character. With "ascii" off, the text file is the
    // sole source of characters.
    const FontSpec spec = FontSpec::parse(
        "cjk.json", R"({"face": "CjkFixture", "font": ")" + kWqy + R"(", "size": 32, "ascii": false})",
        {{"chars.txt", kSixty.substr(0, 90) + "\n" + kSixty.substr(90)}});
    EXPECT_EQ(spec.options.codes.size(), 60u) << "the line break is no character";
    const BitmapFontBuilder font(spec.options);
    ASSERT_EQ(font.glyphs().size(), 60u);
    EXPECT_GE(font.lineHeight(), 32);
    EXPECT_LT(font.baseline(), font.lineHeight());

    // From here the sheet takes the engine's own path: written as compressed CTF data, parsed,
    // uploaded as a texture and paired with the font's XML.
    const std::vector<std::uint8_t> ctf =
        png2ctf::CtfWriter::write(font.sheet(), png2ctf::CtfWriter::Encoding::Dxt5, false);
    const auto image = platform::CtfImage::parse(ctf);
    EXPECT_EQ(image.width(), font.sheet().width());
    EXPECT_LE(font.sheet().width(), 512) << "sixty 32-pixel glyphs need no more";

    const auto gpu = testing_render::GpuSession::recording();
    // The byte array is built from a string, hence the cast; the explicit size keeps zero bytes
    // inside the data.
    const auto texture = engine::textures::Texture::fromCtfData(
        std::make_shared<base::ByteArray>(std::string(reinterpret_cast<const char*>(ctf.data()), ctf.size())));
    const auto engineFont = base::make<engine::text::BitmapFont>(texture, font.xml("CjkFixture.png"));
    EXPECT_EQ(engineFont->name(), "CjkFixture");
    EXPECT_EQ(engineFont->size(), 32);
    EXPECT_EQ(engineFont->lineHeight(), font.lineHeight());
    EXPECT_EQ(engineFont->smoothing(), "bilinear") << "a smooth font keeps the images' smoothing";

    std::vector<std::string> traces;
    // Collects what the engine reports while laying out. The sink refers to a local list, so the
    // previous one is put back before that list goes away.
    auto previous = base::setTraceSink([&](std::string_view line) { traces.emplace_back(line); });
    // The area allows 40 pixels for each character of size 32, which leaves room for all sixty on
    // one line.
    const auto sprite = engineFont->createSprite(60 * 40, 40, kSixty, -1, 0xFFFFFF, "left", "top", false);
    base::setTraceSink(std::move(previous));
    EXPECT_EQ(sprite->numChildren(), 60) << "every character has a visible glyph";
    // The first trace is read when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(traces.empty()) << traces.front();
    // In one line, left to right, each glyph after the pen of the one before.
    double lastX = -1;
    // Starting from -1 lets the first glyph stand at 0, and the strict comparison rejects two
    // glyphs at one place.
    for (int i = 0; i < sprite->numChildren(); ++i) {
        const double x = sprite->getChildAt(i)->x();
        EXPECT_GT(x, lastX) << "glyph " << i;
        lastX = x;
    }

    // Glyph pictures lie apart inside the sheet and hold ink.
    const auto& sheet = font.sheet();
    for (std::size_t i = 0; i < font.glyphs().size(); ++i) {
        const auto& g = font.glyphs()[i];
        ASSERT_GT(g.width, 0);
        ASSERT_LE(g.x + g.width, sheet.width());
        ASSERT_LE(g.y + g.height, sheet.height());
        // Starts after i, so each pair is compared once and no glyph with itself.
        for (std::size_t j = i + 1; j < font.glyphs().size(); ++j) {
            const auto& h = font.glyphs()[j];
            // Two glyphs are apart when at least two free pixels lie between them on one axis. A
            // glyph at x 0 of width 30 allows a neighbour on its row from x 32 on.
            EXPECT_TRUE(g.x + g.width + 2 <= h.x || h.x + h.width + 2 <= g.x || g.y + g.height + 2 <= h.y ||
                        h.y + h.height + 2 <= g.y)
                << g.id << " and " << h.id;
        }
    }
}

TEST(FontBuilder, GatherGivesTheSortedCharactersOfTheStringsOfAFolder)
{
    const auto chars = CharGatherer::gather({source() + "/tests/tools/bmfont/gather"});
    std::string got;
    for (char32_t c : chars) got += tools::ToolText::encodeUtf8(c);
    std::string want;
    // The set sorts by code point and drops repeats, so the sentence below can be written in
    // reading order.
    std::set<char32_t> expected;
    for (char32_t c : tools::ToolText::decodeUtf8("主城背包引号里战斗商店英雄任务完成好友确定要退出吗？名字忍者一二", true))
        expected.insert(c);
    for (char32_t c : expected) want += tools::ToolText::encodeUtf8(c);
    EXPECT_EQ(got, want) << "comments, character literals and the .txt file do not count";

    // The text form: sorted, 64 a line; written again only when it changes.
    EXPECT_EQ(CharGatherer::text(chars), want + "\n");
    // The process number keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("qz-gather-" + std::to_string(::getpid()));
    const auto file = dir / "chars.txt";
    // True for the first write, as the file is new; the same text again gives false.
    EXPECT_TRUE(tools::ToolFiles::writeIfChanged(file, CharGatherer::text(chars)));
    EXPECT_FALSE(tools::ToolFiles::writeIfChanged(file, CharGatherer::text(chars)));
    EXPECT_EQ(tools::ToolFiles::read(file), want + "\n");
    std::filesystem::remove_all(dir);
}

TEST(FontBuilder, RefusesWhatTheEngineCouldNotShowNamingTheFileAndTheCharacter)
{
    // The spec and the character file are separate, as a refusal can come from either; the last
    // field is the part of the message to look for.
    struct Case {
        const char* what;
        std::string spec;
        std::string chars;
        std::string said;
    };
    // Left open after the size, so each case adds its own fields and the closing brace.
    const std::string mono = R"({"face": "F", "font": ")" + kDejaVuMono + R"(", "size": 12, )";
    // In the broken text, C3 announces a two-byte character but 28 cannot continue one, so the
    // error names byte 0, where the character starts. The escaped control character reaches the
    // builder as U+0007, below the lowest allowed U+0020.
    const std::vector<Case> cases = {
        {"a character the font lacks", mono + R"("chars": "a中"})", "", "has no glyph for U+4E2D"},
        {"a character past U+FFFF", mono + R"("chars": "a"})", "\xF0\x9F\x98\x80", "U+1F600 is outside U+0020 to U+FFFF"},
        {"a control character", mono + R"("chars": "a\u0007"})", "", "U+0007 is outside"},
        {"characters that are not UTF-8", mono + R"("ascii": true})", "\xC3\x28", "chars.txt: not UTF-8 at byte 0"},
        {"an unknown field", mono + R"("ascii": true, "bold": true})", "", "spec.json: unknown field \"bold\""},
        {"no characters", mono + R"("ascii": false})", "", "spec.json: the font has no characters"},
        {"no size", R"({"face": "F", "font": ")" + kDejaVuMono + R"(", "ascii": true})", "", "\"size\""},
        {"a face that is no file name", R"({"face": "a/b", "font": "x", "size": 8, "ascii": true})", "", "no plain file name"},
        {"a font that cannot be read", R"({"face": "F", "font": "/nonexistent.ttf", "size": 8, "ascii": true})", "",
         "/nonexistent.ttf: cannot read the font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Parsing and building share the try block, since either step may be the one that
            // refuses.
            const FontSpec spec = FontSpec::parse("spec.json", c.spec, {{"chars.txt", c.chars}});
            const BitmapFontBuilder font(spec.options);
            ADD_FAILURE() << "built";
        } catch (const ToolError& e) {
            // The whole message is printed on a mismatch, to show what was said instead.
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
}

} // namespace
