// The arena ring's fight reports with 1,000 fights (LeitaiPaiHangWindow over the ring's manager) on
// the recording GPU backend, with the content's atlases and tables in place: the list scrolled from
// its top to its end and back, a few rows a frame, each frame validated and drawn.
//
// Before timing, ten passes: the live display objects and GPU resources after ten passes equal
// those after one (otherwise the benchmark fails). Each iteration is one frame of the scroll, turning
// at either end (BM_RingReportsScroll).
//
// Counters: rows (the report's fights), renderers (the rows that exist), pass_frames, the objects and
// resources after one and ten passes, and frame_us (the mean frame).
#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "kit/core/PopUpManager.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ILeitaiManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiPaiHangWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "support/GameLayer.h"
#include "support/ListScroll.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::qiyu::leitai::LeitaiPaiHangWindow;

constexpr std::int32_t kFights = 1000;

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<LeitaiPaiHangWindow> window;

    Setting() : RecordingKit("ring-reports")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        auto& handle = startGameLayer(*this, {"ui3_recruit_extra_window", "ui_number", "ui_ruvath_rank",
                                              "ui4_leitai_page2", "ui_icon", "ui_role_head"});
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);

        base::Value reports = base::Value::array();
        for (std::int32_t i = 0; i < kFights; ++i) {
            const auto side = [i](std::int32_t sid, const char* name) {
                return base::Value::object({{"sid", sid},
                                            {"pid", i},
                                            {"name", name},
                                            {"level", 20 + i % 60},
                                            {"faces", std::to_string(10000001 + i % 6) + ",2"}});
            };
            reports.push(base::Value::object({{"challenger", side(1000 + i % 7, "青山")},
                                              {"defender", side(i % 5, "水影")},
                                              {"rank1", i % 9},
                                              {"rank2", (i + 4) % 9},
                                              {"reportId", 700 + i}}));
        }
        auto list = base::make<qz::net::data::arena::ReportList>();
        if (!list->fromObject(base::Value::object({{"info", "擂台战况"}, {"reports", reports}}))) std::abort();
        handle.data()->leitaiData->onPaiHang(list);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        frame();
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto shown = std::dynamic_pointer_cast<LeitaiPaiHangWindow>(popUp)) window = shown;
        if (!window || !window->list()) std::abort();
    }

    ~Setting() { support->dispose(); }

    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

void BM_RingReportsScroll(benchmark::State& state)
{
    Setting setting;
    scrollListBenchmark(state, setting, kFights, "the window does not list every fight");
}
BENCHMARK(BM_RingReportsScroll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
