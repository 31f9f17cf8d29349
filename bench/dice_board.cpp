// The dice treasure hunt's board "0501" on the recording GPU backend with the content's atlases and
// tables: one pass is the stand-in's board (every square filled, the token on square 3) and a roll
// to square 8 played to its end (the die, the halo's flight, six steps of the token, the laugh, the
// prize's flight, the notice, then taken off), every frame drawn. The effect sets are stand-ins that end at once,
// so the pass measures the page's own chain: its tweens, the squares and the drawing.
//
// Before timing, a first pass and ten more: the live display objects and GPU resources after ten
// passes equal those after one (otherwise the benchmark fails). Each iteration is one pass (BM_DiceBoardRoll).
//
// Counters: pass_frames, the objects and resources after one and ten passes, frame_us (the mean
// frame) and allocs/frame (the mean allocations of a frame).
#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoPage.h"
#include "qz/ui/displays/title/SystemNoticeView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "support/GameLayer.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::qiyu::tanbao::TanBaoPage;

constexpr const char* kBoard =
    R"({"free": 3, "pos": 3, "choices": [19,1,2,3,4,5,6,8,7,9,10,11,12,13,14,15,16,17,18,0]})";
constexpr const char* kRoll = R"({"free": 3, "pos": 8, "oldPos": 3, "msg": "银币x5000"})";

// An effect that is ready at once and ends as soon as it starts.
class AtOnce : public qz::skills::effects::EffectSet {
public:
    void setFuncOneEffectStop(StopFunction function) override { stop_ = std::move(function); }
    void loadRes(ReadyFunction onReady) override
    {
        if (onReady) onReady();
    }
    void startByIndex(std::int32_t index) override
    {
        if (stop_) stop_(index);
    }
    void stopAll() override {}
    void clear() override { stop_ = nullptr; }

private:
    StopFunction stop_;
};

// Declares and loads the shared icon atlas the silver and gold squares draw from.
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
    std::shared_ptr<TanBaoPage> page;

    Setting() : RecordingKit("dice-board")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        startGameLayer(*this, {"ui_tanbao_second", "ui_icon", "ui_popupwindow"});
        qz::ui::data::EffectSlot::setFactory([](const base::Value&, const auto&) {
            return std::shared_ptr<qz::skills::effects::EffectSet>(base::make<AtOnce>());
        });
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);
        holder = base::make<IconHolder>();
        stage->addChild(holder);
        for (int t = 0; t < 20; ++t) loop->runOnce(0);
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        if (!qz::common::GameUIAtlases::inst().atlas_icon) std::abort();
        page = std::dynamic_pointer_cast<TanBaoPage>(qz::ui::data::Screens::make("TanBaoPage"));
        if (!page) std::abort();
        stage->addChild(page);
        for (int i = 0; i < 20; ++i) {
            for (int t = 0; t < 10; ++t) loop->runOnce(0);
            frame();
        }
        if (!page->xunBaoBtn()) std::abort();
    }

    ~Setting()
    {
        page->removeFromParent(true);
        holder->removeFromParent(true);
        support->dispose();
        qz::ui::data::EffectSlot::setFactory({});
    }

    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    // One board and one roll to its end; the frames it took.
    std::size_t pass()
    {
        page->setData("tanBaoRequest", base::Json::parse(kBoard));
        for (int i = 0; i < 40; ++i) frame(); // the token's first move
        page->setData("tanBaoDie", base::Json::parse(kRoll));
        std::size_t frames = 0;
        while (!page->xunBaoBtn()->isEnabled() || frames == 0) {
            frame();
            draw();
            ++frames;
            if (frames > 60 * 30) std::abort(); // the chain never ended
        }
        // The landing's notice goes, as its own time would take it.
        for (std::int32_t i = stage->numChildren() - 1; i >= 0; --i) {
            if (std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                stage->removeChildAt(i, true);
        }
        return frames;
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

void BM_DiceBoardRoll(benchmark::State& state)
{
    Setting setting;
    // A roll keeps the buttons disabled until its prize has flown. The first pass makes GPU
    // resources that every later one reuses, so the count starts after it.
    setting.page->xunBaoBtn()->setIsEnabled(false);
    setting.pass();
    setting.page->xunBaoBtn()->setIsEnabled(false);
    std::size_t frames = setting.pass();
    const std::size_t objectsAfterOne = objectsIn(*setting.page);
    const std::size_t resourcesAfterOne = setting.resources();
    for (int i = 1; i < 10; ++i) {
        setting.page->xunBaoBtn()->setIsEnabled(false);
        setting.pass();
    }
    const std::size_t objectsAfterTen = objectsIn(*setting.page);
    const std::size_t resourcesAfterTen = setting.resources();

    double seconds = 0;
    std::size_t timedFrames = 0;
    const std::size_t before = gAllocations;
    for (auto _ : state) {
        setting.page->xunBaoBtn()->setIsEnabled(false);
        const auto start = std::chrono::steady_clock::now();
        timedFrames += setting.pass();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pass_frames"] = double(frames);
    state.counters["frame_us"] = timedFrames ? seconds * 1e6 / double(timedFrames) : 0;
    state.counters["allocs/frame"] = timedFrames ? double(gAllocations - before) / double(timedFrames) : 0;
    state.counters["objects_1_pass"] = double(objectsAfterOne);
    state.counters["objects_10_passes"] = double(objectsAfterTen);
    state.counters["resources_1_pass"] = double(resourcesAfterOne);
    state.counters["resources_10_passes"] = double(resourcesAfterTen);
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen)
        state.SkipWithError("display objects or GPU resources grow with the rolls");
}
BENCHMARK(BM_DiceBoardRoll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
