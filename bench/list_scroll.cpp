// One frame of a list scrolling through 10,000 rows (and, to show that the cost does not follow
// the row count, 100, 1,000 and 100,000): the list moves by a few pixels, its scroller and data
// view port validate, rows that left the window are handed to rows that came in, and the layout
// places them. Near the end the list jumps back a page or more at once, so that every row is
// handed over in one frame; the warm-up scrolls smoothly only, so the first of those jumps falls
// in the measured frames. Counts allocations per frame (smooth frames and jumps alike), which
// must stay at none once the list has settled; "jumps" counts the jumps measured.
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "kit/controls/List.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/ValidationQueue.h"
#include "kit/data/ListCollection.h"
#include "kit/system/DeviceCapabilities.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/support/QuietRow.h"
#include "support/AllocationCounter.h"

namespace {

using BenchRow = testing_kit::QuietRow<600, 40>; // 40 high, draws nothing

void BM_ListScrollFrame(benchmark::State& state)
{
    const auto rowCount = static_cast<int>(state.range(0));
    auto clock = std::make_shared<platform::ManualClock>();
    platform::Loop::reset(clock);
    kit::system::DeviceCapabilities::setDpi(326);
    auto stage = base::make<engine::display::Stage>(640, 960);
    auto juggler = base::make<engine::animation::Juggler>();
    kit::core::ValidationQueue::resetInstance();
    kit::core::CurrentEngine::use(stage, juggler);

    std::vector<base::Value> items;
    items.reserve(std::size_t(rowCount));
    for (int i = 0; i < rowCount; ++i) items.push_back(base::Value::object({{"label", i}}));
    auto list = base::make<kit::controls::List>();
    list->setItemRendererType(kit::controls::List::RendererClass::of<BenchRow>());
    list->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(std::move(items))));
    list->setSize(640, 960);
    stage->addChild(list);

    auto frame = [&] {
        platform::Loop::instance().step(16);
        stage->advanceTime(0.016);
        juggler->advanceTime(0.016);
    };
    frame();
    // Scroll a stretch first, so that the scratch lists and the map reach their working size.
    double y = 0;
    const double step = 7; // not a divisor of the row height: rows change on most frames, not all
    for (int i = 0; i < 100; ++i) {
        list->setVerticalScrollPosition(y += step);
        frame();
    }

    // Jumps back to 1,000 whenever 1,000 from the end, so that 100 rows (3,040 of scrolling)
    // jump every 150 frames or so.
    const double jumpFrom = list->maxVerticalScrollPosition() - 1000;
    std::size_t allocations = 0, jumps = 0;
    for (auto _ : state) {
        y += step;
        if (y > jumpFrom) {
            y = 1000; // stay clear of both ends
            ++jumps;
        }
        list->setVerticalScrollPosition(y);
        const std::size_t before = gAllocations;
        frame();
        allocations += gAllocations - before;
    }
    benchmark::DoNotOptimize(list->verticalScrollPosition());
    state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    state.counters["rows"] = rowCount;
    state.counters["jumps"] = double(jumps);
    state.counters["renderers"] = double(list->dataViewPort()->activeRenderers().size());
    if (list->verticalScrollPosition() <= 0) state.SkipWithError("the list did not scroll");

    stage->removeChildren(0, -1, true);
    kit::core::CurrentEngine::setSource({});
    kit::system::DeviceCapabilities::reset();
    platform::Loop::reset();
}
BENCHMARK(BM_ListScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
