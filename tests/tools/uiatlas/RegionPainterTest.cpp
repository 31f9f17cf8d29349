// What the painter's pictures show a player: a caption written large in the middle, labels meant
// for the look sheet kept off the picture (and on the look sheet), a button's clear margin, every
// item shape drawn inside its tile and nowhere else, a frame's centre left plain for stretching,
// and the same bytes for the same region every time.
#include "RegionPainter.h"
#include "AtlasBuilder.h"
#include "AtlasManifest.h"
#include "Shapes.h"

#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/VectorCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using uiatlas::AtlasBuilder;
using uiatlas::AtlasManifest;
using uiatlas::RegionPainter;
using uiatlas::RegionSpec;

namespace {

// Wraps the fields in a one-region atlas and sends it through the manifest's own merge, so a
// test's region is read the way a manifest file's is. The fields must be JSON members separated by
// commas, with none at either end, because the name goes before them and the closing brackets
// after.
RegionSpec oneRegion(const std::string& fields)
{
    return AtlasManifest::merge({{"p.json", R"({"atlas": "p", "regions": [{"name": "x", )" + fields + "}]}"}})
        .regions.front();
}

// The sizes are compared first, so that memcmp reads the same number of bytes, four to a pixel,
// from both pictures. A 2 x 8 and a 4 x 4 picture hold equally many bytes and still count as
// different.
bool sameBytes(const platform::BitmapData& a, const platform::BitmapData& b)
{
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), std::size_t(a.width()) * std::size_t(a.height()) * 4) == 0;
}

// Pixels of (x0, y0) .. (x1, y1) that differ between the two pictures.
int differing(const platform::BitmapData& a, const platform::BitmapData& b, int x0, int y0, int x1, int y1)
{
    int n = 0;
    // The right and bottom bounds are left out: 0, 0, 48, 48 covers pixels 0 to 47 each way. Both
    // pictures must reach that far, as sizes are not checked here.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
    }
    return n;
}

TEST(RegionPainter, ACaptionIsWrittenLargeInTheMiddleAndTheLabelBesideItOnTheLookSheetOnly)
{
    // A dark button, so that the caption's light ink cannot be the face's own colour.
    const std::string button = R"("size": [120, 48], "kind": "button", "colour": ["#203040", "#304050", "#101820"])";
    const RegionSpec captioned = oneRegion(button + R"(, "caption": "发言", "label": "发言按钮")");
    const platform::BitmapData picture = RegionPainter::paint(captioned);
    int light = 0;
    // The window is the middle 60 x 24 pixels of the 120 x 48 button, half of it each way, so ink
    // written small or off centre falls short of the count.
    for (int y = 12; y < 36; ++y) {
        for (int x = 30; x < 90; ++x) {
            const std::uint32_t p = picture.getPixel32(x, y);
            // The button's own colours stay at or below 0x50 in every channel, far under these
            // limits, so only the ink can pass them.
            light += ((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) > 0xE0 && (p & 0xFF) > 0xC0;
        }
    }
    EXPECT_GT(light, 60) << "the caption's light ink fills the middle";

    // This region differs from the first in its label alone, so equal bytes mean that the label
    // left no trace on the picture.
    const RegionSpec unlabelled = oneRegion(button + R"(, "caption": "发言", "label": "")");
    EXPECT_TRUE(sameBytes(picture, RegionPainter::paint(unlabelled))) << "the label is not on the picture";
    const platform::BitmapData look = RegionPainter::paintForLook(captioned);
    // Only the top left quarter is compared; the caption is on both pictures, so what differs
    // there is the label.
    EXPECT_GT(differing(look, picture, 0, 0, 60, 24), 10) << "the look sheet names the region";

    // With no caption, a button's centred label is its word, written the same way.
    const RegionSpec worded = oneRegion(button + R"(, "label": "发言")");
    EXPECT_TRUE(sameBytes(picture, RegionPainter::paint(worded)));
}

TEST(RegionPainter, CornerAndSheetLabelsShowOnTheLookSheetOnly)
{
    for (const char* at : {"corner", "sheet"}) {
        SCOPED_TRACE(at);
        // Builds the same one-panel atlas with a given label, so two atlases made by it can differ
        // through the label only.
        const auto atlas = [&](const std::string& label) {
            return AtlasBuilder(AtlasManifest::merge(
                {{"a.json",
                  R"({"atlas": "t", "regions": [{"name": "x", "size": [96, 96], "kind": "panel", "label": ")" + label +
                      R"(", "labelAt": ")" + at + R"("}]})"}}));
        };
        const AtlasBuilder labelled = atlas("角标"), bare = atlas("");
        EXPECT_TRUE(sameBytes(labelled.sheet(), bare.sheet())) << "the atlas's picture carries no label";
        const int w = labelled.sheet().width(), h = labelled.sheet().height();
        EXPECT_GT(differing(labelled.lookSheet(), labelled.sheet(), 0, 0, 48, 48), 20) << "the look sheet shows it";
        // This strip right of x 48 and the one below y 48 in the next check cover all of the sheet
        // outside the 48 x 48 corner, so a label that spills over in either direction is caught.
        EXPECT_EQ(differing(labelled.lookSheet(), labelled.sheet(), 48, 0, w, h), 0) << "in the top left corner";
        EXPECT_EQ(differing(labelled.lookSheet(), labelled.sheet(), 0, 48, w, h), 0);
    }
}

TEST(RegionPainter, AButtonLeavesItsMarginClear)
{
    struct Case {
        int w, h, margin;
    };
    // The expected margins agree with the shorter side divided by 16 and rounded down: 40 gives 2,
    // 80 gives 5, 16 gives 1 and 300 gives 18. The first and last cases would show a change in the
    // rounding.
    for (const Case& c : std::vector<Case>{{100, 40, 2}, {200, 80, 5}, {30, 16, 1}, {300, 300, 18}}) {
        for (const char* kind : {"button", "button_pressed"}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(c.w) + " x " + std::to_string(c.h));
            const auto picture =
                RegionPainter::paint(oneRegion(R"("size": [)" + std::to_string(c.w) + ", " + std::to_string(c.h) +
                                               R"(], "kind": ")" + kind + R"(", "label": "确定")"));
            EXPECT_EQ(RegionPainter::buttonMargin(c.w, c.h), c.margin);
            int inMargin = 0;
            for (int y = 0; y < c.h; ++y) {
                for (int x = 0; x < c.w; ++x) {
                    const bool margin = x < c.margin || y < c.margin || x >= c.w - c.margin || y >= c.h - c.margin;
                    // Any alpha above zero counts, so even a faint smoothed edge that reaches into
                    // the margin fails.
                    if (margin) inMargin += picture.getPixel32(x, y) >> 24 != 0;
                }
            }
            EXPECT_EQ(inMargin, 0);
            // Taken halfway along the top edge, away from the corners; for 100 x 40 this is pixel
            // (50, 2), the first row below the margin. Together with the empty margin it pins the
            // rim's place exactly.
            EXPECT_EQ(picture.getPixel32(c.w / 2, c.margin) >> 24, 0xFFu) << "the rim starts right inside it";
        }
    }
}

TEST(RegionPainter, EveryItemShapeDrawsInsideItsTileAndNowhereElse)
{
    using uiatlas::Shape;
    // The list is written out by hand, so a shape added to the enum is tested only once it is
    // named here too.
    const std::vector<Shape> shapes = {Shape::Coin,   Shape::Ingot, Shape::Pill, Shape::Scroll, Shape::Blade,
                                       Shape::Armour, Shape::Ring,  Shape::Gem,  Shape::Chest,  Shape::Star,
                                       Shape::Figure, Shape::Book,  Shape::Seal};
    const std::array<std::uint32_t, 3> colours{0xFFB04040, 0xFFE08080, 0xFF602020};
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{64, 64}, {40, 40}, {96, 56}}) {
        // Where the tile is solid: the shape may draw there only.
        const auto tile = RegionPainter::paint(oneRegion(R"("size": [)" + std::to_string(w) + ", " + std::to_string(h) +
                                                         R"(], "kind": "icon", "label": "")"));
        for (const Shape shape : shapes) {
            SCOPED_TRACE(std::string(AtlasManifest::shapeName(shape)) + " " + std::to_string(w) + " x " +
                         std::to_string(h));
            // The shape gets an empty canvas of its own rather than the tile's, so that every
            // pixel that is not clear belongs to the shape.
            platform::VectorCanvas canvas(w, h);
            uiatlas::drawItemShape(canvas, shape, colours, "x");
            const platform::BitmapData drawn = canvas.picture();
            int inside = 0, outside = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Clear pixels say nothing about the shape. Any other one counts as outside
                    // unless the tile is fully opaque there, so a half-covered pixel on the tile's
                    // smoothed edge is already out of bounds.
                    if (drawn.getPixel32(x, y) >> 24 == 0) continue;
                    (tile.getPixel32(x, y) >> 24 == 0xFF ? inside : outside) += 1;
                }
            }
            // The least area grows with the square of the shorter side: 409 pixels for 64 x 64,
            // 160 for 40 x 40 and 313 for 96 x 56. An empty drawing would otherwise pass the check
            // for stray pixels.
            EXPECT_GT(inside, std::min(w, h) * std::min(w, h) / 10) << "a picture of some size";
            EXPECT_EQ(outside, 0);
        }
    }
    // Figures tell their seeds apart.
    platform::VectorCanvas a(64, 64), b(64, 64);
    // The seeds differ in their last digit only, the hardest case for telling two figures apart.
    uiatlas::drawItemShape(a, Shape::Figure, colours, "hero_10010002");
    uiatlas::drawItemShape(b, Shape::Figure, colours, "hero_10010003");
    EXPECT_GT(differing(a.picture(), b.picture(), 0, 0, 64, 64), 200);
    // One hero's portrait, body and face pictures, named apart, share its colours.
    platform::VectorCanvas icon(64, 64), body(64, 64);
    // These names share just the number 10010002 with the first seed, so the words around it must
    // not affect the figure.
    uiatlas::drawItemShape(icon, Shape::Figure, colours, "Face_10010002_icon");
    uiatlas::drawItemShape(body, Shape::Figure, colours, "body_10010002");
    EXPECT_EQ(differing(a.picture(), icon.picture(), 0, 0, 64, 64), 0);
    EXPECT_EQ(differing(a.picture(), body.picture(), 0, 0, 64, 64), 0);
}

TEST(RegionPainter, AFramesCentreShadesOnlyDownwardsSoItStretches)
{
    const auto picture = RegionPainter::paint(
        oneRegion(R"("size": [64, 64], "kind": "frame", "grid": [12, 12, 40, 40], "label": "框", "labelAt": "sheet")"));
    for (int y = 12; y < 52; ++y) {
        // Each row is held to its own pixel at x 12, the first of the centre, which spans 12 to
        // 51. Rows may differ from one another, but a change along a row would smear when the
        // centre is widened. The assertion stops at the first bad pixel instead of reporting up to
        // 1600.
        for (int x = 12; x < 52; ++x) ASSERT_EQ(picture.getPixel32(x, y), picture.getPixel32(12, y)) << x << ", " << y;
    }
    // With a grid starting at 12, (6, 6) lies in the corner cell and (32, 6) in the top edge, at
    // the same height, so the border's own shading by row cannot explain a difference.
    EXPECT_NE(picture.getPixel32(6, 6), picture.getPixel32(32, 6)) << "an ornament in the corner cell";
    EXPECT_EQ(picture.getPixel32(20, 6), picture.getPixel32(44, 6)) << "none along the stretched edge";
}

// A translucent fill replaces the border beneath it; an opaque one leaves no see-through ring where
// it meets the border's rounded inside.
TEST(RegionPainter, FillsKeepTheirOwnAlphaInsideTheBorder)
{
    for (const char* kind : {"panel", "icon", "button", "frame", "bar"}) {
        SCOPED_TRACE(kind);
        const std::string fields = R"("size": [64, 40], "kind": ")" + std::string(kind) + R"(", "label": "")";
        const auto clear =
            RegionPainter::paint(oneRegion(fields + R"(, "colour": ["#80000000", "#80303030", "#FF806040"])"));
        // The fill's alpha of 0x80 is 128, while the third colour is fully opaque; blending the
        // fill over an opaque layer would give 255 here.
        EXPECT_NEAR(double(clear.getPixel32(32, 30) >> 24), 128, 2);
        const auto solid =
            RegionPainter::paint(oneRegion(fields + R"(, "colour": ["#FF204080", "#FF4060A0", "#FF102040"])"));
        // Clear of the rounded outside (a bar's ends are half circles).
        const int from = std::string(kind) == "bar" ? 20 : 5;
        int seeThrough = 0;
        for (int y = 5; y < 35; ++y) {
            // A bar is checked from x 20 to 43, since the ends of a 40-pixel-high bar curve over
            // 20 pixels; the other kinds are checked from 5 to 58.
            for (int x = from; x < 64 - from; ++x) seeThrough += solid.getPixel32(x, y) >> 24 != 0xFF;
        }
        EXPECT_EQ(seeThrough, 0);
    }
}

TEST(RegionPainter, TheSameRegionPaintsTheSameBytesTwice)
{
    // The regions mix kinds, shapes, captions, labels and defaults, since each may take its own
    // path through the painter. A new kind needs a line here to be covered.
    const std::vector<std::string> regions = {
        R"("size": [90, 40], "kind": "button", "caption": "同意")",
        R"("size": [90, 40], "kind": "button_pressed", "label": "拒绝")",
        R"("size": [80, 80], "kind": "icon", "shape": "figure", "label": "鸣人")",
        R"("size": [60, 60], "kind": "icon", "shape": "chest", "colour": "#A050C0")",
        R"("size": [100, 70], "kind": "frame", "grid": [14, 14, 72, 42])",
        R"("size": [120, 50], "kind": "panel", "label": "面板")",
        R"("size": [64, 128], "kind": "background")",
        R"("size": [140, 18], "kind": "bar")",
        R"("size": [140, 30], "kind": "caption", "label": "标题")",
    };
    for (const std::string& fields : regions) {
        SCOPED_TRACE(fields);
        const RegionSpec region = oneRegion(fields);
        // Both calls paint from scratch, so a result that hung on leftover state, the clock or
        // chance would show up as a difference.
        EXPECT_TRUE(sameBytes(RegionPainter::paint(region), RegionPainter::paint(region)));
        EXPECT_TRUE(sameBytes(RegionPainter::paintForLook(region), RegionPainter::paintForLook(region)));
    }
}

} // namespace
