// The campaign page "03" on a chapter of 50 stages (49 cleared, the open one) on the recording GPU
// backend, with the content's "ui_war" atlas and tables and a generated chapter of 60 missions.
//
// Before timing, ten returns from the page cache (the page taken off the board and put back, as a
// switch back to "03" does): the live display objects, GPU resources and texture pools after ten
// equal those after one (otherwise the benchmark fails). Then each iteration is one return from the
// cache (BM_CampaignReturn: the chapter rebuilt from the stored data, the frame and the drawing),
// or one stage expanded and collapsed again, the next one each time (BM_CampaignExpand: the
// expanded area built once per entry and kept, the list laid out again, the quick-battle controls,
// the frame and the drawing).
//
// Counters: stages, objects, resources and pools after one and ten returns, allocs/step (the mean
// allocations of a step) and step_us (the mean step).
#include "tools/dattool/DatTableWriter.h"

#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "kit/controls/ScrollContainer.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/displays/war/WarListCell.h"
#include "qz/ui/displays/war/WarPage.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::war::WarPage;

constexpr std::int32_t kMissions = 60;
constexpr std::int32_t kCleared = 49;

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<WarPage> page;
    std::size_t expanding = 1;

    Setting() : RecordingKit("campaign")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        putContentAtlas("ui_war");
        const auto tables = std::filesystem::path(QZ_SOURCE_DIR) / "content" / "tables";
        tools::dattool::DatTableWriter::buildFolder(tables, contentRoot() / "dat");
        writeChapter();
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::MainBoardHeight = 960;
        qz::common::Constants::refreshRatioScreen();

        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        qz::ui::pages::PagePlaceholders::addTo(directory);
        qz::ui::displays::pop::PopWindows::addTo(directory);
        qz::ui::GameScreens::addTo(directory);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        auto game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 40;
        handle.data()->player->vip = 6;
        handle.data()->player->tili = 30;
        handle.data()->saveClintData("ChapterData", campaign());

        page = std::dynamic_pointer_cast<WarPage>(qz::ui::data::Screens::make("WarPage"));
        if (!page) std::abort();
        board()->addChild(page);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        frame();
        if (page->cells().size() != std::size_t(kCleared + 2)) std::abort(); // the header and 50 stages
    }

    ~Setting() { support->dispose(); }

    static std::shared_ptr<engine::display::Sprite> board()
    {
        return qz::game::handlers::GameHandle::getInstance().ui()->stageView();
    }

    // Chapter 1 of kMissions missions in "Quest" and its count in "Etc"'s "Quest_title".
    void writeChapter() const
    {
        base::Value missions = base::Value::object();
        for (std::int32_t i = 0; i < kMissions; ++i) {
            missions.set(std::to_string(i), base::Value::object({{"adviceLevel", i + 1},
                                                                 {"bossLevel", i % 3},
                                                                 {"challenge", 10},
                                                                 {"missionName", "关卡" + std::to_string(i + 1)},
                                                                 {"missionDesc", "击退敌人。"},
                                                                 {"mobid", 30010001 + i % 4},
                                                                 {"tili", 5}}));
        }
        const base::Value quest = base::Value::object(
            {{"entries",
              base::Value::object(
                  {{"1", base::Value::object({{"desc", "第一章"}, {"talkId", 101}, {"missions", missions}})}})}});
        const base::Value titles = base::Value::object(
            {{"entries",
              base::Value::object(
                  {{"Quest_title", base::Value::object(
                                       {{"1", base::Value::object({{"title", "第一章"}, {"count", kMissions}})}})}})}});
        for (const auto& [name, table] : {std::pair{"Quest", quest}, std::pair{"Etc", titles}}) {
            const auto bytes = tools::dattool::DatTableWriter::buildFromJson(base::Json::stringify(table).value_or(""));
            std::ofstream(contentRoot() / "dat" / (std::string(name) + ".dat"), std::ios::binary)
                .write(bytes.data(), std::streamsize(bytes.size()));
        }
    }

    static std::shared_ptr<qz::net::data::player::QuestData> campaign()
    {
        auto chapter = base::make<qz::net::data::player::QuestChapter>();
        chapter->chapter = 1;
        for (std::int32_t i = 0; i < kCleared; ++i) {
            auto m = base::make<qz::net::data::player::QuestMission>();
            m->chapter = 1;
            m->mission = i;
            m->star = 1 + i % 3;
            m->challenge = i % 10;
            chapter->missions.array.push_back(m);
        }
        auto state = base::make<qz::net::data::player::QuestData>();
        state->chapters.array.push_back(chapter);
        return state;
    }

    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    // The page off the board and back, as a switch back to "03" takes it from the cache.
    void comeBack()
    {
        page->removeFromParent();
        board()->addChild(page);
        page->stageList()->validate();
        frame();
        draw();
    }

    // The next stage expanded, then collapsed.
    void expandAndCollapse()
    {
        const auto& cell = page->cells()[expanding];
        cell->setIsSelected(true);
        page->stageList()->validate();
        frame();
        draw();
        cell->setIsSelected(false);
        page->stageList()->validate();
        frame();
        draw();
        expanding = expanding % std::size_t(kCleared + 1) + 1;
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
    static std::size_t pools() { return qz::common::image::ResTexturePool::getInstance().pools().size(); }
};

void campaignSteps(benchmark::State& state, bool expanding)
{
    Setting setting;
    setting.comeBack();
    const std::size_t objectsAfterOne = objectsIn(*setting.page);
    const std::size_t resourcesAfterOne = setting.resources();
    const std::size_t poolsAfterOne = Setting::pools();
    for (int i = 1; i < 10; ++i) setting.comeBack();
    const std::size_t objectsAfterTen = objectsIn(*setting.page);
    const std::size_t resourcesAfterTen = setting.resources();
    const std::size_t poolsAfterTen = Setting::pools();

    double seconds = 0;
    std::size_t steps = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        if (expanding) {
            setting.expandAndCollapse();
        } else {
            setting.comeBack();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        ++steps;
    }
    state.counters["stages"] = double(setting.page->cells().size() - 1);
    state.counters["step_us"] = steps ? seconds * 1e6 / double(steps) : 0;
    state.counters["allocs/step"] = steps ? double(allocations) / double(steps) : 0;
    state.counters["objects_1_return"] = double(objectsAfterOne);
    state.counters["objects_10_returns"] = double(objectsAfterTen);
    state.counters["resources_1_return"] = double(resourcesAfterOne);
    state.counters["resources_10_returns"] = double(resourcesAfterTen);
    state.counters["pools_10_returns"] = double(poolsAfterTen);
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen || poolsAfterOne != poolsAfterTen)
        state.SkipWithError("display objects, GPU resources or texture pools grow with the returns");
}

void BM_CampaignReturn(benchmark::State& state)
{
    campaignSteps(state, false);
}
BENCHMARK(BM_CampaignReturn)->Unit(benchmark::kMicrosecond);

void BM_CampaignExpand(benchmark::State& state)
{
    campaignSteps(state, true);
}
BENCHMARK(BM_CampaignExpand)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
