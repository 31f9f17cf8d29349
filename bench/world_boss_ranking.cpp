// The world boss's ranking views on the recording GPU backend, with the content's atlases and
// tables in place and the built data managers:
//
// - BM_DamagePanelBuild: each iteration builds the fight page's live ranking panel of 1,000 entries
//   (DamageRankPanel: four parts a line, flattened), draws one frame with it on the stage and
//   disposes it. Counters: build_ms (the constructor alone), frame_ms (the first frame, which
//   compiles the flattened batches), draw_calls (the frame's, the panel alone on the stage: one
//   batch for the icons and one or two a text page, never one a line, else the benchmark fails),
//   text_pages (the shared text pages in use while the panel is shown), lines, and what is left
//   once the panel is gone against before it came (after a first panel, whose drawing buffers stay
//   for the run): GPU resources, textures and display objects on the stage (each must be 0).
// - BM_RankingRowsScroll: the ranking window (KouYePaiHangWindow over the manager's last result) of
//   the heading, the killing blow and 1,000 places, scrolled from its top to its end and back, a few
//   rows a frame, each frame validated and drawn. Before timing, ten passes: the live display
//   objects and GPU resources after ten passes equal those after one (otherwise the benchmark
//   fails). Each iteration is one frame. Counters: rows, renderers (the rows that exist),
//   pass_frames, frame_us, the objects and resources after one and ten passes.
//
// The recording backend keeps no log of calls (a real device has none).
#include "engine/core/RenderSupport.h"
#include "engine/text/TextPages.h"
#include "kit/core/PopUpManager.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/KouYePaiHangWindow.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "support/GameLayer.h"
#include "support/ListScroll.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::qiyu::kouye::DamageRankPanel;
using qz::ui::displays::qiyu::kouye::KouYeManager;
using qz::ui::displays::qiyu::kouye::KouYePaiHangWindow;
using qz::ui::displays::qiyu::kouye::PaiHangData;

constexpr std::int32_t kEntries = 1000;
const char* const kNames[] = {"忍者甲", "青山", "林风", "鸣人", "佐助"};

// Declares and loads the shared icon atlas the level icons draw from.
class IconHolder : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        addAtlas("ui_icon");
        loadAtlas();
    }
};

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<IconHolder> holder;

    Setting() : RecordingKit("world-boss-ranking")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        startGameLayer(*this, {"ui_popupwindow", "ui_number", "ui_ruvath_rank", "ui_icon", "ui_bag"});
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);
        holder = base::make<IconHolder>();
        stage->addChild(holder);
        settle();
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        if (!qz::common::GameUIAtlases::inst().atlas_icon) std::abort();
    }

    ~Setting() { support->dispose(); }

    void settle()
    {
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        frame();
    }

    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

DamageRankPanel::Entries entries()
{
    DamageRankPanel::Entries out;
    for (std::int32_t i = 0; i < kEntries; ++i) {
        auto entry = base::make<PaiHangData>();
        entry->type = PaiHangData::CONTENT;
        entry->index = i + 1;
        entry->playerName = kNames[i % 5];
        entry->level = 20 + i % 60;
        entry->hurt = 5000000 - 4999 * i;
        out.push_back(entry);
    }
    return out;
}

void BM_DamagePanelBuild(benchmark::State& state)
{
    Setting setting;
    const auto all = entries();
    const auto once = [&](double* buildSeconds, double* frameSeconds, std::int32_t* drawCalls, std::int32_t* pages) {
        auto start = std::chrono::steady_clock::now();
        auto panel = base::make<DamageRankPanel>(all);
        if (buildSeconds)
            *buildSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        setting.stage->addChild(panel);
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        if (frameSeconds)
            *frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (drawCalls) *drawCalls = setting.support->drawCount();
        if (pages) *pages = engine::text::TextPages::numPages();
        panel->removeFromParent(true);
        setting.frame();
        setting.draw();
    };
    // Once before counting: what the first panel makes for the run (the drawing's buffers, the text
    // engine's pages) stays.
    once(nullptr, nullptr, nullptr, nullptr);
    // The frame without the panel: its draw calls are the stage's own.
    setting.draw();
    const std::int32_t baseCalls = setting.support->drawCount();
    const std::size_t resources = setting.resources();
    const int textures = setting.stage3D->context3D()->liveTextures();
    const std::size_t objects = objectsIn(*setting.stage);

    double buildSeconds = 0, frameSeconds = 0;
    std::int32_t drawCalls = 0, pages = 0;
    std::size_t builds = 0;
    for (auto _ : state) {
        once(&buildSeconds, &frameSeconds, &drawCalls, &pages);
        ++builds;
    }
    const auto left = [](double now, double before) { return now - before; };
    state.counters["lines"] = kEntries;
    state.counters["build_ms"] = builds ? buildSeconds * 1e3 / double(builds) : 0;
    state.counters["frame_ms"] = builds ? frameSeconds * 1e3 / double(builds) : 0;
    state.counters["draw_calls"] = drawCalls - baseCalls;
    state.counters["text_pages"] = pages;
    state.counters["resources_left"] = left(double(setting.resources()), double(resources));
    state.counters["textures_left"] = left(setting.stage3D->context3D()->liveTextures(), textures);
    state.counters["objects_left"] = left(double(objectsIn(*setting.stage)), double(objects));
    // Flattened with its icons below its texts, the panel draws one batch for the icons and about
    // one a text page; a batch a part (icon and text alternating) would be two or more a line.
    if (drawCalls - baseCalls >= kEntries) state.SkipWithError("the flattened panel draws batches by the line");
    if (setting.resources() != resources || setting.stage3D->context3D()->liveTextures() != textures ||
        objectsIn(*setting.stage) != objects)
        state.SkipWithError("the panel left something behind");
}
BENCHMARK(BM_DamagePanelBuild)->Unit(benchmark::kMillisecond);

struct ScrollSetting : Setting {
    std::shared_ptr<KouYePaiHangWindow> window;

    ScrollSetting()
    {
        base::Value paihang = base::Value::array();
        for (std::int32_t i = 0; i < kEntries; ++i) {
            paihang.push(base::Value::object({{"serverid", i % 7},
                                              {"playerid", 10000 + i},
                                              {"level", 20 + i % 60},
                                              {"damage", 17 * ((i * 7919) % kEntries)},
                                              {"name", kNames[i % 5]}}));
        }
        auto ranking = base::make<qz::net::data::worldboss::WorldBossPaiHang>();
        const base::Value lastHit = base::Value::object(
            {{"serverid", 1}, {"playerid", 9}, {"level", 40}, {"damage", 21000}, {"name", "忍者乙"}});
        if (!ranking->fromObject(base::Value::object({{"lastHit", lastHit}, {"paihang", paihang}}))) std::abort();
        auto* boss = qz::ui::data::manager<KouYeManager>();
        if (!boss) std::abort();
        boss->onPaiHang(ranking);
        settle();
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto shown = std::dynamic_pointer_cast<KouYePaiHangWindow>(popUp)) window = shown;
        if (!window || !window->list()) std::abort();
    }
};

void BM_RankingRowsScroll(benchmark::State& state)
{
    ScrollSetting setting;
    scrollListBenchmark(state, setting, kEntries + 2, "the window does not list every place");
}
BENCHMARK(BM_RankingRowsScroll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
