// One frame of a layered scroll container scrolling through 1,000 rows (and 100 and 10,000, to
// show how cost and draw calls follow the row count): the container moves by a few pixels, its
// scroller validates and reports, and every layer culls its objects against the window. Each row
// files a background, a quality frame and a picture, each from an atlas of its own (the pictures
// from three atlases by row), into shared layers, so that the objects of one kind draw together.
//
// Counters: allocations per frame (scrolling and culling, which must allocate nothing once warm),
// draw calls of the whole container drawn once after the frames through the recording backend
// (they follow the layers, not the rows), and the rows.
#include "engine/animation/Juggler.h"
#include "engine/core/RenderContext.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/ValidationQueue.h"
#include "kit/system/DeviceCapabilities.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Stage3D.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"

namespace {

using qz::ui::common::layerScrollController::LayerElementBase;
using qz::ui::common::layerScrollController::LayerScrollContainer;
using TextureAtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

constexpr double kRowHeight = 80;

// An atlas of one texture holding one 64 x 64 region "r".
TextureAtlasPtr atlasOf(std::uint32_t color)
{
    auto bitmap = std::make_shared<platform::BitmapData>(64, 64, true, color);
    auto atlas = base::make<engine::textures::TextureAtlas>(engine::textures::Texture::fromBitmapData(bitmap, false));
    atlas->addRegion("r", base::Rectangle(0, 0, 64, 64));
    return atlas;
}

class BenchRow : public LayerElementBase {
public:
    BenchRow(int index, const std::vector<TextureAtlasPtr>& atlases)
    {
        addChildToLayer(addStaticImageXY(atlases[0], "r", 0, 0, 10, 1), "layerBg");
        addChildToLayer(addStaticImageXY(atlases[1], "r", 8, 8), "gameIcon");
        addChildToLayer(addStaticImageXY(atlases[std::size_t(2 + index % 3)], "r", 10, 10),
                        getLayerIconNameByIndex(index % 3));
        _renderHeight = kRowHeight;
    }

protected:
    std::vector<std::string> makeLayerNames() const override
    {
        return {"layerBg", "gameIcon", "layerRI_0", "layerRI_1", "layerRI_2"};
    }
};

void BM_LayerScrollFrame(benchmark::State& state)
{
    const int rows = int(state.range(0));
    auto clock = std::make_shared<platform::ManualClock>();
    platform::Loop::reset(clock);
    platform::PostToLoop::setPoster(nullptr);
    kit::system::DeviceCapabilities::setDpi(326);
    auto stage3D = platform::Stage3D::recording();
    stage3D->requestContext3D();
    platform::PostToLoop::runPending();
    auto renderContext = base::make<engine::core::RenderContext>();
    renderContext->makeCurrent();
    renderContext->setContext3D(stage3D->context3D());
    auto support = std::make_unique<engine::core::RenderSupport>();
    support->configureBackBuffer(640, 960, 0, false);

    auto stage = base::make<engine::display::Stage>(640, 960);
    auto juggler = base::make<engine::animation::Juggler>();
    kit::core::ValidationQueue::resetInstance();
    kit::core::CurrentEngine::use(stage, juggler);

    std::vector<TextureAtlasPtr> atlases;
    for (std::uint32_t color : {0xFF303840u, 0xFFC0A040u, 0xFFD04040u, 0xFF40D040u, 0xFF4040D0u}) {
        atlases.push_back(atlasOf(color));
    }
    auto list = base::make<LayerScrollContainer>();
    list->setSize(640, 960);
    stage->addChild(list);
    auto frame = [&] {
        platform::Loop::instance().step(16);
        stage->advanceTime(0.016);
        juggler->advanceTime(0.016);
    };
    frame();
    for (int i = 0; i < rows; ++i) {
        auto row = base::make<BenchRow>(i, atlases);
        row->setY(i * kRowHeight);
        list->pushElement(row);
    }
    frame();

    // Warm: scroll a stretch so that every object has been culled and shown once.
    double y = 0;
    const double step = 7;
    for (int i = 0; i < 200; ++i) {
        list->setVerticalScrollPosition(y += step);
        frame();
    }
    const double turn = list->maxVerticalScrollPosition() - 1000;
    std::size_t allocations = 0;
    for (auto _ : state) {
        y += step;
        if (y > turn) y = 1000;
        list->setVerticalScrollPosition(y);
        const std::size_t before = gAllocations;
        frame();
        allocations += gAllocations - before;
    }
    support->nextFrame();
    support->setOrthographicProjection(0, 0, 640, 960);
    stage->render(*support, 1.0);
    support->finishQuadBatch();
    state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    state.counters["draw_calls"] = support->drawCount();
    state.counters["rows"] = rows;
    if (list->verticalScrollPosition() <= 0) state.SkipWithError("the container did not scroll");

    stage->removeChildren(0, -1, true);
    kit::core::CurrentEngine::setSource({});
    kit::system::DeviceCapabilities::reset();
    support->dispose();
    renderContext->dispose();
    platform::PostToLoop::runPending();
    platform::Loop::reset();
}
BENCHMARK(BM_LayerScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
