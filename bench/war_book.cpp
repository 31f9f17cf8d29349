// The collection book "0106" on its equipment tab over every equipment id of the placeholder
// content, all listed in the player's history, on the recording GPU backend with the content's
// atlases, tables and per-id pictures and the built data managers. The board is short (400 pixels
// high) so that the grid scrolls.
//
// - BM_WarBookEquipBuild: each iteration builds the equipment grid again (createLscEquip), then one
//   frame and its drawing; counters build_ms, frame_ms, allocs/build, entries and draw_calls (they
//   follow the grid's layers, not its entries).
// - BM_WarBookEquipScroll: each iteration one frame of the grid moving by 7 pixels, turning at
//   either end, drawing included; counters frame_us, allocations/frame (must be 0: scrolling
//   allocates nothing) and draw_calls.
// - BM_WarBookVisits: each iteration opens the page on its equipment tab and disposes it, ten
//   times; what is left after ten against after one (GPU resources, textures, texture pools,
//   interface atlases, display objects on the stage; each must be 0).
#include "tools/dattool/DatTableWriter.h"

#include "engine/core/RenderSupport.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/warbook/WarBookPage.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "support/AllocationCounter.h"
#include "support/LayerListBench.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::warbook::WarBookPage;

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<WarBookPage> page;
    std::size_t ids = 0;

    Setting() : PageKit("war-book")
    {
        qz::common::Constants::MainBoardHeight = 400;
        for (std::int32_t kind = 0; kind < 3; ++kind) {
            auto hist = base::make<qz::net::data::player::HistoryRes>();
            hist->id = kind;
            if (kind == 1) {
                for (const auto id : qz::common::dat::DatTool::getAllEquipId(true)) {
                    hist->self.array.push_back(base::Value(id));
                    ++ids;
                }
            }
            qz::ui::data::ManagerSupport::save("HistoryRes" + std::to_string(kind), base::Value(hist));
        }
        settle();
    }
    ~Setting()
    {
        if (page) close();
        support->dispose();
    }
    void open()
    {
        page = base::make<WarBookPage>();
        stage->addChild(page);
        settle();
        page->tabPanel()->setSelectIndex(1);
        settle();
        if (!page->lscEquip() || std::size_t(page->lscEquip()->numElements()) != ids) std::abort();
    }
    void close()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
    }
};

void BM_WarBookEquipBuild(benchmark::State& state)
{
    Setting setting;
    setting.open();
    layer_list_bench::buildList(state, setting, [&] { setting.page->createLscEquip(); });
    state.counters["entries"] = double(setting.page->lscEquip()->numElements());
}
BENCHMARK(BM_WarBookEquipBuild)->Unit(benchmark::kMillisecond);

void BM_WarBookEquipScroll(benchmark::State& state)
{
    Setting setting;
    setting.open();
    auto& grid = *setting.page->lscEquip();
    const double end = grid.maxVerticalScrollPosition();
    if (end <= 0) {
        state.SkipWithError("the grid does not scroll");
        return;
    }
    // Warm: the grid run end to end once, so that every object has been culled and shown.
    double y = 0, step = 7;
    const auto move = [&] {
        y += step;
        if (y >= end || y <= 0) {
            step = -step;
            y = std::clamp(y, 0.0, end);
        }
        grid.setVerticalScrollPosition(y);
    };
    for (int i = 0; i < int(2 * end / 7) + 2; ++i) {
        move();
        setting.frame();
        setting.draw();
    }
    std::size_t allocations = 0, frames = 0;
    double seconds = 0;
    std::int32_t drawCalls = 0;
    for (auto _ : state) {
        move();
        const std::size_t before = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        drawCalls = std::max(drawCalls, setting.support->drawCount());
        ++frames;
    }
    state.counters["frame_us"] = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["allocations/frame"] = frames ? double(allocations) / double(frames) : 0;
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_WarBookEquipScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_WarBookVisits(benchmark::State& state)
{
    Setting setting;
    layer_list_bench::openAndGo(state, setting, 10);
}
BENCHMARK(BM_WarBookVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
