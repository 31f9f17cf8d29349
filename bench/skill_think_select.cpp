// The comprehension material picker "02010302" over a skill bag of 1,000 skills (the placeholder
// content's "Skill" records of every aptitude in turn, some worn) on the recording GPU backend,
// with the content's atlases, tables and per-id pictures and the built data managers.
//
// - BM_ThinkSelectBuild: each iteration lists the bag again (createBagList: the rows from the
//   bag, 1,000 layered rows made and filed into the container's layers), then one frame and its
//   drawing; counters: build_ms (the call alone), frame_ms, allocs/build, rows, draw_calls.
// - BM_ThinkSelectScroll: each iteration one frame of the list moving by 7 pixels, turning at
//   either end, drawing included; counters: frame_us and allocations/frame (must be 0) of the
//   frames that bring no text in or out of the window, row_in_frame_us and row_in_frames of the
//   others, draw_calls.
// - BM_ThinkSelectOpenAndGo: each iteration opens the picker on the stage and disposes it;
//   counters: open_ms and what is left once it is gone (each must be 0).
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
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/skill/SkillThinkSelectElementRender.h"
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/AllocationCounter.h"
#include "support/LayerListBench.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::skill::SkillThinkSelectPage;

constexpr int kSkills = 1000;

// The bag: twelve skills of the content (aptitudes 1 to 4, attacks and adding ones, two with a
// second effect) in turn, every ninth worn; the target "target" is not among the rows.
std::shared_ptr<qz::net::data::player::SkillBagData> bag()
{
    const int ids[] = {21010001, 21010002, 21010003, 21010004, 21020001, 21030002,
                       21030003, 21030004, 21030005, 21050003, 21050004, 21050009};
    base::Value skills = base::Value::array();
    skills.push(base::Value::object({{"uid", "target"}, {"itemid", 21010003}, {"level", 3}, {"teamMember", -1}}));
    for (int i = 0; i < kSkills; ++i) {
        skills.push(base::Value::object({{"uid", "sk-" + std::to_string(i)},
                                         {"itemid", ids[i % 12]},
                                         {"level", 1 + i % 15},
                                         {"exp", i % 7},
                                         {"shenjia", 20 + 7 * i},
                                         {"teamMember", i % 9 == 0 ? i % 4 : -1}}));
    }
    auto made = base::make<qz::net::data::player::SkillBagData>();
    if (!made->fromObject(base::Value::object({{"skills", skills}}))) std::abort();
    return made;
}

struct Setting : layer_list_bench::PageKit {
    std::shared_ptr<SkillThinkSelectPage> page;

    Setting() : PageKit("think-select")
    {
        qz::ui::data::ManagerSupport::save("SkillBagData", base::Value(bag()));
        qz::ui::data::manager<qz::ui::data::SkillDataManager>()->selectThinkSkill =
            base::Value::object({{"uid", "target"}});
        settle();
    }

    ~Setting()
    {
        if (page) close();
        support->dispose();
    }

    void open()
    {
        page = base::make<SkillThinkSelectPage>();
        stage->addChild(page);
        settle();
        if (!page->list() || page->cells().size() != std::size_t(kSkills)) std::abort();
    }
    void close()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
    }
};

void BM_ThinkSelectBuild(benchmark::State& state)
{
    Setting setting;
    setting.open();
    layer_list_bench::buildList(state, setting, [&] { setting.page->createBagList(); });
    state.counters["rows"] = double(setting.page->cells().size());
}
BENCHMARK(BM_ThinkSelectBuild)->Unit(benchmark::kMillisecond);

void BM_ThinkSelectScroll(benchmark::State& state)
{
    Setting setting;
    setting.open();
    layer_list_bench::scrollList(state, setting, *setting.page->list());
}
BENCHMARK(BM_ThinkSelectScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_ThinkSelectOpenAndGo(benchmark::State& state)
{
    Setting setting;
    layer_list_bench::openAndGo(state, setting);
}
BENCHMARK(BM_ThinkSelectOpenAndGo)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
