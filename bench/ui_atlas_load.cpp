// The interface atlas loader under a screenful of controls: 200 screen controls on the stage, each
// declaring three of 50 small atlases (packed by the content tool into a temporary storage root),
// loaded one atlas per loop turn until every control is built, one frame, then all disposed, which
// frees every atlas. One iteration is the whole round on the recording GPU backend.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"

#include "engine/display/Stage.h"
#include "platform/Loop.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "support/RecordingKit.h"

namespace {

using qz::ui::components::QZKitControl;
using qz::ui::uiatlas::QZUIAtlasManager;

constexpr int kControls = 200;
constexpr int kAtlases = 50;

std::string atlasName(int i)
{
    return "ui" + std::to_string(i % 3) + "_bench" + std::to_string(i);
}

class BenchScreen final : public QZKitControl {
public:
    explicit BenchScreen(int i) : index_(i) {}
    int builds = 0;

protected:
    void initialize() override
    {
        QZKitControl::initialize();
        addAtlas(atlasName(index_ % kAtlases));
        addAtlas(atlasName((index_ * 7 + 3) % kAtlases));
        addAtlas(atlasName((index_ * 13 + 5) % kAtlases));
        loadAtlas();
    }
    void initUI() override { ++builds; }

private:
    int index_;
};

// The recording kit with the 50 atlases in its storage.
struct Setting : RecordingKit {
    Setting() : RecordingKit("atlas")
    {
        for (int i = 0; i < kAtlases; ++i) {
            const std::string name = atlasName(i);
            const std::string json = R"({"atlas": ")" + name + R"(", "encoding": "bgra", "regions": [)" +
                                     R"({"name": "a", "size": [8, 8], "label": ""},)" +
                                     R"({"name": "b", "size": [16, 12], "label": ""}]})";
            putAtlas(name, uiatlas::AtlasBuilder(uiatlas::AtlasManifest::merge({{name + ".json", json}})));
        }
    }
};

void BM_LoadAndRelease(benchmark::State& state)
{
    Setting setting;
    auto& atlases = QZUIAtlasManager::getInstance();
    std::int64_t turns = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<BenchScreen>> screens;
        for (int i = 0; i < kControls; ++i) {
            screens.push_back(base::make<BenchScreen>(i));
            setting.stage->addChild(screens.back());
        }
        while (atlases.nowloading()) {
            setting.loop->runOnce(0);
            ++turns;
        }
        // One frame: the controls validate and run their deferred switch reports.
        setting.stage->advanceTime(1.0 / 60);
        setting.juggler->advanceTime(1.0 / 60);
        for (const auto& screen : screens) {
            if (screen->builds != 1) state.SkipWithError("a screen was not built once");
            screen->removeFromParent(true);
        }
        if (!atlases.atlasItems().empty()) state.SkipWithError("atlases left after every control went");
    }
    state.counters["turns/round"] = benchmark::Counter(double(turns) / double(state.iterations()));
}
BENCHMARK(BM_LoadAndRelease)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
