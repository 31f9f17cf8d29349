// Fragment filters on the recording backend: what each pass reads and writes, the area and pass
// texture sizes, caching, compiling, disposal, a new GPU context, and the refusals.
#include "engine/filters/FragmentFilter.h"
#include "engine/filters/FragmentFilterMode.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/core/RenderContext.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/errors/MissingContextError.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "platform/gpu/Texture3D.h"
#include "support/RenderFixtures.h"
#include "TestFilters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::core::RenderSupport;
using engine::display::Quad;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::display::Stage;
using engine::filters::FragmentFilter;
using engine::filters::FragmentFilterMode;
using engine::textures::Texture;
using testing_filters::EmptyFilter;
using testing_filters::InvertFilter;
using testing_filters::TintFilter;
using testing_render::GpuSession;

namespace {

// A recording GPU, a 320 x 240 stage and a render support, drawn one frame at a time as the driver does.
struct Scene {
    // Declared first so that the GPU session exists before the stage and the support are made, and
    // is destroyed after them.
    std::unique_ptr<GpuSession> gpu = GpuSession::recording(320, 240);
    std::shared_ptr<Stage> stage = base::make<Stage>(320, 240);
    std::shared_ptr<RenderSupport> support = base::make<RenderSupport>();

    // Quads are collected into batches, so finishQuadBatch has to come last or the final batch
    // would be missing from the recorded draws. The recording is not cleared here, so a test that
    // draws several frames must clear it or count from a starting size.
    void frame()
    {
        support->nextFrame();
        RenderSupport::clearTarget(0, 1.0);
        support->setOrthographicProjection(0, 0, 320, 240);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }
    // Quad of the size at the place, on the stage.
    std::shared_ptr<Quad> addQuad(double x, double y, double w, double h, std::uint32_t color = 0xFF0000)
    {
        auto quad = base::make<Quad>(w, h, color);
        quad->setX(x);
        quad->setY(y);
        stage->addChild(quad);
        return quad;
    }
    // Gives 0 for a missing texture, which is also the id that recorded draws show for the back
    // buffer and for an empty texture slot.
    std::uint32_t textureId(const std::shared_ptr<Texture>& texture) const
    {
        return texture && texture->base() ? texture->base()->id() : 0;
    }
    const std::vector<platform::RecordingDevice::Draw>& draws() const { return gpu->device()->draws(); }
};

} // namespace

TEST(FragmentFilter, ConstructionAndSettingsRefuseWhatCannotDraw)
{
    Scene scene;
    // The inner catch checks the message and throws again, so that EXPECT_THROW can check the
    // type. If nothing were thrown, the outer check would fail.
    EXPECT_THROW(
        {
            try {
                EmptyFilter filter(0);
            } catch (const base::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "At least one pass is required.");
                throw;
            }
        },
        base::ArgumentError);
    EXPECT_THROW(EmptyFilter(1, 0.0), base::ArgumentError);

    auto filter = base::make<EmptyFilter>(2, 0.5);
    EXPECT_EQ(filter->numPasses(), 2);
    EXPECT_EQ(filter->mode(), FragmentFilterMode::REPLACE);
    EXPECT_FALSE(filter->isCached());
    // NaN needs its own case because a comparison such as value <= 0 is false for it. After each
    // refusal the earlier resolution of 0.5 must still be in place.
    for (const double bad : {0.0, -1.0, base::NaN}) {
        EXPECT_THROW(filter->setResolution(bad), base::ArgumentError) << bad;
        EXPECT_EQ(filter->resolution(), 0.5);
    }
    filter->setMode("anything"); // stored as it is: drawn as a replacement
    EXPECT_EQ(filter->mode(), "anything");

    // A subclass that supplies no programs is refused when it first draws.
    auto quad = scene.addQuad(10, 10, 20, 20);
    quad->setFilter(filter);
    try {
        filter->render(*quad, *scene.support, 1.0);
        FAIL() << "drew without programs";
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "Method has to be implemented in subclass!");
    }
    // The refusal left the support drawing to the back buffer with a balanced matrix stack.
    EXPECT_EQ(scene.support->renderTarget(), nullptr);
    // Popping an empty stack throws, so the exception shows that the failed render left no pushed
    // matrix behind.
    EXPECT_THROW(scene.support->popMatrix(), base::IllegalOperationError);
}

TEST(FragmentFilter, PassesAlternateBetweenTwoTexturesAndEndOnTheScreen)
{
    // One pass needs a single texture, since it reads the object's picture and writes to the
    // screen. From two passes on, two textures are enough whatever the count.
    const struct {
        int passes;
        std::size_t textures;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passes);
        Scene scene;
        auto filter = base::make<InvertFilter>(c.passes);
        scene.addQuad(10, 10, 100, 60)->setFilter(filter);
        scene.frame();

        ASSERT_EQ(filter->passTextures().size(), c.textures);
        const std::uint32_t t0 = scene.textureId(filter->getPassTexture(0));
        const std::uint32_t t1 = scene.textureId(filter->getPassTexture(1));
        // The object into texture 0, then one draw per pass.
        const auto& draws = scene.draws();
        ASSERT_EQ(draws.size(), std::size_t(1 + c.passes));
        EXPECT_EQ(draws[0].state.renderTarget, t0);
        for (int i = 0; i < c.passes; ++i) {
            // With three passes, pass 0 reads t0 and writes t1, pass 1 reads t1 and writes t0, and
            // pass 2 reads t0 and writes to the back buffer, id 0. A pass must not read the
            // texture it draws into.
            const auto& d = draws[std::size_t(1 + i)].state;
            EXPECT_EQ(d.textures[0], i % 2 ? t1 : t0) << "pass " << i << " reads";
            const std::uint32_t writes = i == c.passes - 1 ? 0 : ((i + 1) % 2 ? t1 : t0);
            EXPECT_EQ(d.renderTarget, writes) << "pass " << i << " writes";
            EXPECT_NE(d.textures[0], d.renderTarget);
        }
        std::vector<std::string> expected;
        for (int i = 0; i < c.passes; ++i) {
            expected.push_back("activate " + std::to_string(i));
            expected.push_back("deactivate " + std::to_string(i));
        }
        EXPECT_EQ(filter->calls, expected);
        EXPECT_EQ(scene.support->drawCount(), 1 + c.passes);
        EXPECT_EQ(scene.support->renderTarget(), nullptr);
        // Texture 0 becomes a render target again in the next frame, so it must not stay bound as
        // an input after the last pass.
        EXPECT_EQ(scene.gpu->context->state().textures[0], 0u) << "input left bound";

        // A pass count set below 1 later still draws the one pass it must.
        if (c.passes == 1) {
            filter->setNumPasses(0);
            // The call list grows over frames, so it is emptied to show just the calls of the next
            // one.
            filter->calls.clear();
            scene.frame();
            EXPECT_EQ(filter->calls, (std::vector<std::string>{"activate 0", "deactivate 0"}));
            filter->setNumPasses(1);
        }
        // The next frame reuses the same textures and makes the programs only once.
        scene.frame();
        EXPECT_EQ(scene.textureId(filter->getPassTexture(0)), t0);
        EXPECT_EQ(filter->programsMade, 1);
    }
}

TEST(FragmentFilter, AreaGrowsByMarginsAndToPowersOfTwo)
{
    // Sizes are rounded up in pixels and then divided by the resolution to get points. With
    // margins of 10 and 3, 100 x 60 becomes 120 x 66 and so 128 x 128. At resolution 2, 100 x 60
    // points are 200 x 120 pixels, which grow to 256 x 128 pixels, or 128 x 64 points. At one
    // half, the extra pixel on each side turns 62 x 30 into 66 x 34 units, or 33 x 17 pixels, and
    // pushes it from 32 x 16 up to 64 x 32.
    const struct {
        const char* name;
        double resolution, marginX, marginY;
        double width, height;     // the object's
        double areaW, areaH;      // pass texture in points
        int pixelsW, pixelsH;     // and in pixels
    } cases[] = {
        {"exact sizes stay", 1, 0, 0, 64, 32, 64, 32, 64, 32},
        {"100 x 60 at 1", 1, 0, 0, 100, 60, 128, 64, 128, 64},
        {"margins on both sides", 1, 10, 3, 100, 60, 128, 128, 128, 128},
        // One pixel (2 units) more on each side: 104 x 64 units, 52 x 32 pixels.
        {"100 x 60 at one half", 0.5, 0, 0, 100, 60, 128, 64, 64, 32},
        {"62 x 30 at one half", 0.5, 0, 0, 62, 30, 128, 64, 64, 32},
        {"twice the pixels", 2, 0, 0, 100, 60, 128, 64, 256, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto filter = base::make<InvertFilter>(1, c.resolution);
        filter->setMarginX(c.marginX);
        filter->setMarginY(c.marginY);
        // Even with the largest margins the object stays well inside the 320 x 240 stage, so the
        // stage edges have no part in these sizes.
        scene.addQuad(100, 80, c.width, c.height)->setFilter(filter);
        scene.frame();
        ASSERT_EQ(filter->passTextures().size(), 1u);
        const auto& texture = filter->getPassTexture(0);
        EXPECT_EQ(texture->width(), c.areaW);
        EXPECT_EQ(texture->height(), c.areaH);
        EXPECT_EQ(texture->root()->nativeWidth(), c.pixelsW);
        EXPECT_EQ(texture->root()->nativeHeight(), c.pixelsH);
        EXPECT_TRUE(texture->premultipliedAlpha());
    }

    // A size change makes new pass textures; a move that keeps the size does not.
    Scene scene;
    auto filter = base::make<InvertFilter>();
    auto quad = scene.addQuad(10, 10, 100, 60);
    quad->setFilter(filter);
    scene.frame();
    // The id is kept as a number because the texture itself is expected to be gone when it is
    // looked up later.
    const std::uint32_t first = scene.textureId(filter->getPassTexture(0));
    quad->setX(50);
    scene.frame();
    EXPECT_EQ(scene.textureId(filter->getPassTexture(0)), first);
    // The width becomes 200, which no longer fits 128 and grows to 256. The move before it kept
    // 100 x 60, so the same texture could serve.
    quad->setScaleX(2);
    scene.frame();
    EXPECT_NE(scene.textureId(filter->getPassTexture(0)), first);
    EXPECT_EQ(scene.gpu->device()->resource(first), nullptr) << "the old texture is released";
    EXPECT_EQ(filter->getPassTexture(0)->width(), 256);

    // The application's root covers the whole stage, whatever its content: 320 x 240 grows to 512 x 256.
    auto root = base::make<Sprite>();
    root->addChild(base::make<Quad>(10, 10));
    scene.stage->addChild(root);
    // Being the root object is what makes the area cover the stage. The 10 x 10 content alone
    // would need no more than 16 x 16.
    scene.gpu->renderContext->setRootObject(root);
    auto rootFilter = base::make<InvertFilter>();
    root->setFilter(rootFilter);
    scene.frame();
    ASSERT_EQ(rootFilter->passTextures().size(), 1u);
    EXPECT_EQ(rootFilter->getPassTexture(0)->width(), 512);
    EXPECT_EQ(rootFilter->getPassTexture(0)->height(), 256);
}

TEST(FragmentFilter, NothingToFilterDrawsNoOutputButStillTheObject)
{
    const struct {
        const char* name;
        // Moves the quad wholly outside the 320 x 240 stage: it then spans x -500 to -460 in one
        // case and y 1000 to 1040 in the other.
        std::function<void(Quad&)> hide;
    } placements[] = {
        {"off the stage", [](Quad& q) { q.setX(-500); }},
        {"below the stage", [](Quad& q) { q.setY(1000); }},
    };
    const struct {
        std::string_view mode;
        std::size_t draws; // the object's own quad, when it is drawn
    } modes[] = {{FragmentFilterMode::REPLACE, 0}, {FragmentFilterMode::ABOVE, 1}, {FragmentFilterMode::BELOW, 1}};
    for (const auto& p : placements) {
        for (const auto& m : modes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::string(m.mode));
            Scene scene;
            auto filter = base::make<InvertFilter>(2);
            filter->setMode(m.mode);
            auto quad = scene.addQuad(10, 10, 40, 40);
            quad->setFilter(filter);
            // The first frame draws the object in view, so that there are pass textures to lose.
            // Without it the later check for an empty list would prove nothing.
            scene.frame();
            ASSERT_EQ(filter->passTextures().size(), 2u);
            const std::uint32_t held = scene.textureId(filter->getPassTexture(0));
            scene.gpu->device()->clearLog();
            // Counting from here leaves out the draws of the visible frame.
            const std::size_t before = scene.draws().size();

            p.hide(*quad);
            scene.frame();
            EXPECT_TRUE(filter->passTextures().empty()) << "pass textures kept";
            EXPECT_EQ(scene.gpu->device()->resource(held), nullptr);
            EXPECT_EQ(scene.draws().size() - before, m.draws);
            // Two passes log an activate and a deactivate each, which makes four calls in the
            // visible frame. The count staying at four shows that the hidden frame added none.
            EXPECT_TRUE(filter->calls.size() == 4u) << "no pass ran for the hidden object";
        }
    }
}

TEST(FragmentFilter, ModesOrderTheOutputAndTheObject)
{
    const struct {
        std::string_view mode;
        std::vector<std::string> order; // "object" is the quad drawn to the screen, "output" the last pass
    } cases[] = {
        {FragmentFilterMode::REPLACE, {"output"}},
        {FragmentFilterMode::ABOVE, {"object", "output"}},
        {FragmentFilterMode::BELOW, {"output", "object"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Scene scene;
        auto filter = base::make<InvertFilter>();
        filter->setMode(c.mode);
        scene.addQuad(10, 10, 40, 40)->setFilter(filter);
        scene.frame();
        std::vector<std::string> order;
        // Draws into pass textures are skipped by their render target. Of those that reach the
        // screen, the filter's output has a texture in slot 0, while the plain coloured quad has
        // none, and that tells them apart.
        for (const auto& d : scene.draws())
            if (d.state.renderTarget == 0) order.push_back(d.state.textures[0] ? "output" : "object");
        EXPECT_EQ(order, c.order);
    }
}

TEST(FragmentFilter, CacheRunsThePassesOnceAndDrawsTheBatchAfterwards)
{
    Scene scene;
    // Tinting by all ones leaves the colours alone. The two passes matter here for the number of
    // calls and textures.
    auto filter = base::make<TintFilter>(std::vector<std::array<double, 4>>{{1, 1, 1, 1}, {1, 1, 1, 1}});
    auto parent = base::make<Sprite>();
    scene.stage->addChild(parent);
    auto quad = base::make<Quad>(100, 60);
    quad->setX(10);
    quad->setY(10);
    parent->addChild(quad);
    quad->setFilter(filter);
    // This call records the request and draws nothing. The batch stays null until the next frame
    // runs the passes.
    filter->cache();
    EXPECT_TRUE(filter->isCached());
    EXPECT_EQ(filter->cachedBatch(), nullptr);

    scene.frame();
    ASSERT_NE(filter->cachedBatch(), nullptr);
    EXPECT_TRUE(filter->passTextures().empty()) << "pass textures are dropped once the cache is made";
    // The texture is kept in a variable so that its disposal can still be checked after clearCache
    // has let go of the batch.
    const auto cacheTexture = filter->cachedBatch()->texture();
    ASSERT_NE(cacheTexture, nullptr);
    EXPECT_EQ(cacheTexture->width(), 128);
    // The object is 100 x 60 and its area grows to 128 x 64. Its position at (10, 10) must not
    // appear in the batch, since it is applied when the batch is drawn.
    EXPECT_EQ(cacheTexture->height(), 64);
    // Cached in the object's own space: the area begins at the object's origin.
    EXPECT_EQ(filter->cachedBatch()->getBounds(filter->cachedBatch().get()), base::Rectangle(0, 0, 128, 64));
    const std::size_t passesRun = filter->calls.size();
    // Two passes with an activate and a deactivate each.
    EXPECT_EQ(passesRun, 4u);

    // Later frames draw only the cached quad, with the object's current placement and parent alpha.
    quad->setX(40);
    parent->setAlpha(0.5);
    scene.gpu->device()->clearLog();
    const std::size_t before = scene.draws().size();
    scene.frame();
    EXPECT_EQ(filter->calls.size(), passesRun);
    // A single draw means that the quad was not drawn into a texture first and that no pass
    // followed.
    ASSERT_EQ(scene.draws().size() - before, 1u);
    const auto& d = scene.draws().back().state;
    EXPECT_EQ(d.renderTarget, 0u);
    EXPECT_EQ(d.textures[0], scene.textureId(cacheTexture));
    EXPECT_FLOAT_EQ(d.vertexConstants[3], 0.5f) << "alpha constant of the cached batch";

    // clearCache releases the cache texture and the next frame runs the passes again.
    filter->clearCache();
    EXPECT_FALSE(filter->isCached());
    EXPECT_EQ(cacheTexture->base()->disposed(), true);
    scene.frame();
    EXPECT_EQ(filter->calls.size(), passesRun + 4);

    // cache() again drops nothing that does not exist and makes a new one.
    filter->cache();
    scene.frame();
    ASSERT_NE(filter->cachedBatch(), nullptr);
    // Asking again while a cache exists drops the batch at once. The filter still counts as
    // cached, and the next frame would fill it anew.
    filter->cache();
    EXPECT_EQ(filter->cachedBatch(), nullptr);
    EXPECT_TRUE(filter->isCached());
}

TEST(FragmentFilter, CompileGivesTheOutputInTheObjectsSpace)
{
    Scene scene;
    auto sprite = base::make<Sprite>();
    sprite->setX(30);
    sprite->setY(20);
    scene.stage->addChild(sprite);
    auto quad = base::make<Quad>(50, 50, 0x00FF00);
    quad->setX(5);
    sprite->addChild(quad);
    auto filter = base::make<InvertFilter>();
    quad->setFilter(filter);

    // compile needs no frame before it, just an object that is on the stage.
    const std::shared_ptr<QuadBatch> output = filter->compile(*quad);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->numQuads(), 1);
    // The 50 x 50 quad grows to 64 x 64 and starts at (0, 0) in its own space, so neither its x of
    // 5 nor the sprite's position at (30, 20) shows up.
    EXPECT_EQ(output->getBounds(output.get()), base::Rectangle(0, 0, 64, 64));
    EXPECT_EQ(scene.support->renderTarget(), nullptr);

    // A flattened sprite takes the filter's output in place of the quad.
    sprite->flatten();
    scene.frame();
    // One pass logs two calls, so four are the direct compile above plus one more for the
    // flattened sprite. Drawing the flattened content ran no pass of its own.
    EXPECT_EQ(filter->calls.size(), 4u) << "compiled once, for the flattening";

    // The cache, when there is one, is the output.
    sprite->unflatten();
    // The sprite is unflattened first, so that the next frame draws the quad through its filter
    // and fills the cache. compile then hands back that very batch instead of running the passes.
    filter->cache();
    scene.frame();
    EXPECT_EQ(filter->compile(*quad), filter->cachedBatch());

    auto loose = base::make<Quad>(10, 10);
    try {
        base::make<InvertFilter>()->compile(*loose);
        FAIL() << "compiled an object that is not on the stage";
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "Filtered object must be on the stage.");
    }
}

TEST(FragmentFilter, StackedFiltersAreRefusedAndLeaveTheSupportAsItWas)
{
    Scene scene;
    auto outer = base::make<Sprite>();
    scene.stage->addChild(outer);
    auto inner = base::make<Quad>(20, 20);
    outer->addChild(inner);
    outer->setFilter(base::make<InvertFilter>());
    inner->setFilter(base::make<InvertFilter>());
    // render is called without frame() here, so the projection has to be set by hand. A copy is
    // kept because the filter sets up its own projection for the passes and must put this one back
    // even when it throws.
    scene.support->setOrthographicProjection(0, 0, 320, 240);
    const base::Matrix projection = scene.support->projectionMatrix();
    try {
        // The outer filter is already drawing its object into a pass texture when the inner filter
        // is met, so the exception comes in the middle of a redirected draw.
        outer->filter()->render(*outer, *scene.support, 1.0);
        FAIL() << "drew a filter inside a filter";
    } catch (const base::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "It's currently not possible to stack filters! This limitation will be removed in a "
                               "future Stage3D version.");
    }
    EXPECT_EQ(scene.support->renderTarget(), nullptr);
    EXPECT_EQ(scene.gpu->context->state().renderTarget, 0u);
    EXPECT_EQ(scene.support->projectionMatrix(), projection);

    // Without the inner filter the next frame draws.
    inner->setFilter(nullptr);
    EXPECT_NO_THROW(scene.frame());
}

TEST(FragmentFilter, DisposeReleasesEverythingAndTheFilterCanDrawAgain)
{
    Scene scene;
    // Taken before the first frame, so it counts what exists without any filter resources or batch
    // buffers.
    const std::size_t idle = scene.gpu->device()->liveResources();
    auto filter = base::make<InvertFilter>(3);
    auto quad = scene.addQuad(10, 10, 40, 40);
    quad->setFilter(filter);
    scene.frame();
    // The filter goes through live passes, a cache and live passes again before it is disposed, so
    // resources of both kinds have been created and given up by then.
    filter->cache();
    scene.frame();
    filter->clearCache();
    scene.frame();
    ASSERT_GT(scene.gpu->device()->liveResources(), idle);

    filter->dispose();
    filter->dispose(); // twice is harmless
    EXPECT_TRUE(filter->passTextures().empty());
    EXPECT_EQ(filter->cachedBatch(), nullptr);
    // What remains is the support's own batch buffers.
    const std::size_t afterDispose = scene.gpu->device()->liveResources();

    // Drawing after dispose must work without further setup. Three passes need two textures again,
    // and the programs are made a second time.
    scene.frame();
    EXPECT_EQ(filter->programsMade, 2) << "programs made again after dispose";
    EXPECT_EQ(filter->passTextures().size(), 2u);
    filter->dispose();
    // Compared with the count after the first dispose and not with idle, because the support keeps
    // its batch buffers.
    EXPECT_EQ(scene.gpu->device()->liveResources(), afterDispose);

    // Disposing the object disposes its filter.
    scene.frame();
    quad->dispose();
    EXPECT_TRUE(filter->passTextures().empty());
}

TEST(FragmentFilter, ANewContextRebuildsProgramsBuffersTexturesAndTheCache)
{
    Scene scene;
    auto filter = base::make<InvertFilter>(2);
    auto quad = scene.addQuad(10, 10, 40, 40);
    quad->setFilter(filter);
    scene.frame();
    filter->cache();
    scene.frame();
    ASSERT_NE(filter->cachedBatch(), nullptr);
    EXPECT_EQ(filter->programsMade, 1);

    scene.gpu->loseContext();
    // The count rises before any frame is drawn, so the programs are remade while the new context
    // is announced and not at the next draw.
    EXPECT_EQ(filter->programsMade, 2) << "programs made on the new context";
    EXPECT_TRUE(filter->passTextures().empty());
    EXPECT_EQ(filter->cachedBatch(), nullptr);
    // The batch is gone with its texture, but the request for a cache survives, so the next frame
    // makes a new one without another call to cache().
    EXPECT_TRUE(filter->isCached()) << "the lost cache is asked for again";

    scene.gpu->device()->clearLog();
    scene.frame();
    ASSERT_NE(filter->cachedBatch(), nullptr);
    EXPECT_TRUE(filter->cachedBatch()->texture()->base()->belongsTo(*scene.gpu->context));
    // Looks for a draw to the back buffer that reads the new cache texture. A cache that was made
    // but not shown would leave this false.
    bool drewCache = false;
    for (const auto& d : scene.draws())
        drewCache |= d.state.renderTarget == 0 &&
                     d.state.textures[0] == scene.textureId(filter->cachedBatch()->texture());
    EXPECT_TRUE(drewCache);

    // A filter that was made before the render context heard of the new context, or that missed
    // the notice, still draws: what belongs to a gone context is made again.
    filter->clearCache();
    scene.frame();
    const auto unheard = base::make<InvertFilter>();
    scene.addQuad(100, 100, 20, 20)->setFilter(unheard);
    scene.frame();
    EXPECT_EQ(unheard->programsMade, 1);
}

TEST(FragmentFilter, DrawingNeedsAContextAndTheStage)
{
    Scene scene;
    auto filter = base::make<InvertFilter>();
    auto quad = scene.addQuad(10, 10, 40, 40);
    quad->setFilter(filter);

    // A render context without a GPU context.
    auto bare = base::make<engine::core::RenderContext>();
    // Filters draw with the current render context, so making a bare one current takes the GPU
    // context away from them.
    bare->makeCurrent();
    EXPECT_THROW(filter->render(*quad, *scene.support, 1.0), engine::errors::MissingContextError);
    // The scene's own render context has to be current again before the rest of the test, or the
    // last frame could not draw.
    scene.gpu->renderContext->makeCurrent();

    auto loose = base::make<Quad>(10, 10);
    try {
        filter->render(*loose, *scene.support, 1.0);
        FAIL() << "drew an object that is not on the stage";
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "Filtered object must be on the stage.");
    }
    // Neither refusal may leave the support or the filter unable to draw the next ordinary frame.
    EXPECT_NO_THROW(scene.frame());
}

TEST(FragmentFilter, AssembleShaderUsesTheStandardTextsAndRefusesBadText)
{
    Scene scene;
    // Called without arguments it uses the default shader texts. The scene above is needed because
    // the program is uploaded to a current GPU context.
    const auto program = InvertFilter::assembleShader();
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->uploaded());
    try {
        // A tex instruction also takes a sampler as its last operand, which is left out here.
        InvertFilter::assembleShader("tex oc, v0");
        FAIL() << "assembled a broken text";
    } catch (const base::Error& e) {
        // Looks for part of the message, so the assembler's own details may surround it.
        EXPECT_NE(std::string(e.what()).find("does not assemble"), std::string::npos) << e.what();
    }
}
