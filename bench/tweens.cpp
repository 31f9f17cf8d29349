// The animation clock's frame work: 10,000 endless tweens, two properties each, advanced by one
// juggler per frame, which must not allocate once warm.
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "support/AllocationCounter.h"

namespace {

using engine::animation::Juggler;
using engine::animation::Transitions;
using engine::animation::Tween;

class Leaf : public engine::display::DisplayObject {
public:
    base::Rectangle getBounds(const DisplayObject*) const override { return {}; }
    void render(engine::core::RenderSupport&, double) override {}
};

constexpr int kTweens = 10000;

// 10,000 leaves, each moved and faded back and forth for ever by its own tween; the tweens'
// lengths differ so that their cycles end in different frames.
void runTweens(benchmark::State& state, const char* transition, bool roundToInt)
{
    Juggler juggler;
    std::vector<std::shared_ptr<Leaf>> leaves;
    leaves.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        auto leaf = base::make<Leaf>();
        auto tween = base::make<Tween>(leaf, 0.5 + (i % 50) * 0.01, transition);
        tween->animate("x", 300);
        tween->animate("alpha", 0);
        tween->setRepeatCount(0);
        tween->setReverse(true);
        tween->setRoundToInt(roundToInt);
        juggler.add(tween);
        leaves.push_back(std::move(leaf));
    }
    juggler.advanceTime(1.0 / 60); // start values read, nothing left to warm

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        juggler.advanceTime(1.0 / 60);
        allocations += gAllocations - before;
    }
    benchmark::DoNotOptimize(leaves.front()->x());
    state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    state.counters["tweens"] = kTweens;
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kTweens);
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated");
}

void BM_Tweens10000Linear(benchmark::State& state)
{
    runTweens(state, Transitions::LINEAR, false);
}
BENCHMARK(BM_Tweens10000Linear);

void BM_Tweens10000ElasticRounded(benchmark::State& state)
{
    runTweens(state, Transitions::EASE_IN_OUT_ELASTIC, true);
}
BENCHMARK(BM_Tweens10000ElasticRounded);

} // namespace

BENCHMARK_MAIN();
