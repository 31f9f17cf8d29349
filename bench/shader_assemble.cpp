// Making every standard program ahead (QuadBatch::registerPrograms; drawing makes each only when
// first used): the untextured program and, for each tint, the image vertex program and its 36
// fragment variants, 73 programs in all, each assembled from text, translated to GLSL and uploaded.
// On the recording backend that is the CPU side alone; on headless OpenGL ES through EGL it
// includes the driver compiling and linking each program. Each iteration starts from an empty
// registry, the previous programs disposed.
#include "engine/core/RenderContext.h"
#include "engine/display/QuadBatch.h"
#include "platform/ErrorEvent.h"
#include "platform/PostToLoop.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using engine::display::QuadBatch;

void BM_RegisterStandardPrograms(benchmark::State& state, bool useGl)
{
    platform::PostToLoop::setPoster(nullptr);
    auto stage3D = useGl ? platform::Stage3D::headless() : platform::Stage3D::recording();
    std::string why;
    stage3D->addEventListener(platform::ErrorEvent::ERROR,
                              [&why](platform::Event& e) { why = static_cast<platform::ErrorEvent&>(e).text(); });
    stage3D->requestContext3D();
    platform::PostToLoop::runPending();
    if (!stage3D->context3D()) {
        state.SkipWithError(("no GPU context: " + why).c_str());
        return;
    }
    auto renderContext = base::make<engine::core::RenderContext>();
    renderContext->setContext3D(stage3D->context3D());
    // Every tint, mip-map, repeat, format and smoothing: the last program registerPrograms makes.
    const std::string& lastImageProgram =
        QuadBatch::getImageProgramName(false, false, false, "compressedAlpha", "trilinear");
    bool complete = true;
    for (auto _ : state) {
        renderContext->makeCurrent();
        QuadBatch::registerPrograms();
        complete = complete && renderContext->hasProgram(QuadBatch::QUAD_PROGRAM_NAME) &&
                   renderContext->hasProgram(lastImageProgram);
        state.PauseTiming();
        renderContext->dispose(); // disposes the programs and stops being current
        state.ResumeTiming();
    }
    if (!complete) state.SkipWithError("a standard program is missing");
    state.counters["programs"] = 73;
    state.counters["programs_per_second"] =
        benchmark::Counter(73.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    renderContext->dispose();
    stage3D->context3D()->dispose(false);
    platform::PostToLoop::runPending();
}
BENCHMARK_CAPTURE(BM_RegisterStandardPrograms, recording, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegisterStandardPrograms, egl, true)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
