// The kit's bitmap-font text renderer on the fixture font (support/FontFixtures.h: 'a' to 'd'
// advance 5, '.' advances 2, the space 3, lines 10 apart, 'b' after 'a' kerns by -1): measuring,
// truncation, alignment, snapping to stage pixels, the baseline, and the disabled format.
#include "kit/controls/text/BitmapFontTextRenderer.h"

#include "base/Error.h"
#include "base/Point.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/QuadBatch.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/text/BitmapFontTextFormat.h"
#include "support/FontFixtures.h"
#include "support/KitStage.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using kit::controls::text::BitmapFontTextRenderer;
using kit::text::BitmapFontTextFormat;

namespace {

// Drives one renderer on a kit stage through changes of text, format and size, then reads back its
// size and the glyph quads it stamped. The fixture holds the recording GPU session, the font and
// the renderer that the tests share. A test sets properties first and calls frame() to have them
// applied before it looks at quads or widths. measureText() and the baseline answer without a
// frame, while the shift to whole pixels is worked out in render(). Expected numbers follow from
// the fixture font's advances.
class TextRendererTest : public testing_kit::KitStage {
protected:
    TextRendererTest()
    {
        // Member initialisers run before this body, so the GPU session and the font already exist
        // when the renderer is made.
        renderer = base::make<BitmapFontTextRenderer>();
        stage->addChild(renderer);
    }

    // Each call makes a new format, so a test can change it, as MeasureText does with the letter
    // spacing, without touching one set earlier. A NaN size means the font's own size: "a" then
    // measures its plain advance of 5. Kerning is off unless asked for, which keeps "ab" at 10
    // wide rather than 9.
    std::shared_ptr<BitmapFontTextFormat> format(double size = base::NaN, std::uint32_t color = 0xffffff,
                                                 const char* align = "left", bool kerning = false)
    {
        auto f = std::make_shared<BitmapFontTextFormat>(font, size, color, align);
        f->isKerningEnabled = kerning;
        return f;
    }

    // The top-left corner of each glyph quad, in the renderer's space.
    std::vector<double> glyphXs() const
    {
        std::vector<double> xs;
        const auto& batch = *renderer->characterBatch();
        // Four vertices make a quad, so quad i starts at vertex i * 4. The positions leave out the
        // batch's own x, which is where snapping puts its shift.
        for (std::int32_t i = 0; i < batch.numQuads(); ++i) xs.push_back(batch.vertexData().getPosition(i * 4).x);
        return xs;
    }

    std::unique_ptr<testing_render::GpuSession> session = testing_render::GpuSession::recording();
    std::shared_ptr<engine::text::BitmapFont> font = testing_text::fixtureFont();
    std::shared_ptr<BitmapFontTextRenderer> renderer;
};

} // namespace

TEST_F(TextRendererTest, MeasureText)
{
    struct Case {
        const char* name;
        std::string text;
        double letterSpacing;
        bool wordWrap;
        double maxWidth;
        double width, height;
    };
    // Worked widths: "ab" with spacing 1 is 5 + 1 + 5 = 11, as nothing is added after the last
    // glyph. "ab cd" is 10 + 3 + 10 = 23 on one line; at a limit of 12 it becomes two lines of 10.
    const Case cases[] = {
        {"empty", "", 0, false, base::Infinity, 0, 0},
        {"one glyph measures its advance", "a", 0, false, base::Infinity, 5, 10},
        {"a closing line feed adds a line", "a\n", 0, false, base::Infinity, 5, 20},
        {"trailing letter spacing is not counted", "ab", 1, false, base::Infinity, 11, 10},
        {"a single long word is not broken", "abcd", 0, true, 8, 20, 10},
        {"wrapping drops the blank at the break", "ab cd", 0, true, 12, 10, 20},
        {"the line a word left can be the widest", "abc d", 0, true, 12, 15, 20},
        {"no wrapping without word wrap", "ab cd", 0, false, base::Infinity, 23, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = format();
        // Every pass sets all four properties again, so nothing carries over from the case before
        // on the shared renderer.
        f->letterSpacing = c.letterSpacing;
        renderer->setTextFormat(f);
        renderer->setText(c.text);
        renderer->setWordWrap(c.wordWrap);
        renderer->setMaxWidth(c.maxWidth);
        // Starts with values that no case expects, so the check on given.x shows that the caller's
        // point was filled in.
        base::Point given(7, 7);
        const base::Point measured = renderer->measureText(&given);
        EXPECT_EQ(measured.x, c.width);
        EXPECT_EQ(measured.y, c.height);
        EXPECT_EQ(given.x, c.width);
        frame();
        // Drawing sizes the renderer to the same, held within its maximum width.
        EXPECT_EQ(renderer->width(), std::min(c.width, c.maxWidth));
        EXPECT_EQ(renderer->height(), c.height);
    }
    // The last case's text is still set here: without a format the width is 0, whatever the text.
    renderer->setTextFormat(nullptr);
    EXPECT_EQ(renderer->measureText().x, 0);
}

TEST_F(TextRendererTest, Truncation)
{
    struct Case {
        const char* name;
        std::string text;
        double maxWidth;
        double explicitWidth;
        bool wordWrap;
        std::int32_t glyphs;
        double width; // the renderer's, held within the maximum width
    };
    // "..." is 6 wide.
    const Case cases[] = {
        {"unbounded", "abcd", base::Infinity, base::NaN, false, 4, 20},
        {"fits", "abcd", 20, base::NaN, false, 4, 20},
        {"prefix and closing text", "abcd", 14, base::NaN, false, 4, 11}, // "a..."
        {"closing text alone", "abcd", 3, base::NaN, false, 3, 3},        // "..."
        {"word wrap never truncates", "abcd", 14, base::NaN, true, 4, 14},
        {"a line break never truncates", "abcd\na", 14, base::NaN, false, 5, 14},
        {"the explicit width does not truncate", "abcd", base::Infinity, 14, false, 4, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->setTextFormat(format());
        renderer->setText(c.text);
        renderer->setWordWrap(c.wordWrap);
        renderer->setMaxWidth(c.maxWidth);
        // NaN clears the explicit width, and the renderer then sizes itself from its text.
        renderer->setWidth(c.explicitWidth);
        frame();
        EXPECT_EQ(renderer->characterBatch()->numQuads(), c.glyphs);
        EXPECT_EQ(renderer->width(), c.width);
    }
}

TEST_F(TextRendererTest, AlignmentWithinTheLineWidth)
{
    renderer->setText("ab");
    renderer->setWidth(20);
    renderer->setTextFormat(format(base::NaN, 0xffffff, "center"));
    frame();
    // "ab" is 10 wide in a line of 20: centring shifts it by (20 - 10) / 2 = 5, right alignment by
    // the full 10.
    EXPECT_EQ(glyphXs(), (std::vector<double>{5, 10}));
    renderer->setTextFormat(format(base::NaN, 0xffffff, "right"));
    frame();
    EXPECT_EQ(glyphXs(), (std::vector<double>{10, 15}));
    // Wrapped lines align one by one; the blank at the break is dropped.
    renderer->setWordWrap(true);
    // 23 wide does not fit into 20, so the text breaks into two lines of 10, each shifted by 10.
    // Both lines' x positions are the same for that reason.
    renderer->setText("ab cd");
    frame();
    EXPECT_EQ(glyphXs(), (std::vector<double>{10, 15, 10, 15}));
    // Without a finite line width nothing moves. (The space is stamped too, as an empty quad.)
    renderer->setWidth(base::NaN);
    renderer->setWordWrap(false);
    frame();
    EXPECT_EQ(glyphXs(), (std::vector<double>{0, 5, 10, 13, 18}));
}

TEST_F(TextRendererTest, KerningScalesWithTheFormatSize)
{
    // At twice the font's size 'b' follows 'a' at (5 - 1) x 2: the pair scales like the advance.
    renderer->setTextFormat(format(20, 0xffffff, "left", true));
    renderer->setText("ab");
    frame();
    EXPECT_EQ(glyphXs(), (std::vector<double>{0, 8}));
    // 8 for the kerned "a" plus the doubled advance of "b", 10.
    EXPECT_EQ(renderer->measureText().x, 18);
    renderer->setTextFormat(format(20, 0xffffff, "left", false));
    frame();
    EXPECT_EQ(glyphXs(), (std::vector<double>{0, 10}));
}

TEST_F(TextRendererTest, SnapsGlyphsToStagePixels)
{
    renderer->setTextFormat(format());
    renderer->setText("a");
    frame();
    engine::core::RenderSupport support;
    struct Case {
        double x, batchX;
    };
    // The target is floor(x + 0.5): 10.4 goes to 10, a shift of -0.4, and 10.5 goes to 11. The
    // case -2.5 goes to -2, where std::round would give -3, because it rounds halves away from
    // zero.
    for (const Case& c : {Case{10.4, -0.4}, Case{10.5, 0.5}, Case{-2.5, 0.5}, Case{7, 0}}) {
        SCOPED_TRACE(c.x);
        renderer->setX(c.x);
        // No frame() is needed after moving the renderer, since the shift is set while drawing. It
        // lands on the batch and leaves the renderer's own x as the test set it.
        renderer->render(support, 1);
        EXPECT_NEAR(renderer->characterBatch()->x(), c.batchX, 1e-9);
        // Rounding to nine decimals removes the floating-point error of sums such as 10.4 - 0.4
        // before the exact comparison.
        EXPECT_EQ(std::round((c.x + renderer->characterBatch()->x()) * 1e9) / 1e9,
                  std::floor(c.x + 0.5)); // whole pixels, halves up
    }
    renderer->setSnapToPixels(false);
    renderer->render(support, 1);
    EXPECT_EQ(renderer->characterBatch()->x(), 0);
    support.finishQuadBatch();
}

TEST_F(TextRendererTest, BaselineFollowsTheNormalFormat)
{
    EXPECT_EQ(renderer->baseline(), 0);
    renderer->setTextFormat(format());
    EXPECT_EQ(renderer->baseline(), 8);
    renderer->setTextFormat(format(20));
    renderer->setDisabledTextFormat(format(5));
    renderer->setIsEnabled(false);
    // The size 20 format doubles the 8 to 16. The disabled format of size 5 has no say, even
    // though the renderer is disabled.
    EXPECT_EQ(renderer->baseline(), 16);
}

TEST_F(TextRendererTest, DisablingSwitchesToTheDisabledFormatAtOnce)
{
    renderer->setTextFormat(format(base::NaN, 0xff0000));
    renderer->setDisabledTextFormat(format(20, 0x0000ff));
    renderer->setText("ab");
    frame();
    // The reference is kept across the frames below, so it relies on the renderer refilling this
    // batch and not replacing it.
    const auto& batch = *renderer->characterBatch();
    EXPECT_EQ(batch.vertexData().getColor(0), 0xff0000u);
    EXPECT_EQ(renderer->width(), 10);

    renderer->setIsEnabled(false);
    frame();
    EXPECT_EQ(renderer->currentTextFormat(), renderer->disabledTextFormat());
    EXPECT_EQ(batch.vertexData().getColor(0), 0x0000ffu);
    // The disabled format has twice the font's size, so the width doubles with the colour change.
    EXPECT_EQ(renderer->width(), 20);

    renderer->setIsEnabled(true);
    frame();
    EXPECT_EQ(batch.vertexData().getColor(0), 0xff0000u);

    // Without a disabled format, disabling keeps the normal one.
    renderer->setDisabledTextFormat(nullptr);
    renderer->setIsEnabled(false);
    frame();
    EXPECT_EQ(renderer->currentTextFormat(), renderer->textFormat());
}

TEST_F(TextRendererTest, MissingCharactersAreSkipped)
{
    renderer->setTextFormat(format());
    renderer->setText("a?b");
    frame();
    // "?" has no glyph in the font: it adds neither a quad nor an advance, so "b" directly follows
    // "a" at 5.
    EXPECT_EQ(glyphXs(), (std::vector<double>{0, 5}));
}

TEST_F(TextRendererTest, FormatsFindFontsByName)
{
    engine::text::TextField::registerBitmapFont(font, "labels");
    EXPECT_EQ(BitmapFontTextFormat("labels").font, font);
    // The lookup uses the name given at registration, while fontName() reports the font's own
    // name.
    EXPECT_EQ(BitmapFontTextFormat("labels").fontName(), "fixture");
    EXPECT_THROW(BitmapFontTextFormat("nowhere"), base::ArgumentError);
    EXPECT_THROW(BitmapFontTextFormat(std::shared_ptr<engine::text::BitmapFont>()), base::ArgumentError);
}

TEST_F(TextRendererTest, IsTheDefaultTextRenderer)
{
    // The first call gets the factory, the second runs it. The cast below gives null for a
    // renderer of another type.
    auto made = kit::core::KitControl::defaultTextRendererFactory()();
    EXPECT_NE(std::dynamic_pointer_cast<BitmapFontTextRenderer>(made), nullptr);
}
