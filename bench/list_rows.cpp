// A game list of 1,000 rows scrolled from end to end and back, on the recording GPU backend, with the
// placeholder content's atlases and tables (made from content/ into a temporary storage root) and the
// rows' page atlases in place: equipment bag rows (EquipListRender), whose fixed parts stay across
// records, the equipment page's smelt rows (FenJieListRender, every seventh ticked), which keep their
// texts and captions and make plates, icon, badges and box anew per record, and arena rows (PkListRender) and cross-server arena rows (KuaFuPkListRender, their four
// totals too), which rebuild every part for each record.
//
// Before timing, ten passes end to end and back: the rows that exist are only those the window
// shows (and the list's spare ones), and the live display objects and GPU resources after ten
// passes equal those after one (otherwise the benchmark fails). Then each iteration is one frame
// of the list moving 97 pixels (not a divisor of the 150-pixel row), turning at either end.
//
// Each frame, in the passes and timed, is the scroll step, the frame's logic and the drawing.
// Counters: renderers (rows made), every_frame_us (all frames), frame_us (frames where no row took
// a new record) and rebind_frame_us (frames where some did), allocations per frame without a
// rebind, drawing included (must be 0), draw_calls_max (the most draw calls of a timed frame; at
// most 10, 20 for the smelt rows), and the objects and resources after one and ten passes. The
// recording backend keeps no log of calls (a real device has none).
#include "tools/dattool/DatTableWriter.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/EquipListRender.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/displays/chongzhu/FenJieListRender.h"
#include "qz/ui/displays/kuafu/KuaFuPkListRender.h"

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

using qz::ui::components::QzList;
using qz::ui::components::QzListRender;
using qz::ui::components::listRender::EquipListRender;
using qz::ui::components::listRender::PkListRender;

const std::vector<std::string> kAtlases = {"ui_icon",     "ui_role_head", "ui_equip_icon", "ui_icon_jinglian",
                                           "ui_disciple", "ui_pk",        "ui_selectlist"};

// Declares and loads the atlases the rows draw from.
class AtlasHolder : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        for (const auto& name : kAtlases) addAtlas(name);
        loadAtlas();
    }
};

std::vector<base::Value> equipRecords()
{
    std::vector<base::Value> records;
    for (int i = 0; i < 1000; ++i) {
        records.push_back(base::Value::object({
            {"name", i % 2 ? "苦无" : "铁甲"},
            {"price", 1000 + i},
            {"level", i % 60},
            {"equip_id", i % 2 ? 22000001 : 22000002},
            {"poolid", -1},
            {"uid", "eq-" + std::to_string(i)},
            {"apt", 1 + i % 4},
            {"advanceLevel", i % 11},
            {"jingLianLevel", i % 12},
            {"teamMember", i % 5 ? -1 : 1},
            {"teamMemberName", "苍岚"},
            {"attrType", i % 3 ? "attack" : "hp"},
            {"attr", 100 + i},
            {"index", i % 3},
        }));
    }
    return records;
}

// Smelt rows: the bag rows as the smelt tab lists them, unworn, every seventh ticked.
std::vector<base::Value> smeltRecords()
{
    std::vector<base::Value> records = equipRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].set("index", 3);
        records[i].set("teamMember", -1);
        records[i].set("itemSelected", i % 7 == 0);
    }
    return records;
}

// Arena rows: opponents of every type with up to three heads (hero heads, some golden, and
// portraits for opponents without a server), and the own row now and then.
std::vector<base::Value> arenaRecords()
{
    static const char* const kTypes[] = {"attack", "beatback", "show", "lower"};
    std::vector<base::Value> records;
    for (int i = 0; i < 1000; ++i) {
        const bool own = i % 50 == 7;
        records.push_back(base::Value::object({
            {"type", own ? "me" : kTypes[i % 4]},
            {"name", i % 2 ? "雷牙" : "影丸"},
            {"level", 10 + i % 60},
            {"rank", i + 1},
            {"exp", 5 + i % 20},
            {"score", 300 + i},
            {"faces", base::Value::array({52000005, 52000006, 52000001 + i % 6})},
            {"realmArr", base::Value::array({i % 2, 1, 0})},
            {"serverid", i % 7 ? 2 : 0},
            {"playerid", 1000 + i},
            {"poolid", -1},
        }));
    }
    return records;
}

// Cross-server rows: the arena rows with their servers (computer entries among them), the
// challenge window, the four totals, and an arena closed now and then.
std::vector<base::Value> kuafuRecords()
{
    std::vector<base::Value> records = arenaRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        base::Value& r = records[i];
        r.set("serverid", i % 7 ? 1000 + std::int32_t(i % 30) : 0);
        r.set("canTiaoZhan", i % 3 ? "1" : "0");
        r.set("open", i % 11 ? 1 : 0);
        r.set("attrs", base::Value::array({5200 + std::int32_t(i), 880, 410, 300}));
    }
    return records;
}

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<QzList> list;
    std::shared_ptr<AtlasHolder> holder;
    double y = 0;
    double step = 97;

    Setting(QzList::RendererClass renderer, std::vector<base::Value> (*records)()) : RecordingKit("list-rows")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        const std::filesystem::path sources = std::filesystem::path(QZ_SOURCE_DIR) / "content";
        for (const auto& name : kAtlases) putContentAtlas(name);
        tools::dattool::DatTableWriter::buildFolder(sources / "tables", contentRoot() / "dat");
        support = designScreen();
        holder = base::make<AtlasHolder>();
        const bool shared = shareCellAtlases(holder);
        qz::ui::common::ScreenAtlases::inst().set("EquipPage", holder->getAtlas("ui_disciple"));
        qz::ui::common::ScreenAtlases::inst().set("PkPage", holder->getAtlas("ui_pk"));
        qz::ui::common::ScreenAtlases::inst().set(qz::ui::displays::chongzhu::FenJieListRender::SELECT_ATLAS,
                                                  holder->getAtlas("ui_selectlist"));
        if (!shared || !qz::ui::common::ScreenAtlases::of("EquipPage") || !qz::ui::common::ScreenAtlases::of("PkPage"))
            std::abort();

        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        auto game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 30;

        list = base::make<QzList>();
        list->setItemRendererType(renderer);
        list->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(records())));
        list->setSize(640, 960);
        list->scrollerProperties()->set("hasElasticEdges", false);
        stage->addChild(list);
        frame();
        frame();
    }

    ~Setting() { support->dispose(); }

    // The list drawn into the render support.
    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    // One step of the scroll, turning at either end.
    void move()
    {
        const double end = list->maxVerticalScrollPosition();
        y += step;
        if (y >= end || y <= 0) {
            y = y >= end ? end : 0;
            step = -step;
        }
        list->setVerticalScrollPosition(y);
    }

    // End to end and back.
    void pass()
    {
        const double end = list->maxVerticalScrollPosition();
        for (y = 0; y < end; y += 97) {
            list->setVerticalScrollPosition(y);
            frame();
            draw();
        }
        for (y = end; y > 0; y -= 97) {
            list->setVerticalScrollPosition(y);
            frame();
            draw();
        }
        y = 0;
        step = 97;
        list->setVerticalScrollPosition(0);
        frame();
        draw();
    }

    std::size_t resources() const { return stage3D->context3D()->recordingDevice()->liveResources(); }

    // The identity of each row's record, in child order.
    std::vector<const void*> bound() const
    {
        std::vector<const void*> out;
        const auto& port = list->items();
        for (std::int32_t i = 0; i < port->numChildren(); ++i) {
            const auto* row = dynamic_cast<const QzListRender*>(port->getChildAt(i).get());
            out.push_back(row ? row->data().identity() : nullptr);
        }
        return out;
    }
};

void rowsScroll(benchmark::State& state, Setting& setting, std::int32_t drawCallsAllowed = 10)
{
    setting.pass();
    const std::size_t objectsAfterOne = objectsIn(*setting.list);
    const std::size_t resourcesAfterOne = setting.resources();
    for (int i = 1; i < 10; ++i) setting.pass();
    const std::size_t objectsAfterTen = objectsIn(*setting.list);
    const std::size_t resourcesAfterTen = setting.resources();

    std::vector<const void*> before = setting.bound(), after;
    before.reserve(64);
    after.reserve(64);
    std::size_t plainAllocations = 0, plainFrames = 0, rebindFrames = 0;
    double plainSeconds = 0, rebindSeconds = 0;
    double allSeconds = 0;
    std::int32_t maxDrawCalls = 0;
    for (auto _ : state) {
        // The frame as the program has it: the scroll step, the frame's logic (rebinding rows that
        // take new records) and the drawing.
        const auto start = std::chrono::steady_clock::now();
        setting.move();
        const std::size_t allocationsBefore = gAllocations;
        setting.frame();
        setting.draw();
        const std::size_t allocations = gAllocations - allocationsBefore;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allSeconds += seconds;
        maxDrawCalls = std::max(maxDrawCalls, setting.support->drawCount());
        after = setting.bound();
        if (after == before) {
            ++plainFrames;
            plainSeconds += seconds;
            plainAllocations += allocations;
        } else {
            ++rebindFrames;
            rebindSeconds += seconds;
        }
        before.swap(after);
    }
    const auto rows = setting.list->items()->numChildren();
    state.counters["renderers"] = rows;
    const double frames = double(plainFrames + rebindFrames);
    state.counters["every_frame_us"] = frames ? allSeconds * 1e6 / frames : 0;
    state.counters["frame_us"] = plainFrames ? plainSeconds * 1e6 / double(plainFrames) : 0;
    state.counters["rebind_frame_us"] = rebindFrames ? rebindSeconds * 1e6 / double(rebindFrames) : 0;
    state.counters["allocations/frame"] = plainFrames ? double(plainAllocations) / double(plainFrames) : 0;
    state.counters["draw_calls_max"] = maxDrawCalls;
    state.counters["objects_1_pass"] = double(objectsAfterOne);
    state.counters["objects_10_passes"] = double(objectsAfterTen);
    state.counters["resources_1_pass"] = double(resourcesAfterOne);
    state.counters["resources_10_passes"] = double(resourcesAfterTen);
    if (rows > 12) state.SkipWithError("more rows made than the window shows");
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen)
        state.SkipWithError("display objects or GPU resources grow with the passes");
    if (plainAllocations) state.SkipWithError("a frame without a rebind allocated");
    if (maxDrawCalls > drawCallsAllowed) state.SkipWithError("a frame drew in more draw calls than allowed");
}
void BM_EquipRowsScroll(benchmark::State& state)
{
    Setting setting(QzList::RendererClass::of<EquipListRender>(), &equipRecords);
    rowsScroll(state, setting);
}
BENCHMARK(BM_EquipRowsScroll)->Unit(benchmark::kMicrosecond);

void BM_SmeltRowsScroll(benchmark::State& state)
{
    Setting setting(QzList::RendererClass::of<qz::ui::displays::chongzhu::FenJieListRender>(), &smeltRecords);
    // Its box and ticked plate are "ui_selectlist"'s, between parts of the page atlas: a row takes
    // about three batches of its own (20 draw calls a frame).
    rowsScroll(state, setting, 20);
}
BENCHMARK(BM_SmeltRowsScroll)->Unit(benchmark::kMicrosecond);

void BM_ArenaRowsScroll(benchmark::State& state)
{
    Setting setting(QzList::RendererClass::of<PkListRender>(), &arenaRecords);
    rowsScroll(state, setting);
}
BENCHMARK(BM_ArenaRowsScroll)->Unit(benchmark::kMicrosecond);

void BM_KuaFuRowsScroll(benchmark::State& state)
{
    Setting setting(QzList::RendererClass::of<qz::ui::displays::kuafu::KuaFuPkListRender>(), &kuafuRecords);
    rowsScroll(state, setting);
}
BENCHMARK(BM_KuaFuRowsScroll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
