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
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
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
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "support/GameLayer.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::qiyu::leitai::LeitaiPaiHangWindow;

constexpr std::int32_t kFights = 1000;
// Pixels a frame: not a divisor of the row height, so rows change on most frames, not all.
constexpr double kStep = 37;

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<LeitaiPaiHangWindow> window;
    double y = 0;
    double direction = 1;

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

    // One frame of the scroll, turning at either end; whether it turned at the top.
    bool step()
    {
        const auto& list = window->list();
        const double end = list->maxVerticalScrollPosition();
        y += direction * kStep;
        bool home = false;
        if (y >= end) {
            y = end;
            direction = -1;
        } else if (y <= 0) {
            y = 0;
            direction = 1;
            home = true;
        }
        list->setVerticalScrollPosition(y);
        frame();
        draw();
        return home;
    }

    // The top to the end and back; the frames it took.
    std::size_t pass()
    {
        std::size_t frames = 1;
        while (!step()) ++frames;
        return frames;
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

void BM_RingReportsScroll(benchmark::State& state)
{
    Setting setting;
    const std::size_t passFrames = setting.pass();
    const std::size_t objectsAfterOne = objectsIn(*setting.window);
    const std::size_t resourcesAfterOne = setting.resources();
    for (int i = 1; i < 10; ++i) setting.pass();
    const std::size_t objectsAfterTen = objectsIn(*setting.window);
    const std::size_t resourcesAfterTen = setting.resources();

    double seconds = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setting.step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const auto& list = setting.window->list();
    state.counters["rows"] = double(list->dataProvider()->length());
    state.counters["renderers"] = double(list->dataViewPort()->activeRenderers().size());
    state.counters["pass_frames"] = double(passFrames);
    state.counters["frame_us"] = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["objects_1_pass"] = double(objectsAfterOne);
    state.counters["objects_10_passes"] = double(objectsAfterTen);
    state.counters["resources_1_pass"] = double(resourcesAfterOne);
    state.counters["resources_10_passes"] = double(resourcesAfterTen);
    if (list->dataProvider()->length() != kFights) state.SkipWithError("the window does not list every fight");
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen)
        state.SkipWithError("display objects or GPU resources grow with the passes");
}
BENCHMARK(BM_RingReportsScroll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
