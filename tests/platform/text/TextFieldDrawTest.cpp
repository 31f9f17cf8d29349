// Drawing text fields into bitmaps through a matrix, as labels and snapshots are made.
#include "TextFixture.h"

#include "platform/bitmap/ImageCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using base::Matrix;
using platform::BitmapData;
using platform::ImageCodec;
using platform::TextField;
using platform::TextFormat;
using texttest::fill;
using texttest::inkBox;
using texttest::label;

TEST(TextFieldDraw, TextColourIsExactInsideAGlyph)
{
    // U+2588 is a full block: its inside is solid text colour, straight alpha, fully opaque.
    TextField f;
    fill(f, "\u2588", label(40, "left", 0x3366CC), 60, 60);
    BitmapData b(60, 60, true, 0);
    b.draw(f);
    auto ink = inkBox(b);
    ASSERT_TRUE(ink);
    int cx = (ink->left + ink->right) / 2, cy = (ink->top + ink->bottom) / 2;
    EXPECT_EQ(b.getPixel32(cx, cy), 0xFF3366CCu);
    // The block's solid part starts inside the gutter (its smoothed edge may touch the gutter).
    auto solid = inkBox(b, 128);
    ASSERT_TRUE(solid);
    EXPECT_GE(solid->left, 2);
    EXPECT_GE(solid->top, 2);
    EXPECT_LE(solid->left, 4);
}

TEST(TextFieldDraw, MatrixPlacesAndScalesTheText)
{
    TextField f;
    fill(f, "忍者 ninja", label(16), 150, 40);
    BitmapData plain(400, 200, true, 0);
    plain.draw(f);
    auto a = inkBox(plain);
    ASSERT_TRUE(a);

    BitmapData moved(400, 200, true, 0);
    moved.draw(f, Matrix{1, 0, 0, 1, 30, 17});
    auto b = inkBox(moved);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->left, a->left + 30);
    EXPECT_EQ(b->top, a->top + 17);
    EXPECT_EQ(b->right, a->right + 30);
    EXPECT_EQ(b->bottom, a->bottom + 17);

    BitmapData scaled(400, 200, true, 0);
    scaled.draw(f, Matrix{2, 0, 0, 2, 0, 0});
    auto c = inkBox(scaled, 64);
    auto a64 = inkBox(plain, 64);
    ASSERT_TRUE(c && a64);
    EXPECT_NEAR(c->right - c->left, 2 * (a64->right - a64->left), 4);
    EXPECT_NEAR(c->bottom - c->top, 2 * (a64->bottom - a64->top), 4);

    // A singular matrix draws nothing.
    BitmapData flat(100, 100, true, 0);
    flat.draw(f, Matrix{0, 0, 0, 0, 10, 10});
    EXPECT_FALSE(inkBox(flat));
}

TEST(TextFieldDraw, DrawingClipsToTheBoxAndKeepsTheRestTransparent)
{
    // The text is much wider than its 40-pixel box and does not wrap.
    TextField f;
    fill(f, "忍者世界忍者世界忍者世界", label(16), 40, 30);
    BitmapData b(200, 60, true, 0);
    b.draw(f, Matrix{1, 0, 0, 1, 10, 5});
    auto ink = inkBox(b);
    ASSERT_TRUE(ink);
    EXPECT_LE(ink->right, 10 + 40);
    EXPECT_LE(ink->bottom, 5 + 30);
    EXPECT_EQ(b.getPixel32(150, 20), 0u);

    // Drawing over a bitmap keeps what lies outside the glyphs.
    BitmapData over(60, 30, true, 0x80FF0000);
    fill(f, "x", label(10), 60, 30);
    over.draw(f);
    EXPECT_EQ(over.getPixel32(50, 25), 0x80FF0000u);
}

TEST(TextFieldDraw, BackgroundFillsExactlyTheBox)
{
    TextField f;
    fill(f, "", label(), 30, 20);
    f.setBackground(true);
    f.setBackgroundColor(0x440000);
    BitmapData b(50, 40, true, 0);
    b.draw(f, Matrix{1, 0, 0, 1, 5, 6});
    EXPECT_EQ(b.getPixel32(5, 6), 0xFF440000u);
    EXPECT_EQ(b.getPixel32(34, 25), 0xFF440000u);
    EXPECT_EQ(b.getPixel32(35, 25), 0u);
    EXPECT_EQ(b.getPixel32(34, 26), 0u);
    EXPECT_EQ(b.getPixel32(4, 6), 0u);
}

TEST(TextFieldDraw, InvisibleFieldsStillDrawIntoBitmaps)
{
    // A hidden input field is drawn into its snapshot while the player is not editing.
    TextField f;
    fill(f, "abc", label(14), 60, 20);
    f.setVisible(false);
    BitmapData b(60, 20, true, 0);
    b.draw(f);
    EXPECT_TRUE(inkBox(b));
}

namespace {

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A native label drawn the way the display engine draws one: a shared field with the label's
// format, a transparent bitmap of the box, the field drawn through a vertical translation that
// centres the text, and the horizontal placement left to the field's own alignment.
BitmapData drawLabel(const std::string& text, const TextFormat& format, int w, int h)
{
    TextField f;
    f.setDefaultTextFormat(format);
    f.setWidth(w);
    f.setHeight(h);
    f.setAntiAliasType("advanced");
    f.setSelectable(false);
    f.setMultiline(true);
    f.setWordWrap(true);
    f.setText(text);
    double yOffset = (h - f.textHeight()) / 2;
    BitmapData b(w, h, true, 0);
    b.draw(f, Matrix{1, 0, 0, 1, 0, std::trunc(yOffset) - 2});
    return b;
}

} // namespace

TEST(TextFieldDraw, ChineseLabelMatchesItsGolden)
{
    // golden/chinese_label.png must show, on a transparent 240 x 80 picture, two lines in bold
    // 22-pixel type, dark blue-grey (0x2B4C7E), each centred across: "忍者世界，卡牌对决！" in
    // WenQuanYi Micro Hei (emboldened), then "Ninja 2014" in DejaVu Sans Bold; smoothed edges,
    // nothing cut off, the pair centred from top to bottom. Rewrite it with QZ_UPDATE_GOLDEN=1 and
    // look at it before committing.
    //
    // Tolerance: the fonts are fixed, but rasteriser versions may move edge pixels a little. Each
    // channel (straight ARGB, colour compared only where both pixels are at least half opaque) may
    // differ by 40 at most, and at most 1% of the pixels may differ by more than 8.
    TextFormat fmt("Verdana", 22.0, 0x2B4C7Eu, true, false, false, std::string(), std::string(), "center");
    fmt.setKerning(true);
    BitmapData got = drawLabel("忍者世界，卡牌对决！Ninja 2014", fmt, 240, 80);

    const std::string golden = std::string(QZ_SOURCE_DIR) + "/tests/platform/text/golden/chinese_label.png";
    if (std::getenv("QZ_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ImageCodec::writePng(got, golden);
        GTEST_SKIP() << "golden written: " << golden;
    }
    std::vector<uint8_t> bytes = readFile(golden);
    ASSERT_FALSE(bytes.empty()) << "missing " << golden;
    BitmapData want = ImageCodec::decodePng(bytes);
    ASSERT_EQ(want.width(), got.width());
    ASSERT_EQ(want.height(), got.height());

    int worst = 0, over = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            uint32_t g = got.getPixel32(x, y), w = want.getPixel32(x, y);
            bool bothSolid = (g >> 24) >= 128 && (w >> 24) >= 128;
            int d = 0;
            for (int s : {24, 16, 8, 0}) {
                if (s != 24 && !bothSolid)
                    continue;
                d = std::max(d, std::abs(int((g >> s) & 0xFF) - int((w >> s) & 0xFF)));
            }
            worst = std::max(worst, d);
            over += d > 8;
        }
    }
    EXPECT_LE(worst, 40);
    EXPECT_LE(over, got.width() * got.height() / 100);
    if (HasFailure())
        ImageCodec::writePng(got, "chinese_label.actual.png");
}
