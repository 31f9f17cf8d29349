// Eight team member pages (TeamRoleCellRender) in a paged list, swiped end to end and back on the
// recording GPU backend, with the placeholder content's atlases and tables (made from content/
// into a temporary storage root) and the built data managers. The members are full: four skills
// (the fourth slot open), three pieces of equipment, bonds, and ninja-way items on every position
// their level opens (levels 40 to 155).
//
// - BM_MemberPagesSwipe: each iteration is one frame of the list moving a thirtieth of a page,
//   turning at either end; the list builds the page shown and its neighbours and strips the
//   others as it passes them. Before timing, ten passes end to end and back: the live display
//   objects and GPU resources after ten passes equal those after one (otherwise the benchmark
//   fails). Counters: frame_us (frames in which no page was built or stripped), build_frame_us
//   (frames in which one was), allocations/frame in frames without a build, drawing included
//   (must be 0), build_frames, and draw_calls_page_min / _max: the draw calls of a frame with
//   each page settled in view, over the eight pages.
// - BM_MemberPageSetData: one built page shown in view given a new member with setData, then its
//   frame and drawing, two members in turn; counters: setData_us (the call alone) and
//   allocs/setData.
// The recording backend keeps no log of calls (a real device has none).
#include "AtlasManifest.h"
#include "tools/dattool/DatTableWriter.h"

#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "kit/controls/ScrollContainer.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/team/TeamRoleCellRender.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::components::QzLayerPageList;
using qz::ui::displays::team::TeamRoleCellRender;

constexpr int kPages = 8;

const std::vector<std::string> kAtlases = {"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian", "ui_team"};

// Declares and loads the atlases the pages draw from.
class AtlasHolder : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        for (const auto& name : kAtlases) addAtlas(name);
        loadAtlas();
    }
};

// Member `i`: heroes 1001 to 1003 in turn at levels 40 to 155, four skills, three pieces of
// equipment, bonds 1 and 2, and an item on every ninja-way position the level opens.
base::Value memberEntry(int i)
{
    const int hero = 1001 + i % 3;
    const int level = 40 + i * 115 / (kPages - 1);
    std::string skills, spirits;
    const int skillIds[] = {21010001, 21010002, 21010003, 21010004};
    for (int s = 0; s < 4; ++s) {
        skills += std::string(s ? "," : "") + R"({"itemid": )" + std::to_string(skillIds[(s + i) % 4]) +
                  R"(, "memberPos": )" + std::to_string(s) + R"(, "level": )" + std::to_string(1 + s + i % 3) + "}";
    }
    for (std::size_t p = 0; p < TeamRoleCellRender::kOpenLevel.size(); ++p) {
        if (level < TeamRoleCellRender::kOpenLevel[p]) continue;
        spirits += std::string(spirits.empty() ? "" : ",") + R"({"itemid": 26000001, "memberPos": )" +
                   std::to_string(p) + R"(, "level": )" + std::to_string(1 + int(p)) + "}";
    }
    const std::string member = R"({"role_id": )" + std::to_string(hero) + R"(, "content": {"teamMember": )" +
                               std::to_string(i) + R"(, "role": {"role_id": )" + std::to_string(hero) +
                               R"(, "level": )" + std::to_string(level) + R"(, "biguan_level": 5, "isRealm": )" +
                               std::to_string(i % 2) +
                               R"(, "total_attr": {"hp": 3200, "atk": 420, "def": 260, "mp": 300}}, "skills": [)" +
                               skills + R"(], "equips": [{"itemid": 22010001, "strength": 3},
                               {"itemid": 22020001, "strength": 2}, {"itemid": 22030001, "strength": 1}],
                               "spirits": [)" +
                               spirits + R"(], "combines": [1, 2]}})";
    return base::Json::parse(member);
}

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<AtlasHolder> holder;
    std::shared_ptr<QzLayerPageList> pages;
    double x = 0;
    double step = 0;

    Setting() : RecordingKit("member-pages")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        putContentAtlases();
        tools::dattool::DatTableWriter::buildFolder(std::filesystem::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                    contentRoot() / "dat");
        support = designScreen();
        holder = base::make<AtlasHolder>();
        if (!shareCellAtlases(holder) || !holder->getAtlas("ui_team")) std::abort();

        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        auto game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 60;
        qz::common::SwitchConfig::values().openGuidao = true;

        pages = base::make<QzLayerPageList>("horizontal");
        pages->setWidth(640);
        pages->setHeight(700);
        stage->addChild(pages);
        for (int i = 0; i < kPages; ++i) {
            auto page = base::make<TeamRoleCellRender>(memberEntry(i), holder->getAtlas("ui_team"), 0, true);
            page->setIndex(i);
            pages->addCell(page);
        }
        pages->setQiYuCellInitState(0);
        step = pages->pageWidth() / 30;
        settle();
    }

    ~Setting()
    {
        qz::common::SwitchConfig::values() = {};
        support->dispose();
    }

    // Frames and loop turns until the pictures and atlases asked for have come in.
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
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

    double end() const { return pages->pageWidth() * (kPages - 1); }

    // One step of the swipe, turning at either end.
    void move()
    {
        x += step;
        if (x >= end() || x <= 0) {
            x = x >= end() ? end() : 0;
            step = -step;
        }
        pages->scroll()->setHorizontalScrollPosition(x);
    }

    // End to end and back, a frame a step.
    void pass()
    {
        do {
            move();
            frame();
            draw();
        } while (x != 0);
        settle();
    }

    // Which pages are built, in page order.
    std::vector<bool> built() const
    {
        std::vector<bool> out;
        for (const auto& cell : pages->cells()) out.push_back(cell->isCreate());
        return out;
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }
};

void BM_MemberPagesSwipe(benchmark::State& state)
{
    Setting setting;
    // The draw calls of each page settled in view.
    std::int32_t minDrawCalls = 0, maxDrawCalls = 0;
    for (int p = 0; p < kPages; ++p) {
        setting.pages->scroll()->setHorizontalScrollPosition(setting.pages->pageWidth() * p);
        setting.settle();
        const std::int32_t calls = setting.support->drawCount();
        minDrawCalls = p ? std::min(minDrawCalls, calls) : calls;
        maxDrawCalls = std::max(maxDrawCalls, calls);
    }
    setting.pages->scroll()->setHorizontalScrollPosition(0);
    setting.settle();

    setting.pass();
    const std::size_t objectsAfterOne = objectsIn(*setting.pages);
    const std::size_t resourcesAfterOne = setting.resources();
    for (int i = 1; i < 10; ++i) setting.pass();
    const std::size_t objectsAfterTen = objectsIn(*setting.pages);
    const std::size_t resourcesAfterTen = setting.resources();

    std::vector<bool> before = setting.built(), after;
    std::size_t plainAllocations = 0, plainFrames = 0, buildFrames = 0;
    double plainSeconds = 0, buildSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setting.move();
        const std::size_t allocationsBefore = gAllocations;
        setting.frame();
        setting.draw();
        const std::size_t allocations = gAllocations - allocationsBefore;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        after = setting.built();
        if (after == before) {
            ++plainFrames;
            plainSeconds += seconds;
            plainAllocations += allocations;
        } else {
            ++buildFrames;
            buildSeconds += seconds;
        }
        before.swap(after);
    }
    state.counters["pages"] = kPages;
    state.counters["frame_us"] = plainFrames ? plainSeconds * 1e6 / double(plainFrames) : 0;
    state.counters["build_frame_us"] = buildFrames ? buildSeconds * 1e6 / double(buildFrames) : 0;
    state.counters["build_frames"] = double(buildFrames);
    state.counters["allocations/frame"] = plainFrames ? double(plainAllocations) / double(plainFrames) : 0;
    state.counters["draw_calls_page_min"] = minDrawCalls;
    state.counters["draw_calls_page_max"] = maxDrawCalls;
    state.counters["objects_1_pass"] = double(objectsAfterOne);
    state.counters["objects_10_passes"] = double(objectsAfterTen);
    state.counters["resources_1_pass"] = double(resourcesAfterOne);
    state.counters["resources_10_passes"] = double(resourcesAfterTen);
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen)
        state.SkipWithError("display objects or GPU resources grow with the passes");
    if (plainAllocations) state.SkipWithError("a frame without a build allocated");
}
BENCHMARK(BM_MemberPagesSwipe)->Unit(benchmark::kMicrosecond);

void BM_MemberPageSetData(benchmark::State& state)
{
    Setting setting;
    auto& page = dynamic_cast<TeamRoleCellRender&>(*setting.pages->cells()[0]);
    const base::Value entries[] = {memberEntry(kPages - 1), memberEntry(0)};
    std::size_t calls = 0, allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        page.setData("", entries[calls % 2]);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        ++calls;
        setting.frame();
        setting.draw();
    }
    state.counters["setData_us"] = calls ? seconds * 1e6 / double(calls) : 0;
    state.counters["allocs/setData"] = calls ? double(allocations) / double(calls) : 0;
}
BENCHMARK(BM_MemberPageSetData)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
