// The events hub "04" with 60 pages (the noodle page, 58 login streaks and the daily adventure, each
// a recording hub cell until the cells are built) swiped from end to end and back on the recording
// GPU backend, with the content's atlases and tables in place.
//
// Before timing, ten passes: after every swipe only the page shown and its two neighbours carry
// display objects, and the live display objects and GPU resources after ten passes equal those
// after one (otherwise the benchmark fails). Then each iteration is one swipe to the next page,
// turning at either end (BM_EventsHubSwipe), or one switch by the header strip to a page half the
// list away (BM_EventsHubSwitch): the list's scroll, the pages built and stripped around the new
// one, the hub's follow-ups, the frame and the drawing.
//
// Counters: pages, built_max (the most pages carrying display objects after a step; at most 3),
// the objects and resources after one and ten passes, and step_us (the mean step).
#include "tools/dattool/DatTableWriter.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"
#include "kit/controls/ScrollContainer.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::qiyu::QiYuPage;

constexpr std::int32_t kPages = 60;

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<QiYuPage> hub;
    std::int32_t page = 0;
    std::int32_t step = 1;
    std::int32_t builtMax = 0;

    Setting() : RecordingKit("events-hub")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        for (const char* name : {"ui_qiyu_header", "ui_canjuan", "ui_icon_canjuan_2"}) putContentAtlas(name);
        tools::dattool::DatTableWriter::buildFolder(std::filesystem::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                    contentRoot() / "dat");
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::MainBoardHeight = 960;
        qz::common::Constants::refreshRatioScreen();

        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        qz::ui::pages::PagePlaceholders::addTo(directory);
        qz::ui::GameScreens::addTo(directory);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        auto game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 1;
        base::Value logins = base::Value::array();
        for (std::int32_t i = 0; i < kPages - 2; ++i) logins.push(base::Value::object({{"huoDongId", i + 1}}));
        handle.data()->saveClintData("continuousLoginResult", logins);

        hub = std::dynamic_pointer_cast<QiYuPage>(qz::ui::data::Screens::make("QiYuPage"));
        if (!hub) std::abort();
        stage->addChild(hub);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        frame();
        if (std::int32_t(hub->scroll()->cells().size()) != kPages) std::abort();
    }

    ~Setting() { support->dispose(); }

    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    // The pages carrying more display objects than a page never built (the least of them all).
    std::int32_t built() const
    {
        std::size_t bare = SIZE_MAX;
        for (const auto& cell : hub->scroll()->cells()) bare = std::min(bare, objectsIn(*cell));
        std::int32_t n = 0;
        for (const auto& cell : hub->scroll()->cells()) n += objectsIn(*cell) > bare ? 1 : 0;
        return n;
    }

    // The player's swipe to `to`: the list scrolls there and reports the page.
    void swipe(std::int32_t to)
    {
        const auto& scroll = hub->scroll()->scroll();
        scroll->setHorizontalScrollPosition(to * hub->scroll()->pageWidth());
        scroll->validate();
        frame();
        draw();
        builtMax = std::max(builtMax, built());
    }

    // A header tapped.
    void switchTo(std::int32_t to)
    {
        hub->headerList()->setSelectedItemIndex(to);
        frame();
        draw();
        builtMax = std::max(builtMax, built());
    }

    // The next page, turning at either end.
    std::int32_t next()
    {
        if (page + step < 0 || page + step >= kPages) step = -step;
        page += step;
        return page;
    }

    void pass()
    {
        for (std::int32_t i = 1; i < kPages; ++i) swipe(i);
        for (std::int32_t i = kPages - 2; i >= 0; --i) swipe(i);
        page = 0;
        step = 1;
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

void hubSteps(benchmark::State& state, bool switching)
{
    Setting setting;
    setting.pass();
    const std::size_t objectsAfterOne = objectsIn(*setting.hub);
    const std::size_t resourcesAfterOne = setting.resources();
    for (int i = 1; i < 10; ++i) setting.pass();
    const std::size_t objectsAfterTen = objectsIn(*setting.hub);
    const std::size_t resourcesAfterTen = setting.resources();

    double seconds = 0;
    std::size_t steps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (switching) {
            setting.switchTo((setting.hub->currentPage() + kPages / 2) % kPages);
        } else {
            setting.swipe(setting.next());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    state.counters["pages"] = double(setting.hub->scroll()->cells().size());
    state.counters["built_max"] = setting.builtMax;
    state.counters["step_us"] = steps ? seconds * 1e6 / double(steps) : 0;
    state.counters["objects_1_pass"] = double(objectsAfterOne);
    state.counters["objects_10_passes"] = double(objectsAfterTen);
    state.counters["resources_1_pass"] = double(resourcesAfterOne);
    state.counters["resources_10_passes"] = double(resourcesAfterTen);
    if (setting.builtMax > 3) state.SkipWithError("more than three pages carry display objects");
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen)
        state.SkipWithError("display objects or GPU resources grow with the passes");
}

void BM_EventsHubSwipe(benchmark::State& state)
{
    hubSteps(state, false);
}
BENCHMARK(BM_EventsHubSwipe)->Unit(benchmark::kMicrosecond);

void BM_EventsHubSwitch(benchmark::State& state)
{
    hubSteps(state, true);
}
BENCHMARK(BM_EventsHubSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
