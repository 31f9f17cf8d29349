#pragma once
// What the benchmarks of a page over a long layered list share: the setting's kit (PageKit: the
// recording kit with its RenderSupport, settle, draw and the GPU resources alive) and what they
// measure alike over it:
//
// - buildList: each iteration builds the list again (`build`), then runs one frame and its
//   drawing; counters build_ms (the call alone), frame_ms (the frame after it), allocs/build,
//   draw_calls.
// - scrollList: each iteration one frame of the list moving by 7 pixels, turning at either end,
//   drawing included (the list run end to end once before); counters frame_us and
//   allocations/frame (must be 0) of the frames that bring no text in or out of the window (a text
//   coming in draws again, one scrolled out lets its texture go) and make or drop no row, row_in_frame_us and
//   row_in_frames of the others, draw_calls (the most of any frame).
// - openAndGo: the page opened and closed again, timed, then its Leftovers.
// - Leftovers: what a page leaves once it is gone, against when the object was made: GPU
//   resources, textures, texture pools, interface atlases and display objects on the stage; report
//   writes the counters and fails the run unless each is 0.
#include "tools/dattool/DatTableWriter.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

#include "AllocationCounter.h"
#include "RecordingKit.h"

namespace layer_list_bench {

// Declares and loads the shared atlases the rows' icons draw from.
class CellAtlasHolder : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        for (const char* name : {"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian"}) addAtlas(name);
        loadAtlas();
    }
};

// The kit of a page's benchmark: the content's atlases, per-id pictures and tables under the
// storage root, the design screen, the shared cell atlases, the recording interface shell, the
// built data managers and the game root with a player at level 60, the board above the bottom bar
// as the interface root measures it.
struct PageKit : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<CellAtlasHolder> holder;
    std::shared_ptr<engine::display::Sprite> game;

    explicit PageKit(const char* name) : RecordingKit(name)
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        putContentAtlases();
        putContentPictures();
        tools::dattool::DatTableWriter::buildFolder(std::filesystem::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                    contentRoot() / "dat");
        support = designScreen();
        holder = base::make<CellAtlasHolder>();
        if (!shareCellAtlases(holder)) std::abort();
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 60;
        qz::common::Constants::MainBoardHeight = 880;
    }

    // Frames and loop turns until the atlases and pictures asked for have come in.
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
    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

template <class Setting, class Build>
void buildList(benchmark::State& state, Setting& setting, const Build& build)
{
    double buildSeconds = 0, frameSeconds = 0;
    std::size_t builds = 0, allocations = 0;
    std::int32_t drawCalls = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        auto start = std::chrono::steady_clock::now();
        build();
        buildSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawCalls = std::max(drawCalls, setting.support->drawCount());
        ++builds;
    }
    state.counters["build_ms"] = builds ? buildSeconds * 1e3 / double(builds) : 0;
    state.counters["frame_ms"] = builds ? frameSeconds * 1e3 / double(builds) : 0;
    state.counters["allocs/build"] = builds ? double(allocations) / double(builds) : 0;
    state.counters["draw_calls"] = drawCalls;
}

template <class Setting>
void scrollList(benchmark::State& state, Setting& setting,
                qz::ui::common::layerScrollController::LayerScrollContainer& list)
{
    const double end = list.maxVerticalScrollPosition();
    const auto texts = list.layerNamed("layerText");
    if (!texts) std::abort();
    // The texts shown, and how many the layer holds (a list that holds only the rows within reach
    // of its window makes and drops rows as it moves).
    const auto window = [&] {
        std::tuple<std::size_t, std::size_t, std::size_t> shown{0, 0, 0};
        bool first = true;
        const auto& objects = texts->objects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i].displayObject->scrollVisible()) continue;
            if (first) std::get<0>(shown) = i;
            std::get<1>(shown) = i;
            first = false;
        }
        std::get<2>(shown) = objects.size();
        return shown;
    };
    double y = 0, step = 7;
    for (; y < end; y += 50) {
        list.setVerticalScrollPosition(y);
        setting.frame();
        setting.draw();
    }
    y = 0;
    list.setVerticalScrollPosition(y);
    setting.frame();
    setting.draw();
    std::size_t steady = 0, steadyAllocations = 0, turning = 0;
    std::int32_t drawCalls = 0;
    double steadySeconds = 0, turningSeconds = 0;
    for (auto _ : state) {
        const auto before = window();
        y += step;
        if (y >= end || y <= 0) {
            y = std::clamp(y, 0.0, end);
            step = -step;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::size_t allocationsBefore = gAllocations;
        list.setVerticalScrollPosition(y);
        setting.frame();
        setting.draw();
        const std::size_t allocations = gAllocations - allocationsBefore;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawCalls = std::max(drawCalls, setting.support->drawCount());
        if (window() == before) {
            ++steady;
            steadySeconds += seconds;
            steadyAllocations += allocations;
        } else {
            ++turning;
            turningSeconds += seconds;
        }
    }
    state.counters["frame_us"] = steady ? steadySeconds * 1e6 / double(steady) : 0;
    state.counters["row_in_frame_us"] = turning ? turningSeconds * 1e6 / double(turning) : 0;
    state.counters["allocations/frame"] = steady ? double(steadyAllocations) / double(steady) : 0;
    state.counters["row_in_frames"] = double(turning);
    state.counters["draw_calls"] = drawCalls;
    if (steadyAllocations) state.SkipWithError("a scroll frame that brought no row in allocated");
}

template <class Setting>
class Leftovers {
public:
    explicit Leftovers(Setting& setting)
        : setting_(setting), resources_(setting.resources()), textures_(setting.stage3D->context3D()->liveTextures()),
          pools_(poolCount()), atlases_(atlasCount()), objects_(objectsIn(*setting.stage))
    {
    }

    void report(benchmark::State& state) const
    {
        const double resources = double(setting_.resources()) - double(resources_);
        const double textures = double(setting_.stage3D->context3D()->liveTextures()) - double(textures_);
        const double pools = double(poolCount()) - double(pools_);
        const double atlases = double(atlasCount()) - double(atlases_);
        const double objects = double(objectsIn(*setting_.stage)) - double(objects_);
        state.counters["resources_left"] = resources;
        state.counters["textures_left"] = textures;
        state.counters["pools_left"] = pools;
        state.counters["atlases_left"] = atlases;
        state.counters["objects_left"] = objects;
        if (resources || textures || pools || atlases || objects) state.SkipWithError("the page left something behind");
    }

private:
    static std::size_t poolCount() { return qz::common::image::ResTexturePool::getInstance().pools().size(); }
    static std::size_t atlasCount() { return qz::ui::uiatlas::QZUIAtlasManager::getInstance().atlasItems().size(); }

    Setting& setting_;
    std::size_t resources_;
    int textures_;
    std::size_t pools_;
    std::size_t atlases_;
    std::size_t objects_;
};

// Each iteration opens the page `visits` times (setting.open, timed) and closes it; one visit
// before counting, since what the first page makes for the run (the drawing's buffers, the text
// engine's pages) stays. Counters open_ms and the Leftovers'.
template <class Setting>
void openAndGo(benchmark::State& state, Setting& setting, int visits = 1)
{
    setting.open();
    setting.close();
    const Leftovers<Setting> leftovers(setting);
    double seconds = 0;
    std::size_t opens = 0;
    for (auto _ : state) {
        for (int visit = 0; visit < visits; ++visit) {
            const auto start = std::chrono::steady_clock::now();
            setting.open();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            setting.close();
            ++opens;
        }
    }
    state.counters["open_ms"] = opens ? seconds * 1e3 / double(opens) : 0;
    leftovers.report(state);
}

} // namespace layer_list_bench
