// The friends and foes page "0109" over a friend list of 1,000 teams on the recording GPU
// backend, with the content's atlases and the built data managers.
//
// - BM_FriendListBuild: each iteration delivers the list again (as the friends data manager does
//   after an addition), then one frame and its drawing (layer_list_bench::buildList: build_ms,
//   frame_ms, allocs/build, draw_calls); also rows (the list's length) and renderers (the rows made
//   for the view).
// - BM_FriendListScroll: each iteration moves the list by a row and a half (down to the end, then
//   back to the top), then one frame and its drawing; counters: frame_ms and allocs/frame.
// The recording backend keeps no log of calls (a real device has none).
#include "base/Value.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/FriendRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/friend/EnYuanPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "support/LayerListBench.h"

namespace {

using qz::ui::displays::friend_::EnYuanPage;

constexpr int kFriends = 1000;

std::shared_ptr<qz::net::data::player::FriendInfoRes> friends()
{
    auto list = base::make<qz::net::data::player::FriendInfoRes>();
    for (int i = 0; i < kFriends; ++i) {
        auto info = base::make<qz::net::data::player::FriendInfo>();
        info->server_id = 1 + i % 3;
        info->player_id = 10000 + i;
        info->name = "忍者" + std::to_string(i);
        info->level = i % 90;
        info->type = 1;
        list->result.array.push_back(info);
    }
    return list;
}

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<EnYuanPage> page;
    std::shared_ptr<qz::net::data::player::FriendInfoRes> list = friends();

    Setting() : PageKit("friend-list")
    {
        qz::ui::data::ManagerSupport::save("FriendData", base::Value(list));
        page = base::make<EnYuanPage>();
        stage->addChild(page);
        settle();
        if (!page->list() || page->list()->dataProvider()->length() != kFriends) std::abort();
    }
    ~Setting()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
        support->dispose();
    }
    std::int32_t renderers() const
    {
        std::int32_t n = 0;
        while (page->list()->getRenderByIndex(n)) ++n;
        return n;
    }
};

void BM_FriendListBuild(benchmark::State& state)
{
    Setting setting;
    layer_list_bench::buildList(state, setting,
                                [&] { setting.page->setData("FriendData", base::Value(setting.list)); });
    if (setting.page->list()->dataProvider()->length() != kFriends)
        state.SkipWithError("the list did not hold every friend");
    state.counters["rows"] = setting.page->list()->dataProvider()->length();
    state.counters["renderers"] = setting.renderers();
}
BENCHMARK(BM_FriendListBuild)->Unit(benchmark::kMillisecond);

void BM_FriendListScroll(benchmark::State& state)
{
    Setting setting;
    const auto& list = setting.page->list();
    const double step = 165 * qz::common::Constants::uiScale();
    double position = 0, frameSeconds = 0;
    std::size_t frames = 0, allocations = 0;
    for (auto _ : state) {
        position += step;
        if (position > list->maxVerticalScrollPosition()) position = 0;
        const std::size_t before = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        list->setVerticalScrollPosition(position);
        setting.frame();
        setting.draw();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        ++frames;
    }
    state.counters["frame_ms"] = frames ? frameSeconds * 1e3 / double(frames) : 0;
    state.counters["allocs/frame"] = frames ? double(allocations) / double(frames) : 0;
}
BENCHMARK(BM_FriendListScroll)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
