// The played fight report (tools/standin/fixtures/game/fightReportPlayed.json) on a recording GPU
// context with the content build's battle clips: BM_BattleLoad builds the battle and loads its
// resources (a file a loop turn, as the loader runs); BM_BattleFrames plays the whole fight at
// 60 frames a second as the fight page does, one frame an iteration, and reports the cost of a
// frame (median and worst, in microseconds), the allocations a frame, and the allocations of the
// frames that only advance clips (the same animations running, no notice, the same objects and
// texts on the layer before and after, no display object made: the showdown's introduction builds
// its standing clips off the layer, one a frame, and such a frame builds), which must be none.
#include "base/Json.h"
#include "engine/display/DisplayObjectsMade.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZGameSetting.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/Battle.h"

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
using qz::skills::Battle;

// The content build's battle clips, atlases, per-id pictures and the table Face, where the
// resource set reads them.
void putBattleContent(const RecordingKit& kit)
{
    const fs::path units = fs::path(QZ_CONTENT_WORK_DIR) / "units";
    const fs::path to = kit.contentRoot();
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    for (const char* folder : {"resources/skills", "resources/effects", "texture"}) {
        fs::create_directories(to / folder);
        fs::copy(units / folder, to / folder, options);
    }
    fs::create_directories(to / "dat");
    fs::copy_file(units / "dat" / "Face.dat", to / "dat" / "Face.dat", fs::copy_options::overwrite_existing);
}

std::shared_ptr<qz::net::data::fight::FightReport> playedReport()
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/tools/standin/fixtures/game/fightReportPlayed.json");
    std::stringstream text;
    text << in.rdbuf();
    auto report = base::make<qz::net::data::fight::FightReport>();
    report->fromObject(base::Json::parse(text.str()));
    return report;
}

// A battle of the played report over grey cells on a fresh layer, as the fight page plays it.
struct Fight {
    std::shared_ptr<engine::display::Sprite> layer = base::make<engine::display::Sprite>();
    std::shared_ptr<Battle> battle;
    bool ready = false;
    bool over = false;
    int notices = 0;

    explicit Fight(RecordingKit& kit)
    {
        kit.stage->addChild(layer);
        Battle::Cells cells(2);
        for (int team = 0; team < 2; ++team) {
            for (int round = 0; round < 3; ++round) {
                cells[std::size_t(team)].emplace_back();
                for (int pos = 0; pos < 3; ++pos) {
                    auto cell = base::make<engine::display::Sprite>();
                    cell->setX(team ? 500 : 40);
                    cell->setY(180 + pos * 230);
                    layer->addChild(cell);
                    cells[std::size_t(team)].back().push_back(cell);
                }
            }
        }
        const auto report = playedReport();
        battle = base::make<Battle>(Battle::Rounds(report->rounds.begin(), report->rounds.end()), layer, cells);
        battle->setRoundOverFunc(Battle::RoundOverFunction(layer, [this](std::int32_t r) {
            if (r + 1 < battle->roundNum()) {
                battle->start(r + 1);
            } else {
                over = true;
            }
        }));
        battle->setSkillOverFunc(
            Battle::SkillOverFunction(layer, [this](std::int32_t, std::int32_t, std::int32_t,
                                                    std::shared_ptr<qz::net::data::fight::FightReportDamage>,
                                                    const base::Value&, const base::Value&) { ++notices; }));
    }
    void load(RecordingKit& kit)
    {
        battle->loadRes(Battle::ReadyFunction(layer, [this] { ready = true; }));
        for (int turn = 0; turn < 5000 && !ready; ++turn) kit.loop->runOnce(0);
    }
    ~Fight()
    {
        battle->clear();
        layer->removeFromParent(true);
    }
};

struct Kit : RecordingKit {
    Kit() : RecordingKit("battle")
    {
        putBattleContent(*this);
        qz::common::Constants::RatioDPI = 1;
        qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
    }
    // One frame; the allocations of the loop's turn kept apart.
    void step()
    {
        static_cast<platform::ManualClock&>(loop->clock()).advance(1000.0 / 60);
        const std::size_t before = gAllocations;
        loop->runOnce(0);
        loopAllocations = gAllocations - before;
        juggler->advanceTime(1.0 / 60);
    }
    std::size_t loopAllocations = 0;
};

void BM_BattleLoad(benchmark::State& state)
{
    Kit kit;
    for (auto _ : state) {
        Fight fight(kit);
        fight.load(kit);
        if (!fight.ready) state.SkipWithError("the resources never came");
    }
}
BENCHMARK(BM_BattleLoad)->Unit(benchmark::kMillisecond);

// What the layer shows: the running animations (by identity), objects and texts.
std::string signature(const Fight& fight)
{
    std::string out;
    for (const auto& round : fight.battle->rounds()) {
        for (const auto& skill : round->started())
            out += std::to_string(reinterpret_cast<std::uintptr_t>(skill.get())) + ",";
    }
    std::vector<const engine::display::DisplayObject*> open{fight.layer.get()};
    std::size_t objects = 0;
    while (!open.empty()) {
        const auto* object = open.back();
        open.pop_back();
        ++objects;
        if (const auto* text = dynamic_cast<const engine::text::TextField*>(object)) out += text->text() + ",";
        if (const auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(object)) {
            for (std::int32_t i = 0; i < c->numChildren(); ++i) open.push_back(c->getChildAt(i).get());
        }
    }
    return out + std::to_string(objects) + "," + std::to_string(fight.notices);
}

void BM_BattleFrames(benchmark::State& state)
{
    Kit kit;
    auto fight = std::make_unique<Fight>(kit);
    fight->load(kit);
    fight->battle->start(0);
    std::vector<double> micros;
    std::size_t allocations = 0, clipOnlyFrames = 0, clipOnlyAllocations = 0, clipOnlyLoop = 0;
    for (auto _ : state) {
        const std::string before = signature(*fight);
        const std::uint64_t made = engine::display::displayObjectsMade();
        const std::size_t allocated = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        kit.step();
        const auto took = std::chrono::steady_clock::now() - start;
        const std::size_t frameAllocations = gAllocations - allocated;
        micros.push_back(std::chrono::duration<double, std::micro>(took).count());
        allocations += frameAllocations;
        state.PauseTiming();
        if (signature(*fight) == before && engine::display::displayObjectsMade() == made) {
            ++clipOnlyFrames;
            clipOnlyAllocations += frameAllocations;
            clipOnlyLoop += kit.loopAllocations;
        }
        if (fight->over) { // the next fight
            fight.reset();
            fight = std::make_unique<Fight>(kit);
            fight->load(kit);
            fight->battle->start(0);
        }
        state.ResumeTiming();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
    state.counters["allocs/frame"] = double(allocations) / double(std::max<std::size_t>(1, micros.size()));
    state.counters["clip_only_frames"] = double(clipOnlyFrames);
    state.counters["loop_allocs/clip_only_frame"] =
        double(clipOnlyLoop) / double(std::max<std::size_t>(1, clipOnlyFrames));
    state.counters["allocs/clip_only_frame"] =
        double(clipOnlyAllocations) / double(std::max<std::size_t>(1, clipOnlyFrames));
}
BENCHMARK(BM_BattleFrames)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
