// The equipment selling page "02010203" over a bag of 1,000 pieces (the twelve pieces of the
// placeholder content's "ZhuangBei" in turn, some worn, some refined) on the recording GPU backend,
// with the content's atlases, tables and per-id pictures (made from content/ into a temporary
// storage root) and the built data managers.
//
// - BM_SellListBuild: each iteration lists the bag again (createBagList: the sell list's rows
//   from the bag, 1,000 layered rows made and filed into the list's layers), then one frame and
//   its drawing; counters: build_ms (the call alone), frame_ms (the frame after it), allocs/build,
//   rows, draw_calls.
// - BM_SellListScroll: each iteration is one frame of the list moving by 7 pixels, turning at
//   either end, drawing included; counters: frame_us and allocations/frame (must be 0) of the
//   frames that bring no text in or out of the window (a text coming in draws again),
//   row_in_frame_us and row_in_frames of the others, draw_calls (the most of any frame).
// - BM_SellPageOpenAndGo: each iteration opens the page on the stage (its atlas, the build, the
//   rows and their pictures) and disposes it; counters: open_ms, and what is left once the page
//   is gone against before it came (after a first page, whose drawing buffers stay for the run):
//   GPU resources, textures, texture pools, interface atlases and display objects on the stage
//   (each must be 0).
// The recording backend keeps no log of calls (a real device has none).
#include "AtlasManifest.h"
#include "tools/dattool/DatTableWriter.h"

#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/equip/EquipSellElementRender.h"
#include "qz/ui/displays/equip/EquipSellPage.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::equip::EquipSellPage;

constexpr int kPieces = 1000;

// Declares and loads the shared atlases the rows' icons draw from.
class AtlasHolder : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        for (const char* name : {"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian"}) addAtlas(name);
        loadAtlas();
    }
};

// The bag: the content's twelve pieces (odd ids 22010011 to 22030041) in turn.
std::shared_ptr<qz::net::data::player::EquipBagData> bag()
{
    const int ids[] = {22010011, 22010021, 22010031, 22010041, 22020011, 22020021,
                       22020031, 22020041, 22030011, 22030021, 22030031, 22030041};
    base::Value equips = base::Value::array();
    for (int i = 0; i < kPieces; ++i) {
        equips.push(base::Value::object({{"uid", "eq-" + std::to_string(i)},
                                         {"itemid", ids[i % 12]},
                                         {"strength", 1 + i % 40},
                                         {"shenjia", 20 + 7 * i},
                                         {"jingLianLevel", i % 11},
                                         {"advanceLevel", i % 7},
                                         {"teamMember", i % 9 == 0 ? i % 4 : -1}}));
    }
    auto made = base::make<qz::net::data::player::EquipBagData>();
    if (!made->fromObject(base::Value::object({{"equips", equips}}))) std::abort();
    return made;
}

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<AtlasHolder> holder;
    std::shared_ptr<EquipSellPage> page;
    std::shared_ptr<engine::display::Sprite> game;

    Setting() : RecordingKit("equip-sell")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        putContentAtlases();
        putContentPictures();
        tools::dattool::DatTableWriter::buildFolder(std::filesystem::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                    contentRoot() / "dat");
        support = designScreen();
        holder = base::make<AtlasHolder>();
        if (!shareCellAtlases(holder)) std::abort();

        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 60;
        // The board above the bottom bar, as the interface root measures it.
        qz::common::Constants::MainBoardHeight = 880;
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag()));
        qz::ui::data::manager<qz::ui::data::EquipDataManager>()->selectType = -1;
        settle();
    }

    ~Setting()
    {
        if (page) close();
        support->dispose();
    }

    void open()
    {
        page = base::make<EquipSellPage>();
        stage->addChild(page);
        settle();
        if (!page->list() || page->cells().size() != std::size_t(kPieces)) std::abort();
    }
    void close()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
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

void BM_SellListBuild(benchmark::State& state)
{
    Setting setting;
    setting.open();
    double buildSeconds = 0, frameSeconds = 0;
    std::size_t builds = 0, allocations = 0;
    std::int32_t drawCalls = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        auto start = std::chrono::steady_clock::now();
        setting.page->createBagList();
        buildSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawCalls = std::max(drawCalls, setting.support->drawCount());
        ++builds;
    }
    state.counters["rows"] = double(setting.page->cells().size());
    state.counters["build_ms"] = builds ? buildSeconds * 1e3 / double(builds) : 0;
    state.counters["frame_ms"] = builds ? frameSeconds * 1e3 / double(builds) : 0;
    state.counters["allocs/build"] = builds ? double(allocations) / double(builds) : 0;
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_SellListBuild)->Unit(benchmark::kMillisecond);

void BM_SellListScroll(benchmark::State& state)
{
    Setting setting;
    setting.open();
    auto& list = *setting.page->list();
    const double end = list.maxVerticalScrollPosition();
    // The texts shown, as the first and last shown: a text coming in draws again (one scrolled out
    // lets its texture go), so only the frames that bring no text in or out are held to no
    // allocation.
    const auto texts = list.layerNamed("layerText");
    if (!texts) std::abort();
    const auto window = [&] {
        std::pair<std::size_t, std::size_t> shown{0, 0};
        bool first = true;
        const auto& objects = texts->objects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i].displayObject->scrollVisible()) continue;
            if (first) shown.first = i;
            shown.second = i;
            first = false;
        }
        return shown;
    };
    double y = 0, step = 7;
    // Warm: end to end once.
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
BENCHMARK(BM_SellListScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_SellPageOpenAndGo(benchmark::State& state)
{
    Setting setting;
    // Once before counting: what the first page makes for the run (the drawing's buffers, the
    // text engine's pages) stays.
    setting.open();
    setting.close();
    const auto& pools = qz::common::image::ResTexturePool::getInstance();
    const auto& loader = qz::ui::uiatlas::QZUIAtlasManager::getInstance();
    const std::size_t resources = setting.resources();
    const int textures = setting.stage3D->context3D()->liveTextures();
    const std::size_t poolsBefore = pools.pools().size();
    const std::size_t atlases = loader.atlasItems().size();
    const std::size_t objects = objectsIn(*setting.stage);
    double seconds = 0;
    std::size_t opens = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setting.open();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        setting.close();
        ++opens;
    }
    const auto left = [](double now, double before) { return now - before; };
    state.counters["open_ms"] = opens ? seconds * 1e3 / double(opens) : 0;
    state.counters["resources_left"] = left(double(setting.resources()), double(resources));
    state.counters["textures_left"] = left(setting.stage3D->context3D()->liveTextures(), textures);
    state.counters["pools_left"] = left(double(pools.pools().size()), double(poolsBefore));
    state.counters["atlases_left"] = left(double(loader.atlasItems().size()), double(atlases));
    state.counters["objects_left"] = left(double(objectsIn(*setting.stage)), double(objects));
    if (setting.resources() != resources || setting.stage3D->context3D()->liveTextures() != textures ||
        pools.pools().size() != poolsBefore || loader.atlasItems().size() != atlases ||
        objectsIn(*setting.stage) != objects)
        state.SkipWithError("the page left something behind");
}
BENCHMARK(BM_SellPageOpenAndGo)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
