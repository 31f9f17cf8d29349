// The interface atlas loader under a screenful of controls: 200 screen controls on the stage, each
// declaring three of 50 small atlases (packed by the content tool into a temporary storage root),
// loaded one atlas per loop turn until every control is built, one frame, then all disposed, which
// frees every atlas. One iteration is the whole round on the recording GPU backend.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"

#include "base/Trace.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/files/File.h"
#include "platform/gpu/Stage3D.h"
#include "qz/common/Services.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

struct Setting {
    std::filesystem::path tmp;
    std::shared_ptr<platform::Stage3D> stage3D;
    std::shared_ptr<engine::core::RenderContext> renderContext;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
    platform::Loop* loop = nullptr;
    base::TraceSink previousSink;

    Setting()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-bench-atlas-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        tmp = tmpl;
        std::filesystem::create_directories(tmp / "app");
        platform::File::setApplicationDirectory((tmp / "app").string());
        platform::File::setApplicationStorageDirectory((tmp / "storage").string());
        loop = &platform::Loop::reset(std::make_shared<platform::ManualClock>());
        qz::common::Services::reset();
        previousSink = base::setTraceSink([](std::string_view) {}); // one line per read

        for (int i = 0; i < kAtlases; ++i) {
            const std::string name = atlasName(i);
            const std::string json = R"({"atlas": ")" + name + R"(", "encoding": "bgra", "regions": [)" +
                                     R"({"name": "a", "size": [8, 8], "label": ""},)" +
                                     R"({"name": "b", "size": [16, 12], "label": ""}]})";
            const uiatlas::AtlasBuilder atlas(uiatlas::AtlasManifest::merge({{name + ".json", json}}));
            const auto path = tmp / "storage" / "quillframe" / QZUIAtlasManager::basePath(name);
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path.string() + ".xml", std::ios::binary) << atlas.xml();
            const auto ctf = atlas.ctf();
            std::ofstream(path.string() + ".ctf", std::ios::binary)
                .write(reinterpret_cast<const char*>(ctf.data()), std::streamsize(ctf.size()));
        }

        platform::PostToLoop::setPoster(nullptr);
        stage3D = platform::Stage3D::recording();
        stage3D->requestContext3D();
        platform::PostToLoop::runPending();
        renderContext = base::make<engine::core::RenderContext>();
        renderContext->makeCurrent();
        renderContext->setContext3D(stage3D->context3D());
        stage = base::make<engine::display::Stage>(640, 960);
        juggler = base::make<engine::animation::Juggler>();
        kit::core::CurrentEngine::use(stage, juggler);
    }

    ~Setting()
    {
        stage->removeAllChildren(true);
        kit::core::CurrentEngine::setSource({});
        qz::common::Services::reset();
        renderContext->dispose();
        platform::PostToLoop::runPending();
        platform::Loop::reset();
        base::setTraceSink(std::move(previousSink));
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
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
