// The practice tab of the ninja-way page (XiuXiPanel) with 1,000 items in the bag (the content's
// "Spirit" items in turn: 250 rows of four cells, the last one empty) on the recording GPU backend,
// with the content's atlases, tables and per-id pictures in place: its grid scrolled from its top
// to its end and back, a few rows a frame, each frame validated and drawn.
//
// Before timing, ten passes: the live display objects and GPU resources after ten passes equal
// those after one (otherwise the benchmark fails). Each iteration is one frame of the scroll,
// turning at either end (BM_PracticeGridScroll).
//
// Counters: rows, renderers (the rows that exist), pass_frames, the objects and resources after one
// and ten passes, frame_us (the mean frame) and allocs/frame (the mean allocations of a frame).
#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/rendao/XiuXiPanel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "support/GameLayer.h"
#include "support/ListScroll.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::rendao::XiuXiPanel;

constexpr std::int32_t kItems = 1000;

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<XiuXiPanel> window;

    Setting() : RecordingKit("practice-grid")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        startGameLayer(*this, {"ui2_rendao_xiuxi", "ui_icon"});
        putContentPictures();
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);

        const std::int32_t ids[] = {26000002, 26000003, 26000004, 26000005, 26000010, 26000011, 26000013, 26000017};
        base::Value spirits = base::Value::array();
        for (std::int32_t i = 0; i < kItems; ++i) {
            spirits.push(base::Value::object({{"uid", "sp-" + std::to_string(i)},
                                              {"itemid", ids[i % 8]},
                                              {"teamMember", -1},
                                              {"level", 1 + i % 20}}));
        }
        auto panel = base::make<qz::net::data::player::SpiritPanelData>();
        if (!panel->fromObject(base::Value::object({{"pos", 2}, {"freeUsed", 1}, {"spirits", spirits}}))) std::abort();
        qz::ui::data::ManagerSupport::save("openRenDaoPage", base::Value(panel));

        window = base::make<XiuXiPanel>(400);
        stage->addChild(window);
        for (int i = 0; i < 20; ++i) {
            for (int t = 0; t < 10; ++t) loop->runOnce(0);
            frame();
        }
        window->refreshList(); // as a practice result does
        for (int i = 0; i < 20; ++i) {
            for (int t = 0; t < 10; ++t) loop->runOnce(0);
            frame();
        }
        if (!window->list()) std::abort();
    }

    ~Setting()
    {
        window->removeFromParent(true);
        support->dispose();
    }

    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

void BM_PracticeGridScroll(benchmark::State& state)
{
    Setting setting;
    scrollListBenchmark(state, setting, std::size_t(kItems / 4 + 1), "the grid does not hold every row");
    // One more pass, untimed, for the allocations of its frames.
    ListScroll<Setting> scroll(setting);
    const std::size_t before = gAllocations;
    const std::size_t frames = scroll.pass();
    state.counters["allocs/frame"] = double(gAllocations - before) / double(frames);
}
BENCHMARK(BM_PracticeGridScroll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
