// The recruit event's score ranking with 1,000 players (RecruitRankPopWindow over the events
// manager's kept ranking) on the recording GPU backend, with the content's atlases and tables in
// place: the list scrolled from its top to its end and back, a few rows a frame, each frame
// validated and drawn.
//
// Before timing, ten passes: the live display objects and GPU resources after ten passes equal
// those after one (otherwise the benchmark fails). Each iteration is one frame of the scroll,
// turning at either end (BM_RecruitRankingScroll).
//
// Counters: rows (the ranked players), renderers (the rows that exist), pass_frames, the objects
// and resources after one and ten passes, and frame_us (the mean frame).
#include "base/Value.h"
#include "engine/core/RenderSupport.h"
#include "kit/core/PopUpManager.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/recruit/RecruitRankPopWindow.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/GameLayer.h"
#include "support/ListScroll.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::qiyu::recruit::RecruitRankPopWindow;

constexpr std::int32_t kPlayers = 1000;

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<RecruitRankPopWindow> window;

    Setting() : RecordingKit("recruit-ranking")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        auto& handle = startGameLayer(*this, {"ui3_recruit_extra_window"});
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);

        base::Value players = base::Value::object();
        for (std::int32_t i = 1; i <= kPlayers; ++i)
            players.set(std::to_string(i), base::Value::object({{"name", "玩家" + std::to_string(i)},
                                                                {"vip", i % 10},
                                                                {"consume", (kPlayers - i) * 30 + i % 7}}));
        auto ranking = base::make<qz::net::data::huodong::ConsumeRankList>();
        if (!ranking->fromObject(base::Value::object(
                {{"players", players}, {"myrank", 15}, {"myconsume", 4800}, {"desc", "招募积分排行"}})))
            std::abort();
        handle.data()->qiyuData->onRecruitRankListRes(ranking);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        frame();
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto shown = std::dynamic_pointer_cast<RecruitRankPopWindow>(popUp)) window = shown;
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

void BM_RecruitRankingScroll(benchmark::State& state)
{
    Setting setting;
    scrollListBenchmark(state, setting, kPlayers, "the window does not list every player");
}
BENCHMARK(BM_RecruitRankingScroll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
