// The mind-art upgrade page "01010401" over a bag of 1,000 members and 1,000 souls (the content's
// heroes and their souls in turn, every member at level 1 outside the battle team) on the recording
// GPU backend, with the content's atlases, tables (its "Jue" levels) and per-id pictures
// (made from content/ into a temporary storage root) and the built data managers; the attack art
// at level 1 with 0 of 20 gathered is the one handed over.
//
// - BM_XinFaUpOpen: each iteration opens the page on the stage with the bag stored and runs frames
//   until both lists hold their 1,000 rows, then disposes it; counters: open_ms (until the lists
//   are filled and drawn), rows_left, rows_right.
// - BM_XinFaUpLists: each iteration hands the open page the bag again under "RoleBagData" (both
//   lists made anew), then one frame and its drawing; counters: lists_ms (the delivery alone),
//   frame_ms (the frame after it), allocs/delivery.
// - BM_XinFaUpFeed: 100 iterations, each one feeding tap (setCellSelected with a row's record as
//   the rows report it, souls and members in turn, every 37th row so that all grades are fed) and
//   the frame that shows the new preview; counters: tap_us (the tap alone: the carry, the texts,
//   the bar, both lists flattened), frame_us, allocs/tap, level_added (how far the taps carried).
// The recording backend keeps no log of calls (a real device has none).
#include "tools/dattool/DatTableWriter.h"

#include "base/Json.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/XinFaDataManager.h"
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "support/LayerListBench.h"

namespace {

using qz::ui::displays::xinfa::XinFaUpWindow;

constexpr int kItems = 1000;

// The content's heroes that have a grade: members and souls cycle through them.
constexpr int kHeroes[] = {10000001, 10000002, 10000003, 10000004, 10000005, 10000006,
                           10000123, 10000201, 10000202, 10000203, 10000204, 10000205};

base::Value bag()
{
    base::Value roles = base::Value::array();
    base::Value souls = base::Value::array();
    for (int i = 0; i < kItems; ++i) {
        const int hero = kHeroes[i % std::size(kHeroes)];
        roles.push(base::Value::object({{"role_id", hero}, {"level", 1}}));
        souls.push(base::Value::object({{"id", hero + 1000000}, {"count", 1 + i % 40}}));
    }
    auto made = base::make<qz::net::data::player::RoleBagData>();
    if (!made->fromObject(base::Value::object({{"roles", roles}, {"souls", souls}}))) std::abort();
    return base::Value(made);
}

std::size_t rows(const qz::ui::components::QzList& list)
{
    return list.dataProvider() ? std::size_t(list.dataProvider()->length()) : 0;
}

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<XinFaUpWindow> page;
    base::Value items;

    Setting() : PageKit("xinfa-upgrade"), items(bag())
    {
        // The hero records the rows read, as the game's start reads them.
        qz::game::handlers::GameHandle::getInstance().data()->init();
        qz::ui::data::ManagerSupport::save(XinFaUpWindow::KEY, items);
        settle();
    }

    ~Setting()
    {
        if (page) close();
        support->dispose();
    }

    // Opens the page and runs frames until both lists are filled.
    void open()
    {
        qz::ui::data::manager<qz::ui::data::XinFaDataManager>()->setSelectXinFa(
            base::Json::parse(R"({"level": 1, "soul": 0, "soulMax": 20, "type": 2, "attr": "atk", "value": 10})"));
        page = base::make<XinFaUpWindow>();
        stage->addChild(page);
        for (int i = 0; i < 100 && !filled(); ++i) {
            for (int t = 0; t < 10; ++t) loop->runOnce(0);
            frame();
            draw();
        }
        if (!filled()) std::abort();
    }
    bool filled() const { return page->left() && rows(*page->left()) == kItems && rows(*page->right()) == kItems; }
    void close()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
    }
};

void BM_XinFaUpOpen(benchmark::State& state)
{
    Setting setting;
    setting.open(); // the atlas and the text engine's pages made once for the run
    setting.close();
    double seconds = 0;
    std::size_t opens = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setting.open();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["rows_left"] = double(rows(*setting.page->left()));
        state.counters["rows_right"] = double(rows(*setting.page->right()));
        setting.close();
        ++opens;
    }
    state.counters["open_ms"] = opens ? seconds * 1e3 / double(opens) : 0;
}
BENCHMARK(BM_XinFaUpOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_XinFaUpLists(benchmark::State& state)
{
    Setting setting;
    setting.open();
    double listSeconds = 0, frameSeconds = 0;
    std::size_t deliveries = 0, allocations = 0;
    for (auto _ : state) {
        const auto before = setting.page->left()->dataProvider();
        const std::size_t allocationsBefore = gAllocations;
        auto start = std::chrono::steady_clock::now();
        setting.page->setData(XinFaUpWindow::KEY, setting.items); // as the data centre delivers it
        listSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - allocationsBefore;
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (setting.page->left()->dataProvider() == before || !setting.filled()) std::abort(); // made anew
        ++deliveries;
    }
    state.counters["lists_ms"] = deliveries ? listSeconds * 1e3 / double(deliveries) : 0;
    state.counters["frame_ms"] = deliveries ? frameSeconds * 1e3 / double(deliveries) : 0;
    state.counters["allocs/delivery"] = deliveries ? double(allocations) / double(deliveries) : 0;
}
BENCHMARK(BM_XinFaUpLists)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_XinFaUpFeed(benchmark::State& state)
{
    Setting setting;
    setting.open();
    const auto members = setting.page->left()->dataProvider();
    const auto souls = setting.page->right()->dataProvider();
    double tapSeconds = 0, frameSeconds = 0;
    std::size_t taps = 0, allocations = 0;
    for (auto _ : state) {
        const bool soul = taps % 2 == 0;
        const auto& list = soul ? souls : members;
        const std::int32_t index = std::int32_t(taps / 2 * 37 % std::size_t(kItems));
        const base::Value record = list->data().elements()[std::size_t(index)];
        const std::size_t allocationsBefore = gAllocations;
        auto start = std::chrono::steady_clock::now();
        setting.page->setCellSelected(soul, index, record);
        tapSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - allocationsBefore;
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++taps;
    }
    if (setting.page->used().keys().empty()) state.SkipWithError("nothing was fed");
    state.counters["tap_us"] = taps ? tapSeconds * 1e6 / double(taps) : 0;
    state.counters["frame_us"] = taps ? frameSeconds * 1e6 / double(taps) : 0;
    state.counters["allocs/tap"] = taps ? double(allocations) / double(taps) : 0;
    state.counters["level_added"] = setting.page->addLevel();
}
BENCHMARK(BM_XinFaUpFeed)->Unit(benchmark::kMicrosecond)->Iterations(100);

} // namespace

BENCHMARK_MAIN();
