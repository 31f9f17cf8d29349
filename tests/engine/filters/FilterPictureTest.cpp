// Fragment filters drawn through the headless GL backend and checked by pixels: the three modes, the
// passes, caching, resolution, and a golden picture of filtered sprites.
//
// tests/engine/golden/filtered_sprites.png (256 x 128) must show, on a light grey ground (0xE0E0E0):
// on the left an orange disc with a dark blue square over its lower right part, and a mid-grey
// shadow of both shapes 8 pixels down and to the right, showing only where the shapes do not cover
// it (drawn below them); on the right the same two shapes with their colours inverted (a light blue
// disc, a yellow square), drawn at half resolution and so a little soft at their edges, no shadow.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/filters/FragmentFilterMode.h"
#include "engine/textures/Texture.h"
#include "platform/bitmap/Shape.h"
#include "support/RenderFixtures.h"
#include "TestFilters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::core::RenderSupport;
using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using engine::display::Stage;
using engine::filters::FragmentFilter;
using engine::filters::FragmentFilterMode;
using testing_filters::InvertFilter;
using testing_filters::TintFilter;
using testing_render::GpuSession;

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kCyan = 0x00FFFF, kBlack = 0x000000;

struct Picture {
    std::unique_ptr<GpuSession> gpu;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<RenderSupport> support;

    platform::BitmapData frame(std::uint32_t ground = kBlack)
    {
        support->nextFrame();
        RenderSupport::clearTarget(ground, 1.0);
        support->setOrthographicProjection(0, 0, gpu->width, gpu->height);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
        return gpu->readBack();
    }
};

std::unique_ptr<Picture> headless(std::string& why, int width = 160, int height = 120)
{
    auto gpu = GpuSession::headless(why, width, height);
    if (!gpu) return nullptr;
    auto picture = std::make_unique<Picture>();
    picture->gpu = std::move(gpu);
    picture->stage = base::make<Stage>(width, height);
    picture->support = base::make<RenderSupport>();
    return picture;
}

std::shared_ptr<Quad> quadAt(double x, double y, double size, std::uint32_t color)
{
    auto quad = base::make<Quad>(size, size, color);
    quad->setX(x);
    quad->setY(y);
    return quad;
}

// "rrggbb" of a pixel, for readable failures.
std::string rgb(std::uint32_t argb)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06x", argb & 0xFFFFFF);
    return text;
}

// Each channel within `tolerance` of the expected colour.
::testing::AssertionResult near(std::uint32_t argb, std::uint32_t expected, int tolerance = 3)
{
    for (int shift : {16, 8, 0}) {
        const int a = int(argb >> shift & 0xFF), e = int(expected >> shift & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << rgb(argb) << " is not " << rgb(expected);
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// A red square at (20, 20) of 40 x 40, inverted to cyan and moved 20 to the right: left of x = 40
// only the object can show, from 40 to 60 both overlap, from 60 to 80 only the output.
TEST(FilterPicture, ModesPlaceTheOutputInsteadOfAboveOrBelowTheObject)
{
    const struct {
        std::string_view mode;
        std::uint32_t objectOnly, overlap, outputOnly;
    } cases[] = {
        {FragmentFilterMode::REPLACE, kBlack, kCyan, kCyan},
        {FragmentFilterMode::ABOVE, kRed, kCyan, kCyan},
        {FragmentFilterMode::BELOW, kRed, kRed, kCyan},
    };
    std::string why;
    auto picture = headless(why);
    QZ_NEED_HEADLESS(picture, why);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        picture->stage->removeChildren();
        auto quad = quadAt(20, 20, 40, kRed);
        auto filter = base::make<InvertFilter>();
        filter->setMode(c.mode);
        filter->setOffsetX(20);
        quad->setFilter(filter);
        picture->stage->addChild(quad);

        const platform::BitmapData shot = picture->frame();
        EXPECT_TRUE(near(shot.getPixel32(30, 40), c.objectOnly)) << "object only";
        EXPECT_TRUE(near(shot.getPixel32(50, 40), c.overlap)) << "overlap";
        EXPECT_TRUE(near(shot.getPixel32(70, 40), c.outputOnly)) << "output only";
        // The rest of the pass area is transparent and leaves the ground as it was.
        EXPECT_TRUE(near(shot.getPixel32(100, 40), kBlack)) << "beyond the object";
        EXPECT_TRUE(near(shot.getPixel32(70, 70), kBlack)) << "below the object";
        quad->dispose();
    }
}

TEST(FilterPicture, PassesRunInOrderOverTheObject)
{
    const struct {
        const char* name;
        std::function<std::shared_ptr<FragmentFilter>()> make;
        std::uint32_t color;
        double alpha;
        std::uint32_t expected;
    } cases[] = {
        {"one inversion", [] { return base::make<InvertFilter>(1); }, kRed, 1, kCyan},
        {"two inversions give the picture back", [] { return base::make<InvertFilter>(2); }, kRed, 1, kRed},
        {"three inversions", [] { return base::make<InvertFilter>(3); }, kRed, 1, kCyan},
        {"a tint per pass", [] { return base::make<TintFilter>(std::vector<std::array<double, 4>>{
                                       {1, 0.5, 1, 1}, {0.5, 1, 1, 1}}); },
         0xFFFFFF, 1, 0x8080FF},
        // Half-transparent red over black, inverted with premultiplied alpha: half-bright cyan.
        {"inversion keeps the parent alpha", [] { return base::make<InvertFilter>(1); }, kRed, 0.5, 0x008080},
        {"half resolution", [] { return base::make<InvertFilter>(1, 0.5); }, kRed, 1, kCyan},
    };
    std::string why;
    auto picture = headless(why);
    QZ_NEED_HEADLESS(picture, why);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picture->stage->removeChildren();
        auto parent = base::make<Sprite>();
        parent->setAlpha(c.alpha);
        picture->stage->addChild(parent);
        auto quad = quadAt(30, 30, 40, c.color);
        quad->setFilter(c.make());
        parent->addChild(quad);

        const platform::BitmapData shot = picture->frame();
        for (const auto& [x, y] : {std::pair{32, 32}, std::pair{50, 50}, std::pair{67, 67}})
            EXPECT_TRUE(near(shot.getPixel32(x, y), c.expected)) << x << ", " << y;
        EXPECT_TRUE(near(shot.getPixel32(26, 50), kBlack)) << "left of the object";
        EXPECT_TRUE(near(shot.getPixel32(74, 50), kBlack)) << "right of the object";
        parent->dispose();
    }
}

TEST(FilterPicture, CachedOutputStaysUntilTheCacheIsCleared)
{
    std::string why;
    auto picture = headless(why);
    QZ_NEED_HEADLESS(picture, why);
    auto parent = base::make<Sprite>();
    picture->stage->addChild(parent);
    auto quad = quadAt(30, 30, 40, kRed);
    auto filter = base::make<InvertFilter>(3);
    quad->setFilter(filter);
    parent->addChild(quad);

    const platform::BitmapData live = picture->frame();
    filter->cache();
    const platform::BitmapData cached = picture->frame();
    EXPECT_EQ(testing_render::comparePictures(live, cached, 2).pixelsOff, 0) << "the cache shows what the passes drew";

    // The cache keeps the old picture; it moves with the object and takes the parent alpha.
    quad->setColor(0x00FF00);
    quad->setX(50);
    parent->setAlpha(0.5);
    platform::BitmapData shot = picture->frame();
    EXPECT_TRUE(near(shot.getPixel32(60, 50), 0x008080)) << "cached cyan at half alpha";
    EXPECT_TRUE(near(shot.getPixel32(40, 50), kBlack)) << "moved with the object";

    filter->clearCache();
    parent->setAlpha(1);
    shot = picture->frame();
    EXPECT_TRUE(near(shot.getPixel32(60, 50), 0xFF00FF)) << "green inverted, now that the passes run again";
}

TEST(FilterPicture, GoldenFilteredSprites)
{
    std::string why;
    auto picture = headless(why, 256, 128);
    QZ_NEED_HEADLESS(picture, why);

    const auto shapes = [] {
        auto bitmap = std::make_shared<platform::BitmapData>(64, 64, true, 0);
        platform::Shape shape;
        shape.graphics().beginFill(0xF08020);
        shape.graphics().drawCircle(28, 28, 26);
        shape.graphics().endFill();
        shape.graphics().beginFill(0x2040C0);
        shape.graphics().drawRect(34, 34, 28, 28);
        shape.graphics().endFill();
        bitmap->draw(shape, base::Matrix{}, true);
        return bitmap;
    };
    const auto sprite = [&](double x, std::shared_ptr<FragmentFilter> filter) {
        auto holder = base::make<Sprite>();
        holder->addChild(base::make<Image>(engine::textures::Texture::fromBitmapData(shapes(), false)));
        holder->setX(x);
        holder->setY(24);
        holder->setFilter(std::move(filter));
        picture->stage->addChild(holder);
    };
    // A shadow: black with the shapes' alpha, then half of it, 8 pixels down and right, below.
    auto shadow = base::make<TintFilter>(std::vector<std::array<double, 4>>{{0, 0, 0, 1}, {0.5, 0.5, 0.5, 0.5}});
    shadow->setMode(FragmentFilterMode::BELOW);
    shadow->setOffsetX(8);
    shadow->setOffsetY(8);
    shadow->setMarginX(8);
    shadow->setMarginY(8);
    sprite(32, shadow);
    sprite(160, base::make<InvertFilter>(1, 0.5));

    const platform::BitmapData shot = picture->frame(0xE0E0E0);
    testing_render::expectMatchesGolden(shot, "tests/engine/golden/filtered_sprites.png", 24, 256 * 128 / 200);
}
