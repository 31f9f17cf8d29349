// The limited-time events page "0901" with 10 events of 20 entries each (a header row, prize and
// exchange rows with two items a side) on the recording GPU backend, with the content's atlases
// and the built data managers.
//
// - BM_RewardOpen: each iteration delivers the events under "rewardPage" (every page replaced,
//   the claimable one and its neighbours built), then one frame and its drawing; counters:
//   open_ms (the delivery alone), frame_ms, allocs/open, built (the pages holding a display).
// - BM_RewardSwipe: each iteration swipes to the next page (as the paged list reports it, then
//   the header's selection), then one frame and its drawing; counters: swipe_ms, frame_ms,
//   allocs/swipe.
// The recording backend keeps no log of calls (a real device has none).
#include "base/Value.h"
#include "engine/core/RenderSupport.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/reward/RewardCell.h"
#include "qz/ui/displays/reward/RewardPage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::reward::RewardPage;

constexpr int kEvents = 10;
constexpr int kEntries = 20;

base::Value item(int id, int num)
{
    return base::Value::object({{"itemId", id}, {"num", num}});
}

base::Value events()
{
    base::Value list = base::Value::array();
    for (int e = 0; e < kEvents; ++e) {
        base::Value prizes = base::Value::array();
        for (int i = 0; i < kEntries; ++i) {
            const bool exchange = i % 2 == 1;
            base::Value entry =
                base::Value::object({{"index", i + 1},
                                     {"prizeType", exchange ? "exchange" : "prize"},
                                     {"state", i % 3},
                                     {"canGainNum", i % 4},
                                     {"desc", "第" + std::to_string(i + 1) + "档奖励"},
                                     {"prize", base::Value::array({item(-2, 5000 + i), item(27010001, 1)})}});
            if (exchange) entry.set("cost", base::Value::array({item(13000002, 10)}));
            prizes.push(entry);
        }
        list.push(base::Value::object({{"id", e + 1},
                                       {"title", "活动" + std::to_string(e + 1)},
                                       {"desc", "活动说明"},
                                       {"priority", e},
                                       {"remainTime", 3600000},
                                       {"prizeNum", e == 3 ? 2 : 0},
                                       {"prizes", prizes}}));
    }
    return base::Value::object({{"huodongs", list}});
}

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<RewardPage> page;
    std::shared_ptr<engine::display::Sprite> game;

    Setting() : RecordingKit("reward-page")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        putContentAtlases();
        support = designScreen();
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        qz::common::Constants::MainBoardHeight = 880;
        page = base::make<RewardPage>();
        stage->addChild(page);
        settle();
        deliver();
        settle();
        if (page->cells().size() != std::size_t(kEvents)) std::abort();
    }
    ~Setting()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
        support->dispose();
    }
    // A new copy each time: the manager puts the header row into each event's own list.
    void deliver() { qz::ui::data::ManagerSupport::deliver("rewardPage", events()); }
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            for (int t = 0; t < 10; ++t) loop->runOnce(0);
            frame();
            draw();
        }
    }
    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }
    int built() const
    {
        int n = 0;
        for (const auto& cell : page->cells()) n += cell->isCreate() ? 1 : 0;
        return n;
    }
};

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RewardOpen(benchmark::State& state)
{
    Setting setting;
    double openSeconds = 0, frameSeconds = 0;
    std::size_t opens = 0, allocations = 0;
    int built = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        auto start = std::chrono::steady_clock::now();
        setting.deliver();
        openSeconds += since(start);
        allocations += gAllocations - before;
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        frameSeconds += since(start);
        built = std::max(built, setting.built());
        ++opens;
    }
    if (built > 3) state.SkipWithError("more than the shown page and its neighbours hold a display");
    state.counters["built"] = built;
    state.counters["open_ms"] = opens ? openSeconds * 1e3 / double(opens) : 0;
    state.counters["frame_ms"] = opens ? frameSeconds * 1e3 / double(opens) : 0;
    state.counters["allocs/open"] = opens ? double(allocations) / double(opens) : 0;
}
BENCHMARK(BM_RewardOpen)->Unit(benchmark::kMillisecond);

void BM_RewardSwipe(benchmark::State& state)
{
    Setting setting;
    double swipeSeconds = 0, frameSeconds = 0;
    std::size_t swipes = 0, allocations = 0;
    std::int32_t next = 0;
    for (auto _ : state) {
        next = (next + 1) % kEvents;
        const std::size_t before = gAllocations;
        auto start = std::chrono::steady_clock::now();
        setting.page->list_scrollHandler(next);
        setting.page->onPageChanged(next, true);
        swipeSeconds += since(start);
        allocations += gAllocations - before;
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        frameSeconds += since(start);
        ++swipes;
    }
    state.counters["swipe_ms"] = swipes ? swipeSeconds * 1e3 / double(swipes) : 0;
    state.counters["frame_ms"] = swipes ? frameSeconds * 1e3 / double(swipes) : 0;
    state.counters["allocs/swipe"] = swipes ? double(allocations) / double(swipes) : 0;
}
BENCHMARK(BM_RewardSwipe)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
