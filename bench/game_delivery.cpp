// The game handle's delivery of one value under a data key bound to 6 screen classes, with 20
// screens on the page board (two of each of 10 classes; the bound ones found by walking the board).
// Reports the allocations per delivery, which must be none once the key is stored.
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/AllocationCounter.h"

namespace {

using qz::game::handlers::GameHandle;

template <int N>
class Screen final : public engine::display::Sprite, public qz::game::handlers::DataScreen {
public:
    bool inStage() const override { return true; }
    void setData(std::string_view, const base::Value& data) override { last_ = data; }

private:
    base::Value last_;
};

template <int N>
GameHandle::ScreenClass screenClass()
{
    return GameHandle::ScreenClass::of<Screen<N>>();
}

template <int... N>
void addScreens(engine::display::Sprite& board, std::integer_sequence<int, N...>)
{
    (board.addChild(base::make<Screen<N>>()), ...);
}

void BM_DataToUI(benchmark::State& state)
{
    qz::common::Services::reset();
    GameHandle& handle = GameHandle::getInstance();
    handle.init(base::make<engine::display::Sprite>(), 0);
    auto board = handle.ui()->stageView();
    addScreens(*board, std::make_integer_sequence<int, 10>{});
    addScreens(*board, std::make_integer_sequence<int, 10>{});
    const std::string key = "bagItemList";
    handle.registerUiWithData(key, screenClass<9>());
    handle.registerUiWithData(key, screenClass<4>());
    handle.registerUiWithData(key, screenClass<7>());
    handle.registerUiWithData(key, screenClass<5>());
    handle.registerUiWithData(key, screenClass<8>());
    handle.registerUiWithData(key, screenClass<6>());
    const base::Value record(base::make<base::Object>());
    handle.dataToUI(key, record); // the key is stored from here on

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        handle.dataToUI(key, record);
        allocations += gAllocations - before;
    }
    state.counters["allocs/delivery"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    qz::common::Services::reset();
}
BENCHMARK(BM_DataToUI);

} // namespace

BENCHMARK_MAIN();
