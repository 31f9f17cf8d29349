#include "platform/bitmap/VectorCanvas.h"
#include "platform/bitmap/BitmapData.h"

#include <gtest/gtest.h>

using platform::VectorCanvas;

// Fills lie where their path is and nowhere else, come out as straight ARGB (a half-clear colour
// keeps its channels), and erasing cuts a hole through what was drawn.
TEST(VectorCanvas, FillsStrokesAndErasesWhereThePathIs)
{
    VectorCanvas canvas(40, 20);
    canvas.roundRect(2, 2, 16, 16, 4);
    canvas.setColour(0xFF3060C0);
    canvas.fill();
    canvas.ellipse(30, 10, 6, 6);
    canvas.setColour(0x80FF0000);
    canvas.fill();
    canvas.save();
    canvas.setErase(true);
    canvas.rect(8, 8, 4, 4);
    canvas.setColour(0xFF000000);
    canvas.fill();
    canvas.restore();
    const platform::BitmapData p = canvas.picture();
    EXPECT_EQ(p.getPixel32(5, 10), 0xFF3060C0u);
    EXPECT_EQ(p.getPixel32(2, 2) >> 24, 0u) << "the rounded corner is clear";
    EXPECT_EQ(p.getPixel32(10, 10), 0u) << "erased";
    EXPECT_EQ(p.getPixel32(30, 10) >> 24, 0x80u);
    EXPECT_EQ(p.getPixel32(30, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(p.getPixel32(39, 0), 0u);
}

// A gradient runs between its stops; the same calls give the same pixels.
TEST(VectorCanvas, GradientsRunBetweenTheirStopsTheSameEveryTime)
{
    const auto draw = [] {
        VectorCanvas canvas(100, 4);
        canvas.setLinear(0, 0, 100, 0, {{0, 0xFF000000}, {1, 0xFFFFFFFF}});
        canvas.rect(0, 0, 100, 4);
        canvas.fill();
        return canvas.picture();
    };
    const platform::BitmapData a = draw(), b = draw();
    EXPECT_LT(a.getPixel32(1, 1) & 0xFF, 0x10u);
    EXPECT_GT(a.getPixel32(98, 1) & 0xFF, 0xF0u);
    EXPECT_NEAR(double(a.getPixel32(50, 1) & 0xFF), 128.0, 6.0);
    for (int x = 0; x < 100; ++x) ASSERT_EQ(a.getPixel32(x, 2), b.getPixel32(x, 2));
    EXPECT_THROW(VectorCanvas(0, 10), std::exception);
}
