// What a hostile server's long values cost the loop, each road timed turn by turn as the loop runs
// it, on the recording GPU backend with the content's atlases, tables and pictures:
//
// - BM_LongPlayerName/N: a player record whose name is N bytes (1 MiB, 15 MiB), delivered as
//   "playerData" to the main screen's title bar on the stage (the name of its information block,
//   which shrinks its text to fit), then the frame that draws it.
// - BM_LongBag/N: a bag reply of N items (20,000: about 2.7 MB of JSON) on the bag page open on
//   its first group: the reply decoded and dispatched through the network client to the item
//   module's listener, the bag data manager and the page (the turn the reply arrives in), then the
//   frame that lists the group (a frame later, as the page defers it), then a frame scrolled to
//   the list's end.
//
// Counters: longest_turn_ms (wall clock) and longest_turn_cpu_ms (the loop thread's processor
// time) of those turns, peak_mb (the peak resident memory above what it was before the road), and
// for the bag rows (the group's) and rows_held (the rows the list holds at the end).
#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/mod/ModItem.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/URLLoaderApi.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/RowWindowContainer.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/bag/BagPanel.h"
#include "qz/ui/displays/title/BaseInfoView.h"
#include "qz/ui/displays/title/TitleBars.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "support/LayerListBench.h"

namespace {

// The process's resident memory now, or its peak, in MB.
double residentMB(const char* key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024;
    }
    return 0;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Times turns of the loop and the memory the road takes above where it began.
struct Road {
    double longestMs = 0, longestCpuMs = 0, baseMB = 0;

    Road()
    {
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        baseMB = residentMB("VmRSS:");
    }
    void turn(const std::function<void()>& run)
    {
        const double cpu = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        run();
        longestMs = std::max(
            longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        longestCpuMs = std::max(longestCpuMs, threadCpuMs() - cpu);
    }
    void report(benchmark::State& state) const
    {
        state.counters["longest_turn_ms"] = longestMs;
        state.counters["longest_turn_cpu_ms"] = longestCpuMs;
        state.counters["peak_mb"] = residentMB("VmHWM:") - baseMB;
    }
};

void BM_LongPlayerName(benchmark::State& state)
{
    layer_list_bench::PageKit kit("long-name");
    auto bar = base::make<qz::ui::displays::title::TitleInfoUI>();
    kit.stage->addChild(bar);
    kit.settle();
    auto player = base::make<qz::net::data::player::PlayerData>();
    player->level = 60;
    player->name = "漩涡鸣人";
    bar->setData("playerData", base::Value(player));
    kit.frame();
    kit.draw();
    for (auto _ : state) {
        auto hostile = base::make<qz::net::data::player::PlayerData>();
        hostile->level = 60;
        std::string name;
        name.reserve(std::size_t(state.range(0)));
        while (name.size() < std::size_t(state.range(0))) name += "宇智波佐助 ";
        hostile->name = std::move(name);
        Road road;
        road.turn([&] { bar->setData("playerData", base::Value(hostile)); }); // as the data centre delivers it
        road.turn([&] {
            kit.frame();
            kit.draw();
        });
        road.report(state);
        // The information block's name holds it whole (the main screen's bar has no name field of its own).
        const auto* info = bar->infoView().get();
        if (!info || !info->nameText() || info->nameText()->text().size() < std::size_t(state.range(0))) std::abort();
    }
    bar->removeFromParent(true);
    kit.support->dispose();
}
BENCHMARK(BM_LongPlayerName)->Arg(1 << 20)->Arg(15 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bag reply of `count` items, as the server sends it to the item module's bag request.
std::string bagReply(std::int32_t count)
{
    const std::int32_t ids[] = {23000001, 23000201, 25020001, 25020002, 25020003, 25030001, 25030002, 25010001};
    base::Value items = base::Value::array();
    for (std::int32_t i = 0; i < count; ++i) {
        items.push(base::Value::object({{"uid", "it-" + std::to_string(100000 + i)},
                                        {"itemid", ids[i % 8]},
                                        {"quantity", 1 + i % 30},
                                        {"bind", i % 2},
                                        {"expire", 0},
                                        {"extra", base::Value::object()}}));
    }
    const base::Value reply = base::Value::array(
        {base::Value::object({{"mod", 7}, {"act", 1}, {"data", base::Value::object({{"items", items}})}})});
    return *base::Json::stringify(reply);
}

void BM_LongBag(benchmark::State& state)
{
    using qz::ui::displays::bag::BagPanel;
    layer_list_bench::PageKit kit("long-bag");
    auto client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
    // The processor holds its listener weakly: the benchmark keeps it, as the game's modules do.
    const auto listener = std::make_shared<qz::game::mod::ModItem>();
    client->modItem()->listener = listener;
    // The page open on its first group over a bag of a few items.
    qz::ui::data::manager<qz::ui::data::BagDataManager>()->selectedType = 0;
    const base::Value few = *qz::net::client::URLLoaderApi::decodeReply(bagReply(8));
    client->modItem()->sucFunction(few);
    auto page = base::make<BagPanel>();
    kit.stage->addChild(page);
    kit.settle();
    if (!page->list()) std::abort();
    const std::string text = bagReply(std::int32_t(state.range(0)));
    for (auto _ : state) {
        Road road;
        road.turn([&] {
            const auto reply = qz::net::client::URLLoaderApi::decodeReply(text);
            if (!reply) std::abort();
            client->modItem()->sucFunction(*reply);
            // The data centre delivers "BagData" to the screens on its board; the page here stands
            // on the stage beside it, so it is handed the bag as a delivery hands it.
            page->setData("BagData", qz::ui::data::ManagerSupport::storedValue("BagData"));
        });
        road.turn([&] {
            kit.frame();
            kit.draw();
        });
        road.turn([&] {
            page->list()->setVerticalScrollPosition(page->list()->maxVerticalScrollPosition());
            kit.frame();
            kit.draw();
        });
        road.report(state);
        state.counters["rows"] = double(page->list()->rowCount());
        state.counters["rows_held"] = double(page->list()->endHeld() - page->list()->firstHeld());
        state.counters["reply_mb"] = double(text.size()) / (1 << 20);
        if (page->list()->rowCount() < state.range(0) / 2) std::abort();
    }
    page->removeFromParent(true);
    kit.support->dispose();
}
BENCHMARK(BM_LongBag)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
