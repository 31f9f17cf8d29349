// Bitmap-font layout: line breaks, kerning, shrinking to fit, alignment, missing characters, and
// reading the font XML. The fixture font (support/FontFixtures.h) has round metrics: 'a' to 'd'
// are 4 wide with an advance of 5, the space advances 3, lines are 10 apart.
#include "engine/text/BitmapFont.h"

#include "base/Error.h"
#include "base/Trace.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/CharLocation.h"
#include "engine/text/MiniBitmapFont.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "platform/bitmap/BitmapData.h"
#include "support/FontFixtures.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::text::BitmapFont;

namespace {

struct Placed {
    char c;
    double x, y, scale;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p)
{
    return out << "'" << p.c << "' at (" << p.x << ", " << p.y << ") x" << p.scale;
}

std::vector<Placed> layout(BitmapFont& font, double width, double height, const std::string& text,
                           double fontSize = BitmapFont::NATIVE_SIZE, const char* hAlign = "left",
                           const char* vAlign = "top", bool autoScale = false, bool kerning = false)
{
    std::vector<Placed> out;
    for (const auto& l : font.arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning))
        out.push_back({char(l->bitmapChar->charID()), l->x, l->y, l->scale});
    return out;
}

class Traces {
public:
    Traces()
    {
        previous = base::setTraceSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~Traces() { base::setTraceSink(std::move(previous)); }
    std::vector<std::string> lines;

private:
    base::TraceSink previous;
};

class BitmapFontLayout : public ::testing::Test {
protected:
    std::shared_ptr<BitmapFont> font = testing_text::fixtureFont();
};

} // namespace

TEST_F(BitmapFontLayout, EmptyTextPlacesNothing)
{
    EXPECT_TRUE(layout(*font, 100, 100, "").empty());
}

TEST_F(BitmapFontLayout, FontSizeSetsTheScaleAndTheBoxInFontUnits)
{
    // Negative sizes are multiples of the font's own size (10).
    struct Case {
        double fontSize, scale, secondX;
    };
    for (const Case& c : {Case{-1, 1, 5}, Case{-2, 2, 10}, Case{5, 0.5, 2.5}}) {
        SCOPED_TRACE(c.fontSize);
        // A box 20 points wide holds four glyphs at scale 1, two at scale 2: "ab" fits at every size.
        const auto placed = layout(*font, 20, 40, "ab", c.fontSize, "left", "top", false, false);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0], (Placed{'a', 0, c.scale * 1, c.scale}));
        EXPECT_EQ(placed[1], (Placed{'b', c.secondX, c.scale * 1, c.scale}));
    }
}

TEST_F(BitmapFontLayout, FirstGlyphOfALineIgnoresItsXOffset)
{
    // 'o' is drawn 2 right of the pen: at the start of a line it sits at 0 and the pen moves on by
    // its advance less 2; in the middle of a line it sits 2 right of the pen.
    EXPECT_EQ(layout(*font, 100, 100, "oa"), (std::vector<Placed>{{'o', 0, 1, 1}, {'a', 4, 1, 1}}));
    EXPECT_EQ(layout(*font, 100, 100, "ao"), (std::vector<Placed>{{'a', 0, 1, 1}, {'o', 7, 1, 1}}));
}

TEST_F(BitmapFontLayout, LineBreaks)
{
    struct Case {
        const char* name;
        double width, height;
        std::string text;
        std::vector<Placed> want;
    };
    const Case cases[] = {
        // The space at the break goes; the word after it starts the next line.
        {"break at white space", 20, 40, "ab cd", {{'a', 0, 1, 1}, {'b', 5, 1, 1}, {'c', 0, 11, 1}, {'d', 5, 11, 1}}},
        // No white space on the line: the word breaks after the last glyph that fits.
        {"break inside a word", 12, 40, "abcd", {{'a', 0, 1, 1}, {'b', 5, 1, 1}, {'c', 0, 11, 1}, {'d', 5, 11, 1}}},
        {"line feed", 100, 20, "a\nb", {{'a', 0, 1, 1}, {'b', 0, 11, 1}}},
        {"carriage return", 100, 20, "a\rb", {{'a', 0, 1, 1}, {'b', 0, 11, 1}}},
        // Lower than two lines: the second line is not laid out.
        {"box too low for a second line", 100, 19, "a\nb", {{'a', 0, 1, 1}}},
        // White space before an explicit break stays on its line (and advances nothing visible).
        {"white space before a line feed", 100, 40, "a \nb", {{'a', 0, 1, 1}, {'b', 0, 11, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout(*font, c.width, c.height, c.text), c.want);
    }
}

TEST_F(BitmapFontLayout, BreakAtWhiteSpaceDropsOnlyTheGlyphsAfterIt)
{
    // '?' has no glyph: between the space and the overflowing 'c' lie three characters but only
    // two glyphs. The break takes exactly those two to the next line and keeps 'a'.
    Traces traces;
    EXPECT_EQ(layout(*font, 15, 40, "a b?c"), (std::vector<Placed>{{'a', 0, 1, 1}, {'b', 0, 11, 1}, {'c', 5, 11, 1}}));
}

TEST_F(BitmapFontLayout, MissingCharacterIsTracedAndTakesNoRoom)
{
    Traces traces;
    EXPECT_EQ(layout(*font, 100, 100, "a?c"), (std::vector<Placed>{{'a', 0, 1, 1}, {'c', 5, 1, 1}}));
    EXPECT_EQ(traces.lines, std::vector<std::string>{"[Engine] Missing character: 63"});
}

TEST_F(BitmapFontLayout, KerningAppliesOnlyWhenAskedAndNeverAtALineStart)
{
    EXPECT_EQ(layout(*font, 100, 100, "ab", -1, "left", "top", false, true)[1].x, 4);
    EXPECT_EQ(layout(*font, 100, 100, "ab", -1, "left", "top", false, false)[1].x, 5);
    // 'b' starts the second line: the 'a' before the break does not kern it.
    EXPECT_EQ(layout(*font, 100, 100, "a\nb", -1, "left", "top", false, true)[1].x, 0);
    EXPECT_EQ(font->getChar('a')->getKerning('b'), 0); // no pairs on 'a' at all
    EXPECT_EQ(font->getChar('b')->getKerning('a'), -1);
}

TEST_F(BitmapFontLayout, SpacesAdvanceButAreNotPlaced)
{
    EXPECT_EQ(layout(*font, 100, 100, "a b"), (std::vector<Placed>{{'a', 0, 1, 1}, {'b', 8, 1, 1}}));
}

TEST_F(BitmapFontLayout, AlignmentShiftsAreTruncatedTowardZero)
{
    // "ab" ends at 9: in a box 20 wide, centre shifts by 5 (5.5 truncated), right by 11.
    EXPECT_EQ(layout(*font, 20, 10, "ab", -1, "center", "top")[0].x, 5);
    EXPECT_EQ(layout(*font, 20, 10, "ab", -1, "right", "top")[0].x, 11);
    EXPECT_EQ(layout(*font, 20, 10, "ab", -1, "justify", "top")[0].x, 0); // anything else is left
    // One line (bottom 10) in a box 3 high: centre shifts by -3.5, truncated to -3; bottom by -7.
    EXPECT_EQ(layout(*font, 20, 3, "a", -1, "left", "center")[0].y, 1 - 3);
    EXPECT_EQ(layout(*font, 20, 3, "a", -1, "left", "bottom")[0].y, 1 - 7);
    // Each line aligns by its own right edge.
    const auto placed = layout(*font, 20, 40, "a\nabc", -1, "right", "top");
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].x, 16);
    EXPECT_EQ(placed[1].x, 6);
}

TEST_F(BitmapFontLayout, AutoScaleShrinksAGlyphWiderThanTheBoxUntilItFits)
{
    // 'W' is 8 wide; a box 6 wide takes it at size 7 (6 / 0.7 = 8.57), after passes at 10, 9, 8.
    const auto placed = layout(*font, 6, 100, "W", -1, "left", "top", true);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_DOUBLE_EQ(placed[0].scale, 0.7);
    // Without auto scale the glyph is not shown.
    EXPECT_TRUE(layout(*font, 6, 100, "W", -1, "left", "top", false).empty());
}

TEST_F(BitmapFontLayout, AutoScaleEndsForBoxesNothingFits)
{
    // No size fits a second line into a box of height 0 or not a number; the shrinking stops
    // before the size reaches 0 and keeps the first line of the last pass.
    for (double height : {0.0, base::NaN}) {
        SCOPED_TRACE(height);
        const auto placed = layout(*font, 100, height, "a\nb", -1, "left", "top", true);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].c, 'a');
        EXPECT_DOUBLE_EQ(placed[0].scale, 0.1); // size 1, the last above 0
    }
    // A huge size that a step of 1 cannot even change still ends.
    const auto placed = layout(*font, 1e30, 0, "a\nb", 1e20, "left", "top", true);
    EXPECT_EQ(placed.size(), 1u);
}

TEST_F(BitmapFontLayout, FillQuadBatchTakesAtMost8192Glyphs)
{
    auto session = testing_render::GpuSession::recording();
    engine::display::QuadBatch batch;
    const std::string full(8192, 'a');
    font->fillQuadBatch(batch, 1e6, 100, full, -1, 0xFFFFFF, "left", "top", false);
    EXPECT_EQ(batch.numQuads(), 8192);

    engine::display::QuadBatch refused;
    EXPECT_THROW(font->fillQuadBatch(refused, 1e6, 100, full + "a", -1, 0xFFFFFF, "left", "top", false),
                 base::ArgumentError);
    EXPECT_EQ(refused.numQuads(), 0);
}

TEST_F(BitmapFontLayout, FillQuadBatchAndCreateSpritePlaceGlyphsAlike)
{
    auto session = testing_render::GpuSession::recording();
    engine::display::QuadBatch batch;
    font->fillQuadBatch(batch, 100, 40, "a b", 20, 0xFF0000, "left", "top", false);
    ASSERT_EQ(batch.numQuads(), 2);
    // 'b' at (8, 1) in font units, scale 2; the glyph is 4 x 8.
    EXPECT_EQ(batch.vertexData().getPosition(4).x, 16);
    EXPECT_EQ(batch.vertexData().getPosition(4).y, 2);
    EXPECT_EQ(batch.vertexData().getPosition(7).x, 24);
    EXPECT_EQ(batch.vertexData().getPosition(7).y, 18);

    auto sprite = font->createSprite(100, 40, "a b", 20, 0xFF0000, "left", "top", false);
    ASSERT_EQ(sprite->numChildren(), 2);
    EXPECT_EQ(sprite->getChildAt(1)->x(), 16);
    EXPECT_EQ(sprite->getChildAt(1)->y(), 2);
    EXPECT_EQ(sprite->getChildAt(1)->scaleX(), 2);
}

TEST(BitmapFontXml, ReadsMetricsGlyphsAndKerningAtTheTextureScale)
{
    // At texture scale 2 the XML's numbers are pixels: twice the points.
    auto font = testing_text::fixtureFont(2);
    EXPECT_EQ(font->name(), "fixture");
    EXPECT_EQ(font->size(), 10);
    EXPECT_EQ(font->lineHeight(), 10);
    EXPECT_EQ(font->baseline(), 8);
    EXPECT_EQ(font->smoothing(), "bilinear"); // "smooth" is not "0"
    auto o = font->getChar('o');
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->xOffset(), 2);
    EXPECT_EQ(o->xAdvance(), 6);
    EXPECT_EQ(o->width(), 4);
    EXPECT_EQ(o->height(), 8);
    EXPECT_EQ(font->getChar('b')->getKerning('a'), -1);
    EXPECT_EQ(font->getChar('?'), nullptr);
}

TEST(BitmapFontXml, GlyphRegionsAreReadThroughTheTextureFrame)
{
    auto sheet = testing_text::bareTexture();
    auto framed = engine::textures::Texture::fromTexture(sheet, std::nullopt, base::Rectangle(-5, -3, 128, 64));
    const std::string xml = R"(<font><info face="f" size="8"/><common lineHeight="8" base="7"/>
        <chars><char id="65" x="10" y="4" width="2" height="2" xoffset="0" yoffset="0" xadvance="3"/></chars>
        </font>)";
    BitmapFont font(framed, xml);
    auto glyph = std::dynamic_pointer_cast<engine::textures::SubTexture>(font.getChar(65)->texture());
    ASSERT_NE(glyph, nullptr);
    EXPECT_DOUBLE_EQ(glyph->rootClipping().x * 128, 5);
    EXPECT_DOUBLE_EQ(glyph->rootClipping().y * 64, 1);
}

TEST(BitmapFontXml, OddInput)
{
    auto texture = testing_text::bareTexture();
    {
        Traces traces;
        BitmapFont zero(texture, R"(<font><info face="z" size="0" smooth="0"/></font>)");
        EXPECT_EQ(zero.size(), 16);
        EXPECT_EQ(zero.smoothing(), "none");
        EXPECT_EQ(traces.lines, std::vector<std::string>{"[Engine] Warning: invalid font size in 'z' font."});
        BitmapFont negative(texture, R"(<font><info face="n" size="-12"/></font>)");
        EXPECT_EQ(negative.size(), 12);
    }
    // A kerning pair whose second character has no glyph is skipped; missing elements read empty.
    BitmapFont sparse(texture, R"(<font><chars><char id="65"/></chars>
        <kernings><kerning first="65" second="66" amount="2"/></kernings></font>)");
    EXPECT_EQ(sparse.name(), "");
    EXPECT_EQ(sparse.getChar(66), nullptr);
    ASSERT_NE(sparse.getChar(65), nullptr);
    EXPECT_EQ(sparse.getChar(65)->getKerning(65), 0);

    EXPECT_THROW(BitmapFont(texture, "<font><info"), base::ArgumentError);
    EXPECT_THROW(BitmapFont(texture, ""), base::ArgumentError);
    EXPECT_THROW(BitmapFont(nullptr, "<font/>"), base::ArgumentError); // XML without a texture
}

TEST(BitmapFontMini, BuiltInFontWithoutArguments)
{
    auto session = testing_render::GpuSession::recording();
    BitmapFont mini;
    EXPECT_EQ(mini.name(), "mini");
    EXPECT_EQ(mini.size(), 8);
    EXPECT_EQ(mini.lineHeight(), 8);
    EXPECT_EQ(mini.baseline(), 7);
    EXPECT_EQ(mini.smoothing(), "none");
    EXPECT_EQ(mini.texture()->width(), 128);
    EXPECT_EQ(mini.texture()->height(), 64);
    ASSERT_NE(mini.getChar(32), nullptr);
    EXPECT_EQ(mini.getChar(32)->xAdvance(), 3);
    EXPECT_NE(mini.getChar(8364), nullptr);
    EXPECT_EQ(mini.getChar(127), nullptr);
}

TEST(BitmapFontMini, StampsTextOnABitmapWithoutAContext)
{
    // The pen advances as the font's layout does; only the glyphs' pixels change, in the colour
    // given, clipped to the bitmap.
    auto session = testing_render::GpuSession::recording();
    BitmapFont mini;
    platform::BitmapData bitmap(40, 10, true, 0);
    const int end = engine::text::MiniBitmapFont::stamp(bitmap, 1, 0, "A b\xe2\x82\xac", 0xFFFF00FF);
    const double advance = mini.getChar('A')->xAdvance() + mini.getChar(' ')->xAdvance() +
                           mini.getChar('b')->xAdvance() + mini.getChar(8364)->xAdvance();
    EXPECT_EQ(end, 1 + advance);
    int inked = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 40; ++x) {
            const auto p = bitmap.getPixel32(x, y);
            if (p == 0) continue;
            ++inked;
            EXPECT_EQ(p, 0xFFFF00FFu) << x << "," << y;
            EXPECT_LT(x, end);
        }
    }
    EXPECT_GT(inked, 20);
    // Off the bitmap and unknown characters: nothing written, no room taken by the unknown.
    platform::BitmapData small(2, 2, true, 0);
    EXPECT_EQ(engine::text::MiniBitmapFont::stamp(small, 50, 50, "\x7f", 0xFFFFFFFF), 50);
    EXPECT_EQ(small.getPixel32(0, 0), 0u);
}
