// One frame of a list scrolling through 10,000 rows (and, to show that the cost does not follow
// the row count, 1,000 and 100,000): the list moves by a few pixels, its scroller and data view
// port validate, rows that left the window are handed to rows that came in, and the layout
// places them. Counts allocations per frame, which must stay at none once the list has settled.
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "kit/controls/List.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/controls/renderers/IListItemRendererOwner.h"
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

#include "../tests/support/AllocationCounter.h"

namespace {

// A row 40 high that keeps its item and draws nothing.
class BenchRow : public kit::core::KitControl, public virtual kit::controls::renderers::IListItemRenderer {
public:
    const base::Value& data() const override { return _data; }
    void setData(const base::Value& value) override
    {
        _data = value;
        invalidate(INVALIDATION_FLAG_DATA);
    }
    std::int32_t index() const override { return _index; }
    void setIndex(std::int32_t value) override { _index = value; }
    std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> owner() const override { return _owner.lock(); }
    void setOwner(std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> value) override { _owner = value; }
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override { _isSelected = value; }
    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    void draw() override { setSizeInternal(600, 40, false); }

private:
    base::Value _data;
    std::int32_t _index = -1;
    std::weak_ptr<kit::controls::renderers::IListItemRendererOwner> _owner;
    bool _isSelected = false;
};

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
    for (int i = 0; i < 200; ++i) {
        list->setVerticalScrollPosition(y += step);
        frame();
    }

    std::size_t allocations = 0;
    for (auto _ : state) {
        y += step;
        if (y > list->maxVerticalScrollPosition() - 1000) y = 1000; // stay clear of both ends
        list->setVerticalScrollPosition(y);
        const std::size_t before = gAllocations;
        frame();
        allocations += gAllocations - before;
    }
    benchmark::DoNotOptimize(list->verticalScrollPosition());
    state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    state.counters["rows"] = rowCount;
    state.counters["renderers"] = double(list->dataViewPort()->activeRenderers().size());
    if (list->verticalScrollPosition() <= 0) state.SkipWithError("the list did not scroll");

    stage->removeChildren(0, -1, true);
    kit::core::CurrentEngine::setSource({});
    kit::system::DeviceCapabilities::reset();
    platform::Loop::reset();
}
BENCHMARK(BM_ListScrollFrame)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
