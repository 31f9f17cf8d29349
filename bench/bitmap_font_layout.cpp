// Laying out 1,000 characters in a bitmap font: the layout alone (arrangeChars), and the layout
// with the glyphs stamped into a quad batch as a text field does it. Wrapped prose in a box that
// holds it, and the same text shrunk to fit a box that does not. The font is the built-in mini
// font, on a recording GPU context.
#include "engine/core/RenderContext.h"
#include "engine/display/QuadBatch.h"
#include "engine/text/BitmapFont.h"
#include "platform/PostToLoop.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct Engine {
    Engine()
    {
        stage3D = platform::Stage3D::recording();
        stage3D->requestContext3D();
        platform::PostToLoop::runPending();
        context = stage3D->context3D();
        context->configureBackBuffer(320, 240, 0, false);
        renderContext = base::make<engine::core::RenderContext>();
        renderContext->makeCurrent();
        renderContext->setContext3D(context);
        font = std::make_shared<engine::text::BitmapFont>();
    }
    std::shared_ptr<platform::Stage3D> stage3D;
    std::shared_ptr<platform::Context3D> context;
    std::shared_ptr<engine::core::RenderContext> renderContext;
    std::shared_ptr<engine::text::BitmapFont> font;
};

std::string prose()
{
    const std::string words[] = {"ninja ", "scroll ", "chakra ", "leaf ", "village ", "mission ", "rank ", "S "};
    std::string text;
    for (std::size_t i = 0; text.size() < 1000; ++i) text += words[(i * 7) % 8];
    text.resize(1000);
    return text;
}

void BM_ArrangeChars(benchmark::State& state)
{
    Engine engine;
    const std::string text = prose();
    const double height = state.range(0) ? 2000 : 60; // fits, or shrinks until it fits
    for (auto _ : state) {
        const auto& placed = engine.font->arrangeChars(400, height, text, -1, "left", "top", true, true);
        benchmark::DoNotOptimize(placed.size());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ArrangeChars)->Arg(1)->Arg(0);

void BM_FillQuadBatch(benchmark::State& state)
{
    Engine engine;
    const std::string text = prose();
    engine::display::QuadBatch batch;
    for (auto _ : state) {
        batch.reset();
        engine.font->fillQuadBatch(batch, 400, 2000, text, -1, 0xFFFFFF, "center", "center", false, true);
        benchmark::DoNotOptimize(batch.numQuads());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FillQuadBatch);

} // namespace

BENCHMARK_MAIN();
