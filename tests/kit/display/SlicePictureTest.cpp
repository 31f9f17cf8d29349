// Nine-slice panels and three-slice bars drawn through the headless GL backend and compared with
// golden pictures.
//
// tests/kit/golden/nine_slice_panels.png (320 x 200), on a dark grey ground (0x303030), must show
// four panels cut from one 32 x 32 picture (a dark blue rounded frame, 3 pixels wide, around a
// pale blue centre, with a gold dot in each corner):
// - top left, 200 x 120: the corners and their dots unstretched, the straight edges and the centre
//   stretched, the frame 3 pixels wide all round;
// - top right, 90 x 70 at texture scale 2: the same panel with corners, dots and frame twice as big;
// - below it, 14 wide and 60 high, narrower than its two side columns: the left and right columns
//   overlap in the middle, no pale centre column, dots at the top and bottom;
// - bottom left, 80 x 14, lower than its top and bottom rows: the rows overlap, no middle row.
//
// tests/kit/golden/three_slice_bars.png (320 x 120), on the same ground, must show bars cut from
// green capsules with a pale stripe near the top: three horizontal bars (270 x 16, 150 x 32 with
// ends twice as wide as the first's, and a short 40 x 8 one with small ends), and two vertical
// bars on the right (16 x 100, and 8 x 60 with narrower rounded ends). Every end is a round cap;
// only the middle pieces stretch.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ (filtering and rounding vary a little between GL drivers).
// To make the golden files again, run with QZ_UPDATE_GOLDEN=1 and look at the result.
#include "kit/display/Scale3Image.h"
#include "kit/display/Scale9Image.h"

#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "kit/textures/Scale3Textures.h"
#include "kit/textures/Scale9Textures.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/Shape.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::display::Sprite;
using engine::textures::Texture;
using kit::display::Scale3Image;
using kit::display::Scale9Image;
using kit::textures::Scale3Textures;
using kit::textures::Scale9Textures;

namespace {

// Shapes of one fill combine even-odd, so every part gets a fill of its own.
void rect(platform::Shape& shape, std::uint32_t color, double x, double y, double w, double h)
{
    shape.graphics().beginFill(color);
    shape.graphics().drawRect(x, y, w, h);
    shape.graphics().endFill();
}

void circle(platform::Shape& shape, std::uint32_t color, double x, double y, double r)
{
    shape.graphics().beginFill(color);
    shape.graphics().drawCircle(x, y, r);
    shape.graphics().endFill();
}

// A rounded rectangle: circles at the corners and two crossing rectangles.
void roundedRect(platform::Shape& shape, std::uint32_t color, double x, double y, double w, double h, double r)
{
    circle(shape, color, x + r, y + r, r);
    circle(shape, color, x + w - r, y + r, r);
    circle(shape, color, x + r, y + h - r, r);
    circle(shape, color, x + w - r, y + h - r, r);
    rect(shape, color, x + r, y, w - 2 * r, h);
    rect(shape, color, x, y + r, w, h - 2 * r);
}

std::shared_ptr<platform::BitmapData> panelPicture()
{
    auto bitmap = std::make_shared<platform::BitmapData>(32, 32, true, 0);
    platform::Shape shape;
    roundedRect(shape, 0x203060, 0, 0, 32, 32, 8);
    roundedRect(shape, 0xD0E0F0, 3, 3, 26, 26, 5);
    for (double cx : {6.0, 26.0})
        for (double cy : {6.0, 26.0}) circle(shape, 0xF0C020, cx, cy, 2);
    bitmap->draw(shape, base::Matrix{}, true);
    return bitmap;
}

std::shared_ptr<platform::BitmapData> capsulePicture(bool vertical)
{
    const double w = vertical ? 16 : 32, h = vertical ? 32 : 16;
    auto bitmap = std::make_shared<platform::BitmapData>(int(w), int(h), true, 0);
    platform::Shape shape;
    roundedRect(shape, 0x30A040, 0, 0, w, h, 8);
    if (vertical)
        rect(shape, 0x90E0A0, 3, 4, 3, 24);
    else
        rect(shape, 0x90E0A0, 4, 3, 24, 3);
    bitmap->draw(shape, base::Matrix{}, true);
    return bitmap;
}

// Draws the scene and compares it with the golden file (writing the file when asked or missing).
void drawAndCompare(testing_render::GpuSession& gpu, Sprite& scene, const std::string& name, int expectedDraws)
{
    int draws = 0;
    const platform::BitmapData shot = gpu.draw(scene, 0x303030, &draws);
    EXPECT_EQ(draws, expectedDraws) << "one draw call per image";
    testing_render::expectMatchesGolden(shot, "tests/kit/golden/" + name, 24, long(gpu.width) * gpu.height / 200);
}

} // namespace

TEST(SlicePicture, NineSlicePanels)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 320, 200);
    QZ_NEED_HEADLESS(gpu, why);

    auto source = Texture::fromBitmapData(panelPicture(), false);
    source->setKeepAlways(true);
    const base::Rectangle grid(10, 10, 12, 12);
    auto scene = base::make<Sprite>();
    const auto add = [&](double x, double y, double w, double h, double textureScale) {
        auto panel = base::make<Scale9Image>(base::make<Scale9Textures>(source, grid), textureScale);
        panel->setX(x);
        panel->setY(y);
        panel->setWidth(w);
        panel->setHeight(h);
        scene->addChild(panel);
    };
    add(10, 10, 200, 120, 1);
    add(220, 10, 90, 70, 2);
    add(220, 100, 14, 60, 1);
    add(10, 150, 80, 14, 1);
    drawAndCompare(*gpu, *scene, "nine_slice_panels.png", 4);
}

TEST(SlicePicture, ThreeSliceBars)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 320, 120);
    QZ_NEED_HEADLESS(gpu, why);

    auto across = base::make<Scale3Textures>(Texture::fromBitmapData(capsulePicture(false), false), 8, 16);
    auto down = base::make<Scale3Textures>(Texture::fromBitmapData(capsulePicture(true), false), 8, 16,
                                           Scale3Textures::DIRECTION_VERTICAL);
    auto scene = base::make<Sprite>();
    const auto add = [&](const std::shared_ptr<Scale3Textures>& textures, double x, double y, double w, double h) {
        auto bar = base::make<Scale3Image>(textures);
        bar->setX(x);
        bar->setY(y);
        bar->setWidth(w);
        bar->setHeight(h);
        scene->addChild(bar);
    };
    add(across, 10, 10, 270, 16);
    add(across, 10, 36, 150, 32);
    add(across, 180, 44, 40, 8);
    add(down, 295, 10, 16, 100);
    add(down, 260, 40, 8, 60);
    drawAndCompare(*gpu, *scene, "three_slice_bars.png", 5);
}
