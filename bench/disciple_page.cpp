// The member list "0101" over a bag of 1,000 members (the content's heroes in turn, levels 1 to 100)
// and 200 souls, on the recording GPU backend, with the content's atlases, tables and per-id
// pictures (made from content/ into a temporary storage root) and the built data managers.
//
// - BM_DiscipleOpen: each iteration makes the page, shows it on the stage with the bag stored and
//   runs frames until the members tab holds its 1,000 rows, then disposes it; counter open_ms.
// - BM_DiscipleCached: each iteration shows the kept page again as the page cache does
//   (createFromCache: the stored bag taken again), then one frame; counter cached_ms.
// - BM_DiscipleTab: each iteration changes the tab (members, realm, souls, fusion in turn) and runs
//   the frame in which the page shows it; counters tab_ms, allocs/tab.
// - BM_DiscipleScroll: the members list scrolled end to end and back, a twentieth of a screen a
//   frame; counters frame_us (a scrolled frame with its drawing), frames.
#include "base/Json.h"
#include "kit/data/ListCollection.h"
#include "qz/common/SwitchConfig.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/team/DisciplePage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "support/AllocationCounter.h"
#include "support/LayerListBench.h"

namespace {

using qz::ui::displays::team::DisciplePage;

constexpr int kMembers = 1000;
constexpr int kSouls = 200;

constexpr int kHeroes[] = {10000001, 10000002, 10000003, 10000004, 10000005, 10000006,
                           1001,     1002,     1003,     10010038, 10010039, 10010040};

base::Value bag()
{
    base::Value roles = base::Value::array();
    base::Value souls = base::Value::array();
    for (int i = 0; i < kMembers; ++i)
        roles.push(base::Value::object({{"role_id", kHeroes[i % std::size(kHeroes)]}, {"level", 1 + i % 100}}));
    for (int i = 0; i < kSouls; ++i)
        souls.push(base::Value::object({{"id", kHeroes[i % std::size(kHeroes)]}, {"count", 1 + i % 40}}));
    auto made = base::make<qz::net::data::player::RoleBagData>();
    if (!made->fromObject(base::Value::object({{"roles", roles}, {"souls", souls}}))) std::abort();
    return base::Value(made);
}

std::size_t rows(const qz::ui::components::QzList& list)
{
    return list.dataProvider() ? std::size_t(list.dataProvider()->length()) : 0;
}

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<DisciplePage> page;

    Setting() : PageKit("disciple-page")
    {
        qz::game::handlers::GameHandle::getInstance().data()->init();
        qz::common::SwitchConfig::values().openRongHe = true;
        qz::common::SwitchConfig::values().openRealm = true;
        qz::ui::data::ManagerSupport::save(DisciplePage::BAG_KEY, bag());
        // The fusion panel's bags, so that nothing is asked.
        qz::ui::data::ManagerSupport::save("SkillBagData", base::Json::parse(R"({"skills": []})"));
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Json::parse(R"({"equips": []})"));
        settle();
    }
    ~Setting()
    {
        if (page) close();
        support->dispose();
    }
    void open()
    {
        page = base::make<DisciplePage>();
        stage->addChild(page);
        for (int i = 0; i < 100 && !filled(); ++i) {
            for (int t = 0; t < 10; ++t) loop->runOnce(0);
            frame();
            draw();
        }
        if (!filled()) std::abort();
    }
    bool filled() const { return page->list() && rows(*page->list()) == kMembers; }
    void close()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
    }
};

void BM_DiscipleOpen(benchmark::State& state)
{
    Setting setting;
    setting.open(); // the atlases and the text engine's pages made once for the run
    setting.close();
    double seconds = 0;
    std::size_t opens = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setting.open();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        setting.close();
        ++opens;
    }
    state.counters["open_ms"] = opens ? seconds * 1e3 / double(opens) : 0;
}
BENCHMARK(BM_DiscipleOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DiscipleCached(benchmark::State& state)
{
    Setting setting;
    setting.open();
    double seconds = 0;
    std::size_t shows = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setting.page->createFromCache();
        setting.frame();
        setting.draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!setting.filled()) std::abort();
        ++shows;
    }
    state.counters["cached_ms"] = shows ? seconds * 1e3 / double(shows) : 0;
}
BENCHMARK(BM_DiscipleCached)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DiscipleTab(benchmark::State& state)
{
    Setting setting;
    setting.open();
    double seconds = 0;
    std::size_t changes = 0, allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        setting.page->tabPanel()->setSelectIndex(std::int32_t((changes + 1) % setting.page->tabs().size()));
        for (int i = 0; i < 2; ++i) setting.frame(); // the bar tells the page a frame later
        setting.draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        ++changes;
    }
    state.counters["tab_ms"] = changes ? seconds * 1e3 / double(changes) : 0;
    state.counters["allocs/tab"] = changes ? double(allocations) / double(changes) : 0;
}
BENCHMARK(BM_DiscipleTab)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DiscipleScroll(benchmark::State& state)
{
    Setting setting;
    setting.open();
    auto& list = *setting.page->list();
    for (int i = 0; i < 3; ++i) setting.frame();
    const double step = std::max(1.0, list.height() / 20);
    double seconds = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        for (const double direction : {1.0, -1.0}) {
            for (int i = 0; i < 100000; ++i) {
                const double next =
                    std::clamp(list.verticalScrollPosition() + direction * step, 0.0, list.maxVerticalScrollPosition());
                const auto start = std::chrono::steady_clock::now();
                list.setVerticalScrollPosition(next);
                setting.frame();
                setting.draw();
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                ++frames;
                if (next <= 0 || next >= list.maxVerticalScrollPosition()) break;
            }
        }
    }
    state.counters["frame_us"] = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_DiscipleScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
