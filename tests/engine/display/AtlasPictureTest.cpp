// A thousand images of one atlas drawn through the headless GL backend: one draw call, and the
// picture compared with a golden file.
//
// tests/engine/golden/atlas_thousand_images.png (512 x 384) must show, on a dark blue ground
// (0x202040): along the top edge, the sixteen tiles of the atlas upright and unscaled, left to
// right from red through brown to blue-green; each has a dark square in its top-left corner, the odd
// ones are solid squares with a pale disc, the even ones only a coloured disc with the ground
// showing around it. Below them, 984 smaller copies of the tiles, rotated and scaled, scattered
// over the rest of the picture.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ (filtering and rounding vary a little between GL drivers).
// To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and look at the result.
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/bitmap/Shape.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <string>

using engine::display::Image;
using engine::display::Sprite;
using engine::textures::Texture;
using engine::textures::TextureAtlas;

namespace {

constexpr int kTile = 32;

// Sixteen 32 x 32 tiles in a 128 x 128 atlas picture, made with the runtime's drawing.
platform::BitmapData atlasPicture()
{
    platform::BitmapData atlas(128, 128, true, 0);
    for (int i = 0; i < 16; ++i) {
        const double x = kTile * (i % 4), y = kTile * (i / 4);
        const std::uint32_t hue = 0xFF000000u | std::uint32_t((255 - i * 15) << 16 | (i * 16) << 8 | (i * 9 + 40));
        platform::Shape shape;
        if (i % 2 == 1) {
            shape.graphics().beginFill(hue & 0xFFFFFF);
            shape.graphics().drawRect(x, y, kTile, kTile);
            shape.graphics().endFill();
        }
        shape.graphics().beginFill(i % 2 ? 0xF0F0C0 : hue & 0xFFFFFF);
        shape.graphics().drawCircle(x + kTile / 2.0, y + kTile / 2.0, kTile * 0.4);
        shape.graphics().endFill();
        shape.graphics().beginFill(0x101010);
        shape.graphics().drawRect(x, y, 8, 8);
        shape.graphics().endFill();
        atlas.draw(shape, base::Matrix{}, true);
    }
    return atlas;
}

std::string atlasXml()
{
    std::string xml = "<TextureAtlas imagePath='tiles.png'>";
    for (int i = 0; i < 16; ++i)
        xml += "<SubTexture name='tile" + std::to_string(i) + "' x='" + std::to_string(kTile * (i % 4)) + "' y='" +
               std::to_string(kTile * (i / 4)) + "' width='32' height='32'/>";
    return xml + "</TextureAtlas>";
}

} // namespace

TEST(AtlasPicture, AThousandImagesOfOneAtlasInOneDrawCall)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 512, 384);
    QZ_NEED_HEADLESS(gpu, why);

    // As the game does: CTF bytes, a texture from them, an atlas over it.
    TextureAtlas atlas(Texture::fromCtfData(testing_render::rawCtf(atlasPicture())), atlasXml());
    auto root = base::make<Sprite>();
    for (int i = 0; i < 1000; ++i) {
        auto image = base::make<Image>(atlas.getTexture("tile" + std::to_string(i % 16)));
        if (i < 16) {
            image->setX(i * kTile);
        } else {
            image->setPivotX(kTile / 2.0);
            image->setPivotY(kTile / 2.0);
            image->setX(8 + (i * 37) % 496);
            image->setY(48 + (i * 53) % 330);
            image->setRotation(i * 0.1);
            image->setScaleX(0.3 + (i % 5) * 0.08);
            image->setScaleY(0.3 + (i % 7) * 0.05);
        }
        root->addChild(image);
    }

    int draws = 0;
    const platform::BitmapData shot = gpu->draw(*root, 0x202040, &draws);
    EXPECT_EQ(draws, 1);
    testing_render::expectMatchesGolden(shot, "tests/engine/golden/atlas_thousand_images.png", 24, 512 * 384 / 200);
}
