/*
 * Fills, copies, loads and draws into small bitmaps, then reads single pixels back as 32-bit ARGB
 * values. The copy tests start from a picture whose pixels encode their own position, so a wrong
 * offset shows up as a wrong number. Most results are compared exactly, while near allows a small
 * difference per channel where blending or averaging rounds. A Shape collects drawing calls
 * through its graphics object, and they reach pixels when a bitmap draws the shape, optionally
 * through a matrix.
 */
#include "platform/bitmap/BitmapData.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/bitmap/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

using base::Matrix;
using base::Point;
using base::Rectangle;
using platform::BitmapData;
using platform::Shape;

namespace {

// Compares each channel by itself, so a difference in one cannot spill into the next. With the
// default tolerance 0x7E matches 0x80 and 0x7D does not.
bool near(uint32_t a, uint32_t b, int tolerance = 2)
{
    for (int s : {24, 16, 8, 0}) {
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

// Distinct pixels: the value tells where it came from.
BitmapData numbered(int w, int h)
{
    BitmapData b(w, h, true, 0);
    // The row goes into the green byte and the column into the blue one: column 1 of row 2 is
    // 0xFF000201. Widths up to 256 keep the two apart.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            b.pixels()[y * w + x] = 0xFF000000u | uint32_t(y) << 8 | uint32_t(x);
    }
    return b;
}

} // namespace

TEST(BitmapData, SizeLimits)
{
    struct Case {
        int w, h;
        bool ok;
    };
    // Sides and area are limited separately. 4095 x 4096 is 16,773,120 pixels and passes; 4096 x
    // 4096 is 16,777,216 and fails although both sides are allowed; 8192 x 1 fails by its width
    // alone.
    for (Case c : {Case{1, 1, true}, Case{8191, 2048, true}, Case{4095, 4096, true}, Case{4096, 4096, false},
                   Case{8192, 1, false}, Case{0, 5, false}, Case{5, -1, false}}) {
        if (c.ok)
            EXPECT_NO_THROW(BitmapData(c.w, c.h)) << c.w << " x " << c.h;
        else
            EXPECT_THROW(BitmapData(c.w, c.h), base::ArgumentError) << c.w << " x " << c.h;
    }
}

TEST(BitmapData, PixelsAreStraightArgbAndOpaqueBitmapsStayOpaque)
{
    // Straight means that red stays 0xFF under an alpha of 0x80 and is not scaled down to 0x80.
    BitmapData t(4, 4, true, 0x80FF0000);
    EXPECT_EQ(t.getPixel32(0, 0), 0x80FF0000u);
    // A fill replaces the pixels and does not blend with them, so the half-clear colour reads back
    // unchanged.
    t.fillRect(Rectangle{1, 1, 2, 2}, 0x11223344);
    EXPECT_EQ(t.getPixel32(1, 1), 0x11223344u);

    BitmapData o(4, 4, false, 0x00123456);
    EXPECT_EQ(o.getPixel32(3, 3), 0xFF123456u);
    o.fillRect(Rectangle{0, 0, 4, 4}, 0x00FFFFFF);
    EXPECT_EQ(o.getPixel32(0, 0), 0xFFFFFFFFu);
    // Reading outside gives 0, even here, where pixels inside have full alpha.
    EXPECT_EQ(o.getPixel32(4, 0), 0u);
    EXPECT_EQ(o.getPixel32(-1, 2), 0u);
}

TEST(BitmapData, FillRectIsClippedAndTruncated)
{
    BitmapData b(8, 8, true, 0);
    // The top 6.9 becomes 6 and the width 5.5 becomes 5; the height is cut at the bottom edge.
    // That leaves columns 0 to 1 of rows 6 to 7.
    b.fillRect(Rectangle{-3, 6.9, 5.5, 100}, 0xFFFFFFFF);
    EXPECT_EQ(b.getPixel32(0, 6), 0xFFFFFFFFu);
    EXPECT_EQ(b.getPixel32(1, 7), 0xFFFFFFFFu);
    EXPECT_EQ(b.getPixel32(2, 7), 0u); // x from -3, width 5: up to 1
    EXPECT_EQ(b.getPixel32(0, 5), 0u);
    // A negative width does not fill leftwards, and a rectangle with NaN or infinity leaves the
    // pixels read below untouched.
    b.fillRect(Rectangle{2, 2, -4, 3}, 0xFFFFFFFF);
    b.fillRect(Rectangle{NAN, 2, INFINITY, 3}, 0xFF00FF00);
    EXPECT_EQ(b.getPixel32(2, 2), 0u);
    EXPECT_EQ(b.getPixel32(0, 2), 0u);
}

TEST(BitmapData, CopyPixelsClipsBothSides)
{
    BitmapData src = numbered(6, 6);
    BitmapData dst(5, 5, true, 0);
    // The source rectangle starts outside the source and the destination lies partly outside too.
    dst.copyPixels(src, Rectangle{-2, 1, 5, 3}, Point{1, 3});
    // Source column 0 lands at x = 1 + 2, row 1 at y = 3.
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFF000100u);
    // This is source column 1 of row 2. The next source column would land at x = 5, outside the
    // destination.
    EXPECT_EQ(dst.getPixel32(4, 4), 0xFF000201u);
    EXPECT_EQ(dst.getPixel32(2, 3), 0u);
    EXPECT_EQ(dst.getPixel32(3, 2), 0u);

    BitmapData opaque(2, 2, false, 0);
    BitmapData clear(2, 2, true, 0x00000000);
    // A copy takes over the clear pixel's colour but not its alpha, because the target is opaque.
    opaque.copyPixels(clear, clear.rect(), Point{0, 0});
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF000000u);
}

TEST(BitmapData, CopyPixelsWithinOneBitmapOverlapping)
{
    BitmapData b = numbered(5, 1);
    // Columns 0 to 3 move one to the right over themselves. Copying forward pixel by pixel would
    // smear column 0 across the row; the last pixel has to come from column 3.
    b.copyPixels(b, Rectangle{0, 0, 4, 1}, Point{1, 0});
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(b.getPixel32(4, 0), 0xFF000003u);
}

TEST(BitmapData, SetPixelsReadsBigEndianArgbAndStopsAtTheEnd)
{
    // The same through a byte array, read from its position, which ends past the bytes taken.
    for (bool throughByteArray : {false, true}) {
        BitmapData b(3, 2, true, 0);
        // The 2 x 2 rectangle needs 16 bytes, but there are 14: three whole pixels and two bytes
        // left over.
        const std::vector<uint8_t> bytes = {0x80, 1, 2, 3, 0xFF, 4, 5, 6, 0x00, 7, 8, 9, 0x10, 0x20};
        base::ByteArray array;
        array.writeBytes("\xEE\xEE", 2);
        array.writeBytes(bytes.data(), bytes.size());
        // Writing leaves the position at the end, so it is set back to just after the two leading
        // bytes that are not pixels.
        array.setPosition(2);
        try {
            if (throughByteArray)
                b.setPixels(Rectangle{0, 0, 2, 2}, array);
            else
                b.setPixels(Rectangle{0, 0, 2, 2}, bytes);
            ADD_FAILURE() << "no EOFError";
        } catch (const base::EOFError&) {
        }
        // The pixels before the bytes ran out are written.
        EXPECT_EQ(b.getPixel32(0, 0), 0x80010203u);
        EXPECT_EQ(b.getPixel32(1, 0), 0xFF040506u);
        EXPECT_EQ(b.getPixel32(0, 1), 0x00070809u);
        EXPECT_EQ(b.getPixel32(1, 1), 0u);
        if (throughByteArray) {
            // 2 + 3 * 4: the two bytes of the incomplete pixel are not consumed.
            EXPECT_EQ(array.position(), 14u);
        }
    }
    BitmapData whole(1, 1, false, 0);
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    base::ByteArray one(std::string_view("\x00\x11\x22\x33\x44", 5));
    one.setPosition(1);
    whole.setPixels(whole.rect(), one);
    EXPECT_EQ(whole.getPixel32(0, 0), 0xFF223344u) << "an opaque bitmap keeps its alpha";
    EXPECT_EQ(one.position(), 5u);
}

TEST(BitmapData, DisposedBitmapRefusesItsPixels)
{
    BitmapData b(2, 2);
    b.dispose();
    // Disposing twice is allowed.
    b.dispose();
    EXPECT_TRUE(b.disposed());
    EXPECT_THROW(b.getPixel32(0, 0), base::ArgumentError);
    EXPECT_THROW(b.fillRect(Rectangle{0, 0, 1, 1}, 0), base::ArgumentError);
    BitmapData other(2, 2);
    EXPECT_THROW(other.copyPixels(b, Rectangle{0, 0, 1, 1}, Point{}), base::ArgumentError);
    EXPECT_THROW(other.draw(b), base::ArgumentError);
}

TEST(BitmapData, DrawBitmapThroughAMatrix)
{
    BitmapData src(2, 2, true, 0);
    src.fillRect(Rectangle{0, 0, 1, 1}, 0xFFFF0000);
    src.fillRect(Rectangle{1, 0, 1, 1}, 0xFF00FF00);
    src.fillRect(Rectangle{0, 1, 1, 1}, 0xFF0000FF);
    src.fillRect(Rectangle{1, 1, 1, 1}, 0x80FFFFFF);

    BitmapData dst(8, 8, true, 0);
    // Scales by 2, then moves by (3, 1), so source pixel (x, y) covers a 2 x 2 block from (3 + 2x,
    // 1 + 2y). The half-clear one fills columns 5 to 6 of rows 3 to 4, and column 7 stays clear.
    dst.draw(src, Matrix{2, 0, 0, 2, 3, 1}, false);
    EXPECT_EQ(dst.getPixel32(3, 1), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(4, 2), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(5, 1), 0xFF00FF00u);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFF0000FFu);
    EXPECT_TRUE(near(dst.getPixel32(6, 4), 0x80FFFFFF)) << std::hex << dst.getPixel32(6, 4);
    EXPECT_EQ(dst.getPixel32(2, 1), 0u);
    EXPECT_EQ(dst.getPixel32(7, 1), 0u);

    // Drawn over an opaque picture, half-transparent white blends.
    BitmapData grey(2, 2, false, 0xFF000000);
    grey.draw(src, Matrix{}, false);
    EXPECT_TRUE(near(grey.getPixel32(1, 1), 0xFF808080)) << std::hex << grey.getPixel32(1, 1);

    // Halving with smoothing averages the four source pixels (premultiplied).
    BitmapData half(1, 1, true, 0);
    BitmapData solid(2, 2, true, 0);
    solid.fillRect(Rectangle{0, 0, 2, 1}, 0xFFFF0000);
    solid.fillRect(Rectangle{0, 1, 2, 1}, 0xFF0000FF);
    // Two of the four pixels are red and two blue, so each of these channels averages 255 * 2 / 4
    // = 127.5, close to 0x80.
    half.draw(solid, Matrix{0.5, 0, 0, 0.5, 0, 0}, true);
    EXPECT_TRUE(near(half.getPixel32(0, 0), 0xFF800080, 3)) << std::hex << half.getPixel32(0, 0);

    // A singular matrix draws nothing.
    BitmapData none(2, 2, true, 0);
    none.draw(src, Matrix{0, 0, 0, 0, 0, 0});
    EXPECT_EQ(none.getPixel32(0, 0), 0u);
}

TEST(BitmapData, DrawIntoItself)
{
    BitmapData b(4, 1, true, 0);
    b.fillRect(Rectangle{0, 0, 1, 1}, 0xFFFF0000);
    // Source and target are the same bitmap. The red pixel arrives at x = 2 and also stays at 0,
    // since drawing blends over what is there.
    b.draw(b, Matrix{1, 0, 0, 1, 2, 0});
    EXPECT_EQ(b.getPixel32(2, 0), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFFF0000u);
}

TEST(Shape, FillsOutlinesAndTheEvenOddRule)
{
    Shape s;
    auto& g = s.graphics();
    g.beginFill(0xFF0000);
    // Both rectangles belong to one fill, so they are counted together: (3, 3) lies in one and is
    // painted, (8, 8) lies in both and is not.
    g.drawRect(2, 2, 10, 10);
    g.drawRect(6, 6, 10, 10); // the overlap 6..12 is a hole
    g.endFill();
    BitmapData b(20, 20, true, 0);
    b.draw(s);
    EXPECT_EQ(b.getPixel32(3, 3), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(8, 8), 0u);
    EXPECT_EQ(b.getPixel32(14, 14), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(1, 1), 0u);

    // A circle, outlined, half transparent.
    g.clear();
    g.lineStyle(2, 0x0000FF);
    g.beginFill(0x00FF00, 0.5);
    g.drawCircle(10, 10, 6);
    g.endFill();
    BitmapData c(20, 20, true, 0);
    c.draw(s);
    EXPECT_TRUE(near(c.getPixel32(10, 10), 0x8000FF00)) << std::hex << c.getPixel32(10, 10);
    EXPECT_EQ(c.getPixel32(10, 4) & 0xFFFFFF, 0x0000FFu);  // on the outline
    EXPECT_EQ(c.getPixel32(10, 4) >> 24, 0xFFu);
    EXPECT_EQ(c.getPixel32(1, 1), 0u);                     // outside

    // No thickness: no outline. The matrix moves and scales the shape.
    g.clear();
    g.lineStyle();
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, 2, 2);
    g.endFill();
    BitmapData d(20, 20, true, 0);
    // The square 0..2 becomes 10..16, so 15 is the last painted pixel and 16 is already outside.
    d.draw(s, Matrix{3, 0, 0, 3, 10, 10});
    EXPECT_EQ(d.getPixel32(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(d.getPixel32(15, 15), 0xFFFFFFFFu);
    EXPECT_EQ(d.getPixel32(16, 16), 0u);
    EXPECT_EQ(d.getPixel32(9, 9), 0u);
}

TEST(Shape, OutlineWithoutFillAndClear)
{
    Shape s;
    s.graphics().lineStyle(1, 0xFF0000);
    s.graphics().drawRect(2.5, 2.5, 6, 6);
    BitmapData b(12, 12, true, 0);
    b.draw(s);
    EXPECT_EQ(b.getPixel32(2, 5), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(5, 5), 0u);
    s.graphics().clear();
    BitmapData e(12, 12, true, 0);
    e.draw(s);
    EXPECT_EQ(e.getPixel32(2, 5), 0u);
}
