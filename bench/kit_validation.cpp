// The control kit's frame work: 1,000 controls on the stage, each invalidated, validated by the
// queue in one juggler frame. Steady-state frames must not allocate.
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/KitControl.h"
#include "kit/core/ValidationQueue.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "support/AllocationCounter.h"

namespace {

using kit::core::KitControl;

constexpr int kControls = 1000;

// A control whose draw measures itself, as a label or an icon does.
class Cell : public KitControl {
public:
    int draws = 0;

protected:
    void draw() override
    {
        ++draws;
        const double w = isInvalid(INVALIDATION_FLAG_DATA) ? 120 : 100;
        setSizeInternal(w, 40, false);
    }
};

// `panels` containers holding the rest of the 1,000 controls in equal shares (none: every
// control directly on the stage). Each frame every control is invalidated, children first, so
// that each panel is queued after its children and must go before them.
void runFrames(benchmark::State& state, int panels)
{
    auto stage = base::make<engine::display::Stage>(640, 960);
    auto juggler = base::make<engine::animation::Juggler>();
    kit::core::ValidationQueue::resetInstance();
    kit::core::CurrentEngine::use(stage, juggler);

    std::vector<std::shared_ptr<Cell>> order; // invalidation order
    order.reserve(kControls);
    if (panels == 0) {
        for (int i = 0; i < kControls; ++i)
            order.push_back(std::static_pointer_cast<Cell>(stage->addChild(base::make<Cell>())));
    } else {
        const int perPanel = kControls / panels - 1;
        for (int p = 0; p < panels; ++p) {
            auto panel = base::make<Cell>();
            stage->addChild(panel);
            for (int c = 0; c < perPanel; ++c)
                order.push_back(std::static_pointer_cast<Cell>(panel->addChild(base::make<Cell>())));
            order.push_back(panel);
        }
    }
    auto frame = [&] {
        for (const auto& cell : order) cell->invalidate(KitControl::INVALIDATION_FLAG_DATA);
        juggler->advanceTime(1.0 / 60);
    };
    for (int i = 0; i < 3; ++i) frame(); // the queue's lists reach their working size

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        frame();
        allocations += gAllocations - before;
    }
    benchmark::DoNotOptimize(order.front()->draws);
    state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    state.counters["controls"] = double(order.size());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(order.size()));
    if (order.front()->draws != int(state.iterations()) + 3)
        state.SkipWithError("a control was not drawn once a frame");
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated");
    kit::core::CurrentEngine::setSource({});
}

void BM_Validate1000FlatControls(benchmark::State& state)
{
    runFrames(state, 0);
}
BENCHMARK(BM_Validate1000FlatControls);

void BM_Validate1000ControlsIn100Panels(benchmark::State& state)
{
    runFrames(state, 100);
}
BENCHMARK(BM_Validate1000ControlsIn100Panels);

} // namespace

BENCHMARK_MAIN();
