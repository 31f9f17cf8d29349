// The display tree's hot paths: a touch hit test and bounds over a tree of 1,000 leaves, and the
// per-frame "enterFrame" broadcast to 10,000 listening objects, which must not allocate once warm.
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

#include "support/AllocationCounter.h"

namespace {

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::display::Stage;

// Times hit tests, bounds and the frame broadcast on trees whose leaves are 20 by 20 squares that
// draw nothing, so no drawing enters the figures. The hit test and bounds benchmarks each get a
// fresh tree from makeTree before their timed loop. The broadcast builds a stage of its own and
// compares the global allocation count before and after each frame.
class Leaf : public DisplayObject {
public:
    base::Rectangle getBounds(const DisplayObject* targetSpace) const override
    {
        const base::Matrix m = getTransformationMatrix(targetSpace);
        // All four corners are needed because rows are turned: a box around two opposite corners
        // would miss the other two.
        const base::Point p[] = {m.transformPoint({0, 0}), m.transformPoint({20, 0}), m.transformPoint({0, 20}),
                                 m.transformPoint({20, 20})};
        // Starting from a corner, not from 0, keeps the origin out of the box: a leaf spanning x
        // 45 to 65 would otherwise give 0 to 65.
        double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const auto& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    void render(engine::core::RenderSupport&, double) override {}
};

// 10 panels of 10 rows of 10 leaves: 1,000 leaves under 111 containers, each placed and scaled.
std::shared_ptr<Sprite> makeTree()
{
    auto root = base::make<Sprite>();
    for (int i = 0; i < 10; ++i) {
        auto panel = base::make<Sprite>();
        // A row is 9 * 5 + 20 = 65 wide, about 71 once scaled, so neighbouring panels overlap at
        // this spacing of 60.
        panel->setX(i * 60.0);
        panel->setScaleX(1.1);
        root->addChild(panel);
        for (int j = 0; j < 10; ++j) {
            auto row = base::make<Sprite>();
            row->setY(j * 90.0);
            row->setRotation(0.01 * j);
            panel->addChild(row);
            for (int k = 0; k < 10; ++k) {
                auto leaf = base::make<Leaf>();
                leaf->setX(k * 5.0);
                leaf->setY(k * 2.0);
                row->addChild(leaf);
            }
        }
    }
    return root;
}

void BM_HitTestMiss1000(benchmark::State& state)
{
    auto root = makeTree();
    const base::Point nowhere(-500, -500); // tests every leaf
    for (auto _ : state) benchmark::DoNotOptimize(root->hitTest(nowhere, true));
}
BENCHMARK(BM_HitTestMiss1000);

void BM_HitTestFirstPanel1000(benchmark::State& state)
{
    auto root = makeTree();
    // Scaling back gives x 5 / 1.1 = 4.5, left of the second leaf at 5, so only the first leaf of
    // the first row holds the point.
    const base::Point inFirst(5, 5); // found only after the nine panels in front of it
    DisplayObject* hit = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(hit = root->hitTest(inFirst, true));
    // Without this check a miss would still be reported as a valid time.
    if (!hit) state.SkipWithError("the point hit nothing");
}
BENCHMARK(BM_HitTestFirstPanel1000);

void BM_Bounds1000(benchmark::State& state)
{
    auto root = makeTree();
    for (auto _ : state) benchmark::DoNotOptimize(root->getBounds(root.get()));
}
BENCHMARK(BM_Bounds1000);

void BM_BroadcastEnterFrame10000(benchmark::State& state)
{
    auto stage = base::make<Stage>(640, 960);
    double total = 0;
    const engine::events::EventDispatcher::Listener onFrame(
        [&total](engine::events::Event*, const base::Value& data) { total += data.toNumber(); });
    // 100 groups of 99 leaves, every object listening: 10,000 receivers with the groups.
    for (int i = 0; i < 100; ++i) {
        auto group = base::make<Sprite>();
        group->addEventListener(engine::events::Event::ENTER_FRAME, onFrame);
        stage->addChild(group);
        for (int k = 0; k < 99; ++k) {
            auto leaf = base::make<Leaf>();
            leaf->addEventListener(engine::events::Event::ENTER_FRAME, onFrame);
            group->addChild(leaf);
        }
    }
    // Must stay ahead of the loop: allocations made by a first frame would otherwise count and
    // fail the check below.
    stage->advanceTime(1.0 / 60); // warm the scratch lists
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        stage->advanceTime(1.0 / 60);
        allocations += gAllocations - before;
    }
    benchmark::DoNotOptimize(total);
    state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    // 100 groups + 100 * 99 leaves; change it together with the loops above.
    state.counters["receivers"] = 10000;
    // Tests the raw count, so a single allocation fails the run even where the average per frame
    // rounds to nothing.
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated");
}
BENCHMARK(BM_BroadcastEnterFrame10000);

} // namespace

BENCHMARK_MAIN();
