// The layouts' hot paths: a virtual column of 100,000 items answering which indices a scroll
// position shows (fixed heights, and variable heights read from the cache), and full passes over
// 1,000 items (column, row and tiled rows). Once warm a pass with a result record given and a reused
// index vector must not allocate; the counter "allocs" reports allocations per iteration.
#include "engine/display/DisplayObject.h"
#include "kit/layout/HorizontalLayout.h"
#include "kit/layout/TiledRowsLayout.h"
#include "kit/layout/VerticalLayout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "support/AllocationCounter.h"

namespace {

using kit::layout::HorizontalLayout;
using kit::layout::LayoutBoundsResult;
using kit::layout::LayoutItems;
using kit::layout::TiledRowsLayout;
using kit::layout::VerticalLayout;
using kit::layout::ViewPortBounds;

// A leaf whose size is stored as set, as a control's is.
class Item : public engine::display::DisplayObject {
public:
    Item(double w, double h) : w_(w), h_(h) {}
    double width() const override { return w_; }
    void setWidth(double v) override { w_ = v; }
    double height() const override { return h_; }
    void setHeight(double v) override { h_ = v; }
    base::Rectangle getBounds(const engine::display::DisplayObject*) const override { return {x(), y(), w_, h_}; }
    void render(engine::core::RenderSupport&, double) override {}

private:
    double w_;
    double h_;
};

constexpr std::int32_t kVirtualCount = 100000;

void reportAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(gAllocations - before), benchmark::Counter::kAvgIterations);
}

// Scrolled to the given share of the content of 100,000 rows of 40.
void BM_VirtualVerticalVisibleIndices_Fixed(benchmark::State& state)
{
    auto layout = base::make<VerticalLayout>();
    layout->setTypicalItemHeight(40);
    const double scrollY = kVirtualCount * 40.0 * static_cast<double>(state.range(0)) / 100.0;
    std::vector<std::int32_t> indices;
    layout->getVisibleIndicesAtScrollPosition(0, scrollY, 640, 960, kVirtualCount, indices);
    const std::size_t before = gAllocations;
    for (auto _ : state) {
        layout->getVisibleIndicesAtScrollPosition(0, scrollY, 640, 960, kVirtualCount, indices);
        benchmark::DoNotOptimize(indices.data());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_VirtualVerticalVisibleIndices_Fixed)->Arg(0)->Arg(50)->Arg(99);

// Every height cached (rows of 30 to 50): the answer walks the cache from the top.
void BM_VirtualVerticalVisibleIndices_Variable(benchmark::State& state)
{
    auto layout = base::make<VerticalLayout>();
    layout->setTypicalItemHeight(40);
    layout->setHasVariableItemDimensions(true);
    for (std::int32_t i = 0; i < kVirtualCount; ++i)
        layout->resetVariableVirtualCacheAtIndex(i, base::make<Item>(640, 30 + (i * 7) % 21));
    const double scrollY = kVirtualCount * 40.0 * static_cast<double>(state.range(0)) / 100.0;
    std::vector<std::int32_t> indices;
    layout->getVisibleIndicesAtScrollPosition(0, scrollY, 640, 960, kVirtualCount, indices);
    const std::size_t before = gAllocations;
    for (auto _ : state) {
        layout->getVisibleIndicesAtScrollPosition(0, scrollY, 640, 960, kVirtualCount, indices);
        benchmark::DoNotOptimize(indices.data());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_VirtualVerticalVisibleIndices_Variable)->Arg(0)->Arg(50)->Arg(99);

// A virtual pass over 100,000 entries of which 30 have renderers, as a list lays out each frame
// it scrolls.
void BM_VirtualVerticalLayoutPass(benchmark::State& state)
{
    auto layout = base::make<VerticalLayout>();
    layout->setTypicalItemHeight(40);
    layout->setTypicalItemWidth(640);
    LayoutItems items(kVirtualCount);
    for (std::int32_t i = 50000; i < 50030; ++i) items[static_cast<std::size_t>(i)] = base::make<Item>(640, 40);
    ViewPortBounds bounds;
    bounds.explicitWidth = 640;
    LayoutBoundsResult result;
    layout->layout(items, &bounds, &result);
    const std::size_t before = gAllocations;
    for (auto _ : state) {
        layout->layout(items, &bounds, &result);
        benchmark::DoNotOptimize(result.contentHeight);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_VirtualVerticalLayoutPass);

LayoutItems thousandItems()
{
    LayoutItems items;
    for (int i = 0; i < 1000; ++i) items.push_back(base::make<Item>(100 + i % 7, 30 + i % 5));
    return items;
}

// Full passes over the same 1,000 items, once warm.
void runPasses(benchmark::State& state, kit::layout::ILayout& layout, const ViewPortBounds& bounds)
{
    LayoutItems items = thousandItems();
    LayoutBoundsResult result;
    layout.layout(items, &bounds, &result);
    const std::size_t before = gAllocations;
    for (auto _ : state) {
        layout.layout(items, &bounds, &result);
        benchmark::DoNotOptimize(result.contentWidth);
        benchmark::DoNotOptimize(result.contentHeight);
    }
    reportAllocations(state, before);
}

void BM_LayoutThousandItems_Vertical(benchmark::State& state)
{
    auto layout = base::make<VerticalLayout>();
    layout->setUseVirtualLayout(false);
    layout->setGap(4);
    layout->setHorizontalAlign(VerticalLayout::HORIZONTAL_ALIGN_CENTER);
    ViewPortBounds bounds;
    bounds.explicitWidth = 640;
    runPasses(state, *layout, bounds);
}
BENCHMARK(BM_LayoutThousandItems_Vertical);

void BM_LayoutThousandItems_Horizontal(benchmark::State& state)
{
    auto layout = base::make<HorizontalLayout>();
    layout->setUseVirtualLayout(false);
    layout->setGap(4);
    layout->setVerticalAlign(HorizontalLayout::VERTICAL_ALIGN_MIDDLE);
    ViewPortBounds bounds;
    bounds.explicitHeight = 960;
    runPasses(state, *layout, bounds);
}
BENCHMARK(BM_LayoutThousandItems_Horizontal);

void BM_LayoutThousandItems_TiledRows(benchmark::State& state)
{
    auto layout = base::make<TiledRowsLayout>();
    layout->setUseVirtualLayout(false);
    layout->setGap(4);
    layout->setPaging(TiledRowsLayout::PAGING_HORIZONTAL);
    ViewPortBounds bounds;
    bounds.explicitWidth = 640;
    bounds.explicitHeight = 960;
    runPasses(state, *layout, bounds);
}
BENCHMARK(BM_LayoutThousandItems_TiledRows);

} // namespace

BENCHMARK_MAIN();
