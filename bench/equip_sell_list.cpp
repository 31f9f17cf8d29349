// The equipment selling page "02010203" over a bag of 1,000 pieces (the twelve pieces of the
// placeholder content's "ZhuangBei" in turn, some worn, some refined) on the recording GPU backend,
// with the content's atlases, tables and per-id pictures (made from content/ into a temporary
// storage root) and the built data managers.
//
// - BM_SellListBuild: each iteration lists the bag again (createBagList: the sell list's rows
//   from the bag, 1,000 layered rows made and filed into the list's layers), then one frame and
//   its drawing; counters: build_ms (the call alone), frame_ms (the frame after it), allocs/build,
//   rows, draw_calls.
// - BM_SellListScroll: each iteration is one frame of the list moving by 7 pixels, turning at
//   either end, drawing included; counters: frame_us and allocations/frame (must be 0) of the
//   frames that bring no text in or out of the window (a text coming in draws again),
//   row_in_frame_us and row_in_frames of the others, draw_calls (the most of any frame).
// - BM_SellPageOpenAndGo: each iteration opens the page on the stage (its atlas, the build, the
//   rows and their pictures) and disposes it; counters: open_ms, and what is left once the page
//   is gone against before it came (after a first page, whose drawing buffers stay for the run):
//   GPU resources, textures, texture pools, interface atlases and display objects on the stage
//   (each must be 0).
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
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/equip/EquipSellElementRender.h"
#include "qz/ui/displays/equip/EquipSellPage.h"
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

using qz::ui::displays::equip::EquipSellPage;

constexpr int kPieces = 1000;

// The bag: the content's twelve pieces (odd ids 22010011 to 22030041) in turn.
std::shared_ptr<qz::net::data::player::EquipBagData> bag()
{
    const int ids[] = {22010011, 22010021, 22010031, 22010041, 22020011, 22020021,
                       22020031, 22020041, 22030011, 22030021, 22030031, 22030041};
    base::Value equips = base::Value::array();
    for (int i = 0; i < kPieces; ++i) {
        equips.push(base::Value::object({{"uid", "eq-" + std::to_string(i)},
                                         {"itemid", ids[i % 12]},
                                         {"strength", 1 + i % 40},
                                         {"shenjia", 20 + 7 * i},
                                         {"jingLianLevel", i % 11},
                                         {"advanceLevel", i % 7},
                                         {"teamMember", i % 9 == 0 ? i % 4 : -1}}));
    }
    auto made = base::make<qz::net::data::player::EquipBagData>();
    if (!made->fromObject(base::Value::object({{"equips", equips}}))) std::abort();
    return made;
}

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<EquipSellPage> page;

    Setting() : PageKit("equip-sell")
    {
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag()));
        qz::ui::data::manager<qz::ui::data::EquipDataManager>()->selectType = -1;
        settle();
    }

    ~Setting()
    {
        if (page) close();
        support->dispose();
    }

    void open()
    {
        page = base::make<EquipSellPage>();
        stage->addChild(page);
        settle();
        if (!page->list() || page->cells().size() != std::size_t(kPieces)) std::abort();
    }
    void close()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
    }
};

void BM_SellListBuild(benchmark::State& state)
{
    Setting setting;
    setting.open();
    layer_list_bench::buildList(state, setting, [&] { setting.page->createBagList(); });
    state.counters["rows"] = double(setting.page->cells().size());
}
BENCHMARK(BM_SellListBuild)->Unit(benchmark::kMillisecond);

void BM_SellListScroll(benchmark::State& state)
{
    Setting setting;
    setting.open();
    layer_list_bench::scrollList(state, setting, *setting.page->list());
}
BENCHMARK(BM_SellListScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_SellPageOpenAndGo(benchmark::State& state)
{
    Setting setting;
    layer_list_bench::pageVisits(state, setting, 1);
}
BENCHMARK(BM_SellPageOpenAndGo)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
