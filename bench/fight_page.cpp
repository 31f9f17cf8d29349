// The fight page "07" playing the played fight report (tools/standin/fixtures/game/
// fightReportPlayed.json) to its end on the recording GPU backend, with the placeholder content's
// atlases and tables and the content build's battle and effect clips: columns flying in, the
// effects, the initiative intro, the three rounds and the hand-over half a second after the last.
//
// - BM_FightPagePlay: each iteration is one frame at 60 frames a second, drawn; at the hand-over
//   the page is given the report again. Before timing, one play and ten plays: the live display
//   objects and GPU resources after ten plays equal those after one (otherwise the benchmark
//   fails). Counters: median_us and worst_us (a frame, drawing included), draw_calls (the most of
//   a frame), allocs/frame, and allocs/clip_only_frame over the frames that only play (no display
//   object made; the same objects, texts, card moves, battle and started skills before and after;
//   the battle's resources in; no hand-over: a frame that reads the resources, starts a column's
//   move or a skill, or hands over builds), drawing included; a frame that only plays and
//   allocates fails the benchmark.
#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectsMade.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/Battle.h"
#include "qz/skills/battle/BattleOneRound.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/fight/FightRoleCell.h"
#include "tools/dattool/DatTableWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/RecordingKit.h"

namespace {

namespace fs = std::filesystem;
using qz::ui::displays::fight::FightPage;

base::Value playedReport()
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/tools/standin/fixtures/game/fightReportPlayed.json");
    std::stringstream text;
    text << in.rdbuf();
    return base::Json::parse(text.str());
}

// The page, told when it hands over.
class WatchedPage : public FightPage {
public:
    int endings = 0;
    void showResultPage() override
    {
        FightPage::showResultPage();
        ++endings;
    }
};

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<WatchedPage> page;
    const base::Value report = playedReport();

    Setting() : RecordingKit("fight-page")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        putContentAtlases();
        tools::dattool::DatTableWriter::buildFolder(fs::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                    contentRoot() / "dat");
        const fs::path units = fs::path(QZ_CONTENT_WORK_DIR) / "units";
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        for (const char* folder : {"resources/skills", "resources/effects", "texture"}) {
            fs::create_directories(contentRoot() / folder);
            fs::copy(units / folder, contentRoot() / folder, options);
        }
        fs::copy_file(units / "dat" / "Face.dat", contentRoot() / "dat" / "Face.dat",
                      fs::copy_options::overwrite_existing);
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::RatioDPI = 1;
        qz::common::Constants::refreshRatioScreen();
        qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
        qz::common::WarDataLink::current().setJumpRound(4);

        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        auto game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        qz::game::handlers::GameHandle::getInstance().init(game, 0);

        page = base::make<WatchedPage>();
        page->pageType = "07";
        stage->addChild(page);
        page->setData("", report);
    }

    ~Setting()
    {
        page->dispose();
        support->dispose();
    }

    // One frame on the manual clock, drawn.
    void step()
    {
        static_cast<platform::ManualClock&>(loop->clock()).advance(1000.0 / 60);
        frame();
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    // Frames to the hand-over, then the report again; false when it never came.
    bool play()
    {
        const int before = page->endings;
        for (int i = 0; i < 20000 && page->endings == before; ++i) step();
        page->setData("", report);
        return page->endings != before;
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

// What a frame may change while it only plays: the page's objects (by identity) and texts, the
// skip button's state and skins, the initiative picture's place, the cards' move tweens, whether the battle's resources are in, the battle and the skills its rounds
// have started. A frame that loads, starts a column's move, starts a skill or hands over changes it.
std::string signature(const WatchedPage& page)
{
    std::string out = std::to_string(page.endings) + (page.battleLoaded() ? "L;" : ";");
    const auto id = [](const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)) + ","; };
    if (const auto& battle = page.battle()) {
        out += id(battle.get());
        for (const auto& round : battle->rounds()) {
            for (const auto& skill : round->started()) out += id(skill.get());
        }
    }
    if (const auto& picture = page.xianshouImg()) // the initiative picture, put on its plate by a deferred call
        out += std::to_string(picture->x()) + "," + std::to_string(picture->y()) + ";";
    std::vector<const engine::display::DisplayObject*> open{&page};
    if (const auto& jump = page.btnJump()) { // on the interface root: its skins change with the timer
        out += jump->isEnabled() ? "E" : "-";
        out += id(jump->defaultSkin().get());
        open.push_back(jump.get());
    }
    while (!open.empty()) {
        const auto* object = open.back();
        open.pop_back();
        out += id(object);
        if (const auto* text = dynamic_cast<const engine::text::TextField*>(object)) out += text->text() + ",";
        if (const auto* card = dynamic_cast<const qz::ui::displays::fight::FightRoleCell*>(object))
            out += id(card->tween().get());
        if (const auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(object)) {
            for (std::int32_t i = 0; i < c->numChildren(); ++i) open.push_back(c->getChildAt(i).get());
        }
    }
    return out;
}

void BM_FightPagePlay(benchmark::State& state)
{
    Setting setting;
    if (!setting.play()) {
        state.SkipWithError("the fight never handed over");
        return;
    }
    const std::size_t objectsAfterOne = objectsIn(*setting.stage);
    const std::size_t resourcesAfterOne = setting.resources();
    for (int i = 1; i < 10; ++i) setting.play();
    const std::size_t objectsAfterTen = objectsIn(*setting.stage);
    const std::size_t resourcesAfterTen = setting.resources();

    std::vector<double> micros;
    std::size_t allocations = 0, clipOnlyFrames = 0, clipOnlyAllocations = 0;
    std::int32_t drawCalls = 0;
    int endings = setting.page->endings;
    for (auto _ : state) {
        const std::string before = signature(*setting.page);
        const std::uint64_t made = engine::display::displayObjectsMade();
        const std::size_t allocated = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        setting.step();
        const auto took = std::chrono::steady_clock::now() - start;
        const std::size_t frameAllocations = gAllocations - allocated;
        micros.push_back(std::chrono::duration<double, std::micro>(took).count());
        allocations += frameAllocations;
        drawCalls = std::max(drawCalls, setting.support->drawCount());
        state.PauseTiming();
        const bool playing = setting.page->battle() && setting.page->battleLoaded();
        if (playing && signature(*setting.page) == before && engine::display::displayObjectsMade() == made) {
            ++clipOnlyFrames;
            clipOnlyAllocations += frameAllocations;
        }
        if (setting.page->endings != endings) { // the next play
            endings = setting.page->endings;
            setting.page->setData("", setting.report);
        }
        state.ResumeTiming();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
    state.counters["draw_calls"] = drawCalls;
    state.counters["allocs/frame"] = double(allocations) / double(std::max<std::size_t>(1, micros.size()));
    state.counters["clip_only_frames"] = double(clipOnlyFrames);
    state.counters["allocs/clip_only_frame"] =
        double(clipOnlyAllocations) / double(std::max<std::size_t>(1, clipOnlyFrames));
    state.counters["objects_1_play"] = double(objectsAfterOne);
    state.counters["objects_10_plays"] = double(objectsAfterTen);
    state.counters["resources_1_play"] = double(resourcesAfterOne);
    state.counters["resources_10_plays"] = double(resourcesAfterTen);
    if (clipOnlyAllocations > 0) state.SkipWithError("a frame that only plays allocates");
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen)
        state.SkipWithError("display objects or GPU resources grow with the plays");
}
BENCHMARK(BM_FightPagePlay)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
