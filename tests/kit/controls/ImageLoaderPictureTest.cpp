// Image loaders drawn through the headless GL backend and compared with a golden picture.
//
// tests/kit/golden/image_loaders.png (320 x 160), on a dark grey ground (0x303030), must show four
// mid-grey boxes (0x606060), each the bounds of one image loader, holding one 40 x 20 picture: a
// red left half and a white right half with a blue 8 x 8 square in the middle of the white.
// - left, box 100 x 60 at (10, 10), texture source, proportions kept: the picture 100 x 50,
//   touching the left and right edges, grey bands of 5 above and below;
// - second, box 60 x 60 at (120, 10), texture source, stretched: the picture fills the box, its
//   blue square 12 wide and 24 high;
// - third, no size given, at (190, 10), texture scale 2 and a green tint (0x40FF40): an 80 x 40
//   picture, its red half dark brown, its white half green, its blue square dark teal; the box is
//   hidden under it;
// - bottom, box 80 x 80 at (10, 75), loaded from a loopback address, proportions kept: the picture
//   80 x 40 centred, grey bands of 20 above and below.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ (filtering varies a little between GL drivers).
// To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and look at the result.
#include "kit/controls/ImageLoader.h"

#include "ImageLoaderFixture.h"
#include "engine/display/Quad.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

using engine::textures::Texture;
using kit::controls::ImageLoader;
using testsupport::LoopbackHttpServer;

namespace {

struct ImageLoaderPicture : testing_kit::ImageLoaderFixture {};

std::shared_ptr<platform::BitmapData> flagPicture()
{
    auto b = std::make_shared<platform::BitmapData>(40, 20, true, 0xFFFFFFFF);
    b->fillRect(base::Rectangle(0, 0, 20, 20), 0xFFE02020);
    b->fillRect(base::Rectangle(26, 6, 8, 8), 0xFF2040E0);
    return b;
}

} // namespace

TEST_F(ImageLoaderPicture, FittedStretchedTintedAndLoaded)
{
    std::string why;
    gpu.reset();
    gpu = testing_render::GpuSession::headless(why, 320, 160);
    QZ_NEED_HEADLESS(gpu, why);

    const auto flag = flagPicture();
    const auto encoded = platform::ImageCodec::encodePng(*flag);
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply r;
        r.body.assign(encoded.begin(), encoded.end());
        return r;
    });

    const auto box = [&](double x, double y, double w, double h) {
        auto quad = base::make<engine::display::Quad>(w, h, 0x606060);
        quad->setX(x);
        quad->setY(y);
        stage->addChild(quad);
    };
    const auto add = [&](double x, double y) {
        auto loader = watchedLoader();
        loader->setX(x);
        loader->setY(y);
        return loader;
    };

    box(10, 10, 100, 60);
    auto kept = add(10, 10);
    kept->setSource(Texture::fromBitmapData(flag, false));
    kept->setSize(100, 60);

    box(120, 10, 60, 60);
    auto stretched = add(120, 10);
    stretched->setSource(Texture::fromBitmapData(flag, false));
    stretched->setSize(60, 60);
    stretched->setMaintainAspectRatio(false);

    box(190, 10, 80, 40);
    auto tinted = add(190, 10);
    tinted->setSource(Texture::fromBitmapData(flag, false));
    tinted->setTextureScale(2);
    tinted->setColor(0x40FF40);

    box(10, 75, 80, 80);
    auto loaded = add(10, 75);
    loaded->setSource(server.url("/flag.png"));
    loaded->setSize(80, 80);

    frame();
    ASSERT_TRUE(pumpUntil([&] { return eventCount(1); }));
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    frame();

    const platform::BitmapData shot = gpu->draw(*stage, 0x303030);
    testing_render::expectMatchesGolden(shot, "tests/kit/golden/image_loaders.png", 24,
                                        long(gpu->width) * gpu->height / 200);
}
