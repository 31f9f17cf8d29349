// The clips' effect strokes: each is drawn in its region's colours where its shape lies and leaves
// the picture clear around it (a light needs no box), whatever the picture's proportions.
#include "Shapes.h"

#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/VectorCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using uiatlas::Shape;

// Opaque ARGB values. The first is the fill and the second the accent; their green parts, 0x20 and
// 0xF0, lie far enough apart for the colour test below to tell them from each other.
constexpr std::array<std::uint32_t, 3> kColours{0xFFD02020, 0xFFFFF0A0, 0xFF401010};

struct Point {
    double x, y; // 0..1 across the picture
};

struct Case {
    Shape shape;
    const char* name;
    std::vector<Point> drawn; // well inside the shape
    std::vector<Point> clear; // outside it
};

// Scales a point to the picture's size and returns its alpha from 0 to 255. The minimum keeps a
// coordinate of 1.0 inside: in a picture 64 wide it gives 64, which becomes column 63.
std::uint32_t alphaAt(const platform::BitmapData& picture, Point p)
{
    const int x = std::min(picture.width() - 1, int(p.x * picture.width()));
    const int y = std::min(picture.height() - 1, int(p.y * picture.height()));
    return picture.getPixel32(x, y) >> 24;
}

TEST(EffectShapes, EachLightsItsShapeAndLeavesTheRestClear)
{
    // The points pin down each form. The arc has alpha on the right but none at its centre or on
    // the left, so a full ring would fail. The burst's odd point lies 0.4 from the centre and 15
    // degrees off the vertical, beside the ray that passes through (0.5, 0.2), so a filled disc
    // would fail.
    const Case cases[] = {
        {Shape::Glow, "glow", {{0.5, 0.5}, {0.6, 0.5}}, {{0.05, 0.05}, {0.95, 0.95}, {0.05, 0.95}}},
        {Shape::Arc, "arc", {{0.87, 0.5}}, {{0.5, 0.5}, {0.2, 0.5}, {0.05, 0.05}, {0.95, 0.95}}},
        {Shape::Slash, "slash", {{0.5, 0.5}, {0.3, 0.7}}, {{0.05, 0.05}, {0.95, 0.95}, {0.2, 0.2}}},
        {Shape::Burst, "burst", {{0.5, 0.5}, {0.5, 0.2}}, {{0.6035, 0.1136}, {0.05, 0.05}, {0.95, 0.95}}},
        {Shape::Flash, "flash", {{0.91, 0.5}, {0.5, 0.09}}, {{0.05, 0.05}, {0.95, 0.95}}},
    };
    for (const Case& c : cases) {
        // The second size is far from square, so a shape that did not stretch with both sides
        // would miss some of its points.
        for (const auto [w, h] : {std::array<int, 2>{64, 64}, std::array<int, 2>{120, 48}}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            platform::VectorCanvas canvas(w, h);
            uiatlas::drawEffectShape(canvas, c.shape, kColours);
            const platform::BitmapData picture = canvas.picture();
            // The two limits are uneven on purpose of the check: soft edges may lower the alpha
            // inside a shape, but a clear point must have none at all.
            for (const Point& p : c.drawn) EXPECT_GT(alphaAt(picture, p), 150u) << p.x << ", " << p.y;
            for (const Point& p : c.clear) EXPECT_EQ(alphaAt(picture, p), 0u) << p.x << ", " << p.y;
        }
    }
}

TEST(EffectShapes, TheyAreDrawnInTheRegionsColours)
{
    platform::VectorCanvas canvas(64, 64);
    uiatlas::drawEffectShape(canvas, Shape::Glow, kColours);
    const platform::BitmapData picture = canvas.picture();
    const std::uint32_t heart = picture.getPixel32(32, 32);
    // Shifting by 8 picks out green. The accent has 0xF0 there and the other two colours at most
    // 0x20, so only a heart that is almost pure accent reaches 0xE8.
    EXPECT_GE((heart >> 8) & 0xFF, 0xE8u) << "the accent at the heart: " << std::hex << heart;
    const std::uint32_t outer = picture.getPixel32(32 + 16, 32);
    // A quarter of the picture's width from the centre, red must be more than twice green. The
    // fill passes with 208 against 2 x 32 = 64; the accent would fail with 255 against 2 x 240 =
    // 480.
    EXPECT_GT((outer >> 16) & 0xFF, 2 * ((outer >> 8) & 0xFF)) << "the fill further out: " << std::hex << outer;
}

TEST(EffectShapes, ItemShapesAndNoneDrawNothing)
{
    // Shapes that are not effects must be accepted without an error and leave each pixel of the
    // canvas at zero alpha.
    for (const Shape shape : {Shape::None, Shape::Coin, Shape::Figure}) {
        platform::VectorCanvas canvas(16, 16);
        uiatlas::drawEffectShape(canvas, shape, kColours);
        const platform::BitmapData picture = canvas.picture();
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) ASSERT_EQ(picture.getPixel32(x, y) >> 24, 0u);
        }
    }
}

} // namespace
