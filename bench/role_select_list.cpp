// The member picker "0203" over a bag of 1,000 members (the content's graded heroes in turn, at
// levels 1 to 90, none in the line-up) on the recording GPU backend, with the content's atlases,
// tables and per-id pictures and the built data managers.
//
// - BM_RoleSelectBuild: each iteration delivers the bag again under "RoleBagData" (the rows sorted
//   and filtered anew, the list's provider replaced), then one frame and its drawing
//   (layer_list_bench::buildList: build_ms, frame_ms, allocs/build, draw_calls); also rows (the
//   list's length) and renderers (the rows made for the view).
// - BM_RoleSelectScroll: after a pass down and back, each iteration moves the list by 7 pixels
//   (down to the end, then back to the top), then one frame and its drawing; counters: frame_us,
//   rebind_frames (frames where a row took another member; the frame after one flattens the rows
//   again for the new head picture), still_frames (the others, the first row out of view) and
//   allocs/still_frame (must be 0), top_frames and allocs/top_frame (the first row in view: the
//   list's layout there allocates a few objects a frame).
// The recording backend keeps no log of calls (a real device has none).
#include "base/Value.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/team/RoleSelectPage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/LayerListBench.h"

namespace {

using qz::ui::displays::team::RoleSelectPage;

constexpr int kMembers = 1000;

constexpr int kHeroes[] = {10000001, 10000002, 10000003, 10000004, 10000005, 10000006,
                           10000123, 10000201, 10000202, 10000203, 10000204, 10000205};

base::Value bag()
{
    base::Value roles = base::Value::array();
    for (int i = 0; i < kMembers; ++i)
        roles.push(base::Value::object(
            {{"role_id", kHeroes[i % std::size(kHeroes)]}, {"level", 1 + i % 90}, {"shenjia", 10 * i}}));
    auto made = base::make<qz::net::data::player::RoleBagData>();
    if (!made->fromObject(base::Value::object({{"roles", roles}, {"souls", base::Value::array()}}))) std::abort();
    return base::Value(made);
}

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<RoleSelectPage> page;
    base::Value members = bag();

    Setting() : PageKit("role-select")
    {
        // The hero records the rows read, as the game's start reads them.
        qz::game::handlers::GameHandle::getInstance().data()->init();
        qz::ui::data::ManagerSupport::save(RoleSelectPage::BAG_KEY, members);
        page = base::make<RoleSelectPage>();
        stage->addChild(page);
        settle();
        if (rows() != kMembers) std::abort();
    }
    ~Setting()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
        support->dispose();
    }
    std::int32_t rows() const
    {
        const auto& list = page->list();
        return list && list->dataProvider() ? list->dataProvider()->length() : 0;
    }
    // The members the rows shown hold, in the renderers' order, into `out` (kept room: no allocation).
    void shown(std::vector<const void*>& out) const
    {
        out.clear();
        for (const auto& row : page->list()->dataViewPort()->activeRenderers())
            out.push_back(row ? row->data().identity() : nullptr);
    }
};

void BM_RoleSelectBuild(benchmark::State& state)
{
    Setting setting;
    layer_list_bench::buildList(state, setting,
                                [&] { setting.page->setData(RoleSelectPage::BAG_KEY, setting.members); });
    if (setting.rows() != kMembers) state.SkipWithError("the list did not hold every member");
    state.counters["rows"] = setting.rows();
    state.counters["renderers"] = double(setting.page->list()->dataViewPort()->activeRenderers().size());
}
BENCHMARK(BM_RoleSelectBuild)->Unit(benchmark::kMillisecond);

void BM_RoleSelectScroll(benchmark::State& state)
{
    Setting setting;
    const auto& list = setting.page->list();
    double position = 0, direction = 1;
    std::vector<const void*> before, after;
    before.reserve(64);
    after.reserve(64);
    // One frame of the scroll, turning at either end; whether a row took another member.
    const auto step = [&] {
        position += direction * 7;
        if (position >= list->maxVerticalScrollPosition()) direction = -1;
        if (position <= 0) direction = 1;
        setting.shown(before);
        list->setVerticalScrollPosition(position);
        setting.frame();
        setting.draw();
        setting.shown(after);
        return after != before;
    };
    const auto first = list->getRenderByIndex(0);
    const double pitch = first ? first->height() + 10 : 0; // a row and the list's gap
    // A pass down and back first: every row's picture in the pool, the scroller's parts made.
    do {
        step();
    } while (position > 0);
    double seconds = 0;
    std::size_t frames = 0, rebinds = 0, stillFrames = 0, stillAllocations = 0, topFrames = 0, topAllocations = 0;
    bool settling = false;
    for (auto _ : state) {
        const std::size_t allocationsBefore = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        const bool rebound = step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::size_t allocated = gAllocations - allocationsBefore;
        if (rebound) {
            ++rebinds;
        } else if (!settling && position < pitch) {
            ++topFrames;
            topAllocations += allocated;
        } else if (!settling) {
            ++stillFrames;
            stillAllocations += allocated;
        }
        settling = rebound;
        ++frames;
    }
    state.counters["frame_us"] = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["rebind_frames"] = double(rebinds);
    state.counters["still_frames"] = double(stillFrames);
    state.counters["allocs/still_frame"] = stillFrames ? double(stillAllocations) / double(stillFrames) : 0;
    state.counters["top_frames"] = double(topFrames);
    state.counters["allocs/top_frame"] = topFrames ? double(topAllocations) / double(topFrames) : 0;
}
BENCHMARK(BM_RoleSelectScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
