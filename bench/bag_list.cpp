// The bag page "0105" over an item bag of 1,000 entries of its first group (the placeholder
// content's gift packs, chests, keys and a dynamic pack in turn) on the recording GPU backend, with
// the content's atlases, tables and per-id pictures (made from content/ into a temporary storage
// root) and the built data managers.
//
// - BM_BagListBuild: each iteration lists the group again (createBagList: the list of 1,000 rows,
//   those within reach of its window made and filed into its layers), then one frame and its
//   drawing; counters: build_ms (the call alone), frame_ms (the frame after it), allocs/build, rows,
//   rows_held, draw_calls.
// - BM_BagListScroll: each iteration is one frame of the list moving by 7 pixels, turning at
//   either end, drawing included; counters: frame_us and allocations/frame (must be 0) of the
//   frames that bring no text in or out of the window and make or drop no row, row_in_frame_us and
//   row_in_frames of the others, draw_calls (the most of any frame).
// - BM_BagDeliveryRebuild: each iteration hands the page the bag again under "BagData" (the regrouping)
//   and runs the frame that rebuilds the list at its scroll position; counters: delivery_ms (the
//   delivery, the frame and its drawing), rows.
// - BM_BagPageVisits: each iteration opens the page on the stage and disposes it, ten times;
//   counters: open_ms, and what is left after ten visits against after one (GPU resources,
//   textures, texture pools, interface atlases, display objects on the stage; each must be 0).
// The recording backend keeps no log of calls (a real device has none).
#include "AtlasManifest.h"
#include "tools/dattool/DatTableWriter.h"

#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/common/layerScrollController/RowWindowContainer.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/bag/BagPanel.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/LayerListBench.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::bag::BagPanel;

constexpr int kItems = 1000;

// The bag: the content's packs, chests and keys of the first group in turn, every thirteenth a
// dynamic pack.
std::shared_ptr<qz::net::data::player::ItemBagData> bag()
{
    const int ids[] = {23000001, 23000002, 23000059, 23000101, 23000201, 25020001,
                       25020002, 25020003, 25020004, 25030001, 25030002, 25030003};
    base::Value items = base::Value::array();
    for (int i = 0; i < kItems; ++i) {
        base::Value item = base::Value::object({{"uid", "it-" + std::to_string(i)},
                                                {"itemid", i % 13 == 12 ? 23030001 : ids[i % 13 % 12]},
                                                {"quantity", 1 + i % 30}});
        if (i % 13 == 12) {
            item.set("extra",
                     base::Value::object(
                         {{"name", "节日礼包"},
                          {"desc", "节日活动的奖励。"},
                          {"items", base::Value::array({base::Value::object({{"itemid", -1}, {"quantity", 100}})})}}));
        }
        items.push(item);
    }
    auto made = base::make<qz::net::data::player::ItemBagData>();
    if (!made->fromObject(base::Value::object({{"items", items}}))) std::abort();
    return made;
}

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<BagPanel> page;

    Setting() : PageKit("bag-list")
    {
        qz::ui::data::ManagerSupport::save("BagData", base::Value(bag()));
        qz::ui::data::manager<qz::ui::data::BagDataManager>()->selectedType = 0;
        settle();
    }

    ~Setting()
    {
        if (page) close();
        support->dispose();
    }

    void open()
    {
        page = base::make<BagPanel>();
        stage->addChild(page);
        settle();
        if (!page->list() || page->list()->rowCount() != kItems) std::abort();
    }
    void close()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
    }
};

void BM_BagListBuild(benchmark::State& state)
{
    Setting setting;
    setting.open();
    layer_list_bench::buildList(state, setting, [&] { setting.page->createBagList(); });
    state.counters["rows"] = double(setting.page->list()->rowCount());
    state.counters["rows_held"] = double(setting.page->list()->numElements());
}
BENCHMARK(BM_BagListBuild)->Unit(benchmark::kMillisecond);

void BM_BagListScroll(benchmark::State& state)
{
    Setting setting;
    setting.open();
    layer_list_bench::scrollList(state, setting, *setting.page->list());
}
BENCHMARK(BM_BagListScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_BagDeliveryRebuild(benchmark::State& state)
{
    Setting setting;
    setting.open();
    const base::Value items = qz::ui::data::ManagerSupport::storedValue("BagData");
    double seconds = 0;
    std::size_t deliveries = 0;
    for (auto _ : state) {
        const auto before = setting.page->list();
        const auto start = std::chrono::steady_clock::now();
        setting.page->setData("BagData", items); // as the data centre delivers it
        setting.frame();
        setting.draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (setting.page->list() == before) std::abort(); // rebuilt in that frame
        ++deliveries;
    }
    state.counters["rows"] = double(setting.page->list()->rowCount());
    state.counters["delivery_ms"] = deliveries ? seconds * 1e3 / double(deliveries) : 0;
}
BENCHMARK(BM_BagDeliveryRebuild)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BagPageVisits(benchmark::State& state)
{
    Setting setting;
    layer_list_bench::openAndGo(state, setting, 10);
}
BENCHMARK(BM_BagPageVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
