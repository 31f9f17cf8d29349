// One frame of a scroll container holding 1,000 children while a finger drags it: the touch, the
// scroller's frame step (velocity sample, follow), the validation of the scroller and of the view
// port with its vertical layout of every child. The warm-up drags the content 600 pixels up, and
// the benchmark stops with an error unless that scrolled it; then the finger goes up and down over
// 500 pixels, so every frame moves the content and it never reaches its top edge. Counts
// allocations per frame, which must stay at none.
#include "engine/animation/Juggler.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/Scroller.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/ValidationQueue.h"
#include "kit/layout/VerticalLayout.h"
#include "kit/system/DeviceCapabilities.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "support/AllocationCounter.h"

namespace {

constexpr int kChildren = 1000;

void BM_ScrollContainerFrameWhileDragging(benchmark::State& state)
{
    auto clock = std::make_shared<platform::ManualClock>();
    platform::Loop::reset(clock);
    kit::system::DeviceCapabilities::setDpi(326);
    auto stage = base::make<engine::display::Stage>(640, 960);
    auto juggler = base::make<engine::animation::Juggler>();
    kit::core::ValidationQueue::resetInstance();
    kit::core::CurrentEngine::use(stage, juggler);
    auto touches = base::make<engine::core::TouchProcessor>(stage);

    auto container = base::make<kit::controls::ScrollContainer>();
    container->setLayout(base::make<kit::layout::VerticalLayout>());
    for (int i = 0; i < kChildren; ++i) container->addChild(base::make<engine::display::Quad>(600, 40, 0x336699));
    container->setSize(640, 960);
    stage->addChild(container);

    auto frame = [&] {
        platform::Loop::instance().step(16);
        touches->advanceTime(0.016);
        stage->advanceTime(0.016);
        juggler->advanceTime(0.016);
    };
    frame();
    touches->enqueue(0, engine::events::TouchPhase::BEGAN, 320, 900);
    frame();
    double y = 900;
    double dy = -8;
    for (int i = 0; i < 75; ++i) { // past the drag threshold; the lists reach their working size
        touches->enqueue(0, engine::events::TouchPhase::MOVED, 320, y += dy);
        frame();
    }
    // An error before the loop skips it.
    if (container->scroller()->verticalScrollPosition() < 500) state.SkipWithError("the drag did not scroll");

    std::size_t allocations = 0;
    for (auto _ : state) {
        if (y <= 300 || y >= 800) dy = -dy;
        touches->enqueue(0, engine::events::TouchPhase::MOVED, 320, y += dy);
        const std::size_t before = gAllocations;
        frame();
        allocations += gAllocations - before;
    }
    benchmark::DoNotOptimize(container->scroller()->verticalScrollPosition());
    if (state.iterations() > 0) state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    state.counters["children"] = kChildren;

    stage->removeChildren(0, -1, true);
    touches->dispose();
    kit::core::CurrentEngine::setSource({});
    kit::system::DeviceCapabilities::reset();
    platform::Loop::reset();
}
BENCHMARK(BM_ScrollContainerFrameWhileDragging);

} // namespace

BENCHMARK_MAIN();
