// The guild fight replay "0515" playing the stand-in's guild fight report (tools/standin/fixtures/
// game/34-32.json) to its end on the recording GPU backend, with the placeholder content's atlases
// and tables and the content build's battle and effect clips: cards sliding in, the opening effect,
// the three rounds and the return to "0513" on the frame after the last.
//
// - BM_GuildFightPagePlay: each iteration is one frame at 60 frames a second, drawn; at the return
//   a new page (the replay is not cached) is given the report. Before timing, one play and ten
//   plays: the live display objects and GPU resources after ten plays equal those after one
//   (otherwise the benchmark fails). Counters: median_us and worst_us (a frame, drawing included),
//   draw_calls (the most of a frame), allocs/frame, and allocs/clip_only_frame over the frames that
//   only play (no display object made; the same objects, texts, card slides, playback and started
//   skills before and after; the playback's resources in: a frame that reads them, starts a slide
//   or a skill, or returns, builds), drawing included; a frame that only plays and allocates fails
//   the benchmark. On this machine: median 18.5 us, worst 8.6 ms (a round's cards and skills
//   starting), 47 allocations a frame on average, none in the 2,163 frames that only play.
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
#include "qz/skills/base/SkillBase.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/family/familyFight/FFBattle.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/family/familyFight/FFFightRoleCell.h"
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
using qz::ui::displays::family::familyFight::FFFightPage;

base::Value standinReport()
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/tools/standin/fixtures/game/34-32.json");
    std::stringstream text;
    text << in.rdbuf();
    return base::Json::parse(text.str()).at(0).get("data");
}

// The page, told when its last round is over (it returns on the next frame).
class WatchedPage : public FFFightPage {
public:
    bool ended = false;
    bool loaded = false;
    void battleLoadOk() override
    {
        loaded = true;
        FFFightPage::battleLoadOk();
    }
    void battRoundOverHandler(std::int32_t round) override
    {
        if (battle() && round + 1 >= battle()->roundNum()) ended = true;
        FFFightPage::battRoundOverHandler(round);
    }
};

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<WatchedPage> page;
    const base::Value report = standinReport();
    int endings = 0;

    Setting() : RecordingKit("guild-fight-page")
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

        replay();
    }

    // A new page given the report (the last one left).
    void replay()
    {
        if (page) page->removeFromParent(true);
        page = base::make<WatchedPage>();
        page->pageType = "0515";
        stage->addChild(page);
        page->setData("familyGuanZhanRes", report);
    }
    // The last round is over and the frame after it has cleared the playback.
    bool over() const { return page->ended && !page->battle(); }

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

    // Frames to the return, then a new page; false when it never came.
    bool play()
    {
        for (int i = 0; i < 20000 && !over(); ++i) step();
        const bool came = over();
        ++endings;
        replay();
        return came;
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

// What a frame may change while it only plays: the page's objects (by identity) and texts, the
// skip button's state and skins, the cards' slide tweens, the playback and the skills its rounds
// have started. A frame that starts a slide or a skill, or returns, changes it.
std::string signature(const WatchedPage& page)
{
    std::string out = std::string(page.ended ? "E" : "") + (page.loaded ? "L;" : ";");
    const auto id = [](const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)) + ","; };
    if (const auto& battle = page.battle()) {
        out += id(battle.get());
        for (const auto& round : battle->rounds()) {
            for (const auto& skill : round->started()) out += id(skill.get());
        }
    }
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
        if (const auto* card = dynamic_cast<const qz::ui::displays::family::familyFight::FFFightRoleCell*>(object))
            out += id(card->tween().get());
        if (const auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(object)) {
            for (std::int32_t i = 0; i < c->numChildren(); ++i) open.push_back(c->getChildAt(i).get());
        }
    }
    return out;
}

void BM_GuildFightPagePlay(benchmark::State& state)
{
    Setting setting;
    if (!setting.play()) {
        state.SkipWithError("the replay never returned");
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
        const bool playing = setting.page->battle() && setting.page->loaded;
        if (playing && signature(*setting.page) == before && engine::display::displayObjectsMade() == made) {
            ++clipOnlyFrames;
            clipOnlyAllocations += frameAllocations;
        }
        if (setting.over()) setting.replay(); // the next play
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
BENCHMARK(BM_GuildFightPagePlay)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
